#pragma once
// A task's own few threads for work that splits into independent items. The task may already
// run on the thread pool: threads of its own never wait on a pool it fills itself.
#include <cstddef>
#include <functional>

namespace gt {

// Runs work(0) ... work(count - 1) on up to `maxThreads` threads (at most one per usable
// core) and waits for all of them. When no thread can be started the caller does the work.
void forEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& work,
                       std::size_t maxThreads = 8);

}  // namespace gt
