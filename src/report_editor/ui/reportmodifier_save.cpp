// Checking the run's values (Save), writing the report back (Export), and what is not written yet.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/app_state.h"
#include "app/helpers/keep_which.h"
#include "app/session_index/session_index.h"
#include "core/log.h"
#include "report_editor/report_export.h"
#include "report_editor/ui/reportmodifier.h"

namespace gt {

namespace {
// Moves the coach's edits into the record and from there to the file, in two steps. saveA stores
// the selected run's values in state.toexport once the check accepts them; exportA puts the header
// on a separate record, writes it, and takes the written record back into state on success. Header
// texts are compared with shownHeader, the texts as last shown, both to choose what to write and
// to find unexported edits. recordChanged, dateEdited and the state of the Save button track the
// other edits.
constexpr qint64 epoch2001Ms = 978307200000;  // 2001-01-01 00:00 UTC in ms since 1970
}  // namespace

void reportmodifier::mark(QLineEdit* field, report::FieldMark m) {
    // Works on a copy, since the widget hands out its palette read-only; Base is the background
    // colour of a line edit.
    QPalette p = field->palette();
    p.setColor(QPalette::Base, report::markColour(m));
    field->setPalette(p);
}

void reportmodifier::saveA() {
    athletedata031* run = selectedRun();
    if (!run) return;
    report::RunInput in;
    for (const QLineEdit* f : penTFs) in.pens.push_back(f->text());
    in.phase = phaseTF->text();
    in.realtime = realtimeTF->text();
    in.realpen = realpenTF->text();
    in.pos = posTF->text();

    const report::RunCheck check = report::checkRun(in);
    // Marks return by index, pens[0] to the S1 field. They are set before the values are looked
    // at, so a refused run shows its colours too.
    for (std::size_t i = 0; i < penTFs.size() && i < check.pens.size(); ++i) mark(penTFs[i], check.pens[i]);
    if (check.phase) mark(phaseTF, *check.phase);
    if (check.realtime) mark(realtimeTF, *check.realtime);
    if (check.realpen) mark(realpenTF, *check.realpen);
    if (check.pos) mark(posTF, *check.pos);
    // Nothing of a refused run is stored, and Save stays as it was, so the edits remain pending.
    if (!check.values) {
        appState().dialogs().message(QStringLiteral("Careful!"), check.problem);
        return;
    }
    report::storeRun(*run, *check.values, state.toexport->info.totalsplits);
    storeSectionComment();
    // The run is now in the record but not in the file; this flag keeps it counted once Save is
    // disabled.
    recordChanged = true;
    saveB->setEnabled(false);
}

bool reportmodifier::exportA() {
    if (!state.toexport || state.choosenFile.empty()) return false;
    // Comes before withHeader, which starts from state.toexport; a comment stored later would miss
    // this export.
    storeSectionComment();
    report::HeaderEdit h;
    // A picker at 2 January 2001 00:00 UTC gives 86,400,000 ms past the epoch, so 86400.0 s.
    if (dateEdited) h.date = double(dateDP->dateTime().toMSecsSinceEpoch() - epoch2001Ms) / 1000.0;
    // A field the coach left as shown keeps the record's text exactly (a text view, for one,
    // gives back line ends of its own).
    const infodata031& info = state.toexport->info;
    const auto pick = [](const QString& now, const QString& was, const std::string& stored) {
        return now == was ? stored : now.toStdString();
    };
    h.place = pick(locationTF->text(), shownHeader.place, info.place);
    h.session = pick(sessionTF->text(), shownHeader.session, info.session);
    h.event = pick(eventTF->text(), shownHeader.event, info.event);
    h.category = pick(catTF->text(), shownHeader.category, info.category);
    h.comments = pick(commentsTV->toPlainText(), shownHeader.comments, info.comments);
    h.tags = state.tags;
    splittakerdata031 record = report::withHeader(*state.toexport, h, report::nowSince2001());
    Dialogs& dialogs = appState().dialogs();
    const auto ask = [&](const std::vector<MergeConflict>& conflicts) {
        return askWhichToKeep(dialogs, state.choosenFile, conflicts);
    };
    auto saved = report::exportOverRead(state, record, ask);
    if (!saved) {
        dialogs.message(QStringLiteral("The report could not be saved."),
                        QString::fromStdString(saved.error().reason));
        return false;
    }
    // As after a failed write, state.toexport and the change flags are left alone, so the edits
    // still count as unexported.
    if (saved->outcome == GuardedSave::Outcome::cancelled) return false;
    log("Report written to " + state.choosenFile.string());
    noteSessionSaved(state.choosenFile);
    const bool merged = saved->outcome == GuardedSave::Outcome::merged;
    state.toexport = std::move(saved->record);
    recordChanged = false;
    dateEdited = false;
    if (merged) {
        // What the other window wrote is shown too, so the next export starts from it.
        state.tags = state.toexport->info.tags;
        showReport();
        // The old buttons carry the names and row numbers from before the merge.
        reloadRuns();
        dialogs.message(
            QString::fromStdString(mergedMessage(state.choosenFile, saved->answered, saved->answer)));
    }
    // The texts just written become the new baseline; otherwise headerDiffers would go on
    // reporting them.
    rememberShownHeader();
    return true;
}

void reportmodifier::rememberShownHeader() {
    shownHeader.place = locationTF->text();
    shownHeader.session = sessionTF->text();
    shownHeader.event = eventTF->text();
    shownHeader.category = catTF->text();
    shownHeader.comments = commentsTV->toPlainText();
}

// Needs a record, as it reads state.toexport unchecked; hasUnexportedChanges tests for one first.
bool reportmodifier::headerDiffers() const {
    return locationTF->text() != shownHeader.place || sessionTF->text() != shownHeader.session ||
           eventTF->text() != shownHeader.event || catTF->text() != shownHeader.category ||
           commentsTV->toPlainText() != shownHeader.comments || state.tags != state.toexport->info.tags;
}

bool reportmodifier::hasUnsavedRunEdits() const {
    return state.toexport && state.selectedrow >= 0 && saveB->isEnabled();
}

bool reportmodifier::hasUnexportedChanges() const {
    // The same two conditions make exportA refuse.
    if (!state.toexport || state.choosenFile.empty()) return false;
    return recordChanged || dateEdited || headerDiffers() || hasUnsavedRunEdits();
}

}  // namespace gt
