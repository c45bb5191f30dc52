// The split taker's run video has the usual transport under it: play and pause, a frame step each
// way and a scrub bar that lands on the exact frame under the point clicked or released, all by
// mouse, while the screen's keys (A, D, S) keep working and typing in a field stays typing. A
// 4 s clip at 20 fps with numbered frames: one frame is 50 ms.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"
#include "screen_fixture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

using namespace gt;

namespace {

class SplitTakerTransport : public gt::test::SplitTakerFixture {
protected:
    void SetUp() override {
        SplitTakerFixture::SetUp();
        ASSERT_TRUE(gt::test::ffmpegAvailable());
        vc->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
        controls = vc->findChild<media::PlayerControls*>(QStringLiteral("splitPlayerControlsV"));
        ASSERT_NE(controls, nullptr);
        // No video yet: nothing to press.
        EXPECT_FALSE(controls->playPauseButton()->isEnabled());
        EXPECT_FALSE(controls->positionSlider()->isEnabled());

        gt::test::VideoSpec spec;
        spec.name = "run.mov";
        spec.seconds = 4.0;
        spec.gop = 20;
        const auto clip = gt::test::makeVideo(dir(), spec);
        ASSERT_FALSE(clip.empty());
        dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
        QTest::keyClick(vc.get(), Qt::Key_I);
        ASSERT_TRUE(waitForRunVideo());
        settle();
        ASSERT_EQ(controls->player(), vc->player());
    }

    void settle() {
        QElapsedTimer t;
        t.start();
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (vc->player() && vc->player()->isBusy() && t.elapsed() < gt::test::hangMs);
    }
    int frameShown() {
        settle();
        return gt::test::readFrameNumber(vc->player()->currentFrame().image);
    }
    // Where on the bar the slider puts `ms`: the middle of the handle at that value.
    QPoint pointOf(int ms) const {
        QSlider* s = controls->positionSlider();
        QStyleOptionSlider o;
        o.initFrom(s);
        o.orientation = s->orientation();
        o.minimum = s->minimum();
        o.maximum = s->maximum();
        o.sliderPosition = o.sliderValue = s->value();
        const QRect groove = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, s);
        const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
        const int span = groove.width() - handle.width();
        const int x =
            groove.x() + handle.width() / 2 + QStyle::sliderPositionFromValue(o.minimum, o.maximum, ms, span);
        return {x, s->height() / 2};
    }

    media::PlayerControls* controls = nullptr;
};

TEST_F(SplitTakerTransport, PlayPauseByMouseAndTheKeysStayTheScreens) {
    QToolButton* play = controls->playPauseButton();
    QSlider* bar = controls->positionSlider();
    EXPECT_EQ(controls->timeLabel()->text(), "0:00 / 0:04");
    EXPECT_EQ(bar->maximum(), 4000);
    EXPECT_EQ(play->text(), "Play");

    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_TRUE(vc->player()->isPlaying());
    EXPECT_EQ(play->text(), "Pause");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 400; }, gt::test::hangMs));
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_FALSE(vc->player()->isPlaying());
    EXPECT_EQ(play->text(), "Play");
    settle();
    const int paused = frameShown();
    EXPECT_GE(paused, 8);

    // The controls took no focus: D from the screen steps on from the paused frame, S marks.
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(play));
    QTest::keyClick(vc.get(), Qt::Key_D);
    EXPECT_EQ(frameShown(), paused + 1);
    QTest::keyClick(vc.get(), Qt::Key_S);
    EXPECT_EQ(vc->currentRun().curSection, 1);

    // A name with D and S in it typed into the field stays there; a press on the controls ends
    // the typing, as a click on the video does, and D is the screen's again.
    vc->athleteCB->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Desas"));
    EXPECT_EQ(vc->athleteCB->currentText(), QStringLiteral("Desas"));
    EXPECT_EQ(frameShown(), paused + 1);
    EXPECT_EQ(vc->currentRun().curSection, 1);
    QTest::mouseClick(controls->stepForwardButton(), Qt::LeftButton);
    EXPECT_EQ(frameShown(), paused + 2);
    EXPECT_EQ(QApplication::focusWidget(), vc.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
    EXPECT_EQ(frameShown(), paused + 3);
    EXPECT_EQ(vc->athleteCB->currentText(), QStringLiteral("Desas"));
}

TEST_F(SplitTakerTransport, TheScrubBarAndTheStepsLandOnExactFrames) {
    QSlider* bar = controls->positionSlider();
    // A drag released at 2.35 s shows frame 47, at its own time; the label follows.
    bar->setSliderDown(true);
    bar->setSliderPosition(900);
    bar->setSliderPosition(2350);
    bar->setSliderDown(false);
    EXPECT_EQ(frameShown(), 47);
    EXPECT_EQ(vc->player()->currentTime(), (media::MediaTime{47, 20}));
    EXPECT_EQ(controls->timeLabel()->text(), "0:02 / 0:04");

    // A click on the bar jumps to the point clicked, not a page towards it: the frame shown is
    // the one under the value the bar took.
    const struct { int ms; } clicks[] = {{500}, {3100}, {1250}};
    for (const auto& c : clicks) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, pointOf(c.ms));
        settle();
        const int value = bar->value();
        EXPECT_NEAR(value, c.ms, 60) << c.ms;
        EXPECT_EQ(frameShown(), value * 20 / 1000) << c.ms;
    }

    // One frame each way per press, the bar and the time following.
    const int at = frameShown();
    QTest::mouseClick(controls->stepForwardButton(), Qt::LeftButton);
    EXPECT_EQ(frameShown(), at + 1);
    QTest::mouseClick(controls->stepForwardButton(), Qt::LeftButton);
    EXPECT_EQ(frameShown(), at + 2);
    QTest::mouseClick(controls->stepBackButton(), Qt::LeftButton);
    EXPECT_EQ(frameShown(), at + 1);
    EXPECT_EQ(bar->value(), (at + 1) * 50);

    // A step while playing pauses first.
    QTest::mouseClick(controls->playPauseButton(), Qt::LeftButton);
    ASSERT_TRUE(vc->player()->isPlaying());
    QTest::mouseClick(controls->stepBackButton(), Qt::LeftButton);
    EXPECT_FALSE(vc->player()->isPlaying());
    EXPECT_EQ(controls->playPauseButton()->text(), "Play");
}

TEST_F(SplitTakerTransport, TheControlsFollowTheVideoThatIsShown) {
    // Removing the stored run's video leaves the controls with nothing to drive.
    vc->splitPlayer->setPlayer(nullptr);
    EXPECT_EQ(controls->player(), nullptr);
    EXPECT_FALSE(controls->playPauseButton()->isEnabled());
    QTest::mouseClick(controls->playPauseButton(), Qt::LeftButton);  // harmless
    vc->splitPlayer->setPlayer(vc->player());
    EXPECT_EQ(controls->player(), vc->player());
    EXPECT_TRUE(controls->positionSlider()->isEnabled());

    // The fixed-camera player has its own, shown and hidden with it: a click on the camera's
    // row plays it, a second click puts it away.
    auto* fixed = vc->findChild<media::PlayerControls*>(QStringLiteral("fixvideoControlsV"));
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isHidden());
    EXPECT_EQ(fixed->player(), nullptr);
    vc->currentRun().fixvideos = {"run.mov"};
    vc->selectvideosB->click();  // no analysis file yet: only the list is shown again
    auto* camera = qobject_cast<QAbstractButton*>(vc->fixvideoTV->cellWidget(0, 0));
    ASSERT_NE(camera, nullptr);
    camera->click();
    ASSERT_NE(vc->fixvideoPV->player(), nullptr);
    EXPECT_EQ(fixed->player(), vc->fixvideoPV->player());
    EXPECT_FALSE(fixed->isHidden());
    EXPECT_EQ(fixed->isHidden(), vc->fixvideoPV->isHidden());
    media::Player* fixedPlayer = fixed->player();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fixedPlayer->isBusy(); }, gt::test::hangMs));
    QTest::mouseClick(fixed->stepForwardButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fixedPlayer->isBusy(); }, gt::test::hangMs));
    EXPECT_EQ(gt::test::readFrameNumber(fixedPlayer->currentFrame().image), 1);
    EXPECT_EQ(frameShown(), 0);  // the run video stays where it was

    qobject_cast<QAbstractButton*>(vc->fixvideoTV->cellWidget(0, 0))->click();
    EXPECT_TRUE(fixed->isHidden());
    EXPECT_EQ(fixed->player(), nullptr);
}

}  // namespace
