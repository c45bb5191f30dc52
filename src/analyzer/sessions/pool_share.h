#pragma once
// Work that splits into independent items, shared with the thread pool's idle threads while the
// calling thread works through the items itself. The caller waits only for the items a helper
// has taken: a helper the pool cannot spare, or one that a busy machine starts late, costs
// nothing, so the whole never takes much longer than the caller alone would. Safe from a task
// already on the pool: nothing waits for a pool thread to become free.
#include <cstddef>
#include <functional>

class QThreadPool;

namespace gt::analyzer {

// The helpers asked for by default (more were measured no faster on a mixed build).
inline constexpr std::size_t defaultHelpers = 7;

// Runs work(0) ... work(count - 1), each once, on the calling thread and up to `helpers` idle
// threads of `pool` (the global pool when null), and returns when every item has finished. An
// exception thrown by an item is thrown again here once the items taken have finished; the
// items not yet taken are then left undone.
void shareOut(std::size_t count, const std::function<void(std::size_t)>& work,
              std::size_t helpers = defaultHelpers, QThreadPool* pool = nullptr);

// The same for work in two rounds over the same items, where the second needs the whole first
// done: first(0) ... first(count - 1), then between() once on the calling thread, then
// second(0) ... second(count - 1). The helpers stay for the second round, so its items start
// without another wake-up of the pool's threads, and each thread first takes the items it did in
// the first round (what they work on is still in its cache). An exception in the first round or
// in between() leaves the rest undone and is thrown again here.
void shareOutInTwoRounds(std::size_t count, const std::function<void(std::size_t)>& first,
                         const std::function<void()>& between, const std::function<void(std::size_t)>& second,
                         std::size_t helpers = defaultHelpers, QThreadPool* pool = nullptr);

}  // namespace gt::analyzer
