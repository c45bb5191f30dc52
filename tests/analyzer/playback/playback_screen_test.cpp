// The run analysis playing a generated session: three runs of 20 fps clips with numbered frames
// and copyright starts, and a fixed-camera clip that starts 0.5 s before run 1. Driven by the
// cell handlers as a click calls them and by the operations the keys call.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "../screen_fixture.h"
#include "analyzer/analyzer_views.h"
#include "analyzer/playback/playback.h"
#include "app/helpers/segmented_control.h"
#include "app/preferences/preferences.h"
#include "kit/playback/mode_badge.h"
#include "kit/playback/pp_player_view.h"
#include "platform/media/player.h"
#include "platform/media/recording_start.h"
#include "support/waits.h"
#include "video_fixture.h"

namespace gt::test {
namespace {

constexpr double run1Start = 1688996434.25;

// The folder is held together with the paths because deleting the QTemporaryDir deletes the files.
struct Clips {
    QTemporaryDir dir;
    QString run[3];
    QString fix;
    QString undated;
};

// The clips are made once, at the first call, and kept until the process ends, because encoding
// them for each test would be slow. The tests share them, so a test may add a file to the folder
// but must not change one of these.
Clips& clips() {
    static Clips* c = [] {
        auto* out = new Clips;
        const std::filesystem::path folder(out->dir.path().toStdString());
        for (int i = 0; i < 3; ++i) {
            VideoSpec spec;
            spec.name = "run" + std::to_string(i + 1) + ".mov";
            spec.seconds = 3.0;
            // At 25 frames to a group, frames such as 20 and 31 are not the first of a group, so
            // showing them takes an exact seek and not a jump to the nearest keyframe.
            spec.gop = 25;
            spec.copyright = QString::number(run1Start + 100 * i, 'f', 2);
            out->run[i] = QString::fromStdString(makeVideo(folder, spec).string());
        }
        VideoSpec fix;
        fix.name = "fix1.mov";
        fix.seconds = 4.0;
        fix.gop = 25;
        fix.copyright = QString::number(run1Start - 0.5, 'f', 2);
        out->fix = QString::fromStdString(makeVideo(folder, fix).string());
        VideoSpec undated;
        undated.name = "undated.mov";
        undated.seconds = 1.0;
        out->undated = QString::fromStdString(makeVideo(folder, undated).string());
        return out;
    }();
    return *c;
}

CMTime seconds(double s) {
    // One frame at 20 fps is 30 of these 600 ticks, so frame times come out whole: 0.5 s is 300
    // ticks and frame 10.
    return CMTime{std::int64_t(std::llround(s * 600)), 600, CMTime::Valid, 0};
}
Url urlOf(const QString& path) {
    return Url{QUrl::fromLocalFile(path).toString().toStdString()};
}

// Both sections use the same video. Section 1 starts at storedStart and section 2 at 0, a
// difference that shows only while the startinCMTime preference is on.
analyzerdata runOf(const std::string& name, const QString& video, double storedStart) {
    analyzerdata r{};
    r.name = name;
    r.phase = "Final";
    r.pos = "1";
    r.videoname = {urlOf(video), urlOf(video)};
    r.sectioninfo.times = {10.0, 11.0};
    r.sectioninfo.comments = {name + " one", name + " two"};
    r.sectioninfo.cmtimes = {{seconds(storedStart)}, {seconds(0)}};
    r.sectioninfo.realtime = 21.0;
    r.athleteInt = 0;
    return r;
}

class PlaybackScreenTest : public AnalyzerScreenTest {
protected:
    // The base comes first and open() comes before the window's state is touched. A missing ffmpeg
    // stops here, ahead of the first clip being made.
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        ASSERT_FALSE(clips().run[0].isEmpty());
        open();
        auto& st = vc->state();
        st.alldata = {runOf("Ana", clips().run[0], 0.5), runOf("Bea", clips().run[1], 1.0),
                      runOf("Cai", clips().run[2], 0.5)};
        // The first run alone gets a fixed camera, so the multi21 tests work on run 0.
        st.alldata[0].fixcameras = {urlOf(clips().fix)};
        st.currentGKXdata = analyzer::placeholderAnalysis(0);
        st.currentGKXdata->info.session = "Race";
        st.totalsplits = 2;
    }
    void setPref(const char* key, bool on) { Preferences().setBool(key, on); }

    static media::Player* playerIn(const media::PlayerView* view) { return view->player(); }
    // The number is read from the picture itself, so it tells what is on the screen and not what
    // time the player claims. -1 means that the view has no player.
    static int shown(const media::PlayerView* view) {
        const media::Player* p = view->player();
        return p ? readFrameNumber(p->currentFrame().image) : -1;
    }
    // Waits until the view shows frame n.
    static bool shows(const media::PlayerView* view, int n) {
        // The right number is not enough while the player is busy, since a pending seek could
        // still change the picture. After hangMs the answer is false.
        return QTest::qWaitFor(
            [&] { return view->player() && !view->player()->isBusy() && shown(view) == n; },
            gt::test::hangMs);
    }
    // For cases where the frame does not matter. It also ends when opening fails, so a caller must
    // check for itself whether there is an item.
    static bool settled(const media::PlayerView* view) {
        return QTest::qWaitFor([&] { return view->player() && !view->player()->isBusy(); }, gt::test::hangMs);
    }
    void wheel(QWidget* over, int horizontal) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        // The amount goes in as the angle delta, where 120 units are one wheel step, and the pixel
        // delta stays empty. sendEvent() delivers it before it returns.
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(horizontal, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }
};

TEST_F(PlaybackScreenTest, ACellShowsItsRunAndTheStoredStartAndStepsAreExact) {
    vc->butfunc(1, "idS1");
    const auto& st = vc->state();
    EXPECT_EQ(st.selectedAthlete, 1);
    EXPECT_EQ(st.selectedSection, 1);
    // This run has a stored start of 1.0 s, but the preference is not on yet, so the video opens
    // at frame 0.
    ASSERT_TRUE(shows(vc->mainPV, 0));
    EXPECT_EQ(vc->name1L->text(),
              "Athlete: Bea         Run: Final         Totaltime:  21.00  (+0)          Pos: 1");
    EXPECT_EQ(vc->commentsTextV->toPlainText(), "Bea one");
    EXPECT_DOUBLE_EQ(st.startdate, run1Start + 100);
    EXPECT_TRUE(st.startdateKnown);
    EXPECT_TRUE(vc->mainPV->showsFullScreenToggleButton());
    // The slider counts milliseconds: a clip of 3 s gives a maximum of 3000.
    EXPECT_EQ(vc->comparisonSlider->maximum(), 3000);

    setPref(pref::startinCMTime, true);
    // The preference takes effect when a cell is chosen, so the same cell is clicked again. 1.0 s
    // at 20 fps is frame 20.
    vc->butfunc(1, "idS1");
    ASSERT_TRUE(shows(vc->mainPV, 20));
    EXPECT_EQ(vc->comparisonSlider->value(), 1000);
    // The steps are asked for without waiting in between, so none may be lost: 20 + 3 - 1 = 22.
    for (int i = 0; i < 3; ++i) vc->playback().stepFrames(+1);
    vc->playback().stepFrames(-1);
    ASSERT_TRUE(shows(vc->mainPV, 22));

    // The sensor clock of what the main player shows.
    vc->state().syncCorrection = 0.25;
    // The sample is 1.5 s after the run's start, and the correction adds 0.25.
    EXPECT_DOUBLE_EQ(*vc->sensorClock(vc->mainPV).videoTimeOf(run1Start + 100 + 1.5), 1.75);
}

TEST_F(PlaybackScreenTest, AMissingVideoOrOneWithoutADateLeavesNoStartBehind) {
    // A run with a known start comes first, so that there is something the later runs could
    // wrongly leave in place.
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    EXPECT_TRUE(vc->state().startdateKnown);
    // A run stored as clip.MTS plays the clip found under another extension.
    auto& st = vc->state();
    // No file has this name. The path checked below is the .mov that was found in its place.
    st.alldata[2].videoname[0] = urlOf(QString(clips().run[2]).replace(".mov", ".MTS"));
    vc->butfunc(2, "idS1");
    ASSERT_TRUE(shows(vc->mainPV, 0));
    EXPECT_EQ(playerIn(vc->mainPV)->path(), clips().run[2]);

    st.alldata[1].videoname[0] = urlOf(clips().undated);
    vc->butfunc(1, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    EXPECT_FALSE(st.startdateKnown);
    // The start goes back to 0 and is also marked unknown. The clock goes by the mark and gives no
    // time.
    EXPECT_EQ(st.startdate, 0);
    EXPECT_EQ(vc->sensorClock(vc->mainPV).videoTimeOf(run1Start), std::nullopt);

    st.alldata[1].videoname[0] = urlOf(clips().dir.path() + "/gone.mov");
    vc->butfunc(1, "idS1");
    // There is no wait before this check: a missing file is told within the click itself, as
    // nothing has to be opened.
    EXPECT_FALSE(playerIn(vc->mainPV)->hasItem());
    EXPECT_EQ(vc->mainPV->message(), "Video not found: gone.mov");
    EXPECT_FALSE(st.startdateKnown);
}

TEST_F(PlaybackScreenTest, ARunWhoseVideoDoesNotOpenSaysWhyInItsPlayer) {
    const QString broken = clips().dir.path() + "/broken.mov";
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes at the end of this block, so the text is on disk before the run is
        // opened.
        f.write("not a video");
    }
    auto& st = vc->state();
    st.alldata[1].videoname[0] = urlOf(broken);
    vc->butfunc(1, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    EXPECT_FALSE(playerIn(vc->mainPV)->hasItem());
    const QString told = QStringLiteral("Cannot play broken.mov: ");
    EXPECT_TRUE(vc->mainPV->message().startsWith(told)) << vc->mainPV->message().toStdString();
    // The reason's wording is left open. The test asks only that something follows the fixed part.
    EXPECT_GT(vc->mainPV->message().size(), told.size()) << "the reason follows";
    EXPECT_FALSE(st.startdateKnown);
    // The next run that opens takes the message away.
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(shows(vc->mainPV, 0));
    EXPECT_TRUE(vc->mainPV->message().isEmpty());
}

TEST_F(PlaybackScreenTest, ChoosingOneRunThenAnotherAtOnceLeavesTheSecondOpenAtItsStart) {
    setPref(pref::startinCMTime, true);
    vc->butfunc(0, "idS1");  // Ana's stored start: 0.5 s
    vc->butfunc(1, "idS1");  // Bea's: 1 s, asked before Ana's video is read
    // The first run would have stopped at frame 10. Frame 20 shows that the second choice won, and
    // the path, start date and slider range below must belong to the same run.
    ASSERT_TRUE(shows(vc->mainPV, 20));
    EXPECT_EQ(playerIn(vc->mainPV)->path(), clips().run[1]);
    EXPECT_EQ(vc->state().selectedAthlete, 1);
    EXPECT_DOUBLE_EQ(vc->state().startdate, run1Start + 100);
    EXPECT_EQ(vc->comparisonSlider->maximum(), 3000);
    EXPECT_EQ(vc->comparisonSlider->value(), 1000);
}

TEST_F(PlaybackScreenTest, ComparisonStepsSlidesAndScrollsBothPlayersTogether) {
    setPref(pref::startinCMTime, true);
    vc->butfunc(1, "idS1");
    vc->toggleComparison();
    auto& st = vc->state();
    ASSERT_TRUE(st.iscomparing);
    // Two rows at first, as no other run has been chosen. The click on a second run brings the
    // Difference row and makes three.
    EXPECT_EQ(st.compData.size(), 2u);
    // While comparing, a cell click fills the second player and leaves selectedAthlete alone. The
    // second run is kept in compIndex2.
    vc->butfunc(2, "idS1");
    EXPECT_EQ(st.selectedAthlete, 1);  // the main run stays
    EXPECT_EQ(st.compIndex2, 2);
    ASSERT_EQ(st.compData.size(), 3u);
    EXPECT_EQ(st.compData[2].name, "Difference");
    EXPECT_EQ(vc->name2L->text(),
              "Athlete: Cai         Run: Final          Totaltime:  21.00  (+0)          Pos: 1");
    // Each player opens at the stored start of its own run: 1.0 s is frame 20 and 0.5 s is frame
    // 10.
    ASSERT_TRUE(shows(vc->mainPV, 20));
    ASSERT_TRUE(shows(vc->compPV, 10));

    vc->playback().stepFrames(+1);
    ASSERT_TRUE(shows(vc->mainPV, 21));
    ASSERT_TRUE(shows(vc->compPV, 11));

    // Locking takes the current place as the reference for later slider moves. Frame 21 is 1.05 s,
    // hence the 1050 below.
    vc->lockBA();
    EXPECT_TRUE(vc->playback().isLocked());
    EXPECT_TRUE(vc->mainPV->prohibitScrolling);
    EXPECT_FALSE(vc->comparisonSlider->isHidden());
    EXPECT_EQ(vc->comparisonSlider->value(), 1050);
    // The wheel turns over the second player, yet with the lock on both move by ten frames: 21 to
    // 31 and 11 to 21.
    wheel(vc->compPV, 60);  // half a wheel step: +0.5 s
    ASSERT_TRUE(shows(vc->mainPV, 31));
    ASSERT_TRUE(shows(vc->compPV, 21));

    // The slider moves both by its move from the value it was last given: locking at 1.05 s,
    // then the wheel, then a drag to 2.05 s moves both one second.
    vc->comparisonSlider->setValue(2050);
    // The wheel has not changed the slider's reference of 1.05 s. The move is therefore 2.05 -
    // 1.05 = 1 s or 20 frames, added to where each player stands: 31 + 20 and 21 + 20.
    ASSERT_TRUE(shows(vc->mainPV, 51));
    ASSERT_TRUE(shows(vc->compPV, 41));

    // Leaving comparison with the lock on gives the wheel back to each player.
    vc->toggleComparison();
    EXPECT_FALSE(st.iscomparing);
    EXPECT_FALSE(vc->playback().isLocked());
    EXPECT_FALSE(vc->mainPV->prohibitScrolling);
    EXPECT_FALSE(vc->compPV->prohibitScrolling);
    EXPECT_EQ(st.selectedAthlete, 1);
    wheel(vc->mainPV, -120);  // scrubs the main video alone, one second back
    // One full step back is 20 frames, so 51 becomes 31. The main player now takes the wheel
    // itself.
    ASSERT_TRUE(shows(vc->mainPV, 31));
}

TEST_F(PlaybackScreenTest, Multi21PutsTheFixedCameraAtTheMomentTheMainPlayerShows) {
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(shows(vc->mainPV, 0));
    vc->toggleMulti21Mode();
    auto& st = vc->state();
    ASSERT_TRUE(st.isMulti21);
    EXPECT_EQ(st.selectedFix, 0);
    // The camera's start is known only after its video has been read, so the checks on
    // startfixdate have to wait for the second player.
    ASSERT_TRUE(settled(vc->compPV));  // the camera's start is read with its video
    EXPECT_TRUE(st.hasfixdate);
    EXPECT_DOUBLE_EQ(st.startfixdate, run1Start - 0.5);
    // The clip has been running for 0.5 s when the run begins, which is frame 10 at 20 fps.
    ASSERT_TRUE(shows(vc->compPV, 10));
    EXPECT_EQ(vc->name2L->text(), "Athlete: Ana    Fix camera 1");
    EXPECT_EQ(vc->datatypePUB->currentText(), "Fix cameras");
    EXPECT_EQ(vc->multi21V->texts(), (QStringList{"Multi 21 mode", "ON"}));
    EXPECT_TRUE(vc->multi21V->isVisible());

    // Play and pause drive both; a step moves both.
    vc->playback().stepFrames(+1);
    ASSERT_TRUE(shows(vc->mainPV, 1));
    ASSERT_TRUE(shows(vc->compPV, 11));

    // Both modes use the second player, so comparison is refused with an alert while multi21 is
    // on, and multi21 stays as it was.
    vc->toggleComparison();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Hello there!");
    EXPECT_FALSE(st.iscomparing);

    vc->toggleMulti21Mode();
    EXPECT_FALSE(st.isMulti21);
    EXPECT_EQ(st.selectedFix, -1);
    EXPECT_EQ(vc->datatypePUB->currentText(), "Splits");
    EXPECT_EQ(vc->multi21V->texts(), (QStringList{"Multi 21 mode", "OFF"}));

    // The check for cameras is made at the moment of switching on, so emptying the list now is
    // enough to have the mode refused.
    st.alldata[0].fixcameras.clear();
    vc->toggleMulti21Mode();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Not so fast!");
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              "Multi21 function is only available if there are fix cameras.");
    EXPECT_FALSE(st.isMulti21);
}

TEST_F(PlaybackScreenTest, ATagPlaysItsStretchAlone) {
    setPref(pref::tagmodeplaysjustpart, true);
    setPref(pref::coachswordvisible, true);
    auto& st = vc->state();
    st.isTagMode = true;
    // The stretch runs from 1.0 to 2.5 s of the recording. A camera index of -1 means that the tag
    // has no fixed camera, so its camera times are empty.
    customData020 tag{0, {"turn"}, {seconds(1.0), seconds(2.5)}, "Watch the bow", -1, {}};
    st.alldata[0].customData = {tag};
    st.selectedAthlete = 0;
    vc->butTagfunc(0);
    media::Player* p = playerIn(vc->mainPV);
    // The call returns while the player is still opening. A player that has finished by now would
    // mean that the window was blocked meanwhile.
    EXPECT_TRUE(p->isOpening()) << "the window waited for the stretch to be read";
    ASSERT_TRUE(shows(vc->mainPV, 20));
    // The picture is frame 20 of the recording, but the player counts from the start of the
    // stretch. videoTagTimeDiff holds that shift of -1 s for the sensor clock.
    EXPECT_EQ(p->currentTime(), media::MediaTime::zero());
    EXPECT_DOUBLE_EQ(p->duration().seconds(), 1.5);
    EXPECT_DOUBLE_EQ(st.videoTagTimeDiff, -1.0);
    EXPECT_TRUE(st.startdateKnown);  // the start of the recorded video, not of the stretch
    EXPECT_DOUBLE_EQ(st.startdate, run1Start);
    // A sample 1.5 s into the recording shows 0.5 s into the stretch.
    EXPECT_DOUBLE_EQ(*vc->sensorClock(vc->mainPV).videoTimeOf(run1Start + 1.5), 0.5);
    EXPECT_FALSE(st.isMulti21);  // no fixed camera
    EXPECT_FALSE(vc->sectionCommentV->isHidden());
    EXPECT_EQ(vc->sectionCommentTextV->toPlainText(), "Watch the bow");

    // With a fixed camera the two stretches play side by side.
    st.alldata[0].customData[0].fixInt = 0;
    st.alldata[0].customData[0].fixCMTimes = {seconds(1.5), seconds(3.0)};
    // An empty comment must hide the pane again, although the preference to show it is still on.
    st.alldata[0].customData[0].comments.clear();
    vc->butTagfunc(0);
    ASSERT_TRUE(shows(vc->compPV, 30));
    EXPECT_TRUE(st.isMulti21);
    EXPECT_TRUE(vc->sectionCommentV->isHidden());
    vc->playback().stepFrames(+1);
    ASSERT_TRUE(shows(vc->mainPV, 21));
    ASSERT_TRUE(shows(vc->compPV, 31));

    // A tag marked past the video's end says why it does not play.
    st.alldata[0].customData[0].fixInt = -1;
    st.alldata[0].customData[0].cmTimes = {seconds(10.0), seconds(11.0)};
    vc->butTagfunc(0);
    ASSERT_TRUE(settled(vc->mainPV));
    EXPECT_FALSE(playerIn(vc->mainPV)->hasItem());
    EXPECT_TRUE(
        vc->mainPV->message().startsWith("Cannot play " + QFileInfo(clips().run[0]).fileName() + ": "))
        << vc->mainPV->message().toStdString();

    // A missing video says so.
    st.alldata[0].videoname[0] = urlOf(clips().dir.path() + "/lost.mov");
    vc->butTagfunc(0);
    EXPECT_EQ(vc->mainPV->message(), "Video not found: lost.mov");
    EXPECT_FALSE(playerIn(vc->mainPV)->hasItem());
}

TEST_F(PlaybackScreenTest, TheEndOfTheMainVideoStepsOnOnceAndTheSecondPlayersEndNever) {
    setPref(pref::autoplaynext, true);
    vc->butfunc(0, "idS1");
    vc->butfunc(0, "idS1");  // a second display watches the same end once
    auto& st = vc->state();
    media::Player* main = playerIn(vc->mainPV);
    ASSERT_TRUE(settled(vc->mainPV));
    // The spy is attached before play starts, so the end cannot slip by unseen.
    QSignalSpy ended(main, &media::Player::didPlayToEnd);
    // Starting at 2.8 s leaves 0.2 s to play, so the end comes soon.
    main->seek(media::MediaTime::fromSeconds(2.8, main->asset()->timescale));
    ASSERT_TRUE(settled(vc->mainPV));
    main->play(1.0);
    ASSERT_TRUE(ended.wait(gt::test::hangMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return st.selectedAthlete == 1; }, gt::test::hangMs));
    // A second handler for the same end would go on to run 2. The extra wait gives it time to do
    // so before the selection is checked again.
    QTest::qWait(200);
    EXPECT_EQ(st.selectedAthlete, 1);
    EXPECT_TRUE(vc->name1L->text().startsWith("Athlete: Bea"));

    // The second player's end steps nothing.
    vc->loadVideoPair(vc->compPV, 2, 1);
    media::Player* second = playerIn(vc->compPV);
    ASSERT_TRUE(settled(vc->compPV));
    QSignalSpy secondEnded(second, &media::Player::didPlayToEnd);
    second->seek(media::MediaTime::fromSeconds(2.8, second->asset()->timescale));
    ASSERT_TRUE(settled(vc->compPV));
    second->play(1.0);
    ASSERT_TRUE(secondEnded.wait(gt::test::hangMs));
    QTest::qWait(200);
    EXPECT_EQ(st.selectedAthlete, 1);
}

TEST_F(PlaybackScreenTest, TheCommentsPaneGuardsTheRunAndStandardDeviationRowsDoNothing) {
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    auto& st = vc->state();
    // The guard needs both things: the pane on show and its segment 2 selected.
    vc->comAndTagV->show();
    vc->comAndTagSC->setSelectedSegment(2);
    vc->butfunc(2, "idS2");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Default alert to protect creshing...");
    EXPECT_EQ(st.selectedAthlete, 0);
    // The section follows the click although the run does not: run 0 and its video stay, and
    // section 2 is selected.
    EXPECT_EQ(st.selectedSection, 2);
    EXPECT_EQ(playerIn(vc->mainPV)->path(), clips().run[0]);

    // The pane is hidden first, so that its guard cannot be what stops the next click. The row is
    // then refused for its name alone, and without an alert.
    vc->comAndTagV->hide();
    st.alldata[2].name = "Standard deviation";
    vc->butfunc(2, "idS1");
    EXPECT_EQ(st.selectedAthlete, 0);
    EXPECT_EQ(dialogs->alerts.size(), 1u);
}

TEST_F(PlaybackScreenTest, RatesSyncCorrectionAndBadges) {
    EXPECT_EQ(vc->rateB->text(), "1/1");
    vc->butfunc(0, "idS1");
    ASSERT_TRUE(settled(vc->mainPV));
    vc->cyclePlaybackRate();
    EXPECT_EQ(vc->state().rt, 0.75f);
    EXPECT_EQ(vc->rateB->text(), "3/4");
    EXPECT_TRUE(vc->speedV->isHidden());  // no badge outside the full view
    // Playing picks up the rate chosen while the video was stopped.
    vc->togglePlayPause();
    EXPECT_EQ(playerIn(vc->mainPV)->rate(), 0.75);
    vc->togglePlayPause();
    EXPECT_FALSE(playerIn(vc->mainPV)->isPlaying());
    // Three more steps complete the cycle: 1/2, 1/4 and back to 1/1.
    for (int i = 0; i < 3; ++i) vc->cyclePlaybackRate();
    EXPECT_EQ(vc->rateB->text(), "1/1");
    EXPECT_EQ(vc->state().rt, 1.0f);

    vc->toggleOverlayMode();
    EXPECT_TRUE(vc->state().overlayMode);
    EXPECT_EQ(vc->overlayV->texts(), (QStringList{"Overlay mode", "ON"}));
    vc->toggleOverlayMode();
    EXPECT_EQ(vc->overlayV->texts(), (QStringList{"Overlay mode", "OFF"}));
    // The notice reads whole in its badge ("verlay mod" was all it showed).
    for (const QLabel* text : vc->overlayV->findChildren<QLabel*>(QStringLiteral("badgeText")))
        EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width())
            << text->text().toStdString();

    // Setting the stepper is enough: its change reaches the state and the text field by itself.
    vc->syncCorrectionS->setValue(0.02);
    EXPECT_DOUBLE_EQ(vc->state().syncCorrection, 0.02);
    EXPECT_EQ(vc->syncCorrectionTF->text(), "0.02 (s)");
    vc->syncCorrectionTF->setText("1.5");
    // setText() does not count as finished editing, so the field's handler is called by hand.
    vc->syncCorrectionTFA();
    EXPECT_DOUBLE_EQ(vc->state().syncCorrection, 1.5);
    EXPECT_DOUBLE_EQ(vc->syncCorrectionS->value(), 1.5);
    EXPECT_EQ(vc->syncCorrectionTF->text(), "1.50 (s)");
    vc->syncCorrectionTF->setText("1.23 (s)");
    vc->syncCorrectionTFA();
    // Text that does not parse changes nothing: the value stays 1.5 and the field is put back to
    // it.
    EXPECT_DOUBLE_EQ(vc->state().syncCorrection, 1.5);
    EXPECT_EQ(vc->syncCorrectionTF->text(), "1.50 (s)");
    vc->syncCorrectionTF->setText("25");
    vc->syncCorrectionTFA();
    // The typed value is kept in the state as it is, even where it lies beyond the stepper's
    // range.
    EXPECT_DOUBLE_EQ(vc->state().syncCorrection, 25);
}

TEST_F(PlaybackScreenTest, Multi21WithTheStoredStartPlacesTheClipAtThatMoment) {
    // Run 1's stored start is 0.5 s, the clip began 0.5 s before the run: the clip shows 1.0 s.
    setPref(pref::startinCMTime, true);
    vc->butfunc(0, "idS1");
    vc->toggleMulti21Mode();
    // The main player stands at 0.5 s, frame 10. The clip adds its lead of 0.5 s and stands at 1.0
    // s, frame 20.
    ASSERT_TRUE(shows(vc->mainPV, 10));
    ASSERT_TRUE(shows(vc->compPV, 20));
    EXPECT_EQ(vc->comparisonSlider->value(), 500);
    // A slider move within the clip moves both by the same amount.
    vc->comparisonSlider->setValue(1000);
    // The slider goes from 0.5 to 1.0 s, so each player gains ten frames: 10 to 20 and 20 to 30.
    ASSERT_TRUE(shows(vc->mainPV, 20));
    ASSERT_TRUE(shows(vc->compPV, 30));
}

TEST_F(PlaybackScreenTest, ThePlayerViewGoesFullScreenAndBackAndBadgesFadeAway) {
    vc->butfunc(0, "idS1");
    auto* view = vc->mainPV;
    // Parent and place are noted first, because full screen takes the view out of its parent and
    // Escape must put it back exactly there.
    QWidget* home = view->parentWidget();
    const QRect place = view->geometry();
    QSignalSpy changes(view, &analyzer::PPPlayerView::fullScreenChanged);
    ASSERT_TRUE(view->fullScreenToggleButton()->isVisible());
    view->fullScreenToggleButton()->click();
    EXPECT_TRUE(view->isShowingFullScreen());
    EXPECT_TRUE(view->isWindow());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(view->isShowingFullScreen());
    EXPECT_EQ(view->parentWidget(), home);
    EXPECT_EQ(view->geometry(), place);
    // One signal for going in and one for coming back.
    EXPECT_EQ(changes.count(), 2);

    vc->toggleOverlayMode();
    EXPECT_TRUE(vc->overlayV->isVisible());
    // The badge stands over the players, wherever the table is.
    QWidget* badgeParent = vc->overlayV->parentWidget();
    // The players and the badge are measured in the coordinates of the badge's parent, as
    // geometry() is relative to the parent.
    QRect players(vc->mainPV->mapTo(badgeParent, QPoint(0, 0)), vc->mainPV->size());
    if (vc->compPV->isVisible())
        players |= QRect(vc->compPV->mapTo(badgeParent, QPoint(0, 0)), vc->compPV->size());
    EXPECT_EQ(vc->overlayV->size(), QSize(200, 200));
    EXPECT_TRUE(players.contains(vc->overlayV->geometry().center()));
    // The badge goes away on a timer of its own. The test waits until it is hidden and then checks
    // that it really faded out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return vc->overlayV->isHidden(); }, gt::test::hangMs));
    EXPECT_NEAR(vc->overlayV->opacity(), 0.0, 0.05);
}

TEST_F(PlaybackScreenTest, AWholeVideoTagShowsItsFixedCameraAtTheTagsStart) {
    setPref(pref::tagmodeplaysjustpart, false);
    auto& st = vc->state();
    st.isTagMode = true;
    st.alldata[0].customData = {
        customData020{0, {}, {seconds(1.0), seconds(2.5)}, "", 0, {seconds(1.5), seconds(3.0)}}};
    vc->butTagfunc(0);
    // The player goes to the tag's start within the whole video, so frame 20 is also 1.0 s of
    // player time and the sensor clock needs no shift.
    ASSERT_TRUE(shows(vc->mainPV, 20));
    ASSERT_TRUE(shows(vc->compPV, 30));
    EXPECT_DOUBLE_EQ(st.videoTagTimeDiff, 0);
    EXPECT_DOUBLE_EQ(playerIn(vc->mainPV)->duration().seconds(), 3.0);  // the whole video
    EXPECT_TRUE(st.isMulti21);
}

TEST_F(PlaybackScreenTest, LeavingComparisonGivesTheComparisonTableTheSplitTitles) {
    auto& st = vc->state();
    st.splitsColumns = {{"idName", "Name", 80}, {"idS1", "Start", 45}, {"idS2", "Gate 9", 45}};
    // The comparison table has a Run column that the splits table lacks, so idS1 is column 2 here
    // and column 1 there. Its titles must follow the identifier and not the position.
    st.comparisonColumns = {
        {"idName", "Name", 80}, {"idRun", "Run", 45}, {"idS1", "S1", 45}, {"idS2", "S2", 45}};
    vc->applyRunTableColumns();
    vc->datatypePUB->setCurrentIndex(1);
    vc->butfunc(0, "idS1");
    // In and out again: the titles are checked after comparison has ended.
    vc->toggleComparison();
    vc->toggleComparison();
    const QAbstractItemModel* comparison = vc->comparisonTV->model();
    ASSERT_EQ(comparison->columnCount(), 4);
    EXPECT_EQ(comparison->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Start");
    EXPECT_EQ(comparison->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Gate 9");
}

TEST(RecordingStartOfCutClips, ANumericCopyrightIsTheExactStart) {
    media::MediaMetadata m;
    m.items = {{"copyright", "1688996434.25"}, {"description", "2023-07-10 15:40:34.00+0200"}};
    const auto start = media::recordingStart(m);
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->secondsSince1970, 1688996434.25);
    EXPECT_TRUE(start->isFixDate());
}

}  // namespace
}  // namespace gt::test
