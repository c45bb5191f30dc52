#pragma once
// Stroke and turn detection of the sprint-test creator: one pass over the recording's samples
// dated within the sprint's window.
//
// - Strokes: the water phase is the samples with acceleration y below 0 (magnitude m = -y), the
//   aerial phase those above 0 (y exactly 0 belongs to neither). At the end of a water phase of
//   6 or more magnitudes whose largest exceeds the stroke sensitivity, a stroke record is made
//   (rate from the previous stroke, accelerations, force, impulse, power at the nearest GPS
//   speed, deceleration, phases, roll). A phase of fewer than 6 samples is kept and judged with
//   the next one.
// - Turns: the samples since the rotation rate z last changed sign; once the list holds more
//   than 5 samples and one exceeds the turn sensitivity, the next change of sign completes a
//   turn: its samples go to the turn samples and a turn record is made.
// - Breaks: every zero sample whose predecessor is a zero sample too raises the segment number
//   (overlapping pairs: four zero samples raise it three times) and adds two segment markers.
//   The first stroke after a break has no rate of its own (the one before it lies before the
//   break) and makes no record.
// - Afterwards strokes faster than three times the mean rate, then faster than the upper limit,
//   are removed. Turn records and markers have rate 0 and always stay.
//
// Each run starts from nothing: the records are this run's only.
#include <cstdint>
#include <span>
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

struct SprintDetectionSettings {
    double turnSensitivity = 1.5;    // rad/s, on |rotation rate z|
    double strokeSensitivity = 0.1;  // g, on the water-phase magnitudes
    double weight = 80;              // kg
    double upperLimit = 500;         // strokes per minute
};

// Dates (seconds since 2001), both included.
struct SprintWindow {
    double start = 0;
    double end = 0;
};

struct SprintDetection {
    std::vector<smartBMdata_v3> records;   // strokes, turns and segment markers, in the order made
    std::vector<smartBMdata> turnSamples;  // kind "Turn", values {rotation z, roll, pitch}
    std::int64_t turnCount = 0;
    double meanStrokeRate = 0;  // NaN without a stroke
};

// `samples` and `gps` as the screen holds them; GPS dates need not ascend (the nearest sample
// is then found by a scan). Logs "Starting conversion <n>" and "Ending conversion".
SprintDetection detectStrokesAndTurns(std::span<const boatmotionrawdata> samples,
                                      std::span<const gpsrawdata> gps, SprintWindow window,
                                      const SprintDetectionSettings& settings);

// The turn sample of one recording sample.
smartBMdata turnSampleOf(const boatmotionrawdata& sample);

inline constexpr double gpsSearchLimit = 990.0;  // s: a GPS sample farther away gives no speed

}  // namespace gt::boatmotion
