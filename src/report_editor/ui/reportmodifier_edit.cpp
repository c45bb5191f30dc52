// Editing a report: choosing a run, the run fields, the tag list, the section comments and the
// run's video.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/file_urls.h"
#include "core/log.h"
#include "report_editor/report_fields.h"
#include "report_editor/ui/reportmodifier.h"
#include "report_editor/ui/run_player_window.h"

namespace gt {

// Gives a pointer into state.toexport, valid only until the record or its run list is replaced. It
// is null without a record, without a selection, or when the row lies past the end of the list, so
// callers test the pointer and not the row.
athletedata031* reportmodifier::selectedRun() {
    if (!state.toexport || state.selectedrow < 0) return nullptr;
    auto& runs = state.toexport->athletes;
    if (std::size_t(state.selectedrow) >= runs.size()) return nullptr;
    return &runs[std::size_t(state.selectedrow)];
}

void reportmodifier::butaction(int row) {
    if (!state.toexport || row < 0 || std::size_t(row) >= state.toexport->athletes.size()) return;
    // A comment typed for the run shown so far stays with that run.
    storeSectionComment();
    // Must follow the call above, which finds its run through state.selectedrow; set earlier, the
    // old run's text would go into the new run.
    state.selectedrow = row;
    const athletedata031& run = state.toexport->athletes[std::size_t(row)];
    // Passing the number of fields makes t.pens as long as penTFs, so the loop below can index
    // both with i.
    const report::RunFieldTexts t =
        report::runFieldTexts(run, std::int64_t(penTFs.size()), state.curcommentSec);
    selectedAthleteL->setText(t.name);
    phaseTF->setText(t.phase);
    realtimeTF->setText(t.realtime);
    realpenTF->setText(t.realpen);
    posTF->setText(t.pos);
    // A split the run holds no penalty for shows empty, never the previous run's value.
    for (std::size_t i = 0; i < penTFs.size(); ++i) penTFs[i]->setText(t.pens[i].value_or(QString()));
    commentperSecTF->setText(t.comment.value_or(QString()));
    highlightSelectedRun();
    if (openvideoB->isChecked()) openRunVideo(run);
}

// Needs an open record, since it reads toexport without a test; butaction has checked that before
// calling.
void reportmodifier::openRunVideo(const athletedata031& run) {
    const std::string name = report::runVideoName(state.toexport->info, run);
    log("Video: " + name);
    QString path;
    // Joining an empty name would give the folder instead of a file, so the path stays empty then.
    // The player window is opened either way.
    if (!state.folderpath.empty() && !name.empty())
        path = QString::fromStdString((state.folderpath / name).string());
    openRunPlayerWindow(path);
}

void reportmodifier::textaction() {
    saveB->setEnabled(true);
}

void reportmodifier::tfA() {
    // -1 is the row of a fresh state, so typing before a run is chosen leaves Save off.
    if (state.selectedrow != -1) saveB->setEnabled(true);
}

// --- tags ---

void reportmodifier::tagTFA() {
    addTagFromField();
}

void reportmodifier::addA() {
    // One button does two jobs, chosen by the caption that tagSelectionChanged sets, so the text
    // must be the same in both places.
    if (addB->text() == QLatin1String("Add")) {
        addTagFromField();
        return;
    }
    if (state.selectedtag < 0 || std::size_t(state.selectedtag) >= state.tags.size()) return;
    // Removing index 1 from a, b, c leaves a, c; the reload then brings the table back in line
    // with the list.
    state.tags.erase(state.tags.begin() + state.selectedtag);
    reloadTags();
}

void reportmodifier::addTagFromField() {
    // Tags belong to the open record; without one there is no list to add to.
    if (!state.toexport) return;
    const QString text = tagsTF->text();
    // Only empty text is refused; a tag already in the list is added again.
    if (text.isEmpty()) return;
    state.tags.push_back(text.toStdString());
    tagsTF->clear();
    reloadTags();
}

void reportmodifier::tagSelectionChanged() {
    const QModelIndexList rows = tagsTV->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first) first = index.row();
    // The lowest selected row, or -1 when nothing is selected, which also turns the button back to
    // Add.
    state.selectedtag = first;
    addB->setText(first < 0 ? QStringLiteral("Add") : QStringLiteral("Remove"));
}

// --- section comments ---

void reportmodifier::storeSectionComment() {
    athletedata031* run = selectedRun();
    if (!run) return;
    // The flag is only raised here, never cleared, so an earlier change still counts when this
    // call reports none.
    if (report::storeSectionComment(*run, state.curcommentSec, commentperSecTF->text().toStdString()))
        recordChanged = true;
}

void reportmodifier::commnetperSecTFA() {
    storeSectionComment();
}

void reportmodifier::commentperSecPUBA(int index) {
    // Stores under the old section before the number changes: going from S2 to S3 writes section 2
    // and then shows section 3. In the other order the text of S2 would land in section 3.
    storeSectionComment();
    state.curcommentSec = report::sectionOfItem(index, commentperSecPUP->itemText(index));
    if (const athletedata031* run = selectedRun())
        commentperSecTF->setText(
            QString::fromStdString(report::sectionComment(*run, state.curcommentSec).value_or("")));
}

}  // namespace gt
