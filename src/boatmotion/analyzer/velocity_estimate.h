#pragma once
// The boat's velocity from its accelerations, per recording.
//
// For each axis, the recording's mean acceleration is taken off every sample (the sensor's
// offset and gravity's share), and the velocity is 9.81 times the running 1-4-1 integral of
// what remains (motion_integrals.h), in m/s. It is read out every 10 samples (n = 0, 10, 20 ...;
// read-out time W = T[(n + j) / 2], j the sample after the previous read-out), smoothed with
// the weights 0.25, 0.5, 0.25 (0.75, 0.25 at the ends, each value's left neighbour already
// smoothed), and combined into the total speed. Every recording's curves start at x 0 (W - W[0]).
//
// A recording of fewer than 11 samples gives fewer than two read-outs: no curve.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "boatmotion/analyzer/analyzer_series.h"

namespace gt::boatmotion {

inline constexpr double standardGravity = 9.81;
inline constexpr std::size_t velocityReadoutStep = 10;

struct VelocityCurves {
    std::string name;
    std::vector<double> x;  // W[i] - W[0], seconds
    std::vector<double> vx, vy, vz, total;
    std::array<double, 3> meanAcceleration{};  // g, taken off before integrating
};

// `times` in seconds, accelerations in g (the sensor's own sign).
std::optional<VelocityCurves> estimateVelocity(std::span<const double> times, std::span<const double> ax,
                                               std::span<const double> ay, std::span<const double> az);

// The same from a loaded recording (its columns hold minus the acceleration); logs the means
// ("COMPENSATION [x, y, z]").
std::optional<VelocityCurves> estimateVelocity(const AnalyzerRecording& recording);

// The 3-point smoothing in place.
void smoothReadouts(std::vector<double>& values);

}  // namespace gt::boatmotion
