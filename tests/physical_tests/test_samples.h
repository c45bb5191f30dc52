#pragma once
// Figure-eight samples for tests: strokes with a rate alone or with every measure, and turn
// readings, at dates in seconds.
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "records/sensors/test_session.h"

namespace gt::test {

inline smartBMdata rateOnly(double date, double rate) {
    return {date, "Stroke", {rate}, 0};
}

// Every measure of the stroke is `value` (the rate is `rate`).
inline smartBMdata fullStroke(double date, double rate, double value) {
    std::vector<double> values(11, value);
    values[0] = rate;
    return {date, "Stroke", values, 0};
}

inline smartBMdata turnReading(double date, double speed) {
    return {date, "Turn", {speed}, 0};
}

// `count` full strokes from `start`, one every `every` seconds, the measures 0, 1, 2, ...
inline void addStraight(std::vector<smartBMdata>& samples, double start, int count, double every = 1,
                        double rate = 60) {
    for (int i = 0; i < count; ++i) samples.push_back(fullStroke(start + i * every, rate, i));
}

// A figure-eight test of five laps: each a straight of ten strokes and a turn, right then left
// in turn, and the last stroke's rate after them.
inline vorlanTestAlldata fiveLapEightTest() {
    std::vector<smartBMdata> samples;
    double t = 0;
    for (int lap = 0; lap < 5; ++lap)
        for (double turn : {-1.0, 1.0}) {
            addStraight(samples, t, 10);
            samples.push_back(turnReading(t + 10, turn * 2));
            t += 11;
        }
    samples.push_back(rateOnly(t, 60));
    return {{0, "x", "8 Test"}, {{0, samples, {}}}};
}

}  // namespace gt::test
