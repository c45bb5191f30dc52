#pragma once
#include <cstddef>

namespace gt {

// The cores the calling thread may run on (its affinity mask, as `taskset` sets it), at least 1;
// std::thread::hardware_concurrency counts every core of the machine.
std::size_t usableCores();

}  // namespace gt
