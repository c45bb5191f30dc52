// The plain player's controls on a 4 s, 25 fps clip: play and pause, a drag that seeks to the
// exact frame, a slider that follows playback without seeking, and keys left to the screen.
#include "platform/media/player_controls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "media_clips.h"
#include "platform/media/player_view.h"
#include "support/waits.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

// A screen with its own single-key command, holding the player panel.
class KeyScreen : public QWidget {
public:
    QString typed;

protected:
    void keyPressEvent(QKeyEvent* event) override { typed += event->text(); }
};

QString fourSecondClip() {
    gt::test::VideoSpec spec;
    spec.name = "controls_4s_25fps.mp4";
    spec.seconds = 4.0;
    spec.fps = 25;
    spec.gop = 25;
    return clips::sharedClip(spec);
}

bool settle(Player& player) {
    return QTest::qWaitFor([&] { return !player.isBusy(); }, gt::test::hangMs);
}

TEST(PlayerControls, TimesReadAsMinutesAndSeconds) {
    const struct {
        MediaTime time;
        const char* text;
    } cases[] = {{{}, "0:00"},        {{0, 600}, "0:00"},      {{1199, 600}, "0:01"},
                 {{2, 1}, "0:02"},    {{59999, 1000}, "0:59"}, {{60, 1}, "1:00"},
                 {{754, 1}, "12:34"}, {{-3, 1}, "0:00"}};
    for (const auto& c : cases) EXPECT_EQ(PlayerControls::formatTime(c.time), c.text) << c.time.value;
}

TEST(PlayerControls, PlayPauseDragAndKeysOnARealClip) {
    const QString clip = fourSecondClip();
    ASSERT_FALSE(clip.isEmpty());
    Player player;
    ASSERT_TRUE(player.open(clip));
    ASSERT_TRUE(settle(player));

    KeyScreen screen;
    auto* panel = new PlayerPanel(&screen);
    auto* layout = new QVBoxLayout(&screen);
    layout->addWidget(panel);
    panel->setPlayer(&player);
    screen.setFocusPolicy(Qt::StrongFocus);
    screen.resize(480, 360);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    screen.setFocus();

    PlayerControls* controls = panel->controls();
    QSlider* slider = controls->positionSlider();
    QToolButton* play = controls->playPauseButton();
    EXPECT_EQ(slider->maximum(), 4000);
    EXPECT_EQ(controls->timeLabel()->text(), "0:00 / 0:04");
    EXPECT_EQ(play->text(), "Play");

    // Playing moves the slider without asking for a seek.
    QSignalSpy seeks(&player, &Player::seekFinished);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(play->text(), "Pause");
    EXPECT_TRUE(QTest::qWaitFor([&] { return slider->value() >= 300; }, gt::test::hangMs));
    EXPECT_EQ(seeks.count(), 0);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(play->text(), "Play");
    ASSERT_TRUE(settle(player));

    // A drag to 2.0 s shows frame 50 once released.
    slider->setSliderDown(true);
    slider->setSliderPosition(1200);
    slider->setSliderPosition(2000);
    EXPECT_EQ(controls->timeLabel()->text(), "0:02 / 0:04");
    slider->setSliderDown(false);
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), 50);
    EXPECT_EQ(player.currentTime(), (MediaTime{2, 1}));
    EXPECT_EQ(slider->value(), 2000);
    EXPECT_EQ(controls->timeLabel()->text(), "0:02 / 0:04");

    // The controls never took the focus: a typed "a" reaches the screen.
    EXPECT_EQ(QApplication::focusWidget(), &screen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(screen.typed, "a");
    for (QWidget* w :
         {static_cast<QWidget*>(play), static_cast<QWidget*>(slider), static_cast<QWidget*>(controls)})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

TEST(PlayerControls, PlayingToTheEndShowsPlayAndPlaysAgainFromTheStart) {
    Player player;
    ASSERT_TRUE(player.open(fourSecondClip()));
    ASSERT_TRUE(settle(player));
    PlayerControls controls;
    controls.setPlayer(&player);
    player.seek({38, 10});
    ASSERT_TRUE(settle(player));
    QSignalSpy ended(&player, &Player::didPlayToEnd);
    controls.playPauseButton()->click();
    ASSERT_TRUE(ended.wait(gt::test::hangMs));
    EXPECT_EQ(controls.playPauseButton()->text(), "Play");
    EXPECT_EQ(controls.timeLabel()->text(), "0:04 / 0:04");
    controls.playPauseButton()->click();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE((player.currentTime() < MediaTime{1, 1}));
    player.pause();

    // Without a player the controls do nothing and show no time.
    PlayerControls empty;
    empty.playPauseButton()->click();
    EXPECT_EQ(empty.timeLabel()->text(), "0:00 / 0:00");
    EXPECT_FALSE(empty.positionSlider()->isEnabled());
}

}  // namespace

namespace {

// The point of the bar the slider puts `value` under (the middle of the handle there).
QPoint barPointOf(QSlider* s, int value) {
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = o.sliderValue = s->value();
    const QRect groove = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderGroove, s);
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
    return {groove.x() + handle.width() / 2 +
                QStyle::sliderPositionFromValue(o.minimum, o.maximum, value, groove.width() - handle.width()),
            s->height() / 2};
}

TEST(PlayerControls, StepButtonsAndAClickOnTheBarLandOnFrames) {
    Player player;
    ASSERT_TRUE(player.open(fourSecondClip()));
    ASSERT_TRUE(settle(player));
    PlayerControls controls;
    controls.setPlayer(&player);
    controls.resize(480, controls.sizeHint().height());
    controls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls));
    QSlider* bar = controls.positionSlider();
    for (QToolButton* b : {controls.stepBackButton(), controls.stepForwardButton()}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }

    // Steps: one frame (40 ms) each; back from the first frame stays on it.
    const struct {
        QToolButton* button;
        int frame;
    } steps[] = {{controls.stepBackButton(), 0},
                 {controls.stepForwardButton(), 1},
                 {controls.stepForwardButton(), 2},
                 {controls.stepForwardButton(), 3},
                 {controls.stepBackButton(), 2}};
    for (const auto& s : steps) {
        QTest::mouseClick(s.button, Qt::LeftButton);
        ASSERT_TRUE(settle(player));
        EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), s.frame) << s.frame;
        EXPECT_EQ(bar->value(), s.frame * 40);
    }

    // A click on the bar jumps to the point clicked and seeks exactly there once released.
    for (int target : {3000, 800}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, barPointOf(bar, target));
        ASSERT_TRUE(settle(player));
        EXPECT_NEAR(bar->value(), target, 40) << target;
        EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), bar->value() / 40) << target;
    }

    // Without an item every control is off.
    PlayerControls empty;
    for (QWidget* w :
         {static_cast<QWidget*>(empty.stepBackButton()), static_cast<QWidget*>(empty.stepForwardButton())})
        EXPECT_FALSE(w->isEnabled());
}

}  // namespace
