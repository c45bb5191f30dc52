// The budget for decoded frames follows what is on screen: the players shown share it, a 4K
// player holds a whole group of pictures, and a group does not wait for a hidden player.
#include <gtest/gtest.h>
#include <QTest>
#include <QThread>

#include "media_clips.h"
#include "platform/media/frame_budget.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"
#include "platform/media/player_group.h"
#include "platform/media/player_view.h"
#include "support/waits.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

constexpr std::int64_t MB = 1ll << 20;

// 4K30 with a keyframe every 60 frames: one GOP of decoded frames is about 750 MB, more than
// the default share of a reader.
QString gop60Clip4K() {
    gt::test::VideoSpec spec;
    spec.name = "gop60_4k.mp4";
    spec.seconds = 2.5;
    spec.fps = 30;
    spec.width = 3840;
    spec.height = 2160;
    spec.gop = 60;
    spec.drawFrameNumbers = false;
    return clips::sharedClip(spec);
}
constexpr std::int64_t gop4K = 60ll * 3840 * 2160 * 3 / 2;

// `count` readers of `path` sharing `budget`, each standing on the frame at `at`; fewer when one
// cannot (the failure is reported).
std::vector<std::unique_ptr<FrameReader>> openSharing(const QString& path,
                                                      std::shared_ptr<FrameBudget> budget, int count,
                                                      MediaTime at) {
    FrameReader::Options options;
    options.budget = std::move(budget);
    std::vector<std::unique_ptr<FrameReader>> readers;
    for (int i = 0; i < count; ++i) {
        auto r = FrameReader::open(path, options);
        if (!r) {
            ADD_FAILURE() << r.error().message();
            break;
        }
        if (auto f = (*r)->frameAt(at); !f) {
            ADD_FAILURE() << f.error().message();
            break;
        }
        readers.push_back(std::move(*r));
    }
    return readers;
}

}  // namespace

TEST(FrameBudget, IsSharedByTheUsersShownAndGrowsForThemWithinItsCeiling) {
    FrameBudget budget(1536 * MB, 2240 * MB);
    EXPECT_EQ(budget.share(), 1536 * MB);  // no user yet: all of it
    struct Case {
        int shown, hidden;
        std::int64_t extraEach;
        std::int64_t limit, shownShare, hiddenShare;
    };
    const Case cases[] = {
        {2, 0, 0, 1536 * MB, 768 * MB, 96 * MB},
        {1, 1, 0, 1536 * MB, 1440 * MB, 96 * MB},
        {0, 3, 0, 1536 * MB, 512 * MB, 512 * MB},         // none shown: equal shares
        {2, 0, 200 * MB, 1936 * MB, 968 * MB, 121 * MB},  // grown by what the shown ask for
        {1, 3, 200 * MB, 1736 * MB, 1736 * MB - 3 * (1736 * MB / 16),
         1736 * MB / 16},                                 // the hidden ask nothing
        {4, 0, 500 * MB, 2240 * MB, 560 * MB, 140 * MB},  // at most the ceiling
    };
    for (const Case& c : cases) {
        FrameBudget b(1536 * MB, 2240 * MB);
        for (int i = 0; i < c.shown; ++i) b.join(c.extraEach, true);
        for (int i = 0; i < c.hidden; ++i) b.join(c.extraEach, false);
        SCOPED_TRACE(testing::Message() << c.shown << " shown, " << c.hidden << " hidden");
        EXPECT_EQ(b.limit(), c.limit);
        EXPECT_EQ(b.share(true), c.shownShare);
        if (c.shown > 0) {
            EXPECT_EQ(b.share(false), c.hiddenShare);
        }
        EXPECT_LE(c.shown * b.share(true) + c.hidden * (c.shown ? b.share(false) : 0), b.limit());
    }
    // A user hidden and shown again takes its room with it and back; one that leaves, too.
    budget.join(500 * MB, true);
    budget.join(500 * MB, true);
    EXPECT_EQ(budget.limit(), 2240 * MB);
    budget.setShown(500 * MB, false);
    EXPECT_EQ(budget.limit(), 2036 * MB);
    EXPECT_EQ(budget.shownUsers(), 1);
    budget.setShown(500 * MB, true);
    EXPECT_EQ(budget.shownUsers(), 2);
    budget.leave(500 * MB, true);
    budget.leave(500 * MB, true);
    EXPECT_EQ(budget.limit(), 1536 * MB);
    EXPECT_EQ(budget.users(), 0);
}

TEST(FrameBudget, IsShortWhenTheShownGetClearlyLessThanTheyAskedAndThenServesOneFirst) {
    struct Case {
        int shown, hidden;
        std::int64_t extraEach;
        bool isShort;
    };
    const Case cases[] = {
        {4, 0, 0, false},                                 // no one asks for more than the default
        {1, 3, 500 * MB, false},                          // one shown: it has what it asked for
        {2, 0, 500 * MB, false},                          // two 4K players: a whole GOP each
        {3, 0, 500 * MB, true},  {4, 0, 500 * MB, true},  // four 4K players
        {3, 1, 500 * MB, true},
    };
    for (const Case& c : cases) {
        FrameBudget b(1536 * MB, 2240 * MB);
        for (int i = 0; i < c.shown; ++i) b.join(c.extraEach, true);
        for (int i = 0; i < c.hidden; ++i) b.join(c.extraEach, false);
        SCOPED_TRACE(testing::Message() << c.shown << " shown, " << c.hidden << " hidden");
        EXPECT_EQ(b.isShort(), c.isShort);
        const std::int64_t equal = b.share(true);
        // Served first: the one marked first takes all but a hidden share of every other user, and
        // the other users shown keep as much as the hidden.
        b.setServedFirst(true);
        EXPECT_TRUE(b.servesFirst());
        if (c.shown > 1) {
            EXPECT_EQ(b.share(true, true), b.limit() - (c.shown + c.hidden - 1) * b.hiddenShare());
            EXPECT_EQ(b.share(true, false), b.hiddenShare());
        } else {
            EXPECT_EQ(b.share(true, true), equal);  // nobody to serve before
        }
        EXPECT_EQ(b.share(false), b.hiddenShare());
        EXPECT_LE(b.share(true, true) + (c.shown + c.hidden - 1) * b.hiddenShare(), b.limit());
        b.setServedFirst(false);
        EXPECT_EQ(b.share(true, true), equal);
    }
}

TEST(FrameBudget, A4KReaderHoldsAWholeGopAndStepsBackOverItInOneStretch) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    auto opened = FrameReader::open(path);
    ASSERT_TRUE(opened) << opened.error().message();
    FrameReader& reader = **opened;
    EXPECT_GE(reader.cacheLimit(), gop4K);
    EXPECT_LE(reader.cacheLimit(), FrameBudget::readerCeilingBytes);

    // From the second GOP's start back into the first: the decode-ahead keeps all of the first
    // GOP, keyframe included, so no later step waits for it to be decoded again.
    ASSERT_TRUE(reader.frameAt({62, 30}));
    for (int n = 61; n >= 55; --n) {
        auto f = reader.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.isDecodingAhead(); }, gt::test::hangMs));
    EXPECT_GE(reader.cachedFrameCount(), 60);
    EXPECT_LE(reader.cachedBytes(), reader.cacheLimit());
    const int seeks = reader.seekCount();
    for (int n = 54; n >= 0; --n) {
        auto f = reader.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    EXPECT_EQ(reader.seekCount(), seeks);
}

TEST(FrameBudget, FourReadersOf4KShareAGrownBudgetAndTheHiddenLetGoAtOnce) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    auto group =
        std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes);
    auto readers = openSharing(path, group, 4, {40, 30});  // the first GOP decoded up to here
    ASSERT_EQ(readers.size(), 4u);
    EXPECT_EQ(group->limit(), FrameBudget::groupCeilingBytes);
    EXPECT_LE(group->limit(), 2560 * MB);
    EXPECT_EQ(readers.front()->cacheLimit(), FrameBudget::groupCeilingBytes / 4);

    // Three views hidden: the one shown gets a whole GOP's room, the hidden keep a few frames.
    for (int i = 1; i < 4; ++i) readers[i]->setShown(false);
    EXPECT_GE(readers.front()->cacheLimit(), gop4K);
    for (int i = 1; i < 4; ++i) {
        EXPECT_LT(readers[i]->cacheLimit(), readers.front()->cacheLimit() / 8);
        EXPECT_LE(readers[i]->cachedBytes(), readers[i]->cacheLimit());
    }
    std::int64_t held = 0;
    for (const auto& r : readers) held += r->cachedBytes();
    EXPECT_LE(held, group->limit());

    // A reader moved to a budget of its own holds a GOP again; the group shrinks without it.
    readers[0]->setFrameBudget(nullptr);
    EXPECT_GE(readers[0]->cacheLimit(), gop4K);
    EXPECT_EQ(group->users(), 3);
    EXPECT_EQ(group->limit(), FrameBudget::defaultGroupBytes);  // only hidden ones left
    readers.clear();
    EXPECT_EQ(group->users(), 0);
}

// Two 4K players (the run analysis comparing two runs) are not short: each still holds a whole
// GOP of its own and steps back over it in one stretch.
TEST(FrameBudget, TwoReadersOf4KEachHoldAWholeGop) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    auto group =
        std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes);
    auto readers = openSharing(path, group, 2, {62, 30});
    ASSERT_EQ(readers.size(), 2u);
    EXPECT_FALSE(group->isShort());
    FrameReader& reader = *readers.front();
    for (int n = 61; n >= 55; --n) {
        auto f = reader.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reader.isDecodingAhead(); }, gt::test::hangMs));
    EXPECT_GE(reader.cachedFrameCount(), 60);
    EXPECT_LE(reader.cachedBytes(), reader.cacheLimit());
}

TEST(FrameBudget, TheReaderServedFirstHoldsAWholeGopAndTheOthersStandBy) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    auto group =
        std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes);
    auto readers = openSharing(path, group, 4, {62, 30});
    ASSERT_EQ(readers.size(), 4u);
    ASSERT_TRUE(group->isShort());
    EXPECT_LT(readers.front()->cacheLimit(), gop4K);  // an equal share holds less than a GOP

    group->setServedFirst(true);
    for (std::size_t i = 0; i < readers.size(); ++i) readers[i]->setServedFirst(i == 0);
    FrameReader& first = *readers.front();
    EXPECT_GE(first.cacheLimit(), gop4K);
    for (std::size_t i = 1; i < readers.size(); ++i) {
        EXPECT_EQ(readers[i]->cacheLimit(), group->hiddenShare());
        // Their workers let go of the rest.
        EXPECT_TRUE(QTest::qWaitFor([&] { return readers[i]->cachedBytes() <= readers[i]->cacheLimit(); },
                                    gt::test::hangMs));
    }

    // The one served first decodes ahead and keeps all of the first GOP: no later step waits
    // for it to be decoded again.
    for (int n = 61; n >= 55; --n) {
        auto f = first.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.isDecodingAhead(); }, gt::test::hangMs));
    EXPECT_GE(first.cachedFrameCount(), 55);
    const int seeks = first.seekCount();
    for (int n = 54; n >= 0; --n) {
        auto f = first.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    EXPECT_EQ(first.seekCount(), seeks);

    // One standing by still gives the frames asked of it, exact, but decodes nothing ahead.
    FrameReader& other = *readers[1];
    for (int n = 61; n >= 58; --n) {
        auto f = other.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
        EXPECT_FALSE(other.isDecodingAhead());
    }
    EXPECT_LE(other.cachedBytes(), other.cacheLimit());
    std::int64_t held = 0;
    for (const auto& r : readers) held += r->cachedBytes();
    EXPECT_LE(held, group->limit());

    // Shared again: equal shares, and the one served first lets go of the rest at once.
    group->setServedFirst(false);
    for (const auto& r : readers) r->setServedFirst(false);
    EXPECT_EQ(first.cacheLimit(), other.cacheLimit());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.cachedBytes() <= first.cacheLimit(); }, gt::test::hangMs));
}

// The key let go: the first reader idles and the others catch up side by side. Each takes threads
// for the frames its seek decodes and lets them go once it has its frame, and the first lets go
// of its idle decoders meanwhile, so the group holds no more than while the key was held.
TEST(FrameBudget, ReadersCatchingUpTakeThreadsForTheirSeekAndLetThemGoAfter) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    auto group =
        std::make_shared<FrameBudget>(FrameBudget::defaultGroupBytes, FrameBudget::groupCeilingBytes);
    auto readers = openSharing(path, group, 4, {62, 30});
    ASSERT_EQ(readers.size(), 4u);
    group->setServedFirst(true);
    for (std::size_t i = 0; i < readers.size(); ++i) readers[i]->setServedFirst(i == 0);
    FrameReader& first = *readers.front();
    for (int n = 61; n >= 58; --n) {
        auto f = first.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.isDecodingAhead(); }, gt::test::hangMs));
    EXPECT_GT(first.decoderThreadsHeld(), 0);  // its second decoder waits for the next step back
    first.restIdleDecoders();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.decoderThreadsHeld() == 0; }, gt::test::hangMs));

    // Deep into the first group of pictures, and just after its keyframe: exact frames, the
    // deep one on more threads.
    FrameReader& deep = *readers[1];
    FrameReader& near = *readers[2];
    auto deepFrame = deep.frameAt({55, 30});
    auto nearFrame = near.frameAt({2, 30});
    ASSERT_TRUE(deepFrame) << deepFrame.error().message();
    ASSERT_TRUE(nearFrame) << nearFrame.error().message();
    EXPECT_EQ(deepFrame->time, MediaTime(55, 30));
    EXPECT_EQ(nearFrame->time, MediaTime(2, 30));
    const int cores = QThread::idealThreadCount();
    if (cores >= 6) {
        EXPECT_GT(deep.lastSeekThreads(), near.lastSeekThreads());
    }
    EXPECT_GE(near.lastSeekThreads(), 2);
    EXPECT_LE(deep.lastSeekThreads(), std::max(2, cores));
    for (FrameReader* r : {&deep, &near})
        EXPECT_TRUE(QTest::qWaitFor([&] { return r->decoderThreadsHeld() == 0; }, gt::test::hangMs));

    // The first steps back again on decoders started afresh.
    for (int n = 57; n >= 50; --n) {
        auto f = first.previousFrame();
        ASSERT_TRUE(f) << f.error().message();
        ASSERT_EQ(f->time, MediaTime(n, 30));
    }

    // Shared again: a seek takes the usual share of the threads, and keeps its decoder.
    group->setServedFirst(false);
    for (const auto& r : readers) r->setServedFirst(false);
    auto again = deep.frameAt({20, 30});
    ASSERT_TRUE(again) << again.error().message();
    EXPECT_EQ(again->time, MediaTime(20, 30));
    EXPECT_EQ(deep.lastSeekThreads(), decoderThreads());
    EXPECT_GT(deep.decoderThreadsHeld(), 0);
}

// Four 4K players: the group steps the first one while the key is held, the others catch up
// with it when the key is let go, each on the frame its own steps would have reached.
TEST(PlayerGroup, WhenShortStepsTheFirstPlayerAndTheOthersCatchUpAfter) {
    const QString path = gop60Clip4K();
    ASSERT_FALSE(path.isEmpty());
    std::vector<std::unique_ptr<Player>> owned;
    PlayerGroup group;
    const int starts[] = {70, 69, 68, 67};
    for (int start : starts) {
        owned.push_back(std::make_unique<Player>());
        ASSERT_TRUE(owned.back()->open(path));
        group.add(owned.back().get());
        owned.back()->seek({start, 30});
    }
    const auto settled = [&] {
        return std::none_of(owned.begin(), owned.end(), [](const auto& p) { return p->isBusy(); });
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, gt::test::hangMs));
    ASSERT_TRUE(group.frameBudget()->isShort());
    EXPECT_EQ(group.servedFirst(), nullptr);

    // Three steps asked at once: the first player takes them, the others stand by.
    for (int i = 0; i < 3; ++i) group.stepBackward();
    EXPECT_EQ(group.servedFirst(), owned[0].get());
    EXPECT_TRUE(group.frameBudget()->servesFirst());
    EXPECT_EQ(group.waitingSteps(), -2);  // waiting for the first player only
    for (std::size_t i = 1; i < owned.size(); ++i) EXPECT_FALSE(owned[i]->isBusy());

    // The key let go while the first player still works on its steps: once it shows the last,
    // the others are on their way at once, all of them together, with no wait after the release.
    group.stepsEnded();
    for (std::size_t i = 1; i < owned.size(); ++i) EXPECT_FALSE(owned[i]->isBusy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owned[0]->isBusy(); }, gt::test::hangMs));
    for (std::size_t i = 1; i < owned.size(); ++i) EXPECT_TRUE(owned[i]->isBusy()) << "player " << i;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !group.othersBehind() && settled(); }, gt::test::hangMs));
    for (std::size_t i = 0; i < owned.size(); ++i)
        EXPECT_EQ(owned[i]->currentTime(), MediaTime(starts[i] - 3, 30)) << "player " << i;
    // The first keeps its room for the next held key.
    EXPECT_EQ(group.servedFirst(), owned[0].get());
    EXPECT_TRUE(group.frameBudget()->servesFirst());

    // A move of the whole group while the others stand by takes them along from where the first
    // player stands: the steps it has shown, and the move.
    group.stepBackward();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owned[0]->isBusy(); }, gt::test::hangMs));
    group.seekBy(MediaTime(-10, 30));
    EXPECT_FALSE(group.othersBehind());
    ASSERT_TRUE(QTest::qWaitFor(settled, gt::test::hangMs));
    for (std::size_t i = 0; i < owned.size(); ++i)
        EXPECT_EQ(owned[i]->currentTime(), MediaTime(starts[i] - 14, 30)) << "player " << i;

    // Playing, every player reads ahead: the budget is shared equally again.
    group.setRate(1.0);
    EXPECT_EQ(group.servedFirst(), nullptr);
    EXPECT_FALSE(group.frameBudget()->servesFirst());
    group.setRate(0);
}

TEST(PlayerGroup, ServesThePlayersShownFirst) {
    Player shown, hidden;
    ASSERT_TRUE(shown.open(clips::standardClip()));
    ASSERT_TRUE(hidden.open(clips::standardClip()));
    PlayerGroup group;
    group.add(&shown);
    group.add(&hidden);
    // The view of the second is hidden: so is its player.
    PlayerView view;
    view.setPlayer(&hidden);
    view.resize(160, 120);
    view.show();
    EXPECT_TRUE(hidden.isShown());
    view.hide();
    EXPECT_FALSE(hidden.isShown());
    // The reader hears of it on the player's thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return group.frameBudget()->shownUsers() == 1; }, gt::test::hangMs));
    EXPECT_GT(group.frameBudget()->share(true), 8 * group.frameBudget()->share(false));

    shown.seek({45, clips::standardFps});
    hidden.seek({30, clips::standardFps});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isBusy() && !hidden.isBusy(); }, gt::test::hangMs));
    // The hidden player still busy: the step goes to both at once, the one shown does not wait.
    hidden.seek({20, clips::standardFps});
    ASSERT_TRUE(hidden.isBusy());
    group.stepBackward();
    EXPECT_EQ(group.waitingSteps(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isBusy() && !hidden.isBusy(); }, gt::test::hangMs));
    EXPECT_EQ(gt::test::readFrameNumber(shown.currentFrame().image), 44);
    EXPECT_EQ(gt::test::readFrameNumber(hidden.currentFrame().image), 19);

    // Both shown again: a step waits for both, as before.
    view.setPlayer(nullptr);
    hidden.setShown(true);
    hidden.seek({25, clips::standardFps});
    group.stepBackward();
    EXPECT_EQ(group.waitingSteps(), -1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return group.waitingSteps() == 0 && !shown.isBusy() && !hidden.isBusy(); }, gt::test::hangMs));
    EXPECT_EQ(gt::test::readFrameNumber(shown.currentFrame().image), 43);
    EXPECT_EQ(gt::test::readFrameNumber(hidden.currentFrame().image), 24);
}
