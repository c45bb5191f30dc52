#pragma once
// Boat-motion sessions (smartAlldata_v4) for the smart-boat tests, stroke by stroke.
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::test {

// 2024-05-01 11:26:00 local time is where most sessions start; tests that need a clock build
// their own from QDateTime.
inline smartBMdata_v4 strokeRecord(double timestamp, double rate, double force = 100, double impulse = 50,
                                   double power = 200, std::int64_t segment = 1) {
    smartBMdata_v4 r{};
    r.timestamp = timestamp;
    r.rotation = {1, 2, 3, 4, 5, 6, 7};
    r.stroke = {rate, 0.5, 1.5, force, impulse, power, -0.2, 0.4, 0.3, 0.1, 1};
    r.segment = segment;
    return r;
}

inline smartBMdata_v4 turnRecord(double timestamp, double rotationTime = 3) {
    smartBMdata_v4 r = strokeRecord(timestamp, 0, 0, 0, 0);
    r.rotation.rotationTime = rotationTime;
    return r;
}

inline smartAlldata_v4 smartSession(std::vector<smartBMdata_v4> strokes, std::vector<gpsrawdata> gps = {},
                                    std::vector<heartmotiondata> heart = {}, double weight = 80) {
    return {{0, "Tacen", "Ana", "Training", weight, 2.0, 0.7, 0.5, 0.3},
            std::move(strokes),
            std::move(heart),
            std::move(gps)};
}

}  // namespace gt::test
