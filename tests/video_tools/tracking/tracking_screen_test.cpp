#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSemaphore>
#include <QTest>
#include <atomic>

#include "app/app_state.h"
#include "support/log_capture.h"
#include "support/screen_probes.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "tracking_clips.h"
#include "video_tools/tracking/videotrackingtestVC.h"
#include "video_tools/video_tools_screens.h"

namespace gt::tracking {
namespace {
using namespace gt::test;
using namespace gt::tracking::test;

class TrackingScreen : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerVideoToolsScreens();
        auto made = instantiateController(QStringLiteral("videotrackingtest"));
        ASSERT_NE(made, nullptr);
        vc.reset(static_cast<videotrackingtestVC*>(made.release()));
        vc->framePause = 0;
        vc->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    void openClip(const std::filesystem::path& clip) {
        dialogs->answerOpenPanel({pathText(clip)});
        QTest::keyClick(vc.get(), Qt::Key_I);
        EXPECT_TRUE(vc->isOpeningVideo()) << "the open held the window's thread";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isOpeningVideo(); }, gt::test::hangMs));
        QTRY_VERIFY_WITH_TIMEOUT(!vc->trackingView->image.isNull(), 10000);
        vc->trackingView->repaint();  // lays the picture out
    }
    // A view point of a normalised frame point (y up).
    QPoint at(double nx, double ny) const {
        const QRectF a = vc->trackingView->imageAreaRect;
        return QPointF(a.x() + nx * a.width(), a.y() + (1 - ny) * a.height()).toPoint();
    }
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<videotrackingtestVC> vc;
};

TEST_F(TrackingScreen, BeforeAVideoNothingActsButTheOpenKey) {
    EXPECT_FALSE(vc->entitySelector->isEnabled());
    EXPECT_FALSE(vc->modeSelector->isEnabled());
    EXPECT_FALSE(vc->clearButton->isEnabled());
    EXPECT_FALSE(vc->startStopButton->isEnabled());
    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_Right);
    vc->haddleStartStopButton();
    vc->handleEntitySelection(1);
    QApplication::processEvents();
    EXPECT_EQ(vc->state, videotrackingtestVC::State::stopped);
    EXPECT_EQ(vc->trackedObjectType, TrackedObjectType::object);
    EXPECT_TRUE(log.lines().empty());

    // A file that is no video is refused with its reason; the screen stays as it was.
    writeFile(dir() / "notes.mov", "no video here");
    dialogs->answerOpenPanel({pathText(dir() / "notes.mov")});
    QTest::keyClick(vc.get(), Qt::Key_I);
    // The file is read off the window's thread; the answer follows.
    EXPECT_TRUE(vc->isOpeningVideo()) << "the open held the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isOpeningVideo(); }, gt::test::hangMs));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Cannot create a Video Reader for selected video.");
    EXPECT_FALSE(vc->visionProcessor);
    EXPECT_FALSE(vc->startStopButton->isEnabled());
}

TEST_F(TrackingScreen, TwoBoxesAreTrackedUntilStopAndTheEndIsReported) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = movingBoxClip(dir(), 4.0);
    ASSERT_FALSE(clip.empty());
    openClip(clip);
    EXPECT_TRUE(vc->startStopButton->isEnabled());
    EXPECT_TRUE(vc->entitySelector->isEnabled());
    EXPECT_EQ(vc->trackingView->image.size(), QSize(320, 240));

    LogCapture log;
    dragInSteps(vc->trackingView, at(30.0 / 320, 1 - 70.0 / 240), at(110.0 / 320, 1 - 150.0 / 240), 4);
    dragInSteps(vc->trackingView, at(200.0 / 320, 1 - 10.0 / 240), at(260.0 / 320, 1 - 60.0 / 240), 4);
    ASSERT_EQ(vc->objectsToTrack.size(), 2);
    EXPECT_EQ(vc->objectsToTrack[0].color, paletteColor(0));
    EXPECT_EQ(vc->objectsToTrack[1].color, paletteColor(1));
    EXPECT_TRUE(log.contains("objectsToTrack 2"));
    EXPECT_EQ(vc->trackingView->polyRects.size(), 2);
    // A click without a drag adds nothing, nor does a drag begun beside the picture.
    QTest::mouseClick(vc->trackingView, Qt::LeftButton, {}, at(0.5, 0.5));
    EXPECT_EQ(vc->objectsToTrack.size(), 2);
    ASSERT_GT(vc->trackingView->imageAreaRect.x(), 5);
    dragInSteps(vc->trackingView, QPoint(2, vc->trackingView->height() / 2), at(0.5, 0.5), 4);
    EXPECT_EQ(vc->objectsToTrack.size(), 2);

    // Pace the run as the video does so that Stop comes mid-run.
    vc->visionProcessor->setFramePause(40000);
    vc->startStopButton->click();
    EXPECT_EQ(vc->state, videotrackingtestVC::State::tracking);
    EXPECT_FALSE(vc->entitySelector->isEnabled());
    EXPECT_FALSE(vc->frameCounterLabelBackplate->isHidden());
    EXPECT_EQ(vc->startStopButton->text(), "Stop");
    const auto shownNumber = [&] { return vc->frameCounterLabel->text().mid(7).toInt(); };
    QTRY_VERIFY_WITH_TIMEOUT(vc->frameCounterLabel->text().startsWith("Frame: ") && shownNumber() >= 5,
                             10000);
    EXPECT_EQ(vc->trackingView->polyRects.size(), 2);
    // The right arrow waits for no one while the run reads the video.
    QTest::keyClick(vc.get(), Qt::Key_Right);
    vc->startStopButton->click();
    EXPECT_EQ(vc->state, videotrackingtestVC::State::stopped);
    EXPECT_TRUE(vc->entitySelector->isEnabled());
    EXPECT_TRUE(vc->frameCounterLabelBackplate->isHidden());
    // The run ends after its frame in hand; the reshow queued by Stop comes after it.
    std::atomic<bool> drained{false};
    vc->worker()->post([&] { drained = true; });
    QTRY_VERIFY_WITH_TIMEOUT(drained.load(), 10000);
    QApplication::processEvents();
    const int stoppedAt = shownNumber();
    EXPECT_GE(stoppedAt, 5);
    EXPECT_LT(stoppedAt, 90);

    // A run to the end: no pause now. The video then starts over at its first frame, so Start
    // runs a second time on the same video, through all of it, and no failure is left untold.
    vc->visionProcessor->setFramePause(0);
    const auto runToTheEnd = [&] {
        vc->startStopButton->click();
        EXPECT_EQ(vc->startStopButton->text(), "Stop");
        QTRY_VERIFY_WITH_TIMEOUT(vc->state == videotrackingtestVC::State::stopped, 30000);
        std::atomic<bool> done{false};
        vc->worker()->post([&] { done = true; });  // after the reshow the end queued
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        QApplication::processEvents();
        EXPECT_EQ(vc->startStopButton->text(), "Start");
        EXPECT_TRUE(vc->frameCounterLabelBackplate->isHidden());
    };
    runToTheEnd();
    EXPECT_GT(shownNumber(), 0);
    runToTheEnd();
    EXPECT_EQ(shownNumber(), 98) << "frame 1 shown, frame 2 dropped, 3 to 100 tracked";
    runToTheEnd();
    EXPECT_EQ(shownNumber(), 98);
    EXPECT_FALSE(log.contains("Vision Processor Error"));
    EXPECT_TRUE(dialogs->alerts.empty());
    // The right arrow past the last frame starts the video over too.
    for (int k = 0; k < 99; ++k) QTest::keyClick(vc.get(), Qt::Key_Right);
    std::atomic<bool> stepped{false};
    vc->worker()->post([&] { stepped = true; });
    QTRY_VERIFY_WITH_TIMEOUT(stepped.load(), 10000);
    QApplication::processEvents();
    EXPECT_FALSE(log.contains("firstFrameReadFailed"));
    EXPECT_TRUE(dialogs->alerts.empty());
}

// A failure of the processor's work is told on the screen, and a run that cannot start leaves
// the screen stopped, not showing Stop over a frame counter that never moves.
TEST_F(TrackingScreen, ARunThatCannotStartIsToldAndStops) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = movingBoxClip(dir(), 0.04, "one.mp4");  // a single frame
    ASSERT_FALSE(clip.empty());
    openClip(clip);
    vc->startStopButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs->alerts.empty(), 10000);
    EXPECT_EQ(dialogs->alerts[0].message, "Cannot read the first frame from selected video.");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "one.mp4");
    EXPECT_EQ(vc->state, videotrackingtestVC::State::stopped);
    EXPECT_EQ(vc->startStopButton->text(), "Start");
    EXPECT_TRUE(vc->frameCounterLabelBackplate->isHidden());
}

// A box drawn mid-left around a still object: while it is tracked, fast or accurate, its
// outline stays where it was drawn, in the picture's coordinates, and the view draws it there.
TEST_F(TrackingScreen, ATrackedBoxIsDrawnWhereItWasDrawn) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = boxesClip(dir(), {"60:180:120:100"}, "still.mp4", 6.0);
    ASSERT_FALSE(clip.empty());
    vc->resize(900, 700);
    openClip(clip);
    const double W = 640, H = 480;
    for (const char* mode : {"Accurate", "Fast"}) {
        SCOPED_TRACE(mode);
        vc->modeSelector->clickSegment(mode == std::string("Fast") ? 0 : 1);
        vc->clearA();
        QTRY_VERIFY_WITH_TIMEOUT(vc->trackingView->polyRects.isEmpty(), 10000);
        dragInSteps(vc->trackingView, at(50 / W, 1 - 170 / H), at(190 / W, 1 - 290 / H), 4);
        ASSERT_EQ(vc->objectsToTrack.size(), 1);
        const QRectF drawn = vc->objectsToTrack[0].boundingBox();
        EXPECT_NEAR(drawn.x(), 50 / W, 0.01);
        EXPECT_NEAR(drawn.y(), 1 - 290 / H, 0.01);

        vc->visionProcessor->setFramePause(40000);
        vc->frameCounterLabel->clear();
        vc->startStopButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(vc->frameCounterLabel->text().startsWith("Frame: ") &&
                                     vc->frameCounterLabel->text().mid(7).toInt() >= 5,
                                 10000);
        ASSERT_EQ(vc->trackingView->polyRects.size(), 1);
        const QRectF tracked = vc->trackingView->polyRects[0].boundingBox();
        EXPECT_NEAR(tracked.center().x(), drawn.center().x(), 0.05);
        EXPECT_NEAR(tracked.center().y(), drawn.center().y(), 0.05);
        EXPECT_NEAR(tracked.width(), drawn.width(), 0.08);
        EXPECT_NEAR(tracked.height(), drawn.height(), 0.08);

        // On screen: the outline's colour around the object, none in the picture's top-left.
        vc->trackingView->repaint();
        const QImage picture = vc->trackingView->grab().toImage();
        const QColor colour = vc->trackingView->polyRects[0].color;
        const QPoint topLeft = at(0, 1), objectTopLeft = at(40 / W, 1 - 160 / H),
                     objectEnd = at(200 / W, 1 - 300 / H);
        EXPECT_GT(pixelsNear(picture.copy(QRect(objectTopLeft, objectEnd)), colour), 50);
        EXPECT_EQ(pixelsNear(picture.copy(QRect(topLeft, objectTopLeft - QPoint(2, 2))), colour), 0);
        vc->startStopButton->click();
        std::atomic<bool> drained{false};
        vc->worker()->post([&] { drained = true; });
        QTRY_VERIFY_WITH_TIMEOUT(drained.load(), 10000);
        QApplication::processEvents();
    }
}

TEST_F(TrackingScreen, RectangleModeShowsTheFoundRectanglesAndClearIsOff) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = boxesClip(dir(), {"20:20:300:200", "380:40:200:150", "60:300:120:100"});
    ASSERT_FALSE(clip.empty());
    openClip(clip);
    EXPECT_TRUE(vc->trackingView->polyRects.isEmpty());
    vc->entitySelector->clickSegment(1);
    EXPECT_EQ(vc->trackedObjectType, TrackedObjectType::rectangle);
    EXPECT_FALSE(vc->clearButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(vc->trackingView->polyRects.size(), 3, 10000);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vc->trackingView->polyRects[i].color, paletteColor(i));
    vc->entitySelector->clickSegment(0);
    EXPECT_TRUE(vc->clearButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(vc->trackingView->polyRects.isEmpty(), 10000);
}

TEST_F(TrackingScreen, BoxesTakeThePaletteThenRandomOpaqueColours) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = movingBoxClip(dir(), 0.4);
    ASSERT_FALSE(clip.empty());
    openClip(clip);
    for (int i = 0; i < 17; ++i) {
        const double x = 0.05 + (i % 6) * 0.15, y = 0.9 - (i / 6) * 0.3;
        dragInSteps(vc->trackingView, at(x, y), at(x + 0.1, y - 0.2), 4);
    }
    ASSERT_EQ(vc->objectsToTrack.size(), 17);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(vc->objectsToTrack[i].color, paletteColor(i)) << i;
    EXPECT_EQ(vc->objectsToTrack[11].color.alpha(), 0);  // the clear entry: drawn, not seen
    EXPECT_EQ(vc->objectsToTrack[16].color.alpha(), 255);
    vc->clearA();
    EXPECT_TRUE(vc->objectsToTrack.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(vc->trackingView->polyRects.isEmpty(), 10000);
}

TEST_F(TrackingScreen, StopBeforeTheQueuedRunStartsMeansNoRun) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = movingBoxClip(dir(), 1.0);
    ASSERT_FALSE(clip.empty());
    openClip(clip);
    // Hold the worker so that the run waits in its queue.
    QSemaphore hold;
    vc->worker()->post([&] { hold.acquire(); });
    LogCapture log;
    vc->startStopButton->click();
    vc->startStopButton->click();
    EXPECT_EQ(vc->state, videotrackingtestVC::State::stopped);
    hold.release();
    std::atomic<bool> drained{false};
    vc->worker()->post([&] { drained = true; });
    QTRY_VERIFY_WITH_TIMEOUT(drained.load(), 10000);
    QApplication::processEvents();
    EXPECT_FALSE(log.contains("inputObservations 0"));  // the run never began
    EXPECT_FALSE(vc->frameCounterLabel->text().startsWith("Frame: "));
    // The next Start runs as usual.
    vc->startStopButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(vc->state == videotrackingtestVC::State::stopped &&
                                 vc->frameCounterLabel->text().startsWith("Frame: "),
                             20000);
    EXPECT_TRUE(log.contains("inputObservations 0"));
}

TEST_F(TrackingScreen, TheVideoUtilityRowsAreRegistered) {
    for (const char* id : {"measurementplayer", "videotrackingtest", "testclass", "singlerecording"})
        EXPECT_TRUE(isControllerRegistered(QString::fromLatin1(id))) << id;
}

}  // namespace
}  // namespace gt::tracking
