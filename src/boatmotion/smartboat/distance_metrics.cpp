/*
 * Derives the figures shown beside a session's raw strokes: metrics placed along the GPS track,
 * the percentage change within each segment, and the maximum and mean for the grid.
 * distanceMetrics first accumulates the track length per GPS sample and then looks up each
 * stroke's time in it. segmentSummary groups strokes by segment and fits a line through each
 * metric. The two text functions turn missing values into a dash. The session is only read, and no
 * state is kept between calls.
 */
#include "boatmotion/smartboat/distance_metrics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "boatmotion/training_report/interval_metrics.h"
#include "kit/boatmotion/sample_lookup.h"
#include "platform/map/geo_distance.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

std::vector<smartMetersData> distanceMetrics(const smartAlldata_v4& session) {
    std::vector<smartMetersData> out;
    const auto& gps = session.gps;
    if (gps.empty()) return out;
    // Distance along the track at each GPS sample, and the samples' times since 1970.
    std::vector<double> along(gps.size(), 0.0), times(gps.size());
    // GPS dates count from 2001 and stroke timestamps from 1970, so the constant brings both onto
    // one clock before any time is compared.
    for (std::size_t i = 0; i < gps.size(); ++i) {
        times[i] = gps[i].date + secondsFrom1970To2001;
        if (i)
            along[i] = along[i - 1] + map::distanceMeters({gps[i - 1].latitude, gps[i - 1].longitude},
                                                          {gps[i].latitude, gps[i].longitude});
    }
    // The binary search below needs sorted times. When they are out of order, distanceAt takes the
    // distance of the nearest sample instead of interpolating.
    const bool ascending = std::is_sorted(times.begin(), times.end());
    auto distanceAt = [&](double t) {
        if (!ascending || t <= times.front())
            return ascending ? along.front() : along[*nearestIndex(times, t, INFINITY)];
        if (t >= times.back()) return along.back();
        // Here t lies strictly inside the track's times, so hi is neither the first index nor past
        // the end, and hi - 1 exists. With samples at 10 s and 20 s lying at 0 m and 50 m, t = 14
        // gives 0 + 50 * 4 / 10 = 20 m.
        const auto hi =
            static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
        const std::size_t lo = hi - 1;
        const double span = times[hi] - times[lo];
        return span > 0 ? along[lo] + (along[hi] - along[lo]) * (t - times[lo]) / span : along[lo];
    };
    double previous = NAN;
    for (const smartBMdata_v4& r : session.strokesData) {
        // A skipped record leaves previous untouched, so the first stroke after a turn measures
        // its distance from the last stroke before it.
        if (r.stroke.strokeRate == 0) continue;
        smartMetersData m;
        m.distance = distanceAt(r.timestamp);
        m.strokerate = r.stroke.strokeRate;
        m.power = r.stroke.power;
        m.force = r.stroke.force;
        // The sign is flipped so that a deceleration stored as negative plots as positive drag:
        // -0.5 at a weight of 80 gives 40.
        m.drag = -(r.stroke.aveDecce * session.info.weight);
        m.impulse = r.stroke.impulse;
        if (const auto g = nearestIndex(times, r.timestamp, INFINITY, ascending)) m.speed = gps[*g].speed;
        m.mstr = std::isnan(previous) ? 0.0 : m.distance - previous;
        previous = m.distance;
        out.push_back(m);
    }
    return out;
}

std::vector<segmentStruct> segmentSummary(const smartAlldata_v4& session) {
    // The map yields segments in ascending number and joins strokes of equal number even when they
    // aren't adjacent. A segment with only zero-rate records gets no entry. The pointers refer
    // into session.
    std::map<std::int64_t, std::vector<const smartBMdata_v4*>> bySegment;
    for (const smartBMdata_v4& r : session.strokesData)
        if (r.stroke.strokeRate != 0) bySegment[r.segment].push_back(&r);
    std::vector<segmentStruct> out;
    for (const auto& [segment, strokes] : bySegment) {
        segmentStruct s;
        s.segment = segment;
        if (strokes.size() >= 2) {
            std::vector<double> x, rate, power, force;
            for (const smartBMdata_v4* r : strokes) {
                x.push_back(r->timestamp - strokes.front()->timestamp);
                rate.push_back(r->stroke.strokeRate);
                power.push_back(r->stroke.power);
                force.push_back(r->stroke.force);
            }
            auto drop = [&](const std::vector<double>& y) -> std::optional<double> {
                const LinearFit line = linearFit(x, y);
                if (!line.defined) return std::nullopt;
                // A fall comes out negative: a fitted line going from 200 to 180 gives (0.9 - 1) *
                // 100 = -10. A line that starts at 0 makes the quotient infinite or undefined, and
                // the check below turns that into no value.
                const double d = (line(x.back()) / line(x.front()) - 1.0) * 100.0;
                return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
            };
            s.strokerate = drop(rate);
            s.power = drop(power);
            s.force = drop(force);
        }
        out.push_back(s);
    }
    return out;
}

const segmentStruct* findSegment(const std::vector<segmentStruct>& summary, std::int64_t segment) {
    // The returned pointer refers into summary, so it is valid only while that vector stays
    // unchanged.
    for (const segmentStruct& s : summary)
        if (s.segment == segment) return &s;
    return nullptr;
}

QString dropText(const std::optional<double>& drop) {
    if (!drop) return QStringLiteral("-");
    // Rounding -0.001 gives negative zero, which would print as "-0.00"; the comparison with 0
    // replaces it by a plain zero.
    const double r = std::round(*drop * 100) / 100;
    return QString::asprintf("%.02f", r == 0 ? 0.0 : r) + QStringLiteral("%");
}

GridValues gridValues(const smartAlldata_v4& session, GridMetric metric) {
    GridValues g;
    if (session.strokesData.empty()) return g;
    double sum = 0;
    for (const smartBMdata_v4& r : session.strokesData) {
        const double v = metric == GridMetric::force     ? r.stroke.force
                         : metric == GridMetric::impulse ? r.stroke.impulse
                                                         : -(r.stroke.aveDecce * session.info.weight);
        // The maximum starts from the first record's value rather than 0, so it stays right when
        // every value is negative.
        g.max = g.max ? std::max(*g.max, v) : v;
        sum += v;
    }
    g.ave = sum / static_cast<double>(session.strokesData.size());
    return g;
}

QString gridText(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) return QStringLiteral("-");
    const double r = std::round(*value * 100) / 100;
    return QString::asprintf("%.02f", r == 0 ? 0.0 : r);
}

}  // namespace gt::boatmotion
