#pragma once
// The scales of the two sensor gauges, from the run being loaded: the impulse gauge up to the
// run's largest stroke impulse, the rotation gauge up to its fastest turn in degrees per second;
// the step is a tenth of the whole maximum.
#include <optional>
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

struct GaugeScale {
    double maxValue = 0;
    int steperSplit = 0;
    bool operator==(const GaugeScale&) const = default;
};

// None without strokes.
std::optional<GaugeScale> impulseGaugeScale(const std::vector<smartBMdata_v4>& strokes);
// None without samples: the larger of the fastest turn either way (z rotation, rad/s) in °/s.
std::optional<GaugeScale> rotationGaugeScale(const std::vector<boatmotionrawdata_v5>& samples);

}  // namespace gt::analyzer
