// Opening sessions in the tools: the run analysis, the split taker, the file manager, and the
// session's course design and official results.
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTableView>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "app/session_index/analyzer_session_target.h"
#include "app/session_index/report_file_target.h"
#include "app/session_index/splits_file_target.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "reports/pdfplanningVC.h"
#include "reports/picture_preview.h"
#include "sessions/sessionVC.h"

namespace gt {

// Opens the analyzer and fills it from the selection. With no row selected the whole shown list
// goes over in one call, along with the search terms; otherwise the selected sessions are loaded
// one after another.
void sessionVC::uanalyzerA() {
    if (!isControllerRegistered(QStringLiteral("mainAnalyzer"))) return;
    std::unique_ptr<ViewControllerBase> owned = instantiateController(QStringLiteral("mainAnalyzer"));
    // After release() nothing here deletes the screen, which has to outlive this call. The same
    // holds for the other tools below.
    ViewControllerBase* screen = owned.release();
    screen->presentInNewWindow();
    auto* target = qobject_cast<AnalyzerSessionTarget*>(screen);
    if (!target) return;
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) {
        if (alldata.empty()) return;
        QList<QUrl> urls;
        for (const eventdataRef& r : alldata) urls << r->fileurl;
        const bool random = wantsRandomB->isChecked();
        // Tags take precedence: when there are any, the position search is not handed over.
        if (!advTagList.empty())
            target->loadTaggedSession(urls, advAthleSearch, advTagList, random);
        else
            target->loadMixedSession(urls, advAthleSearch, advPosSearch, random);
        return;
    }
    // selectedRows sorts its result, so the sessions load from the top of the table down, whatever
    // order they were clicked in.
    for (int row : rows) {
        log("row " + std::to_string(row));
        target->loadAnalyzerSession(alldata[static_cast<std::size_t>(row)]->fileurl);
    }
    if (rows.size() >= 2) target->hideOfficialResultsView();
}

int sessionVC::selectedRow() const {
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return -1;
    // The row selected last when several are.
    const QModelIndex current = infoTV->selectionModel()->currentIndex();
    // The current row need not be selected: a Ctrl+click that deselects a row leaves it current.
    // If rows 2, 5 and 7 were selected and 5 is deselected that way, the answer is the lowest one
    // in the table, 7.
    return current.isValid() && infoTV->selectionModel()->isRowSelected(current.row()) ? current.row()
                                                                                       : rows.back();
}

void sessionVC::splittakerA() {
    if (!isControllerRegistered(QStringLiteral("splitTaker"))) return;
    ViewControllerBase* screen = instantiateController(QStringLiteral("splitTaker")).release();
    screen->presentInNewWindow();
    // Without a selected row the split taker stays empty.
    const int row = selectedRow();
    // The window is already open at this point, so a missing selection ends the method without
    // closing it.
    if (row < 0) return;
    if (auto* target = qobject_cast<SplitsFileTarget*>(screen))
        target->openSplitsFileFromBrowser(alldata[static_cast<std::size_t>(row)]->fileurl.toLocalFile());
}

// Works as splittakerA does, except that the editor is given the file's URL instead of a local
// path.
void sessionVC::reportmodiA() {
    if (!isControllerRegistered(QStringLiteral("reportModifier"))) return;
    ViewControllerBase* screen = instantiateController(QStringLiteral("reportModifier")).release();
    screen->presentInNewWindow();
    // Without a selected row the editor stays empty.
    const int row = selectedRow();
    if (row < 0) return;
    if (auto* target = qobject_cast<ReportFileTarget*>(screen))
        target->openReportFromBrowser(alldata[static_cast<std::size_t>(row)]->fileurl);
}

// Goes by nn rather than selectedRow(), so it acts on the session whose details were shown last,
// and tells the user when there is none.
void sessionVC::finderA() {
    if (nn < 0 || nn >= static_cast<int>(alldata.size())) {
        appState().dialogs().message(
            QStringLiteral("Choose a session first: its file is then shown in its folder."));
        return;
    }
    const std::filesystem::path file = localPathOf(alldata[static_cast<std::size_t>(nn)]->fileurl);
    showFile(file);
}

// The window gets its data before it is shown. It is created without a parent and not deleted
// here.
void sessionVC::officialResultsA() {
    if (nn < 0 || nn >= static_cast<int>(alldata.size())) return;
    auto* window = new pdfplanningVC;
    window->showPDFData(alldata[static_cast<std::size_t>(nn)]->results);
    window->presentInNewWindow();
}

void sessionVC::courseDesignA() {
    if (nn < 0 || nn >= static_cast<int>(alldata.size())) return;
    pdfshow(nn);
}

// Has its own range check because the row comes either from a click in the table or from nn. A row
// outside the list does nothing.
void sessionVC::pdfshow(int row) {
    if (row < 0 || row >= static_cast<int>(alldata.size())) return;
    showPicturePreview(alldata[static_cast<std::size_t>(row)]->course);
}

}  // namespace gt
