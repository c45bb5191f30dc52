#pragma once
// What one marked sprint gives: speed and distance per sample, stroke rates, time to top speed
// and the mean rising roll, over the samples between the start and the end mark.
//
// - Speed: minus the running 1-4-1 integral (motion_integrals.h) of A = 9.81 x acceleration y
//   over [S, E], 0 before S and after E (m/s). Distance: the running 1-4-1 integral of the speed
//   over [S, E], 0 before S and constant after E (m).
// - Strokes: inside the sprint (S < j <= E) a sample is a peak when A > 2.5 m/s^2 and above
//   both neighbours. A peak while the lock is off is a stroke: its rate is 1 / (its time - the
//   previous stroke's time, the first from the start mark's), in strokes per second. For the
//   next 19 samples a higher sample takes the stroke over; the lock holds for 20 samples and
//   then until the first negative A. Every sample at or before S and after E adds a 0.
// - Time to top speed: from the start mark to the first sample of the sprint at its top speed.
// - avRoll: the mean |roll| over the sprint samples where |roll| rises through them; 0 when it
//   never does.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/sensors/sprint_test_records.h"

namespace gt::boatmotion {

inline constexpr double sprintGravity = 9.81;
inline constexpr double strokeThreshold = 2.5;  // m/s^2
inline constexpr std::size_t strokeLockSamples = 20;

struct SprintMarks {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The marks in order, held to 1 ... n - 2 (the formulas read each mark's neighbours); none under
// three samples.
std::optional<SprintMarks> orderedMarks(std::size_t first, std::size_t second, std::size_t sampleCount);

struct SprintValues {
    std::vector<double> speed;
    std::vector<double> distance;
    std::vector<double> strokerate;
    double timeToMax = 0;
    double avRoll = 0;
};

// `dates` in seconds, `accelerationY` in g, `roll` as recorded; marks from orderedMarks.
SprintValues sprintValues(std::span<const double> dates, std::span<const double> accelerationY,
                          std::span<const double> roll, SprintMarks marks);

// The strokerate list alone (A in m/s^2).
std::vector<double> strokeRates(std::span<const double> dates, std::span<const double> A, SprintMarks marks);

// The calendar year, in local time, of a date (seconds since 2001).
int seasonOf(double date);

// The athlete's record: the values above, the season of the first sample, every sample (the
// recording's own list, shared).
athlsprinttestcodable computeSprint(const SharedList<boatmotiondata>& samples, SprintMarks marks,
                                    const std::string& athlete);

}  // namespace gt::boatmotion
