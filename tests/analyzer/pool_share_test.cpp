// Work shared with the pool's idle threads: every item once, the caller never held back by a
// pool that has no thread to spare, and an item's failure handed back once the items taken
// have finished.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "analyzer/sessions/pool_share.h"
#include "support/waits.h"

namespace gt::analyzer {
namespace {

TEST(PoolShare, EveryItemRunsOnceBeforeTheCallReturns) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    struct Case {
        std::size_t count, helpers;
    };
    for (const Case c :
         {Case{0, 7}, Case{1, 7}, Case{2, 0}, Case{2, 1}, Case{7, 7}, Case{1000, 3}, Case{1000, 0}}) {
        std::vector<std::atomic<int>> runs(c.count);
        shareOut(
            c.count, [&](std::size_t i) { ++runs[i]; }, c.helpers, &pool);
        for (std::size_t i = 0; i < c.count; ++i)
            ASSERT_EQ(runs[i].load(), 1) << c.count << " items, item " << i;
    }
}

// Each item waits until every thread asked for has entered one: only helpers woken while the
// first items still run (as a few long files' do) let the caller go on.
TEST(PoolShare, EveryHelperAskedForTakesAnItemWhileTheFirstOnesRun) {
    for (const std::size_t helpers : {1u, 3u}) {
        QThreadPool pool;
        pool.setMaxThreadCount(int(helpers));
        std::mutex m;
        std::condition_variable cv;
        std::set<std::thread::id> threads;
        bool allMet = true;
        shareOut(
            4,
            [&](std::size_t) {
                std::unique_lock lock(m);
                threads.insert(std::this_thread::get_id());
                cv.notify_all();
                if (!cv.wait_for(lock, std::chrono::milliseconds(gt::test::hangMs),
                                 [&] { return threads.size() >= helpers + 1; }))
                    allMet = false;
            },
            helpers, &pool);
        EXPECT_TRUE(allMet) << helpers << " helpers";
        EXPECT_EQ(threads.size(), helpers + 1) << helpers << " helpers";
    }
}

// Run from a task on the same pool, with its other threads the only ones to spare: the work is
// done whole, in both rounds, and nothing waits for the thread the caller itself holds.
TEST(PoolShare, FromATaskOnThePoolEveryItemRunsOnce) {
    for (const int threads : {1, 2, 4}) {
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        constexpr std::size_t count = 300;
        std::vector<std::atomic<int>> first(count), second(count);
        std::promise<void> done;
        auto finished = done.get_future();
        pool.start([&] {
            shareOutInTwoRounds(
                count,
                [&](std::size_t i) {
                    if (i % 10 == 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
                    ++first[i];
                },
                [] {}, [&](std::size_t i) { ++second[i]; }, 7, &pool);
            done.set_value();
        });
        ASSERT_EQ(finished.wait_for(std::chrono::minutes(5)), std::future_status::ready) << threads;
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(first[i].load(), 1) << threads << " threads, item " << i;
            ASSERT_EQ(second[i].load(), 1) << threads << " threads, item " << i;
        }
        pool.waitForDone();
    }
}

// The pool's one thread is busy until the work is over: the caller does every item itself and
// neither waits for the thread nor leaves work queued behind it.
TEST(PoolShare, ABusyPoolLeavesTheWorkToTheCaller) {
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    std::mutex m;
    std::condition_variable cv;
    bool release = false, busy = false;
    pool.start([&] {
        std::unique_lock lock(m);
        busy = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return busy; });
    }
    const auto caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0}, done{0};
    shareOut(
        50,
        [&](std::size_t) {
            if (std::this_thread::get_id() != caller) ++elsewhere;
            ++done;
        },
        7, &pool);
    EXPECT_EQ(done.load(), 50);
    EXPECT_EQ(elsewhere.load(), 0);
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    pool.waitForDone();
    EXPECT_EQ(done.load(), 50);
}

TEST(PoolShare, AFailingItemIsThrownOnceTheItemsTakenHaveFinished) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (const std::size_t helpers : {0u, 3u}) {
        std::atomic<int> running{0}, started{0};
        EXPECT_THROW(shareOut(
                         200,
                         [&](std::size_t i) {
                             ++started;
                             ++running;
                             std::this_thread::sleep_for(std::chrono::microseconds(200));
                             --running;
                             if (i == 5) throw std::runtime_error("item 5");
                         },
                         helpers, &pool),
                     std::runtime_error);
        EXPECT_EQ(running.load(), 0) << helpers;
        EXPECT_LT(started.load(), 200) << helpers;  // the items not yet taken are left undone
        pool.waitForDone();
    }
}

// Two rounds over the same items: every first-round item has finished before between() runs,
// which runs once before any second-round item starts; each item of each round runs once.
TEST(PoolShare, TheSecondRoundStartsWhenTheFirstIsWhollyDone) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (const std::size_t count : {1u, 2u, 9u, 300u}) {
        for (const std::size_t helpers : {0u, 3u, 8u}) {
            std::vector<std::atomic<int>> first(count), second(count);
            std::atomic<std::size_t> firstDone{0}, secondStarted{0};
            std::atomic<int> betweens{0};
            bool ordered = true;
            std::mutex orderMutex;
            shareOutInTwoRounds(
                count,
                [&](std::size_t i) {
                    if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
                    if (secondStarted.load() > 0 || betweens.load() > 0) {
                        std::lock_guard lock(orderMutex);
                        ordered = false;
                    }
                    ++first[i];
                    ++firstDone;
                },
                [&] {
                    if (firstDone.load() != count || secondStarted.load() != 0) {
                        std::lock_guard lock(orderMutex);
                        ordered = false;
                    }
                    ++betweens;
                },
                [&](std::size_t i) {
                    if (betweens.load() != 1) {
                        std::lock_guard lock(orderMutex);
                        ordered = false;
                    }
                    ++secondStarted;
                    ++second[i];
                },
                helpers, &pool);
            EXPECT_TRUE(ordered) << count << " " << helpers;
            EXPECT_EQ(betweens.load(), 1);
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(first[i].load(), 1) << i;
                EXPECT_EQ(second[i].load(), 1) << i;
            }
            pool.waitForDone();
        }
    }
}

// A failure in either round or in between() comes back once the items taken have finished;
// what follows a failure is not run.
TEST(PoolShare, AFailureInEitherRoundStopsWhatFollows) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    enum class Where { First, Between, Second };
    for (const Where where : {Where::First, Where::Between, Where::Second}) {
        std::atomic<int> running{0}, secondRuns{0}, betweens{0};
        auto item = [&](std::size_t i, bool inSecond) {
            ++running;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            --running;
            if (i == 5 && where == (inSecond ? Where::Second : Where::First))
                throw std::runtime_error("item 5");
        };
        EXPECT_THROW(shareOutInTwoRounds(
                         100, [&](std::size_t i) { item(i, false); },
                         [&] {
                             ++betweens;
                             if (where == Where::Between) throw std::runtime_error("between");
                         },
                         [&](std::size_t i) {
                             ++secondRuns;
                             item(i, true);
                         },
                         3, &pool),
                     std::runtime_error);
        EXPECT_EQ(running.load(), 0);
        EXPECT_EQ(betweens.load(), where == Where::First ? 0 : 1);
        if (where != Where::Second)
            EXPECT_EQ(secondRuns.load(), 0);
        else
            EXPECT_LT(secondRuns.load(), 100);
        pool.waitForDone();
    }
}

}  // namespace
}  // namespace gt::analyzer
