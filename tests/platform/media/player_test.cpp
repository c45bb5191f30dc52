#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <chrono>

#include "media_clips.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "platform/media/player_view.h"
#include "support/waits.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

MediaTime frameTime(int n) {
    return {n, clips::standardFps};
}

// Waits until the player has shown the frame of everything asked of it.
bool settle(Player& player) {
    return QTest::qWaitFor([&] { return !player.isBusy(); }, gt::test::hangMs);
}

// Waits until the group has handed on every step asked of it and each player has shown its frame.
// Player by player is not enough: a step the group gives once the last player settles makes
// the ones waited for before busy again.
bool settle(const PlayerGroup& group) {
    return QTest::qWaitFor(
        [&] {
            const auto all = group.players();
            return group.waitingSteps() == 0 &&
                   std::none_of(all.begin(), all.end(), [](const Player* p) { return p->isBusy(); });
        },
        gt::test::hangMs);
}

int shownNumber(const Player& player) {
    return gt::test::readFrameNumber(player.currentFrame().image);
}

QString taggedClip(const char* name, const char* copyrightSeconds) {
    gt::test::VideoSpec spec;
    spec.name = name;
    spec.seconds = 3.0;
    spec.gop = 25;
    spec.copyright = QString::fromLatin1(copyrightSeconds);
    return clips::sharedClip(spec);
}

}  // namespace

TEST(Player, SeeksAndStepsToExactFrames) {
    Player player;
    ASSERT_TRUE(player.open(clips::standardClip()));
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 0);
    EXPECT_EQ(player.currentTime(), MediaTime::zero());
    EXPECT_EQ(player.currentTime().timescale, player.asset()->timescale);

    QSignalSpy seeks(&player, &Player::seekFinished);
    player.seek({81, 40});                                 // inside frame 40
    EXPECT_EQ(player.currentTime(), (MediaTime{81, 40}));  // the time asked for, until it is shown
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 40);
    EXPECT_EQ(player.currentTime(), frameTime(40));  // then the frame's own time
    ASSERT_EQ(seeks.count(), 1);

    for (int n : {39, 38}) {
        player.stepBackward();
        ASSERT_TRUE(settle(player));
        EXPECT_EQ(shownNumber(player), n);
        EXPECT_EQ(player.currentTime(), frameTime(n));
    }
    player.stepForward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 39);

    // Steps asked for quickly are each carried out; a later seek replaces an earlier one.
    player.stepBackward();
    player.stepBackward();
    player.stepBackward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 36);
    player.seek(frameTime(5));
    player.seek(frameTime(50));
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 50);
    player.seekBy({-1, 2});
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 40);
}

TEST(Player, PlaysToTheEndAndTellsItsObservers) {
    gt::test::VideoSpec spec;
    spec.name = "short.mov";
    spec.seconds = 0.5;
    const QString path = clips::sharedClip(spec);
    Player player;
    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(settle(player));
    std::vector<MediaTime> seen;
    const int id = player.addPeriodicTimeObserver({1, 10}, [&](MediaTime t) { seen.push_back(t); });
    QSignalSpy ended(&player, &Player::didPlayToEnd);
    QSignalSpy frames(&player, &Player::frameChanged);
    player.setRate(0.75);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.rate(), 0.75);
    player.setRate(1.0);  // changes the rate at once while playing
    EXPECT_EQ(player.rate(), 1.0);
    ASSERT_TRUE(ended.wait(gt::test::hangMs));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.currentTime(), player.duration());
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 9);  // the last frame stays on screen
    EXPECT_GE(frames.count(), 3);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), player.duration());
    player.removeTimeObserver(id);
    const auto before = seen.size();
    player.seek(MediaTime::zero());
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(seen.size(), before);
}

namespace {

// Every background open asked so far has ended and its answer reached the player's thread.
void finishBackgroundOpens() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace

// A screen's open: the file is read off the calling thread, the player answers with opened() or
// openFailed(), and only the last open asked (or a clear) counts.
TEST(Player, OpensInTheBackgroundAndOnlyTheLastAskCounts) {
    Player player;
    QSignalSpy opened(&player, &Player::opened);
    QSignalSpy failed(&player, &Player::openFailed);

    player.openInBackground(clips::audioOnlyFile());
    EXPECT_TRUE(player.isOpening());
    EXPECT_TRUE(player.isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, gt::test::hangMs));
    EXPECT_EQ(failed.front().at(0).toString(), clips::audioOnlyFile());
    EXPECT_FALSE(failed.front().at(1).toString().isEmpty());  // the reason
    EXPECT_FALSE(player.hasItem());
    EXPECT_FALSE(player.isOpening());
    EXPECT_FALSE(player.isBusy());
    EXPECT_EQ(opened.count(), 0);

    // A second open supersedes the first, which reads on but is let go when it ends.
    failed.clear();
    player.openInBackground(QStringLiteral("/no/such/clip.mov"));
    player.openInBackground(clips::standardClip());
    ASSERT_TRUE(opened.wait(gt::test::hangMs));
    finishBackgroundOpens();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(player.path(), clips::standardClip());
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 0);

    // A clear lets the shown video go, and supersedes an open under way.
    player.clear();
    EXPECT_FALSE(player.hasItem());
    EXPECT_TRUE(player.currentFrame().image.isNull());
    opened.clear();
    player.openInBackground(clips::standardClip());
    player.clear();
    finishBackgroundOpens();
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_FALSE(player.hasItem());
    EXPECT_FALSE(player.isBusy());
    EXPECT_TRUE(player.currentFrame().image.isNull());
}

TEST(Player, AnUnreadableFileLeavesThePlayerEmpty) {
    Player player;
    auto opened = player.open(clips::audioOnlyFile());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, MediaError::Kind::NoVideo);
    EXPECT_FALSE(player.hasItem());
    player.setRate(1.0);  // harmless
    player.stepForward();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.currentTime().isValid());
}

TEST(PlayerGroup, KeepsPlayersAtTheSameRecordingMoment) {
    // The second camera started recording one second after the first.
    Player first, second;
    ASSERT_TRUE(first.open(taggedClip("cam1.mov", "1700000000")));
    ASSERT_TRUE(second.open(taggedClip("cam2.mov", "1700000001")));
    PlayerGroup group;
    group.add(&first);
    group.add(&second);
    ASSERT_TRUE(settle(group));

    EXPECT_EQ(group.placeAtRecordingMoment(1700000001.5), 2);
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), 30);
    EXPECT_EQ(shownNumber(second), 10);
    EXPECT_EQ(group.placeAtRecordingMoment(1700000000.5), 1);  // before the second camera ran

    group.seekBy({1, 4});
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), 15);
    EXPECT_EQ(shownNumber(second), 10 + 5);  // moved by the same amount: 0.25 s

    group.seek({1, 1});
    group.play(0.5);
    EXPECT_TRUE(first.isPlaying() && second.isPlaying());
    QTest::qWait(150);
    group.pause();
    EXPECT_FALSE(first.isPlaying() || second.isPlaying());
    EXPECT_EQ(group.rate(), 0);
    // One clock: both stopped at the same media time.
    EXPECT_EQ(first.currentTime(), second.currentTime());
    EXPECT_GT(first.currentTime(), (MediaTime{1, 1}));

    group.stepForward();
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), shownNumber(second));
}

TEST(PlayerGroup, PlayersPausedBeforeTheFrameOfTheirSeekCameStandAtThePausedMoment) {
    Player first, second;
    ASSERT_TRUE(first.open(clips::standardClip()));
    ASSERT_TRUE(second.open(clips::standardClip()));
    PlayerGroup group;
    group.add(&first);
    group.add(&second);
    ASSERT_TRUE(settle(group));

    // Frames reach a player through this thread's event loop, so none arrives before the test
    // waits: the first player shows the frame of its seek, the second's is still on its way when
    // both play and stop on one clock, at 1.125 s (frame 22).
    first.seek(frameTime(20));
    ASSERT_TRUE(settle(first));
    second.seek(frameTime(20));
    const auto start = Player::Clock::now();
    for (Player* p : {&first, &second}) p->startAt(1.0, start);
    for (Player* p : {&first, &second}) p->pauseAt(start + std::chrono::milliseconds(125));
    const MediaTime paused = first.currentTime();
    EXPECT_EQ(second.currentTime(), paused);
    EXPECT_EQ(paused.floorTo(clips::standardFps), frameTime(22));

    ASSERT_TRUE(settle(group));
    for (Player* p : {&first, &second}) {
        EXPECT_EQ(shownNumber(*p), 22);
        EXPECT_EQ(p->currentTime(), paused);  // not the time of the seek's frame, shown meanwhile
    }
    // So a move of the group keeps them on one frame.
    group.seekBy(frameTime(3));
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), 25);
    EXPECT_EQ(shownNumber(second), 25);
}

TEST(PlayerView, FitsMirrorsAndCarriesOverlays) {
    Player player;
    ASSERT_TRUE(player.open(clips::standardClip()));
    player.seek(frameTime(37));
    ASSERT_TRUE(settle(player));
    PlayerView view;
    view.resize(400, 400);
    view.show();
    view.setPlayer(&player);
    QWidget* overlay = new QWidget;
    view.addOverlay(overlay);
    EXPECT_EQ(view.videoRect(), QRectF(0, 50, 400, 300));
    EXPECT_EQ(overlay->geometry(), QRect(0, 50, 400, 300));
    view.resize(800, 300);
    EXPECT_EQ(overlay->geometry(), QRect(200, 0, 400, 300));

    const auto picture = [&] { return view.grab().toImage().copy(200, 0, 400, 300); };
    EXPECT_EQ(gt::test::readFrameNumber(picture()), 37);
    view.setMirrored(true);
    // 37 = 0b0000100101 read from the other side
    EXPECT_EQ(gt::test::readFrameNumber(picture()), 0b1010010000);
}

TEST(PlayerGroup, StepsTogetherOnOneBudgetWhenEveryPlayerHasItsFrame) {
    Player first, second;
    ASSERT_TRUE(first.open(clips::standardClip()));
    ASSERT_TRUE(second.open(clips::standardClip()));
    PlayerGroup group;
    group.add(&first);
    group.add(&second);
    first.seek(frameTime(45));
    second.seek(frameTime(30));
    ASSERT_TRUE(settle(group));
    // A held key: steps come faster than the players show them. The group hands each on only
    // once both players show the one before, so they never stand apart by more than their offset.
    std::vector<std::pair<int, int>> shown;
    QObject::connect(&first, &Player::frameChanged, [&] { shown.emplace_back(shownNumber(first), -1); });
    QObject::connect(&second, &Player::frameChanged, [&] { shown.emplace_back(-1, shownNumber(second)); });
    for (int i = 0; i < 8; ++i) group.stepBackward();
    EXPECT_GT(-group.waitingSteps(), 0);
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), 37);
    EXPECT_EQ(shownNumber(second), 22);
    int a = 45, b = 30;
    for (auto [x, y] : shown) {
        if (x >= 0) a = x;
        if (y >= 0) b = y;
        EXPECT_LE(std::abs((a - b) - 15), 1) << a << " " << b;
    }
    for (int i = 0; i < 3; ++i) group.stepForward();
    ASSERT_TRUE(settle(group));
    EXPECT_EQ(shownNumber(first), 40);
    EXPECT_EQ(shownNumber(second), 25);

    // The players' readers share the group's budget; a player taken out gets its own again.
    EXPECT_EQ(group.frameBudget()->users(), 2);
    group.remove(&second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return group.frameBudget()->users() == 1; }, gt::test::hangMs));
}

namespace {
Composition stretchOf(const QString& source, MediaTime start, MediaTime duration) {
    Composition c;
    c.tracks.push_back({{{source, start, duration, MediaTime::zero()}}, {}, 1.0});
    return c;
}
}  // namespace

TEST(Player, AStretchOfACompositionPlaysAsAVideoOfItsOwn) {
    Player player;
    // Frames 20 to 49 (1.0 s to 2.5 s) of the 20 fps clip, read here or in the background.
    for (const bool background : {true, false}) {
        const Composition stretch = stretchOf(clips::standardClip(), {1, 1}, {3, 2});
        if (background) {
            QSignalSpy opened(&player, &Player::opened);
            ASSERT_TRUE(player.openInBackground(stretch));
            EXPECT_TRUE(player.isOpening());
            ASSERT_TRUE(opened.wait(gt::test::hangMs));
        } else {
            ASSERT_TRUE(player.open(stretch));
        }
        ASSERT_TRUE(settle(player));
        EXPECT_TRUE(player.isStretch()) << background;
        EXPECT_EQ(player.duration(), (MediaTime{3, 2}));
        EXPECT_EQ(shownNumber(player), 20);
        EXPECT_EQ(player.currentTime(), MediaTime::zero());
    }

    player.seek({1, 1});  // 1 s into the stretch: frame 40 of the source
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 40);
    EXPECT_EQ(player.currentTime(), frameTime(20));

    // Steps stop at both ends, the last frame of the stretch staying on show.
    player.seek({3, 2});
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 49);
    player.stepForward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 49);
    player.stepBackward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 48);
    player.seek(MediaTime::zero());
    ASSERT_TRUE(settle(player));
    player.stepBackward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 20);
    player.stepForward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(shownNumber(player), 21);

    // The end of the item is the end of the stretch.
    QSignalSpy ended(&player, &Player::didPlayToEnd);
    player.seek({13, 10});
    ASSERT_TRUE(settle(player));
    player.play(1.0);
    ASSERT_TRUE(ended.wait(gt::test::hangMs));
    EXPECT_EQ(player.currentTime(), (MediaTime{3, 2}));

    // A whole file opened afterwards plays whole again.
    ASSERT_TRUE(player.open(clips::standardClip()));
    ASSERT_TRUE(settle(player));
    EXPECT_FALSE(player.isStretch());
    EXPECT_EQ(shownNumber(player), 0);
    EXPECT_EQ(player.duration(), frameTime(clips::standardFrames));
}

TEST(Player, RefusesCompositionsItCannotPlayAsOneStretch) {
    Player player;
    Composition empty;
    EXPECT_FALSE(player.open(empty));
    Composition two = stretchOf(clips::standardClip(), {0, 1}, {1, 1});
    two.tracks.front().segments.push_back({clips::standardClip(), {1, 1}, {1, 1}, {1, 1}});
    EXPECT_FALSE(player.open(two));
    EXPECT_FALSE(player.open(stretchOf(clips::standardClip(), {0, 1}, {0, 1})));
    EXPECT_FALSE(player.open(stretchOf(clips::standardClip(), {10, 1}, {1, 1})));  // past the end
    auto missing = player.open(stretchOf(QStringLiteral("/nonexistent/clip.mov"), {0, 1}, {1, 1}));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, MediaError::Kind::OpenFailed);
    EXPECT_FALSE(player.hasItem());

    // In the background: what is not one stretch is refused at once; a stretch past the end of
    // its video, once the video is read.
    EXPECT_FALSE(player.openInBackground(two));
    EXPECT_FALSE(player.isOpening());
    QSignalSpy failed(&player, &Player::openFailed);
    ASSERT_TRUE(player.openInBackground(stretchOf(clips::standardClip(), {10, 1}, {1, 1})));
    ASSERT_TRUE(failed.wait(gt::test::hangMs));
    EXPECT_EQ(failed.front().at(1).toString(), "the stretch lies outside the video");
    EXPECT_FALSE(player.hasItem());
    EXPECT_FALSE(player.isBusy());
}
