#pragma once
// The impulse integral of a stroke, as the recorder computes it: the weighted sum of the
// samples with the weights 1, 2, 4, 2, 4, ..., 1 (inner samples by index: odd 2, even 4), times
// the time span over 3 n, n the number of samples. Not Simpson's rule; kept so that every
// session, made by the session converter or by the sprint-test detection, compares with the
// sessions already made.
#include <cstddef>
#include <span>

namespace gt {

// `seconds`: from the first to the last sample. No samples integrate to 0; one sample weighs 1.
inline double strokeIntegral(std::span<const double> values, double seconds) {
    const std::size_t n = values.size();
    if (n == 0) return 0.0;
    double sum = values[0];
    if (n > 1) {
        double inner = 0.0;
        for (std::size_t k = 1; k + 1 < n; ++k) inner += (k % 2 == 1 ? 2.0 : 4.0) * values[k];
        sum = values[0] + values[n - 1] + inner;
    }
    return sum * seconds / (3.0 * static_cast<double>(n));
}

}  // namespace gt
