/*
 * Answers which sample belongs to a time, in two ways: by smallest distance, or by equality after
 * rounding. The nearest search has a plain scan and a binary form that must agree on ties, so a
 * change to the tie rule in one has to be made in the other. None of the functions keeps state.
 */
#include "kit/boatmotion/sample_lookup.h"

#include <algorithm>
#include <cmath>

namespace gt::boatmotion {

std::optional<std::size_t> nearestIndex(std::span<const double> values, double target, double startBest) {
    std::optional<std::size_t> best;
    double bestDistance = startBest;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A NaN value or target gives a NaN distance, which compares false and so is never chosen.
        const double d = std::abs(values[i] - target);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// `ascending` is a promise by the caller and is not checked; the binary search needs it to be
// true.
std::optional<std::size_t> nearestIndex(std::span<const double> values, double target, double startBest,
                                        bool ascending) {
    if (!ascending || values.empty() || !std::isfinite(target))
        return nearestIndex(values, target, startBest);
    // The first value not below the target, and the run of equal values before it.
    const auto above = std::lower_bound(values.begin(), values.end(), target);
    std::optional<std::size_t> best;
    double bestDistance = startBest;
    if (above != values.begin()) {
        const double v = *(above - 1);
        // Steps back to the first of equal values, as the scan would pick. For 1, 2, 2, 5 and
        // target 3, `above` is index 3 and v is 2, so the result is index 1, not 2.
        const auto first = std::lower_bound(values.begin(), above, v);
        const double d = std::abs(v - target);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<std::size_t>(first - values.begin());
        }
    }
    if (above != values.end()) {
        const double d = std::abs(*above - target);
        // Strictly less keeps the lower neighbour on a tie: with 2 and 4 around 3, the 2 wins.
        if (d < bestDistance) best = static_cast<std::size_t>(above - values.begin());
    }
    return best;
}

double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::size_t matchingIndex(std::span<const double> values, double target, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Both sides are compared as scaled whole numbers, without dividing back. With two decimals
    // 0.2 and 0.204 both become 20, and the later of them is returned.
    const double want = std::round(target * scale);
    // Testing before decrementing lets an unsigned index count down to 0 and skips an empty span.
    for (std::size_t i = values.size(); i-- > 0;)
        if (std::round(values[i] * scale) == want) return i;
    // An empty span also gives 0, so a caller must know there are values before indexing with it.
    return 0;
}

}  // namespace gt::boatmotion
