/*
 * Widens chart axis bounds by single values or by a set's extremes, with a tenth of headroom past
 * a crossed bound, and keeps computed bounds per key until the data version changes.
 */
#include "kit/boatmotion/axis_ranges.h"

#include <algorithm>
#include <cmath>

namespace gt::boatmotion {

void widenPointByPoint(AxisBounds& bounds, double y) {
    if (y < bounds.min)
        bounds.min = y * 1.1;
    else if (y > bounds.max)
        bounds.max = y * 1.1;
}

void widenPointByPoint(AxisBounds& bounds, std::span<const double> values) {
    for (double y : values) widenPointByPoint(bounds, y);
}

void widenBySet(AxisBounds& bounds, const Extremes& set) {
    if (!set.any) return;
    if (set.min < bounds.min) bounds.min = set.min * 1.1;
    if (set.max > bounds.max) bounds.max = set.max * 1.1;
}

AxisBounds symmetricBounds(const Extremes& set) {
    if (!set.any) return {};
    // Extremes of -3 and 2 give -3 to 3; a set of zeros gives 0 to 0.
    const double m = std::max(std::abs(set.min), std::abs(set.max));
    return {-m, m};
}

AxisBounds AxisRangeCache::pointByPoint(const std::string& key, std::uint64_t dataVersion,
                                        const std::function<AxisBounds()>& compute) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.version == dataVersion) return it->second.bounds;
    ++computations_;
    const AxisBounds bounds = compute();
    // Overwrites the key's older version, so a key holds one entry.
    entries_[key] = {dataVersion, bounds};
    return bounds;
}

}  // namespace gt::boatmotion
