/*
 * Counts the cores open to the calling thread, falling back to the hardware count.
 */
#include "core/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace gt {

std::size_t usableCores() {
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<std::size_t>(CPU_COUNT(&cores));
    // hardware_concurrency may return 0 when unknown, hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace gt
