#pragma once
// A task's own few threads for work that splits into independent items. The task may already
// run on the thread pool: threads of its own never wait on a pool it fills itself.
#include <cstddef>
#include <functional>

namespace gt {

// Runs work(0) ... work(count - 1) on up to eight threads and waits for all of them.
void forEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace gt
