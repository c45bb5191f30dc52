#include "analyzer/sessions/pool_share.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace gt::analyzer {

namespace {

constexpr auto spinBeforeSleep = std::chrono::microseconds(500);

// Outlives the call: a helper the pool starts after the work is over still finds it, sees that
// no item is left and returns without touching the work.
struct Share {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* work = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::exception_ptr error;

    void drain() {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            try {
                (*work)(i);
            } catch (...) {
                std::lock_guard lock(errorMutex);
                if (!error) error = std::current_exception();
                failed = true;
                // Nothing more is taken; the items never taken count as finished.
                const std::size_t taken = std::min(next.exchange(count), count);
                finishItems(1 + (count - taken));
                return;
            }
            finishItems(1);
        }
    }
    void finishItems(std::size_t n) {
        if (finished.fetch_add(n) + n == count) finished.notify_all();
    }
};

}  // namespace

void shareOut(std::size_t count, const std::function<void(std::size_t)>& work, std::size_t helpers,
              QThreadPool* pool) {
    if (count == 0) return;
    auto share = std::make_shared<Share>();
    share->count = count;
    share->work = &work;
    if (!pool) pool = QThreadPool::globalInstance();
    // tryStart only takes a thread the pool has to spare now; nothing is queued behind other work.
    for (std::size_t h = 0; h < std::min(helpers, count - 1); ++h)
        if (!pool->tryStart([share] { share->drain(); })) break;
    share->drain();
    // The last items are about to finish: a thread put to sleep here is woken only after a
    // delay that can exceed an item's time (a tenth of a millisecond on a virtual machine), so
    // the caller first gives way for a short while, then sleeps.
    const auto until = std::chrono::steady_clock::now() + spinBeforeSleep;
    while (share->finished.load() < count && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    for (std::size_t f = share->finished.load(); f < count; f = share->finished.load()) share->finished.wait(f);
    if (share->failed) std::rethrow_exception(share->error);
}

}  // namespace gt::analyzer
