// The views over and beside the video: the chronometer, the turn analysis, the full-screen
// sensor mode and the chart under the video.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/input/chronometer_frames.h"
#include "analyzer/input/rotation_analysis.h"
#include "analyzer/input/runs_chart_data.h"
#include "analyzer/input/runs_chart_view.h"
#include "analyzer/input/video_views.h"
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/playback/playback.h"
#include "analyzer/playback/shown_run.h"
#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/key_event_views.h"
#include "core/log.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "platform/charts/chart_render.h"
#include "platform/media/player.h"

namespace gt::analyzer {

namespace {

const QColor aheadBorder(255, 144, 17), behindBorder(20, 220, 20);
const QColor systemOrange(255, 149, 0), systemGreen(52, 199, 89);

QString chronometerStyle(const QColor& border, const QColor& text) {
    return QStringLiteral(
               "QLabel { color: %1; background: black; border: 2px solid %2; border-radius: 10px; "
               "font-size: 18pt; }")
        .arg(text.name(), border.name());
}

CMTime cmTimeOfSeconds(double seconds) {
    // Times are kept in steps of 1/600 second, rounded to the nearest: 1.5 s becomes 900/600.
    return CMTime{std::int64_t(std::llround(seconds * 600.0)), 600, CMTime::Valid, 0};
}
double secondsOf(const CMTime& t) {
    // A time without a positive timescale counts as 0, which also avoids dividing by zero.
    return t.timescale > 0 ? double(t.value) / double(t.timescale) : 0.0;
}

}  // namespace

VideoViews::VideoViews(mainAnalyzerVC& screen) : vc_(screen) {}

VideoViews::~VideoViews() = default;

std::optional<double> VideoViews::shownSeconds(const media::PlayerView* view) const {
    const media::Player* p = view ? view->player() : nullptr;
    // Having no video is reported as no value, since 0.0 is a real position at the start of one.
    if (!p || !p->hasItem()) return std::nullopt;
    return p->currentTime().seconds();
}

// ---- the chronometer ------------------------------------------------------------------------------

void VideoViews::toggleChronometer() {
    AnalyzerState& st = vc_.state_;
    const std::optional<double> mainNow = shownSeconds(vc_.mainPV);
    if (!mainNow) return;
    if (!vc_.timerTFs.empty()) {
        vc_.chronotimer.stop();
        // The labels are plain pointers, so they are deleted first and the list is cleared
        // straight after, leaving no dangling entry behind.
        for (QLabel* l : vc_.timerTFs) delete l;
        vc_.timerTFs.clear();
        st.reftimes.clear();
        chronometer_.stop();
        return;
    }
    const ChronometerFrames f = chronometerFrames(vc_.frameOf(vc_.mainPV).w, vc_.frameOf(vc_.mainPV).h,
                                                  vc_.frameOf(vc_.compPV).w, vc_.height());
    const auto label = [this](const Frame& at, int n) {
        auto* l = new QLabel(&vc_);
        l->setObjectName(QStringLiteral("timerTF%1").arg(n));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(chronometerStyle(Qt::black, Qt::white));
        // The labels lie over the video, so they let mouse presses through to what is below them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        vc_.setFrame(l, at);
        l->show();
        l->raise();
        // The position in this list carries the meaning: chronotimerfunc expects the main time at
        // 0, the compared time at 1 and the difference at 2.
        vc_.timerTFs.push_back(l);
    };
    label(f.main, 0);
    st.reftimes = {*mainNow};
    // The choice between one clock and three is made here, at the start, and later ticks follow
    // the number of labels.
    if (vc_.compPV->isHidden()) {
        chronometer_.start(mainNow);
    } else {
        label(f.compared, 1);
        label(f.difference, 2);
        const std::optional<double> compNow = shownSeconds(vc_.compPV);
        // A comparison view may be shown without a video. Its labels exist all the same, and the
        // chronometer starts with no second time.
        if (compNow) st.reftimes.push_back(*compNow);
        chronometer_.start(mainNow, compNow);
    }
    vc_.chronotimer.start();
}

void VideoViews::chronotimerfunc() {
    if (vc_.timerTFs.empty()) return;
    // The second player is read only when its label exists, so a comparison player that appears
    // later does not disturb a clock started alone.
    const Chronometer::Reading r = chronometer_.read(
        shownSeconds(vc_.mainPV), vc_.timerTFs.size() > 1 ? shownSeconds(vc_.compPV) : std::nullopt);
    // A missing reading leaves the label with its last text.
    if (r.main) vc_.timerTFs[0]->setText(*r.main);
    if (vc_.timerTFs.size() < 3) return;
    if (r.compared) vc_.timerTFs[1]->setText(*r.compared);
    if (r.difference) {
        vc_.timerTFs[2]->setText(r.difference->text);
        vc_.timerTFs[2]->setStyleSheet(r.difference->ahead ? chronometerStyle(aheadBorder, systemOrange)
                                                           : chronometerStyle(behindBorder, systemGreen));
    }
}

// ---- the turn analysis -------------------------------------------------------------------------

void VideoViews::markRotationAnalysis() {
    AnalyzerState& st = vc_.state_;
    const std::optional<double> now = shownSeconds(vc_.mainPV);
    // A mark makes sense only for a single shown video whose run has sensor samples and whose
    // start date is known, because the player's time must be matched to a sample.
    const bool usable = vc_.compPV->isHidden() && now && st.startdateKnown &&
                        validRun(st, st.selectedAthlete) &&
                        !st.alldata[std::size_t(st.selectedAthlete)].bm.empty();
    const RotationPress press = rotationPress(usable, st.rAnaCMTimes.size());
    if (press.step == RotationStep::reset) {
        st.rAnaCMTimes.clear();
        vc_.rotationAnalysisV->hide();
        return;
    }
    if (press.showStartBadge) {
        vc_.overlayV->clear();
        vc_.overlayV->resize(200, 200);
        vc_.overlayV->addText({0, 130, 200, 50}, QStringLiteral("Rotation Analysis"), 25);
        vc_.overlayV->addText({0, 60, 200, 60},
                              QStringLiteral("Rotation start defined. Press r again to set the end"), 30);
        vc_.playback().showBadge(vc_.overlayV, vc_.playback().overThePlayers(QSize(200, 200)), 1.0);
    }
    // The mark is stored on the corrected time line, not as the raw player time, since
    // nearestSample looks it up against the sensor data. Reading now without a test relies on
    // rotationPress asking for a mark on usable presses only.
    if (press.appendMark)
        st.rAnaCMTimes.push_back(
            cmTimeOfSeconds(rotationMarkSeconds(*now, st.syncCorrection, st.videoTagTimeDiff)));
    // From here on both marks are set, which the reads of entries 0 and 1 below depend on.
    if (press.step == RotationStep::started) return;

    // The panel opens upwards from 67 points to 300 over a second.
    Frame panel = vc_.frameOf(vc_.rotationAnalysisV);
    panel.h = 67;
    // The small frame is set at once so that the animation, which starts from the current
    // geometry, begins at 67 points.
    vc_.setFrame(vc_.rotationAnalysisV, panel);
    vc_.rotationAnalysisV->show();
    vc_.rotationAnalysisV->raise();
    panel.h = 300;
    animateFrame(vc_.rotationAnalysisV, panel, 1000);

    const auto& samples = st.alldata[std::size_t(st.selectedAthlete)].bm;
    const auto at = [&](const CMTime& mark) {
        // When no sample is found, index1 keeps its former value, and a negative one is raised to
        // 0 for the lookup. After both calls index1 holds the position for the end mark.
        if (const auto k = nearestSample(samples, st.startdate, secondsOf(mark))) st.index1 = int(*k);
        return std::size_t(std::max(0, st.index1));
    };
    const std::size_t k0 = at(st.rAnaCMTimes[0]);
    const std::size_t k1 = at(st.rAnaCMTimes[1]);
    const RotationTexts t = rotationTexts(analyseRotation(samples, k0, k1));
    vc_.timeRotTF->setText(t.time);
    vc_.maxRotTF->setText(t.maxRotation);
    vc_.aveRotTF->setText(t.aveRotation);
    vc_.maxPushTF->setText(t.maxPush);
    vc_.avePushTF->setText(t.avePush);
    vc_.avePitchTF->setText(t.avePitch);
    st.rAnaCMTimes.push_back(cmTimeOfSeconds(*now));  // the next press starts over
}

// Takes the texts as the panel shows them, so nothing is computed again.
void VideoViews::copyRotationAnalysis() {
    QGuiApplication::clipboard()->setText(rotationClipboardText(vc_.timeRotTF->text(), vc_.maxRotTF->text(),
                                                                vc_.aveRotTF->text(), vc_.maxPushTF->text(),
                                                                vc_.avePitchTF->text()));
}

// ---- the full-screen sensor mode -----------------------------------------------------------------

void VideoViews::animateFrame(QWidget* view, const Frame& to, int ms) {
    const QWidget* parent = view->parentWidget();
    // A Frame counts its y from the bottom and Qt from the top, so the conversion needs the height
    // of the parent the view is placed in.
    const QRect target = toQt(to, parent ? parent->height() : vc_.height());
    auto* running =
        view->findChild<QPropertyAnimation*>(QStringLiteral("frameAnimation"), Qt::FindDirectChildrenOnly);
    // Stopped before the immediate branch too; otherwise the old animation would go on and
    // overwrite the geometry set there.
    if (running) running->stop();
    if (ms <= 0) {
        view->setGeometry(target);
        return;
    }
    // No start value is given, so the move begins wherever the view is now, even halfway through
    // an interrupted one.
    auto* a = new QPropertyAnimation(view, "geometry", view);
    a->setObjectName(QStringLiteral("frameAnimation"));
    a->setDuration(ms);
    a->setEndValue(target);
    // The animation deletes itself when it ends or is stopped, so nothing here keeps a pointer to
    // it.
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void VideoViews::toggleFullScreenSensorMode() {
    AnalyzerState& st = vc_.state_;
    if (st.isMulti21) {
        appState().dialogs().message(
            QStringLiteral("Hello there!"),
            QStringLiteral("Full screen mode is not available if multi21 command is on"));
        return;
    }
    const double W = vc_.width(), H = vc_.height();
    // Gives the comparison player the size of the main video but leaves its position, and lays the
    // drawing area and its sub-views over the whole video.
    const auto placeBeside = [this](const Frame& video) {
        Frame comp = vc_.frameOf(vc_.compPV);
        comp.w = video.w;
        comp.h = video.h;
        vc_.setFrame(vc_.compPV, comp);
        vc_.setDrawingArea(video);
        for (QWidget* v : vc_.drawingSubVs) vc_.setFrame(v, video);
    };
    // Frames are relative to the parent, so the comment is moved into backgroundV before its
    // position is set.
    const auto commentAt = [this](double x, double y) {
        if (vc_.sectionCommentV->parentWidget() != vc_.backgroundV)
            vc_.sectionCommentV->setParent(vc_.backgroundV);
        Frame f = vc_.frameOf(vc_.sectionCommentV);
        f.x = x;
        f.y = y;
        vc_.setFrame(vc_.sectionCommentV, f);
        vc_.sectionCommentV->raise();
    };
    // Null when no fade was ever set up. The effect is made once and then kept on the player, so
    // later switches just change its opacity.
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(vc_.mainPV->graphicsEffect());
    if (!st.isfullview) {
        st.isfullview = true;
        if (vc_.playerBorderV) vc_.playerBorderV->hide();
        const Frame video{0, 0, W, H};
        animateFrame(vc_.mainPV, video, fullScreenAnimationMs);
        // Uses the final frame, not the animated one, so these views are in place while the main
        // video is still growing.
        placeBeside(video);
        // The video covers the panes; what is drawn over it comes above it again.
        vc_.mainPV->raise();
        QWidget* raised[] = {vc_.drawingV, vc_.fakedrawing, vc_.linesV, vc_.helpB, vc_.watchedV};
        for (QWidget* over : raised)
            if (over) over->raise();
        // In these comparisons the two videos lie over each other, and half opacity lets the
        // comparison show through the main player.
        if (st.iscomparing &&
            (vc_.datatypePUB->currentText() == QLatin1String("Fix cameras") || st.overlayMode)) {
            if (!fade) {
                fade = new QGraphicsOpacityEffect(vc_.mainPV);
                vc_.mainPV->setGraphicsEffect(fade);
            }
            fade->setOpacity(0.5);
            vc_.mainPV->prohibitScrolling = true;
            vc_.compPV->prohibitScrolling = true;
        }
        commentAt(video.w - vc_.frameOf(vc_.sectionCommentV).w, 20);
        // The small chart's timer gives way to bmtimerFull, which drives the displays over the
        // video.
        vc_.bmtimer.stop();
        const bool roll = vc_.prefs_.boolValue(pref::fullscreenBMRoll),
                   hr = vc_.prefs_.boolValue(pref::fullscreenHR),
                   pitch = vc_.prefs_.boolValue(pref::fullscreenBMPitch),
                   scatter = vc_.prefs_.boolValue(pref::fullscreenBMScatter),
                   acce = vc_.prefs_.boolValue(pref::fullscreenBMAcce);
        // Without samples or without a chosen display the overlays stay hidden and the full-screen
        // timer is not started.
        if (validRun(st, st.selectedAthlete) && !st.alldata[std::size_t(st.selectedAthlete)].bm.empty() &&
            (roll || hr || pitch || acce || scatter)) {
            for (auto [view, on] : {std::pair<QWidget*, bool>{vc_.fullscreenbpmchartContainerV, roll},
                                    {vc_.fullscreeninfoV, hr},
                                    {vc_.fullscreenPitchV, pitch},
                                    {vc_.fullscreenbmchartView1, scatter}})
                if (on) {
                    view->show();
                    view->raise();
                }
            const bool impulse = vc_.prefs_.boolValue(pref::gaugeImpulse),
                       rotation = vc_.prefs_.boolValue(pref::gaugeStrokerate);
            // With just one gauge preference on, that gauge alone is shown. With both on or both
            // off the two values are equal, so both gauges appear.
            vc_.gaugeImpulseHV->setVisible(impulse || impulse == rotation);
            vc_.gaugeRotationHV->setVisible(rotation || impulse == rotation);
            vc_.gaugeImpulseHV->raise();
            vc_.gaugeRotationHV->raise();
            // A tick every 50 ms, twenty a second.
            vc_.bmtimerFull.start(50);
        }
        vc_.placeLinesPanel();
        return;
    }
    st.isfullview = false;
    // Back to the frame the layout gives the player, whatever frame it had before.
    const PlayerFrames home = vc_.homePlayerFrames();
    const Frame video = home.main;
    animateFrame(vc_.mainPV, video, fullScreenAnimationMs);
    vc_.mainPV->stackUnder(vc_.compPV);  // back under the panes, where the set-up put it
    // The effect stays installed at full opacity, ready for the next overlay.
    if (fade) fade->setOpacity(1.0);
    vc_.mainPV->prohibitScrolling = false;
    vc_.compPV->prohibitScrolling = false;
    placeBeside(video);
    // Must follow placeBeside, which gave the comparison player the main video's size; a shown
    // comparison gets its own frame back here.
    if (!vc_.compPV->isHidden()) vc_.setFrame(vc_.compPV, home.comparison);
    vc_.placeDrawingArea();
    // Hidden whatever the preferences say now, since they may have changed after the displays were
    // opened.
    for (QWidget* v : {vc_.fullscreeninfoV, static_cast<QWidget*>(vc_.fullscreenbmchartView1),
                       vc_.fullscreenbpmchartContainerV, vc_.fullscreenHandV, vc_.fullscreenPitchV,
                       static_cast<QWidget*>(vc_.gaugeImpulseHV), static_cast<QWidget*>(vc_.gaugeRotationHV)})
        v->hide();
    commentAt(W - vc_.frameOf(vc_.sectionCommentV).w, 0);
    vc_.bmtimerFull.stop();
    // The small chart's timer resumes only if a sensor graph is chosen, index 1 or higher, and the
    // chart is open; the runs chart at index 0 does not need it.
    if (vc_.graphchoicePUB->currentIndex() >= 1 && st.ischartvisible) vc_.bmtimer.start(50);
    vc_.placeLinesPanel();
    vc_.showBorderHandle();
}

// ---- the chart under the video ------------------------------------------------------------------

void VideoViews::toggleSensorChart() {
    AnalyzerState& st = vc_.state_;
    // Stopped first on both paths, and started again only where a sensor graph is shown, so a
    // closed chart or a runs chart is not updated by it.
    vc_.bmtimer.stop();
    if (!st.ischartvisible) {
        vc_.chartView->show();
        vc_.comAndTagV->hide();
        st.ischartvisible = true;
        if (vc_.graphchoicePUB->currentIndex() != 0) {
            // The sensor chart has to be back in the view before updateSensorDisplays fills it, as
            // the runs chart may have taken its place.
            restoreSensorChart();
            vc_.updateSensorDisplays(st.selectedAthlete, vc_.chartView, vc_.mainPV, st.startdate);
            vc_.bmtimerFull.stop();
            vc_.bmtimer.start(50);
        } else {
            updateRunsChart();
        }
    } else {
        vc_.chartView->hide();
        vc_.compchartView->hide();
        st.ischartvisible = false;
    }
    // Comes last because the panes are laid out from what is visible now.
    vc_.layoutPanes();
}

void VideoViews::updateRunsChart() {
    const AnalyzerState& st = vc_.state_;
    const auto lines = runsChartLines(st.alldata, st.totalsplits, st.datatype);
    if (!lines) return;  // no sections: the chart keeps what it showed
    showRunsChartIn(makeRunsChart(*lines, st.totalsplits, vc_.isDark()));
}

// Puts a new runs chart into the view and takes over the bookkeeping of both charts. A second runs
// chart in a row finds the first one shown and leaves sensorChart_ alone, so the saved chart is
// not lost.
void VideoViews::showRunsChartIn(QChart* chart) {
    QChart* shown = vc_.chartView->chart();
    if (shown != runsChart_) {
        // The sensor chart waits aside, with its series, until a sensor graph is chosen again.
        sensorChart_ = shown;
        // The view gives up ownership of a chart it is told to replace, so the sensor chart gets
        // the screen as its parent and is destroyed with it.
        sensorChart_->setParent(&vc_);
    }
    vc_.chartView->setChart(chart);
    // The old runs chart is deleted only after the view has let go of it, and not when the same
    // chart is passed in again.
    if (runsChart_ && runsChart_ != chart) delete runsChart_;
    runsChart_ = chart;
}

void VideoViews::restoreSensorChart() {
    // Both pointers are set only while a runs chart stands in for the sensor chart; at other times
    // there is nothing to swap and the call does nothing.
    if (!sensorChart_ || !runsChart_) return;
    QChart* runs = runsChart_;
    // The view takes the sensor chart back before the runs chart is deleted, so it does not hold a
    // deleted chart at any point.
    vc_.chartView->setChart(sensorChart_);
    sensorChart_ = nullptr;
    // Cleared so that the next runs chart sees the sensor chart as the one to set aside.
    runsChart_ = nullptr;
    delete runs;
}

}  // namespace gt::analyzer
