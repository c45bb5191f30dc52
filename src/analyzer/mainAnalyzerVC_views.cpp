// What the input concern shows: the chronometer labels, the turn analysis panel, the full-screen
// sensor mode, the chart under the video with the runs chart, and the section video's copy,
// share and mirror.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QtConcurrent>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/input/chronometer_frames.h"
#include "analyzer/input/copy_name.h"
#include "analyzer/input/rotation_analysis.h"
#include "analyzer/input/runs_chart_data.h"
#include "analyzer/input/runs_chart_view.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/pictures/picture_names.h"
#include "analyzer/pictures/session_reports.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/offer_file.h"
#include "app/helpers/share_copies.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "kit/playback/video_files.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"

namespace gt {

using namespace analyzer;

namespace {

// Turns the state of the run-analysis screen into what is seen on it: time labels over the
// players, the turn panel, the full-screen layout, the chart under the video and copies of the
// selected section's video. The methods share state_ and the controller's widgets, and the toggles
// read from these whether they are on, for instance from isfullview or a non-empty timerTFs.
// Player positions come through shownSeconds, which gives nothing without a loaded item. The code
// here stops bmtimer, for the normal layout, before it starts bmtimerFull, for full screen, and
// the reverse. Sensor chart and runs chart take turns in chartView.
bool validRun(const AnalyzerState& st, int row) {
    return row >= 0 && std::size_t(row) < st.alldata.size();
}

const QColor aheadBorder(255, 144, 17), behindBorder(20, 220, 20);
const QColor systemOrange(255, 149, 0), systemGreen(52, 199, 89);

QString chronometerStyle(const QColor& border, const QColor& text) {
    return QStringLiteral(
               "QLabel { color: %1; background: black; border: 2px solid %2; border-radius: 10px; "
               "font-size: 18pt; }")
        .arg(text.name(), border.name());
}

CMTime cmTimeOfSeconds(double seconds) {
    return CMTime{std::int64_t(std::llround(seconds * 600.0)), 600, CMTime::Valid, 0};
}
// A time whose timescale is zero or negative reads as 0.0, which also keeps the division from
// meeting a zero.
double secondsOf(const CMTime& t) {
    return t.timescale > 0 ? double(t.value) / double(t.timescale) : 0.0;
}

// The section video of the selected run, as stored, and where it is now; none without one.
std::optional<std::pair<QString, std::optional<QString>>> sectionVideo(const AnalyzerState& st) {
    if (!validRun(st, st.selectedAthlete)) return std::nullopt;
    const analyzerdata& run = st.alldata[std::size_t(st.selectedAthlete)];
    // Sections count from 1 and the names from 0, so section 3 reads videoname[2]. Zero, a
    // negative number or a section past the recorded names gives no video.
    if (st.selectedSection < 1 || std::size_t(st.selectedSection) > run.videoname.size()) return std::nullopt;
    const QString stored = videoPathOf(run.videoname[std::size_t(st.selectedSection) - 1].text);
    // Two kinds of absence stay apart: an empty outer value means the section has no video to look
    // for, an empty inner one that a name is stored but no file was found for it. exportvideo
    // words its messages by this difference.
    return std::make_pair(stored, findVideoFile(stored));
}

}  // namespace

std::optional<double> mainAnalyzerVC::shownSeconds(const media::PlayerView* view) const {
    const media::Player* p = view ? view->player() : nullptr;
    // A null view, a view without a player and a player without an item all give no time, so
    // callers test one optional instead of three conditions.
    if (!p || !p->hasItem()) return std::nullopt;
    return p->currentTime().seconds();
}

// ---- the chronometer ------------------------------------------------------------------------------

void mainAnalyzerVC::toggleChronometer() {
    AnalyzerState& st = state_;
    const std::optional<double> mainNow = shownSeconds(mainPV);
    if (!mainNow) return;
    // The labels themselves are the on/off flag: with labels on the screen this press removes them
    // and forgets the reference times, without them it starts a new measurement.
    if (!timerTFs.empty()) {
        // The timer stops before the labels go, so no further tick is due for a chronometer that
        // is being taken down.
        chronotimer.stop();
        for (QLabel* l : timerTFs) delete l;
        timerTFs.clear();
        st.reftimes.clear();
        chronometer_.stop();
        return;
    }
    const ChronometerFrames f =
        chronometerFrames(frameOf(mainPV).w, frameOf(mainPV).h, frameOf(compPV).w, height());
    const auto label = [this](const Frame& at, int n) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("timerTF%1").arg(n));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(chronometerStyle(Qt::black, Qt::white));
        // The labels lie over the players; without this they would take the clicks meant for the
        // video below them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        setFrame(l, at);
        l->show();
        l->raise();
        timerTFs.push_back(l);
    };
    // The order of these calls fixes the indexes chronotimerfunc uses: 0 for the main player, 1
    // for the compared one, 2 for the difference. There is thus either one label or three.
    label(f.main, 0);
    st.reftimes = {*mainNow};
    if (compPV->isHidden()) {
        chronometer_.start(mainNow);
    } else {
        label(f.compared, 1);
        label(f.difference, 2);
        const std::optional<double> compNow = shownSeconds(compPV);
        // The second reference time is added only when the compared player has an item. The three
        // labels are there in either case, so reftimes can be shorter than the row of labels
        // suggests.
        if (compNow) st.reftimes.push_back(*compNow);
        chronometer_.start(mainNow, compNow);
    }
    chronotimer.start();
}

// One tick: reads both players through the chronometer and writes what it returns. A reading
// without a value leaves its label with the text it had.
void mainAnalyzerVC::chronotimerfunc() {
    if (timerTFs.empty()) return;
    const Chronometer::Reading r =
        chronometer_.read(shownSeconds(mainPV), timerTFs.size() > 1 ? shownSeconds(compPV) : std::nullopt);
    if (r.main) timerTFs[0]->setText(*r.main);
    // With the main player alone there is one label, and indexes 1 and 2 do not exist.
    if (timerTFs.size() < 3) return;
    if (r.compared) timerTFs[1]->setText(*r.compared);
    if (r.difference) {
        timerTFs[2]->setText(r.difference->text);
        // The difference changes colour as well as text: orange while the reading says ahead,
        // green otherwise. Its style is set anew with each difference, since the sign can turn
        // while the videos play.
        timerTFs[2]->setStyleSheet(r.difference->ahead ? chronometerStyle(aheadBorder, systemOrange)
                                                       : chronometerStyle(behindBorder, systemGreen));
    }
}

// ---- the turn analysis -------------------------------------------------------------------------

void mainAnalyzerVC::markRotationAnalysis() {
    AnalyzerState& st = state_;
    const std::optional<double> now = shownSeconds(mainPV);
    // A turn can be marked only with the comparison player hidden, a loaded video, a known start
    // and motion samples for the selected run. The row is checked before alldata is indexed, and
    // && keeps that order.
    const bool usable = compPV->isHidden() && now && st.startdateKnown && validRun(st, st.selectedAthlete) &&
                        !st.alldata[std::size_t(st.selectedAthlete)].bm.empty();
    // The number of marks stored so far tells rotationPress which press this is; the step it
    // returns decides between clearing, storing the start and analysing.
    const RotationPress press = rotationPress(usable, st.rAnaCMTimes.size());
    if (press.step == RotationStep::reset) {
        st.rAnaCMTimes.clear();
        rotationAnalysisV->hide();
        return;
    }
    if (press.showStartBadge) {
        overlayV->clear();
        overlayV->resize(200, 200);
        overlayV->addText({0, 130, 200, 50}, QStringLiteral("Rotation Analysis"), 25);
        overlayV->addText({0, 60, 200, 60},
                          QStringLiteral("Rotation start defined. Press r again to set the end"), 30);
        showBadge(overlayV, overThePlayers(QSize(200, 200)), 1.0);
    }
    // The mark is not the bare player position: the synchronisation correction and the time
    // difference between video and tag go into it, so that it can be matched with the sensor
    // samples below.
    if (press.appendMark)
        st.rAnaCMTimes.push_back(
            cmTimeOfSeconds(rotationMarkSeconds(*now, st.syncCorrection, st.videoTagTimeDiff)));
    // After the first press there is only a start mark. The code below reads marks 0 and 1 and so
    // needs the second one.
    if (press.step == RotationStep::started) return;

    // The panel opens upwards from 67 points to 300 over a second.
    Frame panel = frameOf(rotationAnalysisV);
    panel.h = 67;
    setFrame(rotationAnalysisV, panel);
    rotationAnalysisV->show();
    rotationAnalysisV->raise();
    panel.h = 300;
    animateFrame(rotationAnalysisV, panel, 1000);

    const auto& samples = st.alldata[std::size_t(st.selectedAthlete)].bm;
    const auto at = [&](const CMTime& mark) {
        // When no sample is found for a mark, index1 keeps its earlier value and that is used,
        // raised to 0 if negative. Besides returning the index, the lambda therefore changes the
        // shared state, and the end mark's sample is the one that remains.
        if (const auto k = nearestSample(samples, st.startdate, secondsOf(mark))) st.index1 = int(*k);
        return std::size_t(std::max(0, st.index1));
    };
    const std::size_t k0 = at(st.rAnaCMTimes[0]);
    const std::size_t k1 = at(st.rAnaCMTimes[1]);
    const RotationTexts t = rotationTexts(analyseRotation(samples, k0, k1));
    timeRotTF->setText(t.time);
    maxRotTF->setText(t.maxRotation);
    aveRotTF->setText(t.aveRotation);
    maxPushTF->setText(t.maxPush);
    avePushTF->setText(t.avePush);
    avePitchTF->setText(t.avePitch);
    // This third entry is a counter, not a mark: it holds the plain player position without the
    // corrections, and what the next press looks at is the number of entries.
    st.rAnaCMTimes.push_back(cmTimeOfSeconds(*now));  // the next press starts over
}

// Takes the texts from the labels instead of computing again, so the clipboard holds the rounded
// values the panel shows.
void mainAnalyzerVC::copyRotationAnalysis() {
    QGuiApplication::clipboard()->setText(rotationClipboardText(
        timeRotTF->text(), maxRotTF->text(), aveRotTF->text(), maxPushTF->text(), avePitchTF->text()));
}

// ---- the full-screen sensor mode -----------------------------------------------------------------

void mainAnalyzerVC::animateFrame(QWidget* view, const Frame& to, int ms) {
    // Frames measure y upwards from the parent's bottom edge while Qt measures downwards from the
    // top, so the conversion needs the parent's height. A view without a parent uses the screen's
    // own height.
    const QWidget* parent = view->parentWidget();
    const QRect target = toQt(to, parent ? parent->height() : height());
    auto* running =
        view->findChild<QPropertyAnimation*>(QStringLiteral("frameAnimation"), Qt::FindDirectChildrenOnly);
    // Two animations on one geometry would pull against each other, so the earlier one, found by
    // its object name, is stopped first. Stopping also disposes of it, because it was started with
    // DeleteWhenStopped.
    if (running) running->stop();
    if (ms <= 0) {
        view->setGeometry(target);
        return;
    }
    auto* a = new QPropertyAnimation(view, "geometry", view);
    a->setObjectName(QStringLiteral("frameAnimation"));
    a->setDuration(ms);
    // No start value is set, so Qt begins at the geometry the view has at that moment. Leaving
    // full screen halfway through the opening carries on from there without a jump.
    a->setEndValue(target);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// Enters or leaves full screen according to isfullview. Entering enlarges the main player, lifts
// the overlays above it and shows the sensor panels the preferences ask for; leaving puts back the
// layout's frames and hides those panels. With multi21 on it only shows a message.
void mainAnalyzerVC::toggleFullScreenSensorMode() {
    AnalyzerState& st = state_;
    if (st.isMulti21) {
        appState().dialogs().message(
            QStringLiteral("Hello there!"),
            QStringLiteral("Full screen mode is not available if multi21 command is on"));
        return;
    }
    const double W = width(), H = height();
    // The comparison player takes the size of the video but keeps its position, while the drawing
    // area and the drawing views take the whole frame, so that drawings stay over the picture.
    const auto placeBeside = [this](const Frame& video) {
        Frame comp = frameOf(compPV);
        comp.w = video.w;
        comp.h = video.h;
        setFrame(compPV, comp);
        setDrawingArea(video);
        for (QWidget* v : drawingSubVs) setFrame(v, video);
    };
    const auto commentAt = [this](double x, double y) {
        // Reparenting hides a widget in Qt and is done only when the comment has another parent;
        // its x and y then count within backgroundV.
        if (sectionCommentV->parentWidget() != backgroundV) sectionCommentV->setParent(backgroundV);
        Frame f = frameOf(sectionCommentV);
        f.x = x;
        f.y = y;
        setFrame(sectionCommentV, f);
        sectionCommentV->raise();
    };
    // The effect made on an earlier visit is found again here, so repeated switching does not
    // build a new one each time. It is null until the players have once been laid over each other.
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(mainPV->graphicsEffect());
    if (!st.isfullview) {
        st.isfullview = true;
        if (playerBorderV) playerBorderV->hide();
        const Frame video{0, 0, W, H};
        animateFrame(mainPV, video, fullScreenAnimationMs);
        placeBeside(video);
        // The video covers the panes; what is drawn over it comes above it again.
        mainPV->raise();
        QWidget* raised[] = {drawingV, fakedrawing, linesV, helpB, watchedV};
        for (QWidget* over : raised)
            if (over) over->raise();
        if (st.iscomparing &&
            (datatypePUB->currentText() == QLatin1String("Fix cameras") || st.overlayMode)) {
            if (!fade) {
                fade = new QGraphicsOpacityEffect(mainPV);
                mainPV->setGraphicsEffect(fade);
            }
            // Half opacity lets the comparison player show through the main one, which was raised
            // above it. Scrolling is blocked in both players while they overlap.
            fade->setOpacity(0.5);
            mainPV->prohibitScrolling = true;
            compPV->prohibitScrolling = true;
        }
        commentAt(video.w - frameOf(sectionCommentV).w, 20);
        // The normal refresh stops even when no sensor panel will be shown; the full-screen timer
        // starts only if the run has samples and at least one of the five displays is chosen.
        bmtimer.stop();
        const bool roll = prefs_.boolValue(pref::fullscreenBMRoll), hr = prefs_.boolValue(pref::fullscreenHR),
                   pitch = prefs_.boolValue(pref::fullscreenBMPitch),
                   scatter = prefs_.boolValue(pref::fullscreenBMScatter),
                   acce = prefs_.boolValue(pref::fullscreenBMAcce);
        if (validRun(st, st.selectedAthlete) && !st.alldata[std::size_t(st.selectedAthlete)].bm.empty() &&
            (roll || hr || pitch || acce || scatter)) {
            // Acceleration has no view in this list, yet choosing it alone is enough to enter the
            // block, show the gauges and start the timer.
            for (auto [view, on] : {std::pair<QWidget*, bool>{fullscreenbpmchartContainerV, roll},
                                    {fullscreeninfoV, hr},
                                    {fullscreenPitchV, pitch},
                                    {fullscreenbmchartView1, scatter}})
                if (on) {
                    view->show();
                    view->raise();
                }
            const bool impulse = prefs_.boolValue(pref::gaugeImpulse),
                       rotation = prefs_.boolValue(pref::gaugeStrokerate);
            // If the two gauge preferences are equal, both gauges show, even when both are off.
            // With impulse on and stroke rate off, impulse == rotation is false, so the first
            // gauge shows and the second hides.
            gaugeImpulseHV->setVisible(impulse || impulse == rotation);
            gaugeRotationHV->setVisible(rotation || impulse == rotation);
            gaugeImpulseHV->raise();
            gaugeRotationHV->raise();
            bmtimerFull.start(50);
        }
        placeLinesPanel();
        return;
    }
    st.isfullview = false;
    // Back to the frame the layout gives the player, whatever frame it had before.
    const PlayerFrames home = homePlayerFrames();
    const Frame video = home.main;
    animateFrame(mainPV, video, fullScreenAnimationMs);
    mainPV->stackUnder(compPV);  // back under the panes, where the set-up put it
    // The effect stays attached at full opacity, ready for the next visit, instead of being
    // removed.
    if (fade) fade->setOpacity(1.0);
    mainPV->prohibitScrolling = false;
    compPV->prohibitScrolling = false;
    placeBeside(video);
    // placeBeside has just given the comparison player the main player's size; a visible one now
    // gets its own frame from the layout, so this must come after that call.
    if (!compPV->isHidden()) setFrame(compPV, home.comparison);
    placeDrawingArea();
    for (QWidget* v : {fullscreeninfoV, static_cast<QWidget*>(fullscreenbmchartView1),
                       fullscreenbpmchartContainerV, fullscreenHandV, fullscreenPitchV,
                       static_cast<QWidget*>(gaugeImpulseHV), static_cast<QWidget*>(gaugeRotationHV)})
        v->hide();
    commentAt(W - frameOf(sectionCommentV).w, 0);
    bmtimerFull.stop();
    // The normal refresh resumes only if a sensor graph is chosen, index 1 or above, and the chart
    // is open. The runs chart at index 0 needs no timer.
    if (graphchoicePUB->currentIndex() >= 1 && st.ischartvisible) bmtimer.start(50);
    placeLinesPanel();
    showBorderHandle();
}

// ---- the chart under the video ------------------------------------------------------------------

void mainAnalyzerVC::toggleSensorChart() {
    // Swaps the chart with the comments-and-tags pane. The timer stops whichever way the switch
    // goes and is started again only for an open sensor graph.
    AnalyzerState& st = state_;
    bmtimer.stop();
    if (!st.ischartvisible) {
        chartView->show();
        comAndTagV->hide();
        st.ischartvisible = true;
        if (graphchoicePUB->currentIndex() != 0) {
            // The sensor chart has to be back in chartView before the displays are updated, or the
            // update would meet the runs chart there.
            restoreSensorChart();
            updateSensorDisplays(st.selectedAthlete, chartView, mainPV, st.startdate);
            bmtimerFull.stop();
            bmtimer.start(50);
        } else {
            updateRunsChart();
        }
    } else {
        chartView->hide();
        compchartView->hide();
        st.ischartvisible = false;
    }
    layoutPanes();
}

void mainAnalyzerVC::updateRunsChart() {
    const AnalyzerState& st = state_;
    const auto lines = runsChartLines(st.alldata, st.totalsplits, st.datatype);
    if (!lines) return;  // no sections: the chart keeps what it showed
    // A new chart is built on each update; showRunsChartIn takes it over and deletes the one it
    // replaces.
    showRunsChartIn(makeRunsChart(*lines, st.totalsplits, isDark()));
}

// Puts a runs chart in the view and keeps it as runsChart_. If a runs chart is already shown,
// sensorChart_ is left alone, so several updates in a row do not lose the sensor chart put aside
// by the first.
void mainAnalyzerVC::showRunsChartIn(QChart* chart) {
    QChart* shown = chartView->chart();
    if (shown != runsChart_) {
        // The sensor chart waits aside, with its series, until a sensor graph is chosen again.
        sensorChart_ = shown;
        // Out of the view the chart needs an owner; as a child of the controller it is deleted
        // with it if it is never shown again.
        sensorChart_->setParent(this);
    }
    chartView->setChart(chart);
    // The old runs chart is deleted only after the view has let go of it, and not when the same
    // chart is passed in again.
    if (runsChart_ && runsChart_ != chart) delete runsChart_;
    runsChart_ = chart;
}

// The reverse of showRunsChartIn. It does nothing unless a sensor chart waits aside and a runs
// chart is shown, so it can be called on every change to a sensor graph.
void mainAnalyzerVC::restoreSensorChart() {
    if (!sensorChart_ || !runsChart_) return;
    QChart* runs = runsChart_;
    chartView->setChart(sensorChart_);
    sensorChart_ = nullptr;
    runsChart_ = nullptr;
    // Deleted last, once the view holds the sensor chart and runsChart_ no longer points to this
    // one.
    delete runs;
}

// ---- the section video ------------------------------------------------------------------------------

void mainAnalyzerVC::exportvideo() {
    // Asks for a target and copies the section video there on a worker thread, so a large file
    // does not block the screen. The result comes back to the screen's thread through the watcher.
    Dialogs& dialogs = appState().dialogs();
    const auto video = sectionVideo(state_);
    if (!video) {
        dialogs.message(QStringLiteral("No video"),
                        QStringLiteral("The selected section has no video to copy."));
        return;
    }
    if (!video->second) {
        dialogs.message(QStringLiteral("Video not found: ") + QFileInfo(video->first).fileName());
        return;
    }
    const QString source = *video->second;
    SavePanelRequest request;
    request.title = QStringLiteral("Export video...");
    request.directory = QFileInfo(source).absolutePath();
    request.suggestedName = QFileInfo(source).fileName();
    const std::optional<QString> chosen = dialogs.savePanel(request);
    if (!chosen) return;
    const QString target = videoCopyTarget(*chosen, source);
    // The panel asked about replacing only the name it showed; a name the extension was added to
    // is never replaced.
    const bool confirmed = isChosenName(target, *chosen) && QFileInfo::exists(target);
    if (!confirmed && QFileInfo::exists(target)) {
        dialogs.message(
            QStringLiteral("Failed!"),
            QStringLiteral("\"%1\" exists already; nothing was replaced.").arg(QFileInfo(target).fileName()));
        return;
    }
    // Counted up before the copy starts and down in the finished handler, on success and failure
    // alike, so the number covers copies still under way.
    ++videoCopiesRunning_;
    auto* watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so that even a copy that ends at once is reported.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, target] {
        // deleteLater waits for the event loop, so the result can still be read two lines further
        // down.
        watcher->deleteLater();
        --videoCopiesRunning_;
        const QString error = watcher->result();
        if (error.isEmpty()) {
            tellFileWritten(QStringLiteral("Video"), target);
            return;
        }
        log(error);
        appState().dialogs().message(QStringLiteral("Failed!"), error);
    });
    // The worker captures copies of the paths and the flag, not the controller, so it does not
    // depend on the screen while it runs. An empty string stands for success.
    watcher->setFuture(QtConcurrent::run([source, target, confirmed] {
        const auto copied = copyVideoFile(source, target, confirmed);
        return copied ? QString() : copied.error();
    }));
}

void mainAnalyzerVC::AirDropvideo() {
    const auto video = sectionVideo(state_);
    if (!video || !video->second) return;
    offerFile(*video->second);
}

// Writes the report as a PDF into the share folder and offers it. The folder is made at the first
// share and used again afterwards; without a loaded session nothing happens.
void mainAnalyzerVC::shareSessionReport(bool trainingResults) {
    const AnalyzerState& st = state_;
    if (!st.currentGKXdata) return;
    Dialogs& dialogs = appState().dialogs();
    if (!shareDir_) shareDir_ = makeShareFolder();
    if (!shareDir_->isValid()) {
        dialogs.message(QStringLiteral("Failed!"), shareDir_->errorString());
        return;
    }
    const splittakerdata031& record = *st.currentGKXdata;
    const QString name =
        defaultReportName(record, trainingResults ? ReportName::TrainingResults : ReportName::Report) +
        QStringLiteral(".pdf");
    const QString path = QDir(shareDir_->path()).filePath(name);
    // Both writers take the path as bytes, so encodeName turns it into the file system's encoding
    // and names with accents keep working.
    const auto written = trainingResults ? writeTrainingResults(record, QFile::encodeName(path).toStdString())
                                         : writeSessionReport(record, QFile::encodeName(path).toStdString());
    if (!written) {
        log(written.error());
        dialogs.message(QStringLiteral("Failed!"), written.error());
        return;
    }
    offerSharedCopy(path, SharedCopyLasts::untilWindowCloses);
}

// The flag is kept in the state and handed to the main player; the comparison player is not
// mirrored.
void mainAnalyzerVC::flipvideo() {
    AnalyzerState& st = state_;
    st.isFliped = !st.isFliped;
    mainPV->setMirrored(st.isFliped);
}

}  // namespace gt
