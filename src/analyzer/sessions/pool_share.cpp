#include "analyzer/sessions/pool_share.h"

#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace gt::analyzer {

namespace {

// A count that threads sleep on until it reaches a value. A waiting thread sleeps at once: a
// spin before sleeping, meant to spare the wake-up's delay, cost more CPU than the items it
// waited for.
class Count {
public:
    std::size_t load() const { return value_.load(); }
    // Adds n; wakes the waiting threads when the count reaches `wake`.
    void add(std::size_t n, std::size_t wake) {
        if (value_.fetch_add(n) + n != wake) return;
        // Under the lock, so a thread that has just found the count short is already asleep.
        std::lock_guard lock(mutex_);
        reached_.notify_all();
    }
    void set(std::size_t v) {
        {
            std::lock_guard lock(mutex_);
            value_.store(v);
        }
        reached_.notify_all();
    }
    void waitAtLeast(std::size_t atLeast) {
        if (value_.load() >= atLeast) return;
        std::unique_lock lock(mutex_);
        reached_.wait(lock, [&] { return value_.load() >= atLeast; });
    }

private:
    std::atomic<std::size_t> value_{0};
    std::mutex mutex_;
    std::condition_variable reached_;
};

// One round's items: each taken once, by whichever thread asks first.
struct Round {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* work = nullptr;
    std::atomic<std::size_t> next{0};
    Count finished;
    std::unique_ptr<std::atomic<bool>[]> claimed;  // the second round's: each item taken once

    void finishItems(std::size_t n) { finished.add(n, count); }
    void waitFinished() { finished.waitAtLeast(count); }
};

// Outlives the call: a helper the pool starts after the work is over still finds it, sees that
// no item is left and returns without touching the work.
struct Share {
    std::array<Round, 2> rounds;  // the second used when it has work
    Count opened;                 // 1 once the caller opens the second round
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;

    void fail(std::exception_ptr e) {
        std::lock_guard lock(errorMutex);
        if (!error) error = std::move(e);
        failed = true;
    }

    void run(Round& round, std::size_t i) {
        try {
            (*round.work)(i);
        } catch (...) {
            fail(std::current_exception());
        }
    }

    // The first round: items in order, each to whichever thread asks first; `mine` keeps the
    // ones this thread did.
    void drain(Round& round, std::vector<std::size_t>& mine) {
        for (std::size_t i = round.next.fetch_add(1); i < round.count; i = round.next.fetch_add(1)) {
            if (failed) {
                // Nothing more is taken; the items never taken count as finished.
                const std::size_t taken = std::min(round.next.exchange(round.count), round.count);
                round.finishItems(1 + (round.count - taken));
                return;
            }
            run(round, i);
            mine.push_back(i);
            round.finishItems(1);
        }
    }

    // The second round: a thread first takes the items it did in the first (their data is in
    // its cache), then whatever is left. After a failure the items are taken but not run.
    void drainClaiming(Round& round, const std::vector<std::size_t>& mine) {
        auto take = [&](std::size_t i) {
            if (round.claimed[i].exchange(true)) return;
            if (!failed) run(round, i);
            round.finishItems(1);
        };
        for (const std::size_t i : mine) take(i);
        for (std::size_t i = 0; i < round.count && round.finished.load() < round.count; ++i) take(i);
    }

    // A helper's part: every round, each once it is open.
    void help() {
        std::vector<std::size_t> mine;
        drain(rounds[0], mine);
        if (!rounds[1].work) return;
        opened.waitAtLeast(1);
        if (failed) return;
        drainClaiming(rounds[1], mine);
    }

    void openSecondRound() { opened.set(1); }
};

void share(std::size_t count, const std::function<void(std::size_t)>& first,
           const std::function<void()>* between, const std::function<void(std::size_t)>* second,
           std::size_t helpers, QThreadPool* pool) {
    if (count == 0) return;
    auto s = std::make_shared<Share>();
    s->rounds[0].count = count;
    s->rounds[0].work = &first;
    if (second) {
        s->rounds[1].count = count;
        s->rounds[1].work = second;
        s->rounds[1].claimed = std::make_unique<std::atomic<bool>[]>(count);
    }
    if (!pool) pool = QThreadPool::globalInstance();
    // tryStart only takes a thread the pool has to spare now; nothing is queued behind other work.
    for (std::size_t h = 0; h < std::min(helpers, count - 1); ++h)
        if (!pool->tryStart([s] { s->help(); })) break;
    std::vector<std::size_t> mine;
    s->drain(s->rounds[0], mine);
    s->rounds[0].waitFinished();
    if (second && !s->failed) {
        try {
            if (between) (*between)();
        } catch (...) {
            s->fail(std::current_exception());
        }
    }
    if (second) {
        // Opened even after a failure, so that waiting helpers see it and leave; they then take
        // no item of the second round.
        s->openSecondRound();
        if (!s->failed) {
            s->drainClaiming(s->rounds[1], mine);
            s->rounds[1].waitFinished();
        }
    }
    if (s->failed) std::rethrow_exception(s->error);
}

}  // namespace

void shareOut(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t helpers,
              QThreadPool* pool) {
    share(count, work, nullptr, nullptr, helpers, pool);
}

void shareOutInTwoRounds(std::size_t count, const std::function<void(std::size_t)>& first,
                         const std::function<void()>& between, const std::function<void(std::size_t)>& second,
                         std::size_t helpers, QThreadPool* pool) {
    share(count, first, &between, &second, helpers, pool);
}

}  // namespace gt::analyzer
