#pragma once
// Finding the sample at a time.
//
// nearestIndex: the index whose value lies nearest `target`. The best distance starts at
// `startBest` (100000 or 99999 in the screens) and a value replaces it only when strictly
// nearer, so of equally near values the earliest wins and a value farther than startBest is
// never chosen. With ascending values it is a binary search, otherwise a scan.
//
// matchingIndex: the last index whose value, rounded to `decimals` places (halves away from
// zero), equals the target rounded the same way; 0 when none matches (the sprint screens'
// rule: a time between two samples picks sample 0).
#include <cstddef>
#include <optional>
#include <span>

namespace gt::boatmotion {

std::optional<std::size_t> nearestIndex(std::span<const double> values, double target, double startBest,
                                        bool ascending);
std::optional<std::size_t> nearestIndex(std::span<const double> values, double target, double startBest);

std::size_t matchingIndex(std::span<const double> values, double target, int decimals = 2);

// Rounded to `decimals` places, halves away from zero.
double roundTo(double value, int decimals);

}  // namespace gt::boatmotion
