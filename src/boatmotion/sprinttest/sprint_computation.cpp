/*
 * Computes a sprint's figures from its motion samples and two marks. computeSprint splits the
 * samples into parallel lists of time, acceleration and roll; sprintValues integrates acceleration
 * to speed and speed to distance, and strokeRates finds the strokes. Index j means the same sample
 * in all the input lists, and the marks are indexes into them, best obtained from orderedMarks.
 */
#include "boatmotion/sprinttest/sprint_computation.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "kit/boatmotion/motion_integrals.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

// Accepts the marks in either order and keeps a neighbour on both sides of each: with n = 10,
// marks 12 and 0 become 1 and 8. Below 3 samples no such index exists.
std::optional<SprintMarks> orderedMarks(std::size_t first, std::size_t second, std::size_t n) {
    if (n < 3) return std::nullopt;
    const auto hold = [n](std::size_t i) { return std::clamp<std::size_t>(i, 1, n - 2); };
    return SprintMarks{hold(std::min(first, second)), hold(std::max(first, second))};
}

// The result is not one rate per sample: it has a 0 for each sample outside the sprint and one
// rate in strokes per second for each stroke, while other samples inside add nothing.
std::vector<double> strokeRates(std::span<const double> t, std::span<const double> A, SprintMarks m) {
    const std::size_t n = std::min(t.size(), A.size());
    std::vector<double> rates;
    rates.reserve(n);
    // The stroke-time list is only ever read at its end, and at most one entry is taken off
    // before the next goes on: its last two entries are all of it that matters.
    double lastTime = 0, previousTime = 0;
    const auto pushTime = [&](double time) {
        previousTime = lastTime;
        lastTime = time;
    };
    double lastPeak = 0;
    bool anyPeak = false;
    bool lock = false;
    std::size_t last = 0;
    for (std::size_t j = 0; j < n; ++j) {
        // Besides limiting the search to the sprint, this keeps A[j - 1] and A[j + 1] within the
        // list.
        const bool inside = j > m.start && j <= m.end && j + 1 < n;
        const bool wasLocked = lock;
        bool stroke = false;
        if (!inside) {
            rates.push_back(0);
            // Lets the first stroke count from the start mark: a mark at 10.0 s and a stroke at
            // 10.8 s give 1 / 0.8 = 1.25.
            pushTime(t[j]);
        } else if (!lock && A[j] > strokeThreshold && A[j - 1] < A[j] && A[j + 1] < A[j]) {
            rates.push_back(1 / (t[j] - lastTime));
            pushTime(t[j]);
            lastPeak = A[j];
            anyPeak = true;
            last = j;
            stroke = true;
        }
        // Only samples of the sprint take a stroke over: one after the end mark is no stroke.
        if (inside && (wasLocked || stroke)) {
            // `last` stays at the sample where the stroke was first found, so repeated moves do
            // not lengthen the window.
            if (j < last + strokeLockSamples && anyPeak && A[j] > lastPeak) {
                // The latest stroke moves here: its rate counts from the stroke before it.
                rates.back() = 1 / (t[j] - previousTime);
                lastTime = t[j];
                lastPeak = A[j];
            }
            // The lock holds through the window and then until the acceleration drops below 0, so
            // one long push is not counted as two strokes.
            lock = j <= last + strokeLockSamples ? true : A[j] >= 0;
        }
    }
    return rates;
}

SprintValues sprintValues(std::span<const double> t, std::span<const double> ay, std::span<const double> roll,
                          SprintMarks m) {
    const std::size_t n = std::min({t.size(), ay.size(), roll.size()});
    SprintValues v;
    if (n < 3 || m.end >= n || m.start > m.end) return v;
    t = t.first(n);
    std::vector<double> A(n);
    for (std::size_t j = 0; j < n; ++j) A[j] = sprintGravity * ay[j];

    v.speed = runningSums(oneFourOneIncrements(t, A, m.start, m.end));
    // The sign is turned so that negative `ay` builds up positive speed. This has to precede the
    // distance, which integrates the corrected speed.
    for (std::size_t j = 0; j < n; ++j) v.speed[j] = j > m.end ? 0.0 : -v.speed[j];
    v.distance = runningSums(oneFourOneIncrements(t, v.speed, m.start, m.end));
    v.strokerate = strokeRates(t, A, m);

    double rising = 0;
    std::size_t risingCount = 0;
    for (std::size_t j = m.start + 1; j <= m.end && j + 1 < n; ++j) {
        const double r = std::abs(roll[j]);
        // Only samples on a strictly rising slope of |roll| count: 0.1, 0.2, 0.3 adds 0.2, while a
        // peak or a plateau adds nothing.
        if (std::abs(roll[j - 1]) < r && r < std::abs(roll[j + 1])) {
            rising += r;
            ++risingCount;
        }
    }
    v.avRoll = risingCount ? rising / static_cast<double>(risingCount) : 0.0;

    const auto first = v.speed.begin() + static_cast<std::ptrdiff_t>(m.start);
    // The + 1 includes the end mark; among equal top speeds the earliest is taken.
    const auto top = std::max_element(first, v.speed.begin() + static_cast<std::ptrdiff_t>(m.end) + 1);
    v.timeToMax = t[static_cast<std::size_t>(top - v.speed.begin())] - t[m.start];
    return v;
}

int seasonOf(double date) {
    const auto ms = static_cast<qint64>(std::llround((date + secondsFrom1970To2001) * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(ms).date().year();
}

athlsprinttestcodable computeSprint(const SharedList<boatmotiondata>& samples, SprintMarks marks,
                                    const std::string& athlete) {
    const std::size_t n = samples.size();
    std::vector<double> t(n), ay(n), roll(n);
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = samples[i].date;
        ay[i] = samples[i].acceleration.y;
        roll[i] = samples[i].attitude.roll;
    }
    SprintValues v = sprintValues(t, ay, roll, marks);
    athlsprinttestcodable r;
    r.athlete = athlete;
    r.season = n ? seasonOf(samples.front().date) : 0;
    r.distance = std::move(v.distance);
    r.speed = std::move(v.speed);
    r.strokerate = std::move(v.strokerate);
    r.timeToMax = v.timeToMax;
    r.avRoll = v.avRoll;
    // Kept beside the results because resultsSeries reads the dates for its time axis from here.
    r.bmAll = samples;
    return r;
}

}  // namespace gt::boatmotion
