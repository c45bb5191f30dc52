// The official results and race-analysis PDFs of the session: added, removed, shown.
#include <QPushButton>
#include <QWidget>

#include "app/app_state.h"
#include "core/log.h"
#include "reports/report_screens.h"
#include "splittaker/split_drop_targets.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

using official::OfficialDocument;

namespace {

// Keeps the session's two official PDFs, results and race analysis, as raw bytes and makes their
// buttons and drop targets follow those bytes. The bytes are the only state: documentBytes reads
// them, and applyDocumentControls derives caption, enabling and visibility from them. Both ways of
// changing a document, toggleOfficialDocument and setOfficialDocument, therefore write the bytes
// first, refresh the controls next and then mark the session as not saved.
QByteArray toQBytes(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

Bytes toBytes(const QByteArray& b) {
    Bytes out;
    out.assign(reinterpret_cast<const std::uint8_t*>(b.constData()),
               reinterpret_cast<const std::uint8_t*>(b.constData()) + b.size());
    return out;
}

}  // namespace

QByteArray SplitResults::documentBytes(OfficialDocument document) const {
    return toQBytes(document == OfficialDocument::results ? vc_.session().officialresults
                                                          : vc_.session().officialanalysis);
}

// Reads the document back from the session, so the new bytes must be stored before this is called.
void SplitResults::applyDocumentControls(OfficialDocument document) {
    const auto controls = official::documentControls(document, documentBytes(document));
    const bool results = document == OfficialDocument::results;
    QPushButton* add = results ? vc_.officialresultsB : vc_.officialanalysisB;
    QPushButton* show = results ? vc_.officialResultsShowB : vc_.officialAnalysisShowB;
    QWidget* drop =
        results ? static_cast<QWidget*>(vc_.offresultsDragIV) : static_cast<QWidget*>(vc_.offanalysisDragIV);
    // The three pointers of a document are set together in buildOfficialResultsControls, so a null
    // add button stands for all three.
    if (!add) return;
    add->setText(controls.addRemoveTitle);
    show->setEnabled(controls.showEnabled);
    drop->setVisible(controls.dropTargetVisible);
}

void SplitResults::setOfficialDocument(OfficialDocument document, const QByteArray& pdf) {
    (document == OfficialDocument::results ? vc_.session().officialresults : vc_.session().officialanalysis) =
        toBytes(pdf);
    applyDocumentControls(document);
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
}

// One button both adds and removes: stored bytes mean the click removes them, without asking
// first, and no bytes mean it opens the panel.
void SplitResults::toggleOfficialDocument(OfficialDocument document) {
    Bytes& bytes = document == OfficialDocument::results ? vc_.session().officialresults
                                                         : vc_.session().officialanalysis;
    if (!bytes.empty()) {
        bytes.clear();
        applyDocumentControls(document);
        vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
        return;
    }
    OpenPanelRequest request;
    request.title = document == OfficialDocument::results ? QStringLiteral("Choose the official results PDF")
                                                          : QStringLiteral("Choose the race analysis PDF");
    request.extensions = {QStringLiteral("pdf")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel leaves the session and its save status untouched.
    if (!chosen || chosen->isEmpty()) return;
    const auto read = official::readDocumentFile(chosen->first());
    if (!read) {
        // The controls follow the bytes, so an unreadable file never shows as attached.
        gt::log(QStringLiteral("The document could not be read: ") + read.error());
        return;
    }
    setOfficialDocument(document, *read);
}

void SplitResults::showOfficialDocument(const QByteArray& pdf) {
    showPDFPreview(pdf);
}

}  // namespace gt::splittaker
