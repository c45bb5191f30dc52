/*
 * Integrates three acceleration axes into velocity curves and a total speed. The overload for a
 * loaded recording restores the sign of its columns and passes them to the span version, which
 * removes each axis's mean, integrates, picks every tenth value, smooths and combines.
 */
#include "boatmotion/analyzer/velocity_estimate.h"

#include <cmath>
#include <numeric>

#include "core/log.h"
#include "kit/boatmotion/motion_integrals.h"

namespace gt::boatmotion {

// Works in place, so each step uses the left neighbour's new value: {0, 4, 0} becomes {1, 2.25,
// 0.5625}. The weights add up to 1, so a constant curve stays as it is.
void smoothReadouts(std::vector<double>& v) {
    const std::size_t n = v.size();
    if (n < 2) return;
    v[0] = 0.75 * v[0] + 0.25 * v[1];
    for (std::size_t i = 1; i + 1 < n; ++i) v[i] = 0.25 * v[i - 1] + 0.5 * v[i] + 0.25 * v[i + 1];
    v[n - 1] = 0.75 * v[n - 1] + 0.25 * v[n - 2];
}

namespace {

double meanOf(std::span<const double> values) {
    // Avoids dividing zero by zero, which would give NaN.
    if (values.empty()) return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The velocity of one axis at every read-out.
std::vector<double> readouts(std::span<const double> times, std::span<const double> a, double mean) {
    std::vector<double> corrected(a.size());
    // A constant offset left in would grow with time once integrated: 0.01 g over 60 s adds about
    // 5.9 m/s.
    for (std::size_t i = 0; i < a.size(); ++i) corrected[i] = a[i] - mean;
    const std::vector<double> velocity = runningSums(oneFourOneIncrements(times, corrected));
    std::vector<double> out;
    out.reserve(velocity.size() / velocityReadoutStep + 1);
    for (std::size_t n = 0; n < velocity.size(); n += velocityReadoutStep)
        out.push_back(standardGravity * velocity[n]);
    return out;
}

}  // namespace

std::optional<VelocityCurves> estimateVelocity(std::span<const double> times, std::span<const double> ax,
                                               std::span<const double> ay, std::span<const double> az) {
    // All inputs are cut to the shortest length, so the three axes stay aligned with the times.
    const std::size_t n = std::min({times.size(), ax.size(), ay.size(), az.size()});
    if (n <= velocityReadoutStep) return std::nullopt;
    times = times.first(n);
    VelocityCurves c;
    c.meanAcceleration = {meanOf(ax.first(n)), meanOf(ay.first(n)), meanOf(az.first(n))};
    c.vx = readouts(times, ax.first(n), c.meanAcceleration[0]);
    c.vy = readouts(times, ay.first(n), c.meanAcceleration[1]);
    c.vz = readouts(times, az.first(n), c.meanAcceleration[2]);
    std::size_t j = 0;
    double w0 = 0;
    for (std::size_t k = 0; k < n; k += velocityReadoutStep) {
        // The index is halfway between the sample after the last read-out and this one: k = 0, 10,
        // 20 takes times 0, 5 and 15. It never exceeds k, so it stays in range.
        const double w = times[(k + j) / 2];
        if (k == 0) w0 = w;
        c.x.push_back(w - w0);
        j = k + 1;
    }
    smoothReadouts(c.vx);
    smoothReadouts(c.vy);
    smoothReadouts(c.vz);
    // Computed from the smoothed components, so it must follow the three smoothing calls.
    c.total.resize(c.vx.size());
    for (std::size_t i = 0; i < c.total.size(); ++i)
        c.total[i] = std::sqrt(c.vx[i] * c.vx[i] + c.vy[i] * c.vy[i] + c.vz[i] * c.vz[i]);
    return c;
}

std::optional<VelocityCurves> estimateVelocity(const AnalyzerRecording& recording) {
    const MotionSeries& s = recording.series;
    const QStringList& titles = analyzerSeriesTitles();
    // The columns hold minus the acceleration.
    std::array<std::vector<double>, 3> a;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& shown = *s.column(titles[static_cast<int>(k)].toStdString());
        a[k].resize(shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) a[k][i] = -shown[i];
    }
    auto curves = estimateVelocity(*s.times(), a[0], a[1], a[2]);
    // Computed again here rather than taken from curves, so the means are logged even when the
    // recording is too short for a curve.
    const std::array<double, 3> means{meanOf(a[0]), meanOf(a[1]), meanOf(a[2])};
    log("COMPENSATION [" + std::to_string(means[0]) + ", " + std::to_string(means[1]) + ", " +
        std::to_string(means[2]) + "] " + recording.name);
    if (curves) curves->name = recording.name;
    return curves;
}

}  // namespace gt::boatmotion
