#include "analyzer/sessions/pool_share.h"

#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gt::analyzer {

namespace {

// A thread put to sleep is woken only after a delay that can exceed an item's time (a tenth of a
// millisecond on a virtual machine), so a thread that waits for the last items, or for the next
// round, first gives way for a short while and only then sleeps.
constexpr auto spinBeforeSleep = std::chrono::microseconds(500);

// Returns once `value` has reached `atLeast`.
void awaitAtLeast(const std::atomic<std::size_t>& value, std::size_t atLeast) {
    const auto until = std::chrono::steady_clock::now() + spinBeforeSleep;
    while (value.load() < atLeast && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    for (std::size_t v = value.load(); v < atLeast; v = value.load()) value.wait(v);
}

// One round's items: each taken once, by whichever thread asks first.
struct Round {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* work = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::unique_ptr<std::atomic<bool>[]> claimed;  // the second round's: each item taken once

    void finishItems(std::size_t n) {
        if (finished.fetch_add(n) + n == count) finished.notify_all();
    }
    void waitFinished() const { awaitAtLeast(finished, count); }
};

// Outlives the call: a helper the pool starts after the work is over still finds it, sees that
// no item is left and returns without touching the work.
struct Share {
    std::array<Round, 2> rounds;         // the second used when it has work
    std::atomic<std::size_t> opened{1};  // rounds open to the helpers; the caller opens the second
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
        awaitAtLeast(opened, 2);
        if (failed) return;
        drainClaiming(rounds[1], mine);
    }

    void openSecondRound() {
        opened.store(2);
        opened.notify_all();
    }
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
