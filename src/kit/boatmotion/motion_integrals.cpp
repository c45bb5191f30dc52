/*
 * Integrates samples in two steps: oneFourOneIncrements() weighs each sample with its neighbours,
 * and runningSums() adds the increments up.
 */
#include "kit/boatmotion/motion_integrals.h"

#include <algorithm>

namespace gt::boatmotion {

std::vector<double> oneFourOneIncrements(std::span<const double> times, std::span<const double> values,
                                         std::size_t first, std::size_t last) {
    const std::size_t n = std::min(times.size(), values.size());
    std::vector<double> d(n, 0.0);
    // Starts at 1 at the earliest, since index i - 1 is read.
    for (std::size_t i = std::max<std::size_t>(first, 1); i < n && i <= last; ++i) {
        const double dt = times[i] - times[i - 1];
        // Times 0, 1, 2 with values 0, 6, 12 give increments 0, (0 + 24 + 12) / 6 = 6 and (6 + 48
        // + 0) / 6 = 9.
        const double next = i + 1 < n ? values[i + 1] : 0.0;
        d[i] = (values[i - 1] + 4 * values[i] + next) * dt / 6;
    }
    return d;
}

std::vector<double> oneFourOneIncrements(std::span<const double> times, std::span<const double> values) {
    // On an empty list size() - 1 would wrap round.
    return oneFourOneIncrements(times, values, 0, times.empty() ? 0 : times.size() - 1);
}

std::vector<double> runningSums(std::span<const double> values) {
    std::vector<double> sums(values.size());
    double total = 0;
    for (std::size_t i = 0; i < values.size(); ++i) sums[i] = total += values[i];
    return sums;
}

}  // namespace gt::boatmotion
