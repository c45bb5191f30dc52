// Opening a report: the open panel or the browser's hand-over, the fresh state, and the screen
// filled from it.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "core/file_urls.h"
#include "report_editor/report_fields.h"
#include "report_editor/report_open.h"
#include "report_editor/ui/reportmodifier.h"

namespace gt {

namespace {
// Carries a report from a chosen file to a filled screen. openReportFile replaces state as a whole
// and calls showReport, which fills the header fields, the tags and the section pop-up; importA
// then builds the section fields and the run buttons, which openReportFile leaves to its caller.
// Whether state.toexport holds a record decides what appears: without one there are no tags,
// section fields or runs, and Export is disabled. Record dates count seconds from 2001 while Qt
// counts milliseconds from 1970, hence the offset below.
constexpr qint64 epoch2001Ms = 978307200000;  // 2001-01-01 00:00 UTC in ms since 1970
}

void reportmodifier::importA() {
    // The fields and run buttons on screen still belong to the report that stayed open, so they
    // are not rebuilt.
    if (!openReportFile(false)) return;
    buildSplitFields();
    reloadRuns();
}

bool reportmodifier::openReportFile(bool fromBrowser, const std::filesystem::path& handedOver) {
    // Another report replaces this one: edits not exported yet are asked about first, and a
    // failed export keeps this report open.
    if (!askToSaveChanges()) return false;
    std::filesystem::path file = handedOver;
    if (!fromBrowser) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Import a report");
        request.extensions = {QStringLiteral("gkw"), QStringLiteral("gkp"), QStringLiteral("gke")};
        if (!state.folderpath.empty()) request.directory = displayText(state.folderpath);
        const auto chosen = appState().dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) return false;
        file = std::filesystem::path(chosen->first().toStdString());
    }
    // A browser hand-over without a path ends here, before the open report is touched.
    if (file.empty()) return false;

    // Read into a result of its own, so a file that fails to open leaves state and the screen on
    // the former report.
    auto opened = report::openReportFile(file, createdAt);
    if (!opened) {
        appState().dialogs().message(QStringLiteral("The report could not be opened."),
                                     displayText(file.filename()) + QStringLiteral(": ") +
                                         QString::fromStdString(opened.error().reason));
        return false;
    }
    state = std::move(opened->state);
    // The flag belonged to the replaced report; showReport resets dateEdited and the remembered
    // header texts.
    recordChanged = false;
    if (state.toexport) appState().olderFileNotices.tell(appState().dialogs(), file, opened->note);
    showReport();
    return true;
}

void reportmodifier::showDate(double secondsSince2001) {
    settingDate = true;
    // A date no picker can hold (a damaged file) shows as near as it can; the record keeps its
    // own value unless the coach changes the picker.
    const double ms =
        std::isfinite(secondsSince2001) ? std::clamp(secondsSince2001 * 1000.0, -1e14, 1e14) : 0.0;
    // A value of 86400 s adds 86,400,000 ms and shows 2 January 2001 UTC; NaN or infinity adds
    // nothing and shows the first.
    dateDP->setDateTime(QDateTime::fromMSecsSinceEpoch(epoch2001Ms + qint64(ms)));
    settingDate = false;
    // Cleared after the picker is set, so a date put there by the program does not count as the
    // coach's edit; exportA takes the picker's date only when this is set.
    dateEdited = false;
}

// Leaves the section fields and the run list alone: importA and exportA both call reloadRuns after
// it.
void reportmodifier::showReport() {
    if (state.toexport) {
        const report::HeaderValues h = report::headerOf(state.toexport->info);
        locationTF->setText(h.place);
        sessionTF->setText(h.session);
        eventTF->setText(h.event);
        catTF->setText(h.category);
        showDate(h.date);
        commentsTV->setPlainText(h.comments);
    } else {
        // A legacy archive makes no record: only a race archive's date and comment are shown.
        for (QLineEdit* f : {locationTF, sessionTF, eventTF, catTF}) f->clear();
        const bool race = state.isfrom == "gkw";
        showDate(race ? state.datedata : createdAt);
        commentsTV->setPlainText(race ? QString::fromStdString(state.comments) : QString());
    }
    // Has to follow the filling of the fields: headerDiffers compares against these texts, and an
    // earlier snapshot would make a freshly opened report look edited.
    rememberShownHeader();
    reloadTags();
    commentperSecPUP->clear();
    if (state.toexport) commentperSecPUP->addItems(report::sectionItems(state.toexport->info.totalsplits));
    clearRunFields();
    // hasUnsavedRunEdits reads this button, so disabling it also says that no run edits are
    // pending.
    saveB->setEnabled(false);
    // Only an analysis record is written back.
    exportB->setEnabled(state.toexport.has_value());
}

void reportmodifier::clearRunFields() {
    selectedAthleteL->clear();
    for (QLineEdit* f : {phaseTF, realtimeTF, realpenTF, posTF, commentperSecTF}) {
        f->clear();
        // Takes back the colour an earlier check may have left on the field.
        mark(f, report::FieldMark::Accepted);
    }
}

void reportmodifier::buildSplitFields() {
    // The lists are emptied right after the widgets are deleted, because saveA walks penTFs and
    // would otherwise meet dangling pointers.
    for (QLabel* l : splitLabels) delete l;
    for (QLineEdit* f : penTFs) delete f;
    splitLabels.clear();
    penTFs.clear();
    if (!state.toexport) return;

    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPointSize(13);
    QFont fieldFont = font();
    fieldFont.setPointSize(13);
    const auto frames =
        report::splitFieldFrames(penL->geometry().topLeft(), state.toexport->info.totalsplits);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Names count from 1 while the lists count from 0: frames[0] gives S1, splitL1 and penTF1.
        const QString n = QString::number(i + 1);
        auto* label = new QLabel(QStringLiteral("S") + n, this);
        label->setObjectName(QStringLiteral("splitL") + n);
        label->setGeometry(frames[i].label);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(labelFont);
        // A child added to a window already on screen stays hidden until it is shown explicitly.
        label->show();
        splitLabels.push_back(label);

        auto* pen = new QLineEdit(this);
        pen->setObjectName(QStringLiteral("penTF") + n);
        pen->setGeometry(frames[i].field);
        pen->setAlignment(Qt::AlignCenter);
        pen->setFont(fieldFont);
        // textEdited is emitted for typing but not for setText, so values filled in by code do not
        // pass for edits.
        connect(pen, &QLineEdit::textEdited, this, &reportmodifier::textaction);
        pen->show();
        penTFs.push_back(pen);
    }
}

void reportmodifier::reloadTags() {
    tagsTV->clearSelection();
    const int rows = state.toexport ? int(state.tags.size()) : 0;
    tagsTV->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* item = new QTableWidgetItem(QString::fromStdString(state.tags[std::size_t(r)]));
        // Without ItemIsEditable a double click cannot change a tag's text.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tagsTV->setItem(r, 0, item);
    }
    tagSelectionChanged();
}

void reportmodifier::reloadRuns() {
    const int rows = state.toexport ? int(state.toexport->athletes.size()) : 0;
    // Going down to zero rows discards the old buttons with their rows, so each new row starts
    // without a cell widget.
    athletesTV->setRowCount(0);
    athletesTV->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const auto& run = state.toexport->athletes[std::size_t(r)];
        auto* button = new QPushButton(QString::fromStdString(report::runName(run)));
        button->setObjectName(QStringLiteral("runB") + QString::number(r));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The row is captured by value and is also the index into athletes, so a changed run list
        // needs new buttons.
        connect(button, &QPushButton::clicked, this, [this, r] { butaction(r); });
        athletesTV->setCellWidget(r, 0, button);
    }
    highlightSelectedRun();
}

// Restyles each row, so the former selection loses its colour without having to be remembered; a
// negative selectedrow matches none.
void reportmodifier::highlightSelectedRun() {
    for (int r = 0; r < athletesTV->rowCount(); ++r) {
        auto* button = qobject_cast<QPushButton*>(athletesTV->cellWidget(r, 0));
        if (!button) continue;
        if (r == state.selectedrow)
            button->setStyleSheet(
                QStringLiteral("QPushButton { background-color: rgb(200, 200, 250); color: black; "
                               "border: none; }"));
        else
            button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
    }
}

}  // namespace gt
