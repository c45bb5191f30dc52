/*
 * Finds the largest reading in a run's sensor data and derives a gauge's maximum and step from it.
 */
#include "analyzer/playback/gauge_scales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gt::analyzer {

namespace {
GaugeScale scaleOf(double maximum) {
    // The step is the maximum cut to a whole number, divided by 10 as whole numbers.
    const double whole = std::trunc(maximum);
    // A maximum of 87.6 gives 87 and a step of 8; below 10 the step is 0. The bound keeps the
    // conversion to int defined, and NaN or infinity fails it too.
    const int steps = std::abs(whole) < 1e9 ? int(whole) / 10 : 0;
    return {maximum, steps};
}
}  // namespace

std::optional<GaugeScale> impulseGaugeScale(const std::vector<smartBMdata_v4>& strokes) {
    if (strokes.empty()) return std::nullopt;
    double maximum = strokes.front().stroke.impulse;
    for (const smartBMdata_v4& s : strokes) maximum = std::max(maximum, s.stroke.impulse);
    return scaleOf(maximum);
}

std::optional<GaugeScale> rotationGaugeScale(const std::vector<boatmotionrawdata_v5>& samples) {
    if (samples.empty()) return std::nullopt;
    double zmax = samples.front().rotationRate.z, zmin = zmax;
    for (const boatmotionrawdata_v5& s : samples) {
        zmax = std::max(zmax, s.rotationRate.z);
        zmin = std::min(zmin, s.rotationRate.z);
    }
    const double toDegrees = 180.0 / std::numbers::pi;
    // Turns from -2.0 to 1.5 rad/s compare 85.9 with 114.6, so the gauge reaches 114.6 with step
    // 11.
    return scaleOf(std::max(zmax * toDegrees, std::abs(zmin) * toDegrees));
}

}  // namespace gt::analyzer
