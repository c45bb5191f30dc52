/*
 * Spreads independent items over short-lived threads that draw indexes from one shared counter, so
 * a slow item holds up just its own thread. The call returns once the threads have joined.
 */
#include "core/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "core/usable_cores.h"

namespace gt {

void forEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& work,
                       std::size_t maxThreads) {
    const std::size_t threads = std::min<std::size_t>({count, usableCores(), maxThreads});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto take = [&] {
        // The atomic increment gives each index to one thread; items may finish in any order.
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    // Declared after next and take, so it is destroyed first: the jthreads join while both still
    // exist.
    std::vector<std::jthread> pool;
    pool.reserve(threads);
    try {
        for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(take);
    } catch (const std::system_error&) {
        // Out of threads: those started share the items; with none, the caller takes them.
    }
    if (pool.empty()) take();
}

}  // namespace gt
