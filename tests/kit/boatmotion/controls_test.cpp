/*
 * Drives three boat-motion widgets through their public calls and Qt events, and checks the
 * values, signals and geometry that come back. The button bar and the stepper field answer at
 * once, so their checks follow the call directly. The video follower reads a file off the thread
 * and answers later by signal, so its test spins the event loop until a success or a failure is
 * counted. That test is one long sequence in which the start time, the timer and the shown path
 * carry over from step to step, so its steps can't be reordered freely.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>

#include "kit/boatmotion/series_button_bar.h"
#include "kit/boatmotion/stepper_field.h"
#include "kit/boatmotion/video_follower.h"
#include "platform/media/player.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace {

using namespace gt::boatmotion;

TEST(SeriesButtonBar, StatesCycleInTheTagWithTheirColoursAndExceptions) {
    SeriesButtonBar bar;
    bar.resize(500, 45);
    // Set before the build and for button 1 alone; button 2 shows the bar's own colours further
    // down.
    bar.setStateColorsFor(1, {QColor(233, 147, 147), QColor(233, 0, 0), QColor(233, 147, 147)});
    // The rule gives y from the bottom edge. Button 0 asks for y 23 with height 22 in a bar 45
    // high, so its top lands at 45 - 23 - 22 = 0; button 1 asks for y 0 and lands at 23. Two
    // buttons share a column, hence i / 2 in x.
    bar.setFrameRule([](int i, QSize) { return QRect(10 + 81 * (i / 2), i % 2 ? 0 : 23, 80, 22); });
    // The {2} is the starting state of button 0. Button 1 has no entry and starts at 0, so three
    // clicks take it through 1 and 2 back to 0.
    bar.build({"StrokeRate", "HR", "Speed"}, {2});
    ASSERT_EQ(bar.buttons().size(), 3u);
    EXPECT_EQ(bar.state(0), 2);
    EXPECT_EQ(bar.button(0)->property("tag").toInt(), 2);
    // Bottom-left frames: y 23 is the upper row of a 45-point bar.
    EXPECT_EQ(bar.button(0)->geometry(), QRect(10, 0, 80, 22));
    EXPECT_EQ(bar.button(1)->geometry(), QRect(10, 23, 80, 22));
    EXPECT_EQ(bar.button(2)->geometry(), QRect(91, 0, 80, 22));

    std::vector<std::pair<int, int>> changes;
    QObject::connect(&bar, &SeriesButtonBar::stateChanged, [&](int i, int s) { changes.emplace_back(i, s); });
    QTest::mouseClick(bar.button(1), Qt::LeftButton);
    QTest::mouseClick(bar.button(1), Qt::LeftButton);
    QTest::mouseClick(bar.button(1), Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 0}}));
    EXPECT_EQ(bar.colorOf(1, 1), QColor(233, 0, 0));
    EXPECT_EQ(bar.colorOf(2, 1), QColor(139, 194, 255));
    EXPECT_EQ(bar.colorOf(2, 2), QColor(220, 102, 102));
    // Button 1 is in state 0 again after the clicks, and its style sheet must carry its own colour
    // for that state.
    EXPECT_TRUE(bar.button(1)->styleSheet().contains(QColor(233, 147, 147).name()));

    bar.setState(2, 7);  // a tag of another meaning stays
    bar.cycle(2);
    EXPECT_EQ(bar.state(2), 7);

    bar.build({"again", "and again"});  // built once
    EXPECT_EQ(bar.buttons().size(), 3u);
    EXPECT_EQ(bar.findChildren<QPushButton*>().size(), 3);
    EXPECT_EQ(bar.state(0), 2);
}

TEST(StepperField, TypedNumbersAndStepsStayWithinTheBounds) {
    StepperField f;
    f.setBounds(0.5, 2.5);
    f.setStep(0.05);
    f.setValue(1.5);
    EXPECT_EQ(f.field()->text(), "1.5");
    std::vector<double> seen;
    QObject::connect(&f, &StepperField::valueChanged, [&](double v) { seen.push_back(v); });
    f.stepBy(1);
    EXPECT_DOUBLE_EQ(f.value(), 1.55);
    f.setValue(10);
    EXPECT_EQ(f.value(), 2.5);
    f.stepBy(1);  // at the bound: nothing changes
    // Three calls, one signal: a step from 1.5 to 1.55, a value of 10 clamped to 2.5, and a step
    // with nowhere to go.
    EXPECT_EQ(seen.size(), 1u);

    QStringList rejected;
    QObject::connect(&f, &StepperField::textRejected, [&](const QString& t) { rejected << t; });
    for (const char* text : {" 1.0", "1,5", "abc", ""}) {
        f.field()->setText(text);
        // QLineEdit doesn't emit editingFinished on setText, so the end of typing is signalled by
        // hand.
        emit f.field()->editingFinished();
    }
    EXPECT_EQ(rejected.size(), 4);
    EXPECT_EQ(f.value(), 2.5);
    f.field()->setText("0.75");
    emit f.field()->editingFinished();
    EXPECT_EQ(f.value(), 0.75);
    // 99 is clamped to the upper bound, and the field's text is rewritten so that it agrees with
    // the value.
    f.field()->setText("99");
    emit f.field()->editingFinished();
    EXPECT_EQ(f.value(), 2.5);
    EXPECT_EQ(f.field()->text(), "2.5");
    EXPECT_EQ(StepperField::defaultText(10), "10.0");
}

class VideoFollowerTest : public gt::test::TempDirTest {};

TEST_F(VideoFollowerTest, OneTimerFromTheFirstVideoTheStartByTheOneRuleStoppedOnClose) {
    // Where ffmpeg is absent the test fails here; it is not skipped.
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    gt::test::VideoSpec dated;
    dated.name = "dated.mov";
    dated.seconds = 1;
    // The first file carries a date and the second does not; the checks of start() rest on that
    // difference.
    dated.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
    const auto first = gt::test::makeVideo(dir(), dated);
    gt::test::VideoSpec plain;
    plain.name = "plain.mov";
    plain.seconds = 1;
    const auto second = gt::test::makeVideo(dir(), plain);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());

    QWidget screen;
    // The screen is the parent and deletes the follower, so there is no delete here.
    auto* follower = new VideoFollower(&screen);
    int ticks = 0;
    QObject::connect(follower, &VideoFollower::tick, [&] { ++ticks; });
    EXPECT_FALSE(follower->isFollowing());
    EXPECT_FALSE(follower->start());

    QSignalSpy opened(follower, &VideoFollower::videoOpened);
    QSignalSpy failed(follower, &VideoFollower::openFailed);
    // Each open is read off the thread: the follower answers with one signal or the other.
    const auto openAndWait = [&](const std::filesystem::path& file) {
        // Counted before the open, so that answers to earlier opens can't end this wait.
        const auto asked = opened.count() + failed.count();
        follower->open(QString::fromStdString(file.string()));
        EXPECT_TRUE(follower->isOpening());
        return QTest::qWaitFor([&] { return opened.count() + failed.count() > asked; }, gt::test::hangMs);
    };

    ASSERT_TRUE(openAndWait(first));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.back().front().toString(), QString::fromStdString(first.string()));
    EXPECT_FALSE(follower->isOpening());
    EXPECT_TRUE(follower->isFollowing());
    EXPECT_EQ(follower->timer().interval(), 50);
    const double may1 = 1714557600;  // 2024-05-01 10:00:00 UTC
    // The optional is dereferenced next, so it must be known to hold a value.
    ASSERT_TRUE(follower->start());
    EXPECT_DOUBLE_EQ(*follower->start(), may1);

    ASSERT_TRUE(openAndWait(second));
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(follower->timersStarted(), 1);     // no second timer
    EXPECT_DOUBLE_EQ(*follower->start(), may1);  // no date: the previous start stays
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, gt::test::hangMs));
    EXPECT_TRUE(follower->currentSeconds().has_value());

    const auto missing = dir() / "missing.mov";
    ASSERT_TRUE(openAndWait(missing));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.back().at(0).toString(), QString::fromStdString(missing.string()));
    EXPECT_FALSE(failed.back().at(1).toString().isEmpty());  // the reason
    EXPECT_TRUE(follower->hasVideo());                       // a failed open leaves the video shown
    EXPECT_EQ(follower->path(), QString::fromStdString(second.string()));

    // An open asked before the one under way answers replaces it: only the later one is shown.
    follower->open(QString::fromStdString(missing.string()));
    ASSERT_TRUE(openAndWait(first));
    // The replaced open may still be running when the later one answers. Waiting for the pool and
    // then delivering queued events lets a late answer arrive; without both steps the counts below
    // could be read too early.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.count(), 3);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(follower->path(), QString::fromStdString(first.string()));

    screen.show();
    screen.close();
    EXPECT_FALSE(follower->isFollowing());
}

// The suite is named apart from the fixture VideoFollowerTest because googletest refuses TEST and
// TEST_F in one suite.
TEST(VideoFollower, TheScreenMayStartTheTimerWithoutAVideo) {
    QWidget screen;
    // Declared after its parent so that it is destroyed first; in the other order the screen would
    // delete an object on the stack.
    VideoFollower follower(&screen);
    follower.startFollowing();
    follower.startFollowing();
    EXPECT_TRUE(follower.isFollowing());
    EXPECT_EQ(follower.timersStarted(), 1);
    EXPECT_FALSE(follower.currentSeconds());
}

}  // namespace
