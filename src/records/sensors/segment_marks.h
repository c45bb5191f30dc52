#pragma once
// Segment marks in the boat samples of a recording. The recorder marks the start of a new
// segment with two consecutive samples whose acceleration x and y and attitude roll and yaw
// are all exactly 0; such a pair carries no measurement. Segments are numbered from 1: the
// samples before the first mark are segment 1, and every mark raises the number by one.
//
// A pair is read left to right and does not overlap the next one: four marking samples in a
// row are two marks, three are one mark followed by a lone zero sample, which is measured
// data like any other.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/sensors/sensor_samples.h"

namespace gt {

bool isMarkingSample(const boatmotionrawdata_v5& sample);
bool isMarkingSample(const boatmotionrawdata& sample);

// Index of the first sample of every mark (the second is the next index), in order.
std::vector<std::size_t> segmentMarks(const std::vector<boatmotionrawdata_v5>& samples);
std::vector<std::size_t> segmentMarks(const std::vector<boatmotionrawdata>& samples);

// The segment of every sample, from 1; the two samples of a mark belong to no segment and
// get segmentOfMark.
inline constexpr std::int64_t segmentOfMark = 0;
std::vector<std::int64_t> segmentNumbers(const std::vector<boatmotionrawdata_v5>& samples);
std::vector<std::int64_t> segmentNumbers(const std::vector<boatmotionrawdata>& samples);

}  // namespace gt
