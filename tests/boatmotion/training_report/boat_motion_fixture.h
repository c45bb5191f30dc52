#pragma once
// Boat-motion sessions for the training report tests: strokes given by time, segment, rate,
// impulse, power and hand; heart samples dated as the files date them (since 2001).
#include <cstdint>
#include <string>
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::test {

// A moment on the motion clock (seconds since 1970): 2024-05-01 10:00 UTC plus `s`.
inline double at(double s) {
    return 1714557600.0 + s;
}

inline smartBMdata_v4 stroke(double t, std::int64_t segment, double rate, double impulse = 100,
                             double power = 200, std::int64_t hand = 1) {
    smartBMdata_v4 s{};
    s.timestamp = at(t);
    s.segment = segment;
    s.stroke.strokeRate = rate;
    s.stroke.impulse = impulse;
    s.stroke.power = power;
    s.stroke.hand = hand;
    return s;
}

// A heart sample `t` seconds into the motion clock's day above, dated since 2001.
inline heartmotiondata heartAt(double t, double hr) {
    return {at(t) - secondsFrom1970To2001, hr};
}

inline smartAlldata_v4 boatSession(std::vector<smartBMdata_v4> strokes,
                                   std::vector<heartmotiondata> heart = {}, double weight = 80) {
    smartAlldata_v4 s{};
    s.info.date = at(0) - secondsFrom1970To2001;
    s.info.location = "Seu d'Urgell";
    s.info.name = "Ana Pérez";
    s.info.sessionKind = "Intervals";
    s.info.weight = weight;
    s.strokesData = std::move(strokes);
    s.heart = std::move(heart);
    return s;
}

// Segments 0 to 5 of strokes one second apart, three strokes each, then the closing stroke of
// segment 5. Odd segments paddle at 60, 58, 56 strokes per minute, left then right then left.
inline smartAlldata_v4 sixSegmentSession() {
    std::vector<smartBMdata_v4> strokes;
    double t = 0;
    for (std::int64_t seg = 0; seg <= 5; ++seg)
        for (int i = 0; i < 3; ++i, t += 1)
            strokes.push_back(
                stroke(t, seg, seg % 2 ? 60 - 2 * i : 30, 100 + 10 * i, 200 + seg, i % 2 ? 1 : -1));
    strokes.push_back(stroke(t, 5, 50));
    return boatSession(std::move(strokes));
}

}  // namespace gt::test
