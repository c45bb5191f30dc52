// Video import, the keyboard, the start and split marks, and storing the run being timed.
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "core/log.h"
#include "kit/playback/frame_step.h"
#include "kit/playback/player_step.h"
#include "kit/playback/video_files.h"
#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "splittaker/current_run.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/vocabularies.h"

namespace gt {

using namespace splittaker;

namespace {

// Keys, video choices and button presses change the run being timed, run_, and the session that
// holds the stored runs, session_. The key handler steps the player or takes the next mark at the
// player's current time, and showRun writes the marks back to the labels. Saving builds a row from
// run_, adds it to the session, clears run_ and recomputes the perfect time before the table is
// reloaded; loading a row for editing goes the other way. The captions of saveB and resetB decide
// whether a press works on a new run or on the selected row, so they must change together with
// selectedAthlete.
bool isScreenKey(int key) {
    switch (key) {
        case Qt::Key_A:
        case Qt::Key_D:
        case Qt::Key_Escape:
        case Qt::Key_S:
        case Qt::Key_I:
        case Qt::Key_Q:
        case Qt::Key_E:
            return true;
        default:
            return false;
    }
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Keeps the number of the section title under the pointer in selectedSection_, or -1 once the
// pointer has left it; mousePressEvent reads it to choose the label to colour. The event goes on
// to the base filter in either case, so hovering is watched here and not consumed.
bool splittakerVC::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        for (int i = 0; i < 10; ++i) {
            if (watched != sectiontitleBs[i]) continue;
            if (event->type() == QEvent::HoverEnter) {
                // Section numbers start at 1 and the arrays at 0: entering sectiontitleBs[3] gives
                // 4.
                selectedSection_ = i + 1;
                gt::log(QStringLiteral("Label %1").arg(selectedSection_));
            } else {
                selectedSection_ = -1;
            }
        }
    }
    return ViewControllerBase::eventFilter(watched, event);
}

// Paints the label of the hovered section orange and the other labels in use white. With
// selectedSection_ at -1 no i + 1 can match, so a press away from the titles turns them all white.
void splittakerVC::mousePressEvent(QMouseEvent* event) {
    gt::log(QStringLiteral("Label %1").arg(selectedSection_));
    for (int i = 0; i < 10; ++i) {
        // Labels past the split count keep their colour: with 4 splits the loop ends at i = 4.
        if (i >= session_.totalsplits) break;
        QPalette pal = sectionlabels[i]->palette();
        pal.setColor(QPalette::Window, i + 1 == selectedSection_ ? QColor(255, 149, 0) : QColor(Qt::white));
        sectionlabels[i]->setPalette(pal);
    }
    ViewControllerBase::mousePressEvent(event);
}

bool splittakerVC::handleKey(QKeyEvent* event) {
    const int key = event->key();
    // Returns before anything is touched, so a key outside the list has no effect here.
    if (!isScreenKey(key)) return false;
    // Steps, whatever the modifiers.
    if (key == Qt::Key_A) stepVideo(-stepKeySeconds);
    if (key == Qt::Key_D) stepVideo(stepKeySeconds);
    if (key == Qt::Key_Escape) {
        // window() is the top-level widget around this view, so the whole window changes size and
        // not the view alone.
        QWidget* win = window();
        win->isFullScreen() ? win->showNormal() : win->showFullScreen();
    }
    // Qt reports no Caps Lock state, so Caps Lock does not stop the letter keys; the keypad flag
    // is dropped so that a letter typed on a keypad-flagged layout still counts.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // The modifier set must match exactly from here on. Ctrl+Shift+S therefore reaches only the
    // first branch and never the plain Ctrl+S one, and Shift+S alone matches no branch.
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (key == Qt::Key_S) {
            gt::log("save AS it");
            saveSplitsIntoVideoFolder();
        }
    } else if (mods == Qt::ControlModifier) {
        if (key == Qt::Key_E) {
            toggleCustomExportPane();
        } else if (key == Qt::Key_I) {
            loadSplitsFile(false, true);
        } else if (key == Qt::Key_S) {
            gt::log("save it");
            saveSplitsFile();
        }
    } else if (mods == Qt::NoModifier) {
        if (key == Qt::Key_E) {
            if (upstreamGroupV->isVisible() || !upstreamGroupV->isHidden()) {
                if (!upstreamGroupV->isHidden()) {
                    // The choice wraps round: with 3 entries, index 2 goes to (2 + 1) % 3 = 0. The
                    // list needs at least one entry, because its count is the divisor.
                    upstylePUB->setCurrentIndex((upstylePUB->currentIndex() + 1) % upstylePUB->count());
                    // Qt emits activated only for a choice made by the user, not for
                    // setCurrentIndex. It is emitted by hand so that the slots connected to it run
                    // as they would after a click.
                    emit upstylePUB->activated(upstylePUB->currentIndex());
                }
            }
        } else if (key == Qt::Key_Q) {
            if (!upstreamGroupV->isHidden()) {
                updirectionPUB->setCurrentIndex((updirectionPUB->currentIndex() + 1) %
                                                updirectionPUB->count());
                emit updirectionPUB->activated(updirectionPUB->currentIndex());
            }
        } else if (key == Qt::Key_I) {
            importRunVideo();
        } else if (key == Qt::Key_S) {
            // Without a player, playerTime would give zero and the mark would be taken at a time
            // nobody chose.
            if (player_) takeNextMark();
        }
    }
    // A listed key returns true even if no branch acted on it: Ctrl+Q does nothing above and still
    // counts as handled.
    return true;
}

// One key serves four kinds of mark. A tag group that is not hidden wins over the mode; after that
// the mode title decides, and a title other than the two tested leads to a split mark for the
// current section.
void splittakerVC::takeNextMark() {
    // isHidden looks at the widget's own state, so the group still counts as open while only a
    // parent of it is not shown.
    if (!tagGroupV->isHidden()) {
        markTagTime();
    } else if (modeTitle() == QLatin1String("Micro Splits")) {
        markMicroSplit();
    } else if (modeTitle() == QLatin1String("Upstreams")) {
        markUpstreamTime();
    } else {
        markSplit(run_.curSection);
    }
}

// Zero stands both for no player and for a player without a valid time. A caller that must tell
// these from a real zero has to test player_ first, as markSplit does.
CMTime splittakerVC::playerTime() const {
    if (!player_) return CMTime::zero();
    const media::MediaTime t = player_->currentTime();
    if (!t.isValid()) return CMTime::zero();
    return recordTime(t.value, t.timescale);
}

// Ignored without a loaded item, or with a timescale of zero or less, which could not serve as a
// divisor. The time in seconds is value / timescale: 1500 over 600 is 2.5 seconds.
void splittakerVC::seekTo(const CMTime& time) {
    if (!player_ || !player_->hasItem() || time.timescale <= 0) return;
    player_->seek(media::MediaTime{time.value, time.timescale});
}

void splittakerVC::stepVideo(double seconds) {
    if (player_) stepPlayerFromShownFrame(*player_, seconds);
}

// An empty path asks through the file panel and a given path skips it. Cancelling the panel
// returns before folder, name or player has changed, so the video in use stays.
void splittakerVC::importRunVideo(const QString& droppedPath) {
    QString path = droppedPath;
    if (path.isEmpty()) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Choose the run video");
        request.extensions = analyzer::videoPanelExtensions();
        request.directory = session_.folderURL.value_or(QString());
        const auto chosen = appState().dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) return;
        path = chosen->first();
    }
    const QFileInfo info(path);
    // Folder and file name are kept apart: /runs/a.mp4 gives /runs and a.mp4. loadRunForEditing
    // joins the two again through resolveVideoPath.
    session_.folderURL = info.absolutePath();
    videoname_ = info.fileName();
    recordVideoName(run_, videoname_.toStdString());
    openRunVideo(info.absoluteFilePath());
    detailsPUB->setEnabled(true);
    setFocus();
}

// The file is read on a thread of its own: a 4K run video takes a few hundred milliseconds to
// open, which the window would otherwise stand still for.
void splittakerVC::openRunVideo(const QString& path) {
    auto player = std::make_unique<media::Player>();
    media::Player* opening = player.get();
    // The key line's step depends on the frame rate, known only once the file is read.
    connect(opening, &media::Player::opened, this, [this] {
        videoHintL->setVisible(false);
        showKeysHelp();
    });
    connect(opening, &media::Player::openFailed, this,
            [path] { gt::log(QStringLiteral("The video could not be opened: ") + path); });
    // Both signals are connected before the reading starts, so neither outcome can be missed.
    opening->openInBackground(path);
    splitPlayer->setPlayer(opening);
    // The view has been given the new player by now. The assignment destroys the previous one, and
    // in the other order the view would for a moment hold a pointer to a destroyed player. The raw
    // pointer stays valid, since only the ownership moves.
    player_ = std::move(player);
    // The hint stands while the file is being read. The opened slot takes it away; the failure
    // slot only logs.
    videoHintL->setVisible(true);
    showKeysHelp();
}

// Takes mark n at the player's current time. A number above the split count is refused with an
// alert and leaves run_ as it was: with 5 splits, 5 is accepted and 6 is not. Labels and highlight
// are then redrawn from run_, whose curSection may have moved on.
void splittakerVC::markSplit(std::int64_t n) {
    if (!player_) return;
    if (n > session_.totalsplits) {
        appState().dialogs().alert(
            {QStringLiteral("Be careful!"),
             QStringLiteral("You have already reached the limited split number. Please, press "
                            "Save or choose more splits"),
             {}});
        return;
    }
    splittaker::markSplit(run_, n, session_.totalsplits, playerTime());
    showRun();
    highlightCurrentSection(run_.curSection);
}

// Writes all ten slots whatever the split count, so the times and penalty labels must hold at
// least ten entries. A time of exactly zero shows as 0.0; other times go through twoDecimals.
void splittakerVC::showRun() {
    const auto& s = run_.sections;
    for (std::size_t i = 0; i < 10; ++i) {
        sectionlabels[i]->setText(s.times[i] == 0 ? QStringLiteral("0.0") : q(twoDecimals(s.times[i])));
        penlabels[i]->setText(q(run_.penaltyLabels[i]));
    }
    totalLabel->setText(s.totaltime == 0 ? QStringLiteral("0.0") : q(twoDecimals(s.totaltime)));
}

// Carries a new session_.totalsplits into the section views, the runs table and the two choosers.
// The section definitions go back to the defaults for that count.
void splittakerVC::applySplitCount() {
    for (int i = 0; i < 10; ++i) sectionviews[i]->setVisible(i < session_.totalsplits);
    session_.sectiondefined = defaultSectionDefinitions(session_.totalsplits);
    reloadRunsTable();
    // clear() loses the chosen entry, so its index is kept and clamped to the new list. With 5
    // splits, Run is entry 5; after a change to 3 splits the list has four entries and 5 is
    // clamped to 3, which is Run again.
    const int keep = sectcomPUB->currentIndex();
    sectcomPUB->clear();
    for (int n = 1; n <= session_.totalsplits; ++n) sectcomPUB->addItem(QStringLiteral("S%1").arg(n));
    sectcomPUB->addItem(QStringLiteral("Run"));
    sectcomPUB->setCurrentIndex(std::clamp(keep, 0, sectcomPUB->count() - 1));
    // The index is the split count less one: 4 splits select index 3.
    fixsplitsPUB->setCurrentIndex(static_cast<int>(session_.totalsplits - 1));
    highlightCurrentSection(run_.curSection);
    followPenaltyGate();
}

// k counts from 1. The 0 that clearCurrentRun passes matches no view, so it removes the highlight.
void splittakerVC::highlightCurrentSection(std::int64_t k) {
    const bool dark = isDarkAppearance(this);
    for (int i = 0; i < session_.totalsplits && i < 10; ++i) {
        QPalette pal = sectionviews[i]->palette();
        const QColor current = dark ? QColor(120, 120, 155) : QColor(220, 220, 255);
        pal.setColor(QPalette::Window, i == k - 1 ? current : (dark ? darkGrayColor() : lightGrayColor()));
        sectionviews[i]->setPalette(pal);
    }
}

// The caption of saveB is the mode: Save appends a row, Change rewrites the row at
// selectedAthlete. Each refusal returns early and so also skips the autosave at the end.
void splittakerVC::saveOrChangeRun() {
    const QString title = saveB->text();
    if (title == QLatin1String("Save")) {
        if (!player_) {
            appState().dialogs().alert(
                {QStringLiteral("Be careful!"), QStringLiteral("Video has not been added"), {}});
            return;
        }
        // This only colours the field; whether the run is refused is decided by the result of
        // storedRun below.
        athleteCB->setStyleSheet(athleteCB->currentText().isEmpty() ? QStringLiteral("background: red;")
                                                                    : QString());
        const auto stored = storedRun(run_, runInputs(), session_.totalsplits);
        // On an error run_ is not cleared here, so the entries can be completed and Save pressed
        // again.
        if (!stored) {
            appState().dialogs().alert({QStringLiteral("Be careful!"), q(stored.error().text), {}});
            return;
        }
        selectedVideo_ = -1;
        if (fixPlayer_) {
            // The view lets go of the player before the reset gives it up, so that it is not left
            // with a dead pointer.
            fixvideoPV->setPlayer(nullptr);
            fixPlayer_.reset();
        }
        fixvideoPV->hide();
        fixvideoControlsV->hide();
        session_.athletesdata.push_back(*stored);
        // The row and its export entry are added together. names.front() needs at least one name,
        // which a successful storedRun has to provide.
        session_.customExport.push_back({false, stored->names.front(), stored->pos});
        clearPenaltyMarks();
        session_.splitTitles.clear();
        for (auto* b : sectiontitleBs) session_.splitTitles.push_back(b->text().toStdString());
        clearCurrentRun();
        // Runs once the new row is in the session, so that the row counts, and before the table is
        // redrawn.
        computePerfectTime(session_);
        reloadRunsTable();
        setSaveStatus(QStringLiteral("Not saved"));
        detailsPUB->setEnabled(true);
        updateResultsOfInterestCaptions();
    } else if (title == QLatin1String("Change")) {
        if (!player_) {
            appState().dialogs().alert(
                {QStringLiteral("Be careful!"), QStringLiteral("Video has not been added"), {}});
            return;
        }
        const auto row = session_.selectedAthlete;
        // The signed test has to come before the cast: -1, meaning no row, would become a huge
        // index as std::size_t.
        if (row < 0 || row >= static_cast<std::int64_t>(session_.athletesdata.size())) return;
        const auto changed = changeStoredRun(session_.athletesdata[static_cast<std::size_t>(row)], run_,
                                             runInputs(), session_.totalsplits);
        if (!changed) {
            appState().dialogs().alert({QStringLiteral("Be careful!"), q(changed.error().text), {}});
            return;
        }
        session_.splitTitles.clear();
        for (auto* b : sectiontitleBs) session_.splitTitles.push_back(b->text().toStdString());
        // Ends the editing. With no row selected and both captions back, the next press stores a
        // new run, and resetB clears marks instead of removing a row.
        session_.selectedAthlete = -1;
        saveB->setText(QStringLiteral("Save"));
        resetB->setText(QStringLiteral("Reset"));
        clearCurrentRun();
        computePerfectTime(session_);
        reloadRunsTable();
        reloadTagTables();
        reloadFixVideoTable();
    }
    autosaveSplits();
    setFocus();
}

// Reset empties only the run being timed. Remove also deletes the selected row and closes the
// video.
void splittakerVC::resetOrRemoveRun() {
    const QString title = resetB->text();
    if (title == QLatin1String("Reset")) {
        clearCurrentRun();
    } else if (title == QLatin1String("Remove")) {
        // The index is needed until the row is gone, so it becomes -1 only afterwards. With no row
        // selected the deletion is skipped and the rest is still cleared.
        if (session_.selectedAthlete >= 0)
            removeRun(session_, static_cast<std::size_t>(session_.selectedAthlete));
        clearCurrentRun();
        session_.selectedAthlete = -1;
        splitPlayer->setPlayer(nullptr);
        player_.reset();
        videoHintL->show();
        showKeysHelp();
        reloadRunsTable();
        saveB->setText(QStringLiteral("Save"));
        resetB->setText(QStringLiteral("Reset"));
    }
    autosaveSplits();
    setFocus();
}

// Clears the penalty data in run_ and then sets the controls to match. updatePenaltyDetailEnabled
// comes last so that it finds the controls already reset.
void splittakerVC::clearPenaltyMarks() {
    splittaker::clearPenaltyMarks(run_);
    for (QComboBox* c : {pengatePUB, penkindPUB, penpolePUB, penwayPUB, penmomentPUB, pendirectionPUB,
                         penstylePUB, peneyePUB})
        c->setCurrentIndex(0);
    sectionforpendetTF->setText(QStringLiteral("1"));
    run_.curpenSectionIndex = 0;
    updatePenaltyDetailEnabled();
}

// Empties run_ before refreshing the controls, so that they show the cleared data. selectedAthlete
// is left alone, and callers that end an editing reset it themselves.
void splittakerVC::clearCurrentRun() {
    splittaker::clearCurrentRun(run_);
    athleteCB->setCurrentText(QString());
    realtimeTF->clear();
    realpenTF->clear();
    posTF->clear();
    penaltyGateChosen();
    reloadFixVideoTable();
    const int slot = static_cast<int>(run_.curcommentSec) - 1;
    // setPlainText emits textChanged; with signals blocked, filling the box is not taken for
    // typing by the user.
    sectcomTextV->blockSignals(true);
    sectcomTextV->setPlainText(q(run_.sections.comments[static_cast<std::size_t>(slot)]));
    sectcomTextV->blockSignals(false);
    showRun();
    highlightCurrentSection(0);
    reloadTagTables();
    setSaveStatus(QStringLiteral("Not saved"));
}

// Slots 0 to 9 belong to the sections and slot 10 to the whole run. The clamp keeps the index
// inside: a curcommentSec of 0 gives slot 0, and 11 gives slot 10.
void splittakerVC::storeSectionComment() {
    const auto slot = static_cast<std::size_t>(std::clamp<std::int64_t>(run_.curcommentSec, 1, 11) - 1);
    run_.sections.comments[slot] = sectcomTextV->toPlainText().toStdString();
}

// The text must be stored before curcommentSec changes, or it would land in the section just
// chosen. Run is recognised by its text because its index moves with the split count: with 4
// splits it is entry 4, yet its number is 11.
void splittakerVC::selectCommentSection() {
    storeSectionComment();
    run_.curcommentSec =
        sectcomPUB->currentText() == QLatin1String("Run") ? 11 : sectcomPUB->currentIndex() + 1;
    sectcomTextV->blockSignals(true);
    sectcomTextV->setPlainText(q(run_.sections.comments[static_cast<std::size_t>(run_.curcommentSec - 1)]));
    sectcomTextV->blockSignals(false);
}

// Brings a stored row into the controls and run_; a row out of range is ignored. The row is only
// read here, and saveOrChangeRun writes the edits back.
void splittakerVC::loadRunForEditing(std::size_t row) {
    if (row >= session_.athletesdata.size()) return;
    const athletedata031& stored = session_.athletesdata[row];
    videoname_ = stored.videoname.empty() ? QString() : q(stored.videoname.front());
    if (session_.folderURL && !videoname_.isEmpty()) {
        const QString path = resolveVideoPath(*session_.folderURL, videoname_);
        // Comparing QFileInfo objects compares the files they refer to, not the spelling of the
        // paths. A video already open is not opened again.
        if (!player_ || QFileInfo(player_->path()) != QFileInfo(path)) {
            openRunVideo(path);
        }
    }
    athleteCB->setCurrentText(stored.names.empty() ? QString() : q(stored.names.front()));
    // findText gives -1 for an unknown text, which max turns into the first entry.
    handPUB->setCurrentIndex(std::max(0, handPUB->findText(q(stored.hand))));
    phaseCB->setCurrentText(q(stored.phase));
    realtimeTF->setText(q(shortestDecimal(stored.sectioninfo.realtime)));
    realpenTF->setText(QString::number(stored.sectioninfo.realpen));
    posTF->setText(QString::number(stored.pos));
    openStoredRun(run_, stored, session_.upGates);
    showRun();
    // The comment chooser stays where it is and the loaded run's text for that entry is shown. Run
    // maps to slot 10, and a chooser without a choice (-1) to slot 0.
    const int slot =
        sectcomPUB->currentText() == QLatin1String("Run") ? 10 : std::max(0, sectcomPUB->currentIndex());
    run_.curcommentSec = slot + 1;
    sectcomTextV->blockSignals(true);
    sectcomTextV->setPlainText(static_cast<std::size_t>(slot) < run_.sections.comments.size()
                                   ? q(run_.sections.comments[static_cast<std::size_t>(slot)])
                                   : QString());
    sectcomTextV->blockSignals(false);
    reloadFixVideoTable();
    reloadTagTables();
    // Cleared before the gates are looked at, so nothing of the former run remains when
    // session_.upGates is empty.
    upstream_ = {};
    if (!session_.upGates.empty()) {
        curGate_ = session_.upGates.front();
        showUpstream(curGate_);
    }
    penaltyGateChosen();
}

}  // namespace gt
