#pragma once
// The y-axis rules of the boat-motion charts. Every redraw starts an axis at -1 to 1 and widens
// it by one of three rules:
//  - point by point (viewer, sprint creator, stroke chart, session creator): for each value in
//    order, below the minimum -> minimum = 1.1 x value, else above the maximum -> maximum =
//    1.1 x value. The result depends on the order (30 then 32 ends at 33), so it needs a pass
//    over the points: AxisRangeCache keeps it until the series on the axis or the data change.
//  - per set (smart-boat charts): from a data set's smallest and largest value, each compared
//    once, so the columns' cached extremes suffice.
//  - symmetric (analyzer): -M to M, M the larger magnitude of the last set's extremes.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "kit/boatmotion/motion_series.h"

namespace gt::boatmotion {

struct AxisBounds {
    double min = -1;
    double max = 1;
    bool operator==(const AxisBounds&) const = default;
};

void widenPointByPoint(AxisBounds& bounds, std::span<const double> values);
void widenPointByPoint(AxisBounds& bounds, double value);
// A set without values (extremes.any false) changes nothing.
void widenBySet(AxisBounds& bounds, const Extremes& set);
// -1 to 1 without values.
AxisBounds symmetricBounds(const Extremes& set);

// Point-by-point bounds of one axis, remembered for a key naming what lies on it (the series in
// order, their source) and a data version the owner bumps whenever its data change.
class AxisRangeCache {
public:
    AxisBounds pointByPoint(const std::string& key, std::uint64_t dataVersion,
                            const std::function<AxisBounds()>& compute);
    void clear() { entries_.clear(); }
    std::size_t computations() const { return computations_; }  // how often compute ran

private:
    struct Entry {
        std::uint64_t version = 0;
        AxisBounds bounds;
    };
    std::map<std::string, Entry> entries_;
    std::size_t computations_ = 0;
};

}  // namespace gt::boatmotion
