// The run in hand: stored as a new run or over the stored one it was taken from, reset,
// removed, and a stored run taken back for editing with its comments.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "app/app_state.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/current_run.h"
#include "splittaker/record_text.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

namespace {}  // namespace

// Moves runs between the one in hand and the session's stored list. The texts on the two buttons
// carry the state: Save and Reset act on a new run, Change and Remove on a stored one, whose row
// is selectedAthlete (-1 for none). Saving, changing, resetting and removing all end in
// clearCurrentRun, while loadRunForEditing fills the run and the controls from a stored row.
// Comments sit in slots numbered from 1, with 11 for the whole run, and curcommentSec names the
// one in the text box.
void SplitMarks::saveOrChangeRun() {
    const QString title = vc_.saveB->text();
    if (title == QLatin1String("Save")) {
        if (!player_) {
            appState().dialogs().alert(
                {QStringLiteral("Be careful!"), QStringLiteral("Video has not been added"), {}});
            return;
        }
        vc_.athleteCB->setStyleSheet(
            vc_.athleteCB->currentText().isEmpty() ? QStringLiteral("background: red;") : QString());
        // The record is built and checked before the session is touched, so a refused run stays in
        // hand as it was.
        const auto stored = storedRun(vc_.currentRun(), vc_.setup().runInputs(), vc_.session().totalsplits);
        if (!stored) {
            appState().dialogs().alert({QStringLiteral("Be careful!"), q(stored.error().text), {}});
            return;
        }
        // The fixed-camera video belonged to the run just stored. The view is detached before its
        // player is destroyed.
        selectedVideo_ = -1;
        if (fixPlayer_) {
            vc_.fixvideoPV->setPlayer(nullptr);
            fixPlayer_.reset();
        }
        vc_.fixvideoPV->hide();
        vc_.fixvideoControlsV->hide();
        vc_.session().athletesdata.push_back(*stored);
        // Gets one entry for each run added, alongside athletesdata. front() needs the stored
        // record to hold at least one name.
        vc_.session().customExport.push_back({false, stored->names.front(), stored->pos});
        vc_.gates().clearPenaltyMarks();
        vc_.session().splitTitles.clear();
        for (auto* b : vc_.sectiontitleBs) vc_.session().splitTitles.push_back(b->text().toStdString());
        clearCurrentRun();
        // Follows the push, so that the new run counts, and precedes the table's redraw.
        computePerfectTime(vc_.session());
        vc_.results().reloadRunsTable();
        vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
        vc_.detailsPUB->setEnabled(true);
        vc_.setup().updateResultsOfInterestCaptions();
    } else if (title == QLatin1String("Change")) {
        if (!player_) {
            appState().dialogs().alert(
                {QStringLiteral("Be careful!"), QStringLiteral("Video has not been added"), {}});
            return;
        }
        const auto row = vc_.session().selectedAthlete;
        // Tested while still signed: -1 turned into size_t would be a huge index.
        if (row < 0 || row >= static_cast<std::int64_t>(vc_.session().athletesdata.size())) return;
        const auto changed =
            changeStoredRun(vc_.session().athletesdata[static_cast<std::size_t>(row)], vc_.currentRun(),
                            vc_.setup().runInputs(), vc_.session().totalsplits);
        // After a refusal the button still says Change and the row stays selected, so the coach
        // can correct the entry and try again.
        if (!changed) {
            appState().dialogs().alert({QStringLiteral("Be careful!"), q(changed.error().text), {}});
            return;
        }
        vc_.session().splitTitles.clear();
        for (auto* b : vc_.sectiontitleBs) vc_.session().splitTitles.push_back(b->text().toStdString());
        // Dropping the selection together with the button texts makes the next click store a new
        // run instead of writing over this row again.
        vc_.session().selectedAthlete = -1;
        vc_.saveB->setText(QStringLiteral("Save"));
        vc_.resetB->setText(QStringLiteral("Reset"));
        clearCurrentRun();
        computePerfectTime(vc_.session());
        vc_.results().reloadRunsTable();
        reloadTagTables();
        reloadFixVideoTable();
    }
    // The refusals above return early, so they neither autosave nor move the focus.
    vc_.saves().autosaveSplits();
    vc_.setFocus();
}

// Reset empties only the run in hand. Remove also deletes the stored row it came from and closes
// the run video.
void SplitMarks::resetOrRemoveRun() {
    const QString title = vc_.resetB->text();
    if (title == QLatin1String("Reset")) {
        clearCurrentRun();
    } else if (title == QLatin1String("Remove")) {
        // Uses the selection before it is set to -1 below. With no row selected nothing is
        // deleted, but the run in hand is still cleared.
        if (vc_.session().selectedAthlete >= 0)
            removeRun(vc_.session(), static_cast<std::size_t>(vc_.session().selectedAthlete));
        clearCurrentRun();
        vc_.session().selectedAthlete = -1;
        vc_.splitPlayer->setPlayer(nullptr);
        player_.reset();
        vc_.videoHintL->show();
        // Comes after player_ is gone, so the key line is written without a frame rate.
        showKeysHelp();
        vc_.results().reloadRunsTable();
        vc_.saveB->setText(QStringLiteral("Save"));
        vc_.resetB->setText(QStringLiteral("Reset"));
    }
    vc_.saves().autosaveSplits();
    vc_.setFocus();
}

// The free function empties the record, and the rest brings the controls into line with it. The
// run video stays open, so another run can be marked on it.
void SplitMarks::clearCurrentRun() {
    splittaker::clearCurrentRun(vc_.currentRun());
    vc_.athleteCB->setCurrentText(QString());
    vc_.realtimeTF->clear();
    vc_.realpenTF->clear();
    vc_.posTF->clear();
    vc_.gates().penaltyGateChosen();
    reloadFixVideoTable();
    // Slots count from 0 and curcommentSec from 1: section 1 reads slot 0, the whole run (11) slot
    // 10. A value below 1 would index outside the list.
    const int slot = static_cast<int>(vc_.currentRun().curcommentSec) - 1;
    // textChanged is wired to storeSectionComment; blocked, filling the box does not count as
    // typing.
    vc_.sectcomTextV->blockSignals(true);
    vc_.sectcomTextV->setPlainText(q(vc_.currentRun().sections.comments[static_cast<std::size_t>(slot)]));
    vc_.sectcomTextV->blockSignals(false);
    showRun();
    highlightCurrentSection(0);
    reloadTagTables();
    vc_.saves().setSaveStatus(QStringLiteral("Not saved"));
}

void SplitMarks::storeSectionComment() {
    // Clamping keeps the slot within 0 to 10: a curcommentSec of 0 writes to slot 0, one of 15 to
    // slot 10. The list must hold 11 comments.
    const auto slot =
        static_cast<std::size_t>(std::clamp<std::int64_t>(vc_.currentRun().curcommentSec, 1, 11) - 1);
    vc_.currentRun().sections.comments[slot] = vc_.sectcomTextV->toPlainText().toStdString();
}

void SplitMarks::selectCommentSection() {
    // Has to run while curcommentSec still names the old section, or the text would land under the
    // new one.
    storeSectionComment();
    // Run has a fixed number because its place in the pop-up moves with the split count. With 4
    // splits it stands at index 4, and index + 1 would give 5, the slot of section 5.
    vc_.currentRun().curcommentSec =
        vc_.sectcomPUB->currentText() == QLatin1String("Run") ? 11 : vc_.sectcomPUB->currentIndex() + 1;
    vc_.sectcomTextV->blockSignals(true);
    vc_.sectcomTextV->setPlainText(
        q(vc_.currentRun().sections.comments[static_cast<std::size_t>(vc_.currentRun().curcommentSec - 1)]));
    vc_.sectcomTextV->blockSignals(false);
}

void SplitMarks::loadRunForEditing(std::size_t row) {
    if (row >= vc_.session().athletesdata.size()) return;
    // A reference into the vector, so nothing below may add or remove stored runs while it is in
    // use.
    const athletedata031& stored = vc_.session().athletesdata[row];
    videoname_ = stored.videoname.empty() ? QString() : q(stored.videoname.front());
    if (vc_.session().folderURL && !videoname_.isEmpty()) {
        const QString path = resolveVideoPath(*vc_.session().folderURL, videoname_);
        // The same file is not opened again: another run on the same video keeps the player and
        // its position.
        if (!player_ || QFileInfo(player_->path()) != QFileInfo(path)) {
            openRunVideo(path);
        }
    }
    vc_.athleteCB->setCurrentText(stored.names.empty() ? QString() : q(stored.names.front()));
    // findText gives -1 for an unknown hand, which becomes the first entry.
    vc_.handPUB->setCurrentIndex(std::max(0, vc_.handPUB->findText(q(stored.hand))));
    vc_.phaseCB->setCurrentText(q(stored.phase));
    vc_.realtimeTF->setText(q(shortestDecimal(stored.sectioninfo.realtime)));
    vc_.realpenTF->setText(QString::number(stored.sectioninfo.realpen));
    vc_.posTF->setText(QString::number(stored.pos));
    // showRun and showUpstream below read the run in hand, so it must be filled before they are
    // called.
    openStoredRun(vc_.currentRun(), stored, vc_.session().upGates);
    showRun();
    // The comment shown follows the pop-up, not the stored run: Run gives slot 10, S3 slot 2, and
    // an empty pop-up (index -1) slot 0.
    const int slot = vc_.sectcomPUB->currentText() == QLatin1String("Run")
                         ? 10
                         : std::max(0, vc_.sectcomPUB->currentIndex());
    vc_.currentRun().curcommentSec = slot + 1;
    vc_.sectcomTextV->blockSignals(true);
    // A stored run may carry fewer comments than there are slots; the box is then left empty.
    vc_.sectcomTextV->setPlainText(static_cast<std::size_t>(slot) < vc_.currentRun().sections.comments.size()
                                       ? q(vc_.currentRun().sections.comments[static_cast<std::size_t>(slot)])
                                       : QString());
    vc_.sectcomTextV->blockSignals(false);
    reloadFixVideoTable();
    reloadTagTables();
    // Forgets the selection and step of the run before, ahead of showUpstream choosing the first
    // upstream gate.
    upstream_ = {};
    if (!vc_.session().upGates.empty()) {
        curGate_ = vc_.session().upGates.front();
        showUpstream(curGate_);
    }
    vc_.gates().penaltyGateChosen();
}

}  // namespace gt::splittaker
