// Playback: the cell handlers that choose what to watch, showing a run, loading a section's
// video with its recording start, the end of play, the tag players and the side windows.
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

namespace gt {

using namespace analyzer;

namespace {

media::MediaTime mediaTimeOf(const CMTime& t) {
    return media::fromRecordTime({t.value, t.timescale, t.flags, t.epoch});
}
bool isZeroTime(const CMTime& t) {
    return !(t.flags & CMTime::Valid) || t.value == 0 || t.timescale <= 0;
}

QString sessionKind(const AnalyzerState& st) {
    return st.currentGKXdata ? QString::fromStdString(st.currentGKXdata->info.session) : QString();
}

bool validRun(const AnalyzerState& st, int row) {
    return row >= 0 && std::size_t(row) < st.alldata.size();
}

}  // namespace

// ---- players ----------------------------------------------------------------------------------

media::Player* mainAnalyzerVC::playerOf(media::PlayerView* view) {
    auto& slot = view == compPV ? compPlayer_ : mainPlayer_;
    if (!slot) {
        slot = std::make_shared<media::Player>();
        if (!group_) group_ = std::make_shared<media::PlayerGroup>();
        group_->add(slot.get());
        view->setPlayer(slot.get());
    }
    return slot.get();
}

// Opens the file in the view's player, or shows why nothing can be shown.
void mainAnalyzerVC::openInView(media::PlayerView* view, const std::optional<QString>& path,
                                const QString& storedName) {
    media::Player* player = playerOf(view);
    auto* pv = static_cast<PPPlayerView*>(view);
    pv->setShowsFullScreenToggleButton(true);
    const QString name = QFileInfo(storedName).fileName();
    if (!path) {
        (void)player->open(QString());  // the view goes blank
        pv->setMessage(QStringLiteral("Video not found: ") + name);
        return;
    }
    if (auto opened = player->open(*path); !opened) {
        log(QString::fromStdString(opened.error().message()));
        pv->setMessage(QStringLiteral("Video not found: ") + name);
        return;
    }
    pv->setMessage({});
}

// The recording start of what the view shows, by the one rule of the media layer; a video
// without one has no known start, so no sensor sample is placed on it.
void mainAnalyzerVC::takeStartOf(media::PlayerView* view) {
    const media::Player* player = view->player();
    const auto start = player && player->hasItem() ? player->recordingStart() : std::nullopt;
    const double seconds = start ? start->secondsSince1970 : 0.0;
    if (view == mainPV) {
        state_.startdate = seconds;
        state_.startdateKnown = start.has_value();
    } else if (view == compPV) {
        state_.startdate2 = seconds;
        state_.startdate2Known = start.has_value();
    }
}

SensorClock mainAnalyzerVC::sensorClock(const media::PlayerView* view) const {
    const bool second = view && view == compPV;
    return {second ? state_.startdate2 : state_.startdate,
            second ? state_.startdate2Known : state_.startdateKnown, state_.syncCorrection,
            state_.isTagMode ? state_.videoTagTimeDiff : 0.0};
}

media::Transport* mainAnalyzerVC::transport() {
    if (!mainPlayer_ || !mainPlayer_->hasItem()) return nullptr;
    if (isTwoPlayerMode() && compPlayer_ && compPlayer_->hasItem() && group_) return group_.get();
    return mainPlayer_.get();
}

void mainAnalyzerVC::stepFrames(int direction) {
    media::Transport* t = transport();
    if (!t || direction == 0) return;
    if (direction > 0)
        t->stepForward();
    else
        t->stepBackward();
}

void mainAnalyzerVC::setComparisonSliderSeconds(double seconds) {
    settingSlider_ = true;
    comparisonSlider->setValue(int(std::lround(seconds * 1000)));
    settingSlider_ = false;
    state_.oldSliderValue = comparisonSlider->value() / 1000.0;
}

// ---- loading a section's video ----------------------------------------------------------------

void mainAnalyzerVC::loadVideoPair(media::PlayerView* view, int run, int video) {
    AnalyzerState& st = state_;
    if (!st.markCMTimes.empty() && !isZeroTime(st.markCMTimes.front())) {
        st.markCMTimes = zeroMarks();
        st.markCompCMTimes = zeroMarks();
    }
    if (!view || !validRun(st, run)) return;
    const analyzerdata& r = st.alldata[std::size_t(run)];
    if (video < 1 || std::size_t(video) > r.videoname.size()) return;
    const QString stored = videoPathOf(r.videoname[std::size_t(video) - 1].text);
    const std::optional<QString> found = findVideoFile(stored);
    media::Player* player = playerOf(view);
    const bool same = found && player->hasItem() && !player->isStretch() && player->path() == *found;
    if (!same) {
        openInView(view, found, stored);
        settingSlider_ = true;
        comparisonSlider->setMaximum(int(std::lround(player->duration().seconds() * 1000)));
        settingSlider_ = false;
        takeStartOf(view);
    }
    // The run's stored start in this video.
    double sliderSeconds = 0;
    if (prefs_.boolValue(pref::startinCMTime) && std::size_t(video) <= r.sectioninfo.cmtimes.size() &&
        !r.sectioninfo.cmtimes[std::size_t(video) - 1].empty() &&
        !isZeroTime(r.sectioninfo.cmtimes[std::size_t(video) - 1].front())) {
        const media::MediaTime start = mediaTimeOf(r.sectioninfo.cmtimes[std::size_t(video) - 1].front());
        if (player->hasItem()) player->seek(start);
        sliderSeconds = start.seconds();
    }
    setComparisonSliderSeconds(sliderSeconds);
    applyGaugeScales(r);
}

void mainAnalyzerVC::applyGaugeScales(const analyzerdata& run) {
    if (run.bm.empty()) return;
    if (const auto impulse = impulseGaugeScale(run.sbm.strokesData)) {
        gaugeImpulseHV->setMaxValue(impulse->maxValue);
        gaugeImpulseHV->setSteperSplit(impulse->steperSplit);
    }
    if (const auto rotation = rotationGaugeScale(run.bm)) {
        gaugeRotationHV->setMaxValue(rotation->maxValue);
        gaugeRotationHV->setSteperSplit(rotation->steperSplit);
    }
}

// ---- showing a run ----------------------------------------------------------------------------

void mainAnalyzerVC::showSelectedRun(int section) {
    AnalyzerState& st = state_;
    if (!exportV->isHidden()) updateExportPanel();
    const QString kind = sessionKind(st);
    if (st.iscomparing && st.compIndex1 >= 0 && st.compIndex2 >= 0) {
        loadVideoPair(mainPV, st.compIndex1, section);
        loadVideoPair(compPV, st.compIndex2, section);
        name1L->show();
        name2L->show();
        if (validRun(st, st.compIndex1))
            name1L->setText(runCaption(st.alldata[std::size_t(st.compIndex1)], kind, section, true));
        if (validRun(st, st.compIndex2))
            name2L->setText(runCaption(st.alldata[std::size_t(st.compIndex2)], kind, section, true));
        fitCaption(name1L);
        fitCaption(name2L);
        return;
    }
    loadVideoPair(mainPV, st.selectedAthlete, section);
    st.selectedFix = -1;
    name1L->show();
    drawGPSTrack();
    updateMapPosition();
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    name1L->setText(runCaption(run, kind, section, false));
    fitCaption(name1L);
    const auto& comments = run.sectioninfo.comments;
    commentsTextV->setPlainText(section >= 1 && std::size_t(section) <= comments.size()
                                    ? QString::fromStdString(comments[std::size_t(section) - 1])
                                    : QString());
    comAndTagL->setText(commentsTitle(run, st.selectedSection));
    if (prefs_.boolValue(pref::playonclick) && mainPlayer_ && mainPlayer_->hasItem())
        mainPlayer_->setRate(st.rt);
    watchEndOfPlay(prefs_.boolValue(pref::autoplaynext));
    if (!run.bm.empty()) {
        const QImage boat = athleteBoatImage(st.selectedAthlete);
        if (!boat.isNull()) boatforPitchIV->setPixmap(QPixmap::fromImage(boat));
    }
    if (!run.sbm.strokesData.empty()) smartBMV->show();
}

// One connection to the main player's end, made afresh at each single display: the second
// player's end and the players of other screens never step the runs on.
void mainAnalyzerVC::watchEndOfPlay(bool watch) {
    if (endOfPlay_) disconnect(endOfPlay_);
    endOfPlay_ = {};
    if (watch && mainPlayer_)
        endOfPlay_ = connect(
            mainPlayer_.get(), &media::Player::didPlayToEnd, this, [this] { playNextRunAtEnd(); },
            Qt::QueuedConnection);
}

void mainAnalyzerVC::highlightSectionHeader(int section) {
    const AnalyzerState& st = state_;
    if (st.totalsplits == 0 || datatypePUB->currentIndex() <= 0) return;
    const QString type = datatypePUB->currentText();
    if (type == QLatin1String("Upstreams") || type == QLatin1String("Details") ||
        type == QLatin1String("Fix cameras"))
        return;
    auto* header = qobject_cast<HighlightHeaderView*>(splitsTV->horizontalHeader());
    if (!header) {
        header = new HighlightHeaderView(Qt::Horizontal, splitsTV);
        header->setSectionsMovable(false);
        header->setSectionResizeMode(QHeaderView::Fixed);
        splitsTV->setHorizontalHeader(header);
    }
    const QString id = QStringLiteral("idS") + QString::number(section);
    int column = -1;
    for (std::size_t c = 0; c < st.splitsColumns.size(); ++c)
        if (st.splitsColumns[c].id == id) column = int(c);
    header->setMarkedSection(column);
}

// ---- the cell handlers ------------------------------------------------------------------------

void mainAnalyzerVC::butfunc(int row, const QString& columnId) {
    AnalyzerState& st = state_;
    const CellChoice choice = cellChoiceOf(columnId);
    if (choice.kind == CellChoice::Kind::fixCamera) {
        butfixfunc(row, choice.number);
        return;
    }
    if (choice.kind == CellChoice::Kind::none) return;
    st.preAthl = st.selectedAthlete;
    if (!validRun(st, row)) return;
    const analyzerdata& run = st.alldata[std::size_t(row)];
    if (run.name == "Standard deviation") return;
    const bool upstream = choice.kind == CellChoice::Kind::upstream;
    // An upstream cell names a gate, not a section: the section stays.
    const int section = upstream ? st.selectedSection : choice.number;
    st.selectedAthlete = row;
    st.selectedSection = section;
    highlightSectionHeader(section);

    if (st.iscomparing) {
        st.compIndex2 = row;
        st.selectedAthlete = st.preAthl;
        replaceComparedRun(st.compData, run);
        showSelectedRun(st.selectedSection);
        highlightSectionHeader(st.selectedSection);
        reloadRunTables();
        return;
    }
    if (!comAndTagV->isHidden() && comAndTagSC->selectedSegment() == 2) {
        appState().dialogs().alert(
            {QStringLiteral("Careful"), QStringLiteral("Default alert to protect creshing..."), {}});
        st.selectedAthlete = st.preAthl;
        return;
    }
    if (st.isMulti21) {
        showSelectedRun(st.selectedSection);
        showFirstFixCameraInCompPV(true);
        reloadRunTables();
        rebuildFixCameraColumns();
        return;
    }
    if (upstream) {
        // The run's first video, paused at the entry of the gate.
        const int gate = choice.number;
        loadVideoPair(mainPV, row, 1);
        if (gate >= 0 && std::size_t(gate) < run.upstreams.size() &&
            !run.upstreams[std::size_t(gate)].cmtimes.empty() && mainPlayer_ && mainPlayer_->hasItem())
            mainPlayer_->seek(mediaTimeOf(run.upstreams[std::size_t(gate)].cmtimes.front()));
        reloadRunTables();
        return;
    }
    st.curtimelosses = run.timeloss;
    st.selectedTimeLoss = -1;
    refreshTimeLossPanel();
    showSelectedRun(section);
    updateTeamRadioPanel(runSectionCode(row, section));
    st.curCustomData = run.customData;
    st.selectedTag = -1;
    reloadTagTables();
    rebuildFixCameraColumns();
    reloadRunTables();
    graphchoicePUB->setCurrentIndex(run.bm.empty() ? 0 : 1);
    graphchoicePUBA();
}

void mainAnalyzerVC::butTagfunc(int row) {
    AnalyzerState& st = state_;
    st.selectedAthlete = row;
    reloadPlayerVideos();
    if (prefs_.boolValue(pref::playonclick) && !st.iscomparing && mainPlayer_ && mainPlayer_->hasItem())
        mainPlayer_->setRate(st.rt);
    reloadRunTables();
}

void mainAnalyzerVC::loadFixCamera(media::PlayerView* view, const analyzerdata& run, int cameraIndex,
                                   QLabel* caption) {
    const QString stored = videoPathOf(run.fixcameras[std::size_t(cameraIndex)].text);
    openInView(view, findVideoFile(stored), stored);
    takeStartOf(view);
    caption->setText(fixCameraCaption(run, cameraIndex + 1));
    fitCaption(caption);
    caption->show();
}

void mainAnalyzerVC::butfixfunc(int row, int cameraIndex) {
    AnalyzerState& st = state_;
    const auto hasCamera = [&](int r) {
        return validRun(st, r) && cameraIndex >= 0 &&
               std::size_t(cameraIndex) < st.alldata[std::size_t(r)].fixcameras.size();
    };
    st.selectedFix = cameraIndex;
    if (!st.iscomparing && !st.isMulti21) {
        if (!hasCamera(row)) return;
        st.selectedAthlete = row;
        loadFixCamera(mainPV, st.alldata[std::size_t(row)], cameraIndex, name1L);
    } else if (!st.iscomparing) {
        if (!hasCamera(st.selectedAthlete)) return;
        loadFixCamera(compPV, st.alldata[std::size_t(st.selectedAthlete)], cameraIndex, name2L);
        const auto start = compPlayer_->hasItem() ? compPlayer_->recordingStart() : std::nullopt;
        st.startfixdate = start ? start->secondsSince1970 : 0.0;
        st.hasfixdate = start.has_value();
        alignMulti21();
    } else if (row == st.compIndex1) {
        if (!hasCamera(row)) return;
        loadFixCamera(mainPV, st.alldata[std::size_t(row)], cameraIndex, name1L);
    } else {
        if (!hasCamera(row)) return;
        st.compIndex2 = row;
        loadFixCamera(compPV, st.alldata[std::size_t(row)], cameraIndex, name2L);
    }
    reloadRunTables();
}

void mainAnalyzerVC::callfixcam(int row) {
    state_.selectedAthlete = row;
    fixcamerasSV->hide();
    toggleFixCamerasView();
    butfixfunc(row, 0);
    reloadRunTables();
}

// Camera 1 of the selected run in the second player, placed at the moment the main player shows.
void mainAnalyzerVC::showFirstFixCameraInCompPV(bool blankWithoutCamera) {
    AnalyzerState& st = state_;
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    if (run.fixcameras.empty()) {
        if (blankWithoutCamera) {
            (void)playerOf(compPV)->open(QString());
            compPV->setMessage({});
        }
        return;
    }
    loadFixCamera(compPV, run, 0, name2L);
    st.selectedFix = 0;
    const auto start = compPlayer_->hasItem() ? compPlayer_->recordingStart() : std::nullopt;
    st.startfixdate = start ? start->secondsSince1970 : 0.0;
    st.hasfixdate = start.has_value();
    alignMulti21();
}

void mainAnalyzerVC::alignMulti21() {
    AnalyzerState& st = state_;
    if (!st.hasfixdate || !st.startdateKnown || !mainPlayer_ || !mainPlayer_->hasItem() || !compPlayer_ ||
        !compPlayer_->hasItem())
        return;
    const double mainNow = mainPlayer_->currentTime().seconds();
    const Alignment a = multi21Alignment(st.startdate, mainNow, st.startfixdate);
    if (a.moves == Alignment::Moves::clip) {
        // Each player to the moment by its own start: the main player stays where it is.
        group_->placeAtRecordingMoment(st.startdate + mainNow);
    } else {
        mainPlayer_->seek(media::MediaTime::fromSeconds(a.seconds, mainPlayer_->asset()->timescale));
    }
    setComparisonSliderSeconds(mainPlayer_->currentTime().seconds());
}

// ---- the end of play --------------------------------------------------------------------------

void mainAnalyzerVC::playNextRunAtEnd() {
    AnalyzerState& st = state_;
    const EndOfPlayStep step = stepAtEndOfPlay({prefs_.boolValue(pref::autoplaynext), st.iscomparing,
                                                st.isFromApp, st.selectedAthlete, st.selectedSection,
                                                int(st.totalsplits), int(st.alldata.size())});
    watchEndOfPlay(false);
    st.selectedAthlete = step.selectedAthlete;
    st.selectedSection = step.selectedSection;
    if (!step.show) return;
    rebuildFixCameraColumns();
    if (st.selectedAthlete < splitsTV->model()->rowCount()) splitsTV->selectRow(st.selectedAthlete);
    showSelectedRun(st.selectedSection);
    reloadRunTables();
    if (prefs_.boolValue(pref::playonclick) && mainPlayer_ && mainPlayer_->hasItem())
        mainPlayer_->setRate(st.rt);
}

// ---- side windows and the comment panel --------------------------------------------------------

void mainAnalyzerVC::hideSectionCommentBA() {
    auto* anim = new QPropertyAnimation(sectionCommentV, "pos", sectionCommentV);
    anim->setDuration(1000);
    const QWidget* parent = sectionCommentV->parentWidget();
    anim->setEndValue(QPoint(sectionCommentV->x(), parent ? parent->height() : sectionCommentV->y()));
    connect(anim, &QPropertyAnimation::finished, sectionCommentV, [this] { sectionCommentV->hide(); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void mainAnalyzerVC::showCourseWindow() {
    showPicturePreview(state_.coursedata);
}
void mainAnalyzerVC::showOfficialResultsWindow() {
    showPicturePreview(state_.pdfdato);
}

// ---- tag mode ---------------------------------------------------------------------------------

void mainAnalyzerVC::reloadPlayerVideos() {
    AnalyzerState& st = state_;
    if (st.iscomparing) {
        loadTagPlayer(mainPV, st.compIndex1);
        loadTagPlayer(compPV, st.compIndex2);
    } else {
        loadTagPlayer(mainPV, st.selectedAthlete);
    }
}

void mainAnalyzerVC::loadTagPlayer(media::PlayerView* view, int index) {
    AnalyzerState& st = state_;
    if (!view || !validRun(st, index) || st.isFromApp) return;
    const analyzerdata& entry = st.alldata[std::size_t(index)];
    // An entry without a video or a marked tag leaves the player as it is.
    if (entry.videoname.empty() || entry.customData.empty() || entry.customData.front().cmTimes.size() < 2)
        return;
    const customData020& tag = entry.customData.front();
    const QString stored = videoPathOf(entry.videoname.front().text);
    const std::optional<QString> found = findVideoFile(stored);
    const media::MediaTime start = mediaTimeOf(tag.cmTimes[0]);
    const media::MediaTime end = mediaTimeOf(tag.cmTimes[1]);
    media::Player* player = playerOf(view);
    auto* pv = static_cast<PPPlayerView*>(view);
    const auto openStretch = [this](media::Player* p, PPPlayerView* v, const std::optional<QString>& path,
                                    const QString& name, media::MediaTime from, media::MediaTime to) {
        v->setShowsFullScreenToggleButton(true);
        media::Composition c;
        c.tracks.push_back(
            {{{path.value_or(QString()), from, to - from, media::MediaTime::zero()}}, {}, 1.0});
        if (!path || !p->open(c)) {
            log("Failed to load first track");
            (void)p->open(QString());
            v->setMessage(QStringLiteral("Video not found: ") + QFileInfo(name).fileName());
            return;
        }
        v->setMessage({});
    };
    if (!prefs_.boolValue(pref::tagmodeplaysjustpart)) {
        openInView(view, found, stored);
        st.videoTagTimeDiff = 0;
        if (player->hasItem()) player->seek(start);
        // The layout shows the second player beside a tag with a fixed camera: its whole clip,
        // at the tag's start in it.
        if (!st.iscomparing && tag.fixInt >= 0 && std::size_t(tag.fixInt) < entry.fixcameras.size() &&
            !tag.fixCMTimes.empty()) {
            const QString clip = videoPathOf(entry.fixcameras[std::size_t(tag.fixInt)].text);
            openInView(compPV, findVideoFile(clip), clip);
            if (compPlayer_->hasItem()) compPlayer_->seek(mediaTimeOf(tag.fixCMTimes[0]));
            st.hasfixdate = false;
        }
    } else {
        st.videoTagTimeDiff = -start.seconds();
        openStretch(player, pv, found, stored, start, end);
        if (tag.fixInt >= 0 && std::size_t(tag.fixInt) < entry.fixcameras.size() &&
            tag.fixCMTimes.size() >= 2) {
            const QString clip = videoPathOf(entry.fixcameras[std::size_t(tag.fixInt)].text);
            openStretch(playerOf(compPV), compPV, findVideoFile(clip), clip, mediaTimeOf(tag.fixCMTimes[0]),
                        mediaTimeOf(tag.fixCMTimes[1]));
            // Both stretches start at the tag: they move together, not by their dates.
            st.hasfixdate = false;
        }
    }
    takeStartOf(view);
    if (!st.iscomparing) layoutTagFixedCamera();

    if (tag.comments.empty() || !prefs_.boolValue(pref::coachswordvisible)) {
        sectionCommentV->hide();
        return;
    }
    sectionCommentV->show();
    sectionCommentTextV->setPlainText(QString::fromStdString(tag.comments));
    Frame f = frameOf(sectionCommentV);
    if (st.isfullview) {
        f.x = width() - f.w;
        f.y = 0;
    } else {
        f.x = frameOf(mainPV).w - f.w;
        f.y = 20;
    }
    if (sectionCommentV->parentWidget() != backgroundV) sectionCommentV->setParent(backgroundV);
    setFrame(sectionCommentV, f);
    sectionCommentV->show();
    sectionCommentV->raise();
}

void mainAnalyzerVC::layoutTagFixedCamera() {
    AnalyzerState& st = state_;
    if (!validRun(st, st.selectedAthlete)) return;
    const analyzerdata& entry = st.alldata[std::size_t(st.selectedAthlete)];
    const bool withCamera = !entry.customData.empty() && entry.customData.front().videoInt >= 0 &&
                            entry.customData.front().fixInt >= 0;
    if (!withCamera) {
        st.isMulti21 = false;
        compPV->hide();
        name2L->hide();
        return;
    }
    compPV->show();
    placePlayers();
    setFrame(name2L, {0, 0, frameOf(name2L).w, frameOf(name2L).h});
    comparisonSV->hide();
    comparisonSlider->show();
    setComparisonSliderSeconds(mainPlayer_ && mainPlayer_->hasItem() ? mainPlayer_->currentTime().seconds()
                                                                     : 0.0);
    const Frame low = frameOf(lowcontrolV), comp = frameOf(comparisonSV), control = frameOf(controlV);
    Frame f = low;
    f.y = 0;
    setFrame(lowcontrolV, f);
    for (QWidget* w : {static_cast<QWidget*>(comparisonSV), static_cast<QWidget*>(fixcamerasSV)}) {
        f = frameOf(w);
        f.y = low.h;
        setFrame(w, f);
    }
    f = control;
    f.y = low.h + comp.h;
    setFrame(controlV, f);
    f = frameOf(splitsSV);
    f.y = low.h + control.h + comp.h;
    const double extra = st.ischartvisible         ? double(chartView->height())
                         : !comAndTagV->isHidden() ? double(comAndTagV->height())
                                                   : 0.0;
    f.h = backgroundV->height() - (low.h + control.h + comp.h + extra);
    setFrame(splitsSV, f);
    placeWidget(importImV, frameOf(splitsSV));
    st.isMulti21 = true;
}

}  // namespace gt
