// The players: the cell handlers that choose what to watch, showing a run, loading a section's
// video with its recording start, the end of play and the side windows.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/captions.h"
#include "analyzer/playback/cell_choice.h"
#include "analyzer/playback/comparison_rows.h"
#include "analyzer/playback/end_of_play.h"
#include "analyzer/playback/gauge_scales.h"
#include "analyzer/playback/playback.h"
#include "analyzer/playback/shown_run.h"
#include "analyzer/playback/slider_math.h"
#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "reports/picture_preview.h"

namespace gt::analyzer {

// Keeps a reference to the screen, whose views, players and state the methods work on; the players
// are made at first use in playerOf.
Playback::Playback(mainAnalyzerVC& screen) : vc_(screen) {}

namespace {

// An invalid time, a zero value and a timescale that cannot be divided by all count as zero.
// Stored starts and marks use zero for "none set".
bool isZeroTime(const CMTime& t) {
    return !(t.flags & CMTime::Valid) || t.value == 0 || t.timescale <= 0;
}

}  // namespace

// ---- players ----------------------------------------------------------------------------------

media::Player* Playback::playerOf(media::PlayerView* view) {
    // Every view other than compPV is served by the main player, the same rule as in openingOf, so
    // a player and its pending opening always belong to the same side.
    const bool second = view == vc_.compPV;
    auto& slot = second ? vc_.compPlayer_ : vc_.mainPlayer_;
    // The player is made once, on the first request, and joins the group at once so that both
    // players can later be driven together by transport.
    if (!slot) {
        slot = std::make_shared<media::Player>();
        if (!vc_.group_) vc_.group_ = std::make_shared<media::PlayerGroup>();
        vc_.group_->add(slot.get());
        view->setPlayer(slot.get());
        // Both outcomes of a background open end in tookOpen, with no reason standing for success.
        // The lambdas keep the side, not the view, and the connections end with this object.
        connect(slot.get(), &media::Player::opened, this, [this, second] { tookOpen(second, std::nullopt); });
        connect(slot.get(), &media::Player::openFailed, this,
                [this, second](const QString&, const QString& reason) { tookOpen(second, reason); });
    }
    return slot.get();
}

// Each side has one pending opening: the path asked for and the steps waiting for it.
Playback::Opening& Playback::openingOf(const media::PlayerView* view) {
    return view == vc_.compPV ? compOpening_ : mainOpening_;
}

bool Playback::showsOrOpens(media::PlayerView* view, const QString& path) {
    const media::Player* player = playerOf(view);
    // While a file is opening, the path asked for decides, not the player's own. A stretch does
    // not count as the file itself, here or below, so the file is opened again.
    if (player->isOpening()) return !openingOf(view).stretch && openingOf(view).path == path;
    return player->hasItem() && !player->isStretch() && player->path() == path;
}

// The file is read off the window's thread; what follows the open waits for it in whenOpen.
void Playback::openInView(media::PlayerView* view, const std::optional<QString>& path,
                          const QString& storedName) {
    auto* pv = static_cast<PPPlayerView*>(view);
    pv->setShowsFullScreenToggleButton(true);
    // Without a file the view is emptied and names the stored file that was looked for.
    if (!path) {
        blank(view, QStringLiteral("Video not found: ") + QFileInfo(storedName).fileName());
        return;
    }
    // Replacing the entry drops the steps that waited for an earlier file, so they do not run on
    // this one. It has to be in place before the open starts, as tookOpen and showsOrOpens read
    // the path from it.
    openingOf(view) = {*path, {}};
    pv->setMessage({});
    playerOf(view)->openInBackground(*path);
}

void Playback::blank(media::PlayerView* view, const QString& why) {
    // The waiting steps go first: they were meant for a video that will no longer be shown.
    openingOf(view) = {};
    playerOf(view)->clear();
    static_cast<PPPlayerView*>(view)->setMessage(why);
}

void Playback::whenOpen(media::PlayerView* view, std::function<void()> then) {
    // With nothing opening, the step runs before this call returns, even when the player is empty.
    // Steps also run after a failed open, so each one that needs a video must check hasItem
    // itself.
    if (!playerOf(view)->isOpening()) {
        then();
        return;
    }
    // Steps run in the order they were added. Callers count on this: loadVideoPair adds its start
    // and slider step before others add a seek or a redraw.
    openingOf(view).then.push_back(std::move(then));
}

void Playback::playOnceOpen() {
    whenOpen(vc_.mainPV, [this] {
        // The rate is read when the video is open, so a speed changed while waiting still applies.
        if (vc_.mainPlayer_ && vc_.mainPlayer_->hasItem()) vc_.mainPlayer_->setRate(vc_.state_.rt);
    });
}

void Playback::tookOpen(bool second, const std::optional<QString>& failure) {
    media::PlayerView* view = second ? vc_.compPV : vc_.mainPV;
    // The entry is emptied before any step runs, because a step may open another file or call
    // whenOpen and so write to the same entry. The loop below then walks a list that nothing else
    // changes.
    const Opening opening = std::exchange(openingOf(view), {});
    if (failure) {
        log(opening.path + QStringLiteral(": ") + *failure);
        static_cast<PPPlayerView*>(view)->setMessage(QStringLiteral("Cannot play ") +
                                                     QFileInfo(opening.path).fileName() +
                                                     QStringLiteral(": ") + *failure);
    }
    // The steps run after a failure too, so that sliders, recording starts and the map are brought
    // in line with a player that has no video.
    for (const auto& then : opening.then) then();
}

// The recording start of what the view shows, by the one rule of the media layer; a video
// without one has no known start, so no sensor sample is placed on it.
void Playback::takeStartOf(media::PlayerView* view) {
    const media::Player* player = view->player();
    // An empty player and a video without a recording start both give 0.0 with the known flag off.
    // Readers must go by the flag, since 0.0 is also a valid moment in seconds since 1970.
    const auto start = player && player->hasItem() ? player->recordingStart() : std::nullopt;
    const double seconds = start ? start->secondsSince1970 : 0.0;
    if (view == vc_.mainPV) {
        vc_.state_.startdate = seconds;
        vc_.state_.startdateKnown = start.has_value();
    } else if (view == vc_.compPV) {
        vc_.state_.startdate2 = seconds;
        vc_.state_.startdate2Known = start.has_value();
    }
}

SensorClock Playback::sensorClock(const media::PlayerView* view) const {
    // A null view counts as the main player. The tag offset enters the clock in tag mode only and
    // is 0 otherwise.
    const bool second = view && view == vc_.compPV;
    return {second ? vc_.state_.startdate2 : vc_.state_.startdate,
            second ? vc_.state_.startdate2Known : vc_.state_.startdateKnown, vc_.state_.syncCorrection,
            vc_.state_.isTagMode ? vc_.state_.videoTagTimeDiff : 0.0};
}

bool Playback::isTwoPlayerMode() const {
    return vc_.state_.iscomparing || vc_.state_.isMulti21;
}

media::Transport* Playback::transport() {
    // Without a main video there is nothing to drive, and callers must expect null. The group is
    // handed out only when both players hold a video; in a two-player mode with an empty second
    // player the main one moves alone.
    if (!vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem()) return nullptr;
    if (isTwoPlayerMode() && vc_.compPlayer_ && vc_.compPlayer_->hasItem() && vc_.group_)
        return vc_.group_.get();
    return vc_.mainPlayer_.get();
}

void Playback::stepFrames(int direction) {
    media::Transport* t = transport();
    if (!t || direction == 0) return;
    if (direction > 0)
        t->stepForward();
    else
        t->stepBackward();
}

void Playback::setComparisonSliderSeconds(double seconds) {
    // QSlider emits valueChanged inside setValue, so the flag is raised around the call to mark
    // the change as made here and not by the user.
    settingSlider_ = true;
    // The slider counts whole milliseconds: 12.3456 s becomes 12346.
    vc_.comparisonSlider->setValue(int(std::lround(seconds * 1000)));
    settingSlider_ = false;
    // Read back from the slider, because QSlider keeps the value within its range and the stored
    // one must match what it really shows.
    vc_.state_.oldSliderValue = vc_.comparisonSlider->value() / 1000.0;
}

// ---- loading a section's video ----------------------------------------------------------------

void Playback::loadVideoPair(media::PlayerView* view, int run, int video) {
    AnalyzerState& st = vc_.state_;
    // Marks belong to the video they were set on, so a first mark that is set clears both lists,
    // the compared player's too. This comes before the checks below and happens even when nothing
    // is loaded.
    if (!st.markCMTimes.empty() && !isZeroTime(st.markCMTimes.front())) {
        st.markCMTimes = zeroMarks();
        st.markCompCMTimes = zeroMarks();
    }
    if (!view || !validRun(st, run)) return;
    const analyzerdata& r = st.alldata[std::size_t(run)];
    // Videos count from 1, so video 1 is videoname[0]. The test below 1 has to come first: cast to
    // size_t, a negative number would become a huge one.
    if (video < 1 || std::size_t(video) > r.videoname.size()) return;
    const QString stored = videoPathOf(r.videoname[std::size_t(video) - 1].text);
    const std::optional<QString> found = findVideoFile(stored);
    // A file already shown or on its way is kept, which spares a second open when another section
    // lies in the same video; the seek below still moves to that section's start.
    const bool same = found && showsOrOpens(view, *found);
    if (!same) openInView(view, found, stored);
    // The run's stored start in this video.
    std::optional<media::MediaTime> start;
    // The stored start is used only when the preference asks for it and the section has a first
    // time that is not zero. The size and empty checks must stay ahead of front().
    if (vc_.prefs_.boolValue(pref::startinCMTime) && std::size_t(video) <= r.sectioninfo.cmtimes.size() &&
        !r.sectioninfo.cmtimes[std::size_t(video) - 1].empty() &&
        !isZeroTime(r.sectioninfo.cmtimes[std::size_t(video) - 1].front()))
        start = mediaTimeOf(r.sectioninfo.cmtimes[std::size_t(video) - 1].front());
    // The values are captured by copy and no reference to the run is kept, so the step stays valid
    // if the run list changes while the file opens.
    whenOpen(view, [this, view, same, start] {
        media::Player* player = playerOf(view);
        if (!same) {
            // The range must be set before the position, or QSlider would cut the new position to
            // the old video's length. Shortening the range can itself move the slider, hence the
            // flag.
            settingSlider_ = true;
            vc_.comparisonSlider->setMaximum(int(std::lround(player->duration().seconds() * 1000)));
            settingSlider_ = false;
            takeStartOf(view);
        }
        if (start && player->hasItem()) player->seek(*start);
        setComparisonSliderSeconds(start ? start->seconds() : 0.0);
    });
    applyGaugeScales(r);
}

void Playback::applyGaugeScales(const analyzerdata& run) {
    // Runs without boat motion samples leave both gauges at the scale they had.
    if (run.bm.empty()) return;
    if (const auto impulse = impulseGaugeScale(run.sbm.strokesData)) {
        vc_.gaugeImpulseHV->setMaxValue(impulse->maxValue);
        vc_.gaugeImpulseHV->setSteperSplit(impulse->steperSplit);
    }
    if (const auto rotation = rotationGaugeScale(run.bm)) {
        vc_.gaugeRotationHV->setMaxValue(rotation->maxValue);
        vc_.gaugeRotationHV->setSteperSplit(rotation->steperSplit);
    }
}

// ---- showing a run ----------------------------------------------------------------------------

void Playback::showSelectedRun(int section) {
    AnalyzerState& st = vc_.state_;
    // The export panel is brought up to date only while it is visible.
    if (!vc_.exportV->isHidden()) vc_.updateExportPanel();
    const QString kind = sessionKind(st);
    // A comparison needs both runs chosen; until then the single display below is used even in
    // comparing mode.
    if (st.iscomparing && st.compIndex1 >= 0 && st.compIndex2 >= 0) {
        loadVideoPair(vc_.mainPV, st.compIndex1, section);
        loadVideoPair(vc_.compPV, st.compIndex2, section);
        vc_.name1L->show();
        vc_.name2L->show();
        // loadVideoPair checks the index for itself, but the caption reads alldata directly and
        // needs its own check.
        if (validRun(st, st.compIndex1))
            vc_.name1L->setText(runCaption(st.alldata[std::size_t(st.compIndex1)], kind, section, true));
        if (validRun(st, st.compIndex2))
            vc_.name2L->setText(runCaption(st.alldata[std::size_t(st.compIndex2)], kind, section, true));
        vc_.fitCaption(vc_.name1L);
        vc_.fitCaption(vc_.name2L);
        return;
    }
    loadVideoPair(vc_.mainPV, st.selectedAthlete, section);
    // A section's video replaces any fixed camera in the main player, so no camera stays selected.
    st.selectedFix = -1;
    vc_.name1L->show();
    // The track and map wait for the video. loadVideoPair added its step first, so the new
    // recording start is already in the state when they are drawn.
    whenOpen(vc_.mainPV, [this] {
        vc_.drawGPSTrack();
        vc_.updateMapPosition();
    });
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    vc_.name1L->setText(runCaption(run, kind, section, false));
    vc_.fitCaption(vc_.name1L);
    const auto& comments = run.sectioninfo.comments;
    // A section without a comment empties the pane, so the previous run's text does not stay under
    // this run's title.
    vc_.commentsTextV->setPlainText(section >= 1 && std::size_t(section) <= comments.size()
                                        ? QString::fromStdString(comments[std::size_t(section) - 1])
                                        : QString());
    vc_.comAndTagL->setText(commentsTitle(run, st.selectedSection));
    if (vc_.prefs_.boolValue(pref::playonclick)) playOnceOpen();
    // The watch is renewed at each single display, since playNextRunAtEnd takes it down before it
    // shows the next run.
    watchEndOfPlay(vc_.prefs_.boolValue(pref::autoplaynext));
    if (!run.bm.empty()) {
        const QImage boat = vc_.athleteBoatImage(st.selectedAthlete);
        if (!boat.isNull()) vc_.boatforPitchIV->setPixmap(QPixmap::fromImage(boat));
    }
    if (!run.sbm.strokesData.empty()) vc_.smartBMV->show();
}

// One connection to the main player's end, made afresh at each single display: the second
// player's end and the players of other screens never step the runs on.
void Playback::watchEndOfPlay(bool watch) {
    // The old connection goes first; otherwise repeated calls would pile up and one end of play
    // would step on several runs.
    if (endOfPlay_) disconnect(endOfPlay_);
    endOfPlay_ = {};
    // The queued connection lets the player finish its own signal before playNextRunAtEnd opens
    // another file in that same player.
    if (watch && vc_.mainPlayer_)
        endOfPlay_ = connect(
            vc_.mainPlayer_.get(), &media::Player::didPlayToEnd, this, [this] { playNextRunAtEnd(); },
            Qt::QueuedConnection);
}

void Playback::highlightSectionHeader(int section) {
    const AnalyzerState& st = vc_.state_;
    // Without sections, or with the data type list at its first entry or none, no header is
    // marked.
    if (st.totalsplits == 0 || vc_.datatypePUB->currentIndex() <= 0) return;
    const QString type = vc_.datatypePUB->currentText();
    if (type == QLatin1String("Upstreams") || type == QLatin1String("Details") ||
        type == QLatin1String("Fix cameras"))
        return;
    // The marking header is put in place the first time it is needed and found again by the cast
    // afterwards.
    auto* header = qobject_cast<HighlightHeaderView*>(vc_.splitsTV->horizontalHeader());
    if (!header) {
        header = new HighlightHeaderView(Qt::Horizontal, vc_.splitsTV);
        header->setSectionsMovable(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        vc_.splitsTV->setHorizontalHeader(header);
    }
    // The identifier is built in the form that cellChoiceOf reads, so the marked column is the one
    // whose cells choose this section. The column stays -1 when the table has none for it.
    const QString id = QStringLiteral("idS") + QString::number(section);
    int column = -1;
    for (std::size_t c = 0; c < st.splitsColumns.size(); ++c)
        if (st.splitsColumns[c].id == id) column = int(c);
    header->setMarkedSection(column);
}

// ---- the cell handlers ------------------------------------------------------------------------

void Playback::butfunc(int row, const QString& columnId) {
    AnalyzerState& st = vc_.state_;
    const CellChoice choice = cellChoiceOf(columnId);
    // Camera cells leave before the selection is touched, because butfixfunc decides by display
    // mode which run the camera belongs to.
    if (choice.kind == CellChoice::Kind::fixCamera) {
        butfixfunc(row, choice.number);
        return;
    }
    if (choice.kind == CellChoice::Kind::none) return;
    // The run shown so far is remembered before the selection moves; the comparing branch gives it
    // back to the main player.
    st.preAthl = st.selectedAthlete;
    if (!validRun(st, row)) return;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    // A row of this name is passed over and the selection stays as it was.
    if (run.name == "Standard deviation") return;
    const bool upstream = choice.kind == CellChoice::Kind::upstream;
    // An upstream cell names a gate, not a section: the section stays.
    const int section = upstream ? st.selectedSection : choice.number;
    st.selectedAthlete = row;
    st.selectedSection = section;
    highlightSectionHeader(section);

    // In a comparison the clicked run becomes the second one and the main selection returns to the
    // earlier run. With run 0 selected, a click on row 3 compares 0 with 3, and the table's
    // compared and difference rows are rebuilt from row 3.
    if (st.iscomparing) {
        st.compIndex2 = row;
        st.selectedAthlete = st.preAthl;
        replaceComparedRun(st.compData, run);
        showSelectedRun(st.selectedSection);
        highlightSectionHeader(st.selectedSection);
        vc_.reloadRunTables();
        return;
    }
    if (!vc_.comAndTagV->isHidden() && vc_.comAndTagSC->selectedSegment() == 2) {
        appState().dialogs().alert(
            {QStringLiteral("Careful"), QStringLiteral("Default alert to protect creshing..."), {}});
        st.selectedAthlete = st.preAthl;
        return;
    }
    // The main player takes the section and the second one the run's first camera. Passing true
    // empties the second player when the run has no camera, so the previous run's camera is not
    // left beside this video.
    if (st.isMulti21) {
        showSelectedRun(st.selectedSection);
        showFirstFixCameraInCompPV(true);
        vc_.reloadRunTables();
        vc_.rebuildFixCameraColumns();
        return;
    }
    if (upstream) {
        // The run's first video, paused at the entry of the gate.
        const int gate = choice.number;
        loadVideoPair(vc_.mainPV, row, 1);
        // This seek is added after loadVideoPair's own step, so the gate's entry is the final
        // position. A gate without a stored time leaves the video where loadVideoPair put it.
        if (gate >= 0 && std::size_t(gate) < run.upstreams.size() &&
            !run.upstreams[std::size_t(gate)].cmtimes.empty())
            whenOpen(vc_.mainPV,
                     [this, entry = mediaTimeOf(run.upstreams[std::size_t(gate)].cmtimes.front())] {
                         if (vc_.mainPlayer_->hasItem()) vc_.mainPlayer_->seek(entry);
                     });
        vc_.reloadRunTables();
        return;
    }
    st.curtimelosses = run.timeloss;
    // The list was just replaced, so an index into the old one must go before the panel is
    // refreshed. The tag selection is cleared for the same reason ahead of reloadTagTables.
    st.selectedTimeLoss = -1;
    vc_.refreshTimeLossPanel();
    showSelectedRun(section);
    // Row 2 with section 3 gives the code 3003.
    vc_.updateTeamRadioPanel(runSectionCode(row, section));
    st.curCustomData = run.customData;
    st.selectedTag = -1;
    vc_.reloadTagTables();
    vc_.rebuildFixCameraColumns();
    vc_.reloadRunTables();
    vc_.graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
    // Called outright, because QComboBox emits currentIndexChanged only when the index really
    // changes, and a new run with the same index still needs its graph.
    vc_.graphchoicePUBA();
}

void Playback::butTagfunc(int row) {
    AnalyzerState& st = vc_.state_;
    st.selectedAthlete = row;
    reloadPlayerVideos();
    // In a comparison, choosing a tag row does not start the video by itself.
    if (vc_.prefs_.boolValue(pref::playonclick) && !st.iscomparing) playOnceOpen();
    vc_.reloadRunTables();
}

void Playback::loadFixCamera(media::PlayerView* view, const analyzerdata& run, int cameraIndex,
                             QLabel* caption) {
    // The camera index is used unchecked: butfixfunc tests it with hasCamera and
    // showFirstFixCameraInCompPV makes sure the list is not empty.
    const QString stored = videoPathOf(run.fixcameras[std::size_t(cameraIndex)].text);
    openInView(view, findVideoFile(stored), stored);
    // A camera has its own recording start, which replaces the section video's for this view. When
    // the file is not found the step runs at once and marks the start as unknown.
    whenOpen(view, [this, view] { takeStartOf(view); });
    // The caption counts cameras from 1, so index 0 reads "Fix camera 1".
    caption->setText(fixCameraCaption(run, cameraIndex + 1));
    vc_.fitCaption(caption);
    caption->show();
}

void Playback::butfixfunc(int row, int cameraIndex) {
    AnalyzerState& st = vc_.state_;
    // The row is checked before its camera list is read, and a negative index fails before the
    // cast to size_t.
    const auto hasCamera = [&](int r) {
        return validRun(st, r) && cameraIndex >= 0 &&
               std::size_t(cameraIndex) < st.alldata[std::size_t(r)].fixcameras.size();
    };
    st.selectedFix = cameraIndex;
    if (!st.iscomparing && !st.isMulti21) {
        if (!hasCamera(row)) return;
        st.selectedAthlete = row;
        loadFixCamera(vc_.mainPV, st.alldata[std::size_t(row)], cameraIndex, vc_.name1L);
    } else if (!st.iscomparing) {
        // With a video and a camera side by side, the camera always comes from the selected run,
        // whichever row was clicked, since the two players are placed at one moment of the same
        // run.
        if (!hasCamera(st.selectedAthlete)) return;
        loadFixCamera(vc_.compPV, st.alldata[std::size_t(st.selectedAthlete)], cameraIndex, vc_.name2L);
        alignFixCameraOnceOpen();
    } else if (row == st.compIndex1) {
        if (!hasCamera(row)) return;
        loadFixCamera(vc_.mainPV, st.alldata[std::size_t(row)], cameraIndex, vc_.name1L);
    } else {
        // Any row other than the main run's becomes the compared run, and its camera goes to the
        // second player.
        if (!hasCamera(row)) return;
        st.compIndex2 = row;
        loadFixCamera(vc_.compPV, st.alldata[std::size_t(row)], cameraIndex, vc_.name2L);
    }
    vc_.reloadRunTables();
}

void Playback::callfixcam(int row) {
    vc_.state_.selectedAthlete = row;
    // The list is hidden first so that the toggle starts from the hidden state whatever was shown
    // before.
    vc_.fixcamerasSV->hide();
    vc_.toggleFixCamerasView();
    butfixfunc(row, 0);
    vc_.reloadRunTables();
}

// Camera 1 of the selected run in the second player, placed at the moment the main player shows.
void Playback::showFirstFixCameraInCompPV(bool blankWithoutCamera) {
    AnalyzerState& st = vc_.state_;
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    if (run.fixcameras.empty()) {
        // The caller decides what a run without cameras means: an emptied second player, or one
        // left as it is.
        if (blankWithoutCamera) {
            blank(vc_.compPV, {});
        }
        return;
    }
    loadFixCamera(vc_.compPV, run, 0, vc_.name2L);
    st.selectedFix = 0;
    alignFixCameraOnceOpen();
}

// The camera's recording start, and the two players placed at one moment once both are open.
void Playback::alignFixCameraOnceOpen() {
    // The camera's start can be read only once its file is open, and the alignment also needs the
    // main video, so the second wait is nested in the first. Either wait passes at once when its
    // player is not opening.
    whenOpen(vc_.compPV, [this] {
        AnalyzerState& st = vc_.state_;
        const auto start = vc_.compPlayer_->hasItem() ? vc_.compPlayer_->recordingStart() : std::nullopt;
        st.startfixdate = start ? start->secondsSince1970 : 0.0;
        st.hasfixdate = start.has_value();
        whenOpen(vc_.mainPV, [this] { alignMulti21(); });
    });
}

void Playback::alignMulti21() {
    AnalyzerState& st = vc_.state_;
    // Without both recording starts there is no common moment, so both players stay where they
    // are.
    if (!st.hasfixdate || !st.startdateKnown || !vc_.mainPlayer_ || !vc_.mainPlayer_->hasItem() ||
        !vc_.compPlayer_ || !vc_.compPlayer_->hasItem())
        return;
    const double mainNow = vc_.mainPlayer_->currentTime().seconds();
    const Alignment a = multi21Alignment(st.startdate, mainNow, st.startfixdate);
    // With a main start of 1000 s and the player at 12 s the moment is 1012; a camera that began
    // at 1005 then stands at its second 7.
    if (a.moves == Alignment::Moves::clip) {
        // Each player to the moment by its own start: the main player stays where it is.
        vc_.group_->placeAtRecordingMoment(st.startdate + mainNow);
    } else {
        // Otherwise the main player moves, with the time expressed in its own file's timescale.
        vc_.mainPlayer_->seek(media::MediaTime::fromSeconds(a.seconds, vc_.mainPlayer_->asset()->timescale));
    }
    // The slider follows the main player, which may have been moved just above.
    setComparisonSliderSeconds(vc_.mainPlayer_->currentTime().seconds());
}

// ---- the end of play --------------------------------------------------------------------------

void Playback::playNextRunAtEnd() {
    AnalyzerState& st = vc_.state_;
    const EndOfPlayStep step = stepAtEndOfPlay({vc_.prefs_.boolValue(pref::autoplaynext), st.iscomparing,
                                                st.isFromApp, st.selectedAthlete, st.selectedSection,
                                                int(st.totalsplits), int(st.alldata.size())});
    // The watch ends before anything changes. showSelectedRun sets it up again for the next run,
    // while at the end of the list it stays off and nothing steps on.
    watchEndOfPlay(false);
    // The selection is taken over even when nothing is shown, since the step has already kept it
    // within the list.
    st.selectedAthlete = step.selectedAthlete;
    st.selectedSection = step.selectedSection;
    if (!step.show) return;
    vc_.rebuildFixCameraColumns();
    // The table can have fewer rows than there are runs, so the row is checked before it is
    // selected.
    if (st.selectedAthlete < vc_.splitsTV->model()->rowCount()) vc_.splitsTV->selectRow(st.selectedAthlete);
    showSelectedRun(st.selectedSection);
    vc_.reloadRunTables();
    if (vc_.prefs_.boolValue(pref::playonclick)) playOnceOpen();
}

// ---- side windows and the comment panel --------------------------------------------------------

void Playback::hideSectionCommentBA() {
    // The animation belongs to the panel it moves and deletes itself when it stops, so each call
    // can make a new one.
    auto* anim = new QPropertyAnimation(vc_.sectionCommentV, "pos", vc_.sectionCommentV);
    anim->setDuration(1000);
    const QWidget* parent = vc_.sectionCommentV->parentWidget();
    // The panel slides straight down until its top reaches its parent's lower edge, which puts it
    // out of sight.
    anim->setEndValue(QPoint(vc_.sectionCommentV->x(), parent ? parent->height() : vc_.sectionCommentV->y()));
    // It is hidden only after the slide; hiding it at once would leave no movement to see.
    connect(anim, &QPropertyAnimation::finished, this, [this] { vc_.sectionCommentV->hide(); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void Playback::showCourseWindow() {
    showPicturePreview(vc_.state_.coursedata);
}
void Playback::showOfficialResultsWindow() {
    showPicturePreview(vc_.state_.pdfdato);
}

}  // namespace gt::analyzer
