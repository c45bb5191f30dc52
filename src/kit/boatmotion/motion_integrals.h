#pragma once
// Speed from acceleration and distance from speed, sample by sample: each sample's increment is
// the 1-4-1 weighted mean of its neighbours times its own interval (dt(i) = t(i) - t(i-1)) / 6,
// the last sample weighing only (1, 4); the running sum of the increments is the integral.
//
// Only the samples of [first, last] (inclusive) contribute; outside it the increments are 0.
// The first sample of the whole list has no interval and contributes 0, so a list of one
// sample (or none) integrates to zeros instead of reading past its end.
#include <cstddef>
#include <span>
#include <vector>

namespace gt::boatmotion {

std::vector<double> oneFourOneIncrements(std::span<const double> times, std::span<const double> values);
std::vector<double> oneFourOneIncrements(std::span<const double> times, std::span<const double> values,
                                         std::size_t first, std::size_t last);

// value i = values[0] + ... + values[i]
std::vector<double> runningSums(std::span<const double> values);

}  // namespace gt::boatmotion
