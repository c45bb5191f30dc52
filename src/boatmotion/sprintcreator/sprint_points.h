#pragma once
// The start and end points of the sprint: the sample at the slider cuts the recording and its
// GPS track in memory.
//
// The sample at the slider: times count from the chart's origin (the video's recording start,
// without a video the first sample); of the samples whose time rounds to the slider's
// hundredth the last, and when none does the nearest sample (the earliest of equals). A slider
// between two samples of a sparse recording so cuts where the coach put it instead of at the
// recording's first sample.
#include <optional>
#include <span>
#include <vector>

#include "core/expected.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

// None for an empty recording.
std::optional<std::size_t> sampleAtSlider(std::span<const boatmotionrawdata> samples, double origin,
                                          double sliderValue);

struct SprintCut {
    double date = 0;      // the new start (the first sample left) or end (the last sample left)
    double duration = 0;  // first to last sample left, seconds
};

// A cut needs a span: what it would leave, from the new start to the end (or from the start to
// the new end), is at least this long; a shorter span, or an end before the start, cuts nothing.
inline constexpr double minimumSprintSpan = 1.0;  // seconds

enum class CutRefusal { noSamples, tooShort };

// The samples and GPS samples dated before the chosen sample's date leave the front of their
// lists (as many as are dated before it, which for lists in time order are those before it).
Expected<SprintCut, CutRefusal> cutAtStart(std::vector<boatmotionrawdata>& samples,
                                           std::vector<gpsrawdata>& gps, double origin, double sliderValue);
// Every sample and GPS sample dated after the chosen sample's date goes.
Expected<SprintCut, CutRefusal> cutAtEnd(std::vector<boatmotionrawdata>& samples,
                                         std::vector<gpsrawdata>& gps, double origin, double sliderValue);

// A date as the console prints it: "2024-05-01 10:00:00 +0000" (UTC).
std::string consoleDate(double secondsSince2001);

}  // namespace gt::boatmotion
