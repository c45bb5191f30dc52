#pragma once
// Interval auto-detection over the boat's y acceleration (in list order): a start mark where a
// run of hard strokes begins, then an end mark where they die down, alternately.
//
// Start search, at sample i with y < -0.1 and i + 200 < n: in the window i .. i + 200, counting
// begins at the first sample above 0 and counts every later sample below -0.2 (hard strokes);
// six or more place a start mark at i. End search, at sample i with y > 0: with fewer than
// 3200 samples after i the mark is placed at once; otherwise the window i .. i + 200 may hold
// at most two hard strokes. After a mark the search switches, from the next sample on.
// Comparisons with NaN are false: such a sample neither starts, ends nor counts.
//
// Prefix counts of the hard strokes and, per sample, the next sample above 0 give every
// window's count at once: one pass over the samples, whatever their number.
#include <cstddef>
#include <span>
#include <vector>

namespace gt::boatmotion {

struct DetectedMark {
    std::size_t index = 0;  // the sample
    bool start = true;      // false: an end mark
};

inline constexpr double autodetectStartTrigger = -0.1;
inline constexpr double autodetectHardStroke = -0.2;
inline constexpr double autodetectRise = 0;
inline constexpr std::size_t autodetectWindow = 200;      // samples after the one under test
inline constexpr std::size_t autodetectEndMargin = 3200;  // samples after an end that end it at once
inline constexpr std::size_t autodetectStartCount = 6;
inline constexpr std::size_t autodetectEndCount = 2;

std::vector<DetectedMark> detectIntervals(std::span<const double> yAcceleration);

// An interval shorter than one stroke cycle (at 40 strokes a minute, the slowest a paddler works
// at) is no work interval: near the end of a recording the end search ends at every rise, and
// the start search starts again at once, so a long training ends in dozens of 0.3 s pieces.
inline constexpr double shortestPlausibleInterval = 1.5;  // seconds

// The marks without the start-end pairs shorter than shortestPlausibleInterval; `times` holds
// each sample's time in seconds. A last start without an end stays.
std::vector<DetectedMark> plausibleIntervals(const std::vector<DetectedMark>& marks,
                                             std::span<const double> times);

}  // namespace gt::boatmotion
