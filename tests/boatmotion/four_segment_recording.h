#pragma once
// A twenty-minute training recording at 100 samples a second whose strokes are known by
// construction: four stretches of five minutes at 60, 80, 100 and 75 strokes a minute, the
// recorder's segment marks (two zero samples) at 300, 600 and 900 s, GPS at 4 m/s and a heart
// rate once a second. Sample i is dated start + i / 100 exactly (not summed step by step).
//
// A stroke cycle of n = 6000 / rate samples starts at its stretch's first sample: 40 % recovery
// (a = -0.2 g), then 60 % drive (a = 0.45 g, one sample rolled to -0.2 rad); the yaw rises over
// one stroke's drive and falls over the next, so the hands alternate. No yaw rate reaches a
// turn.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"
#include "records/sensors/session_record_kinds.h"

namespace gt::test {

struct FourSegmentRecording {
    static constexpr double start = 1767521400;  // Monday 4 January 2026, 10:10 UTC
    static constexpr int samplesPerSecond = 100;
    static constexpr int seconds = 1200;
    static constexpr std::array<double, 4> rates{60, 80, 100, 75};  // strokes a minute
    static constexpr std::array<int, 3> markSeconds{300, 600, 900};
    static constexpr double driveA = 0.45;
    static constexpr double weight = 80;
    bmrawdata_v5 recording;

    static double timeOf(std::size_t i) { return start + static_cast<double>(i) / samplesPerSecond; }
    // The timestamps a coach marks by hand: the recording's ends and the recorder's marks.
    static std::array<double, 5> handMarks() {
        return {timeOf(0), timeOf(30000), timeOf(60000), timeOf(90000),
                timeOf(static_cast<std::size_t>(seconds * samplesPerSecond))};
    }
    // The stretch (0 to 3) a time falls in.
    static int stretchAt(double timestamp) {
        int k = 0;
        for (int mark : markSeconds)
            if (timestamp >= start + mark) ++k;
        return k;
    }
};

// The session's strokes that do not stand for their stretch: a rate more than half a stroke
// a minute off the stretch's, a force or impulse more than 2 % off the median of the stretch's
// strokes. One line each, "412.35 s: 33.9 strokes/min, 620.2 N, 217.0 Ns in the 80 stretch".
inline std::vector<std::string> offStrokes(const smartAlldata_v4& session) {
    std::array<std::vector<const smartBMdata_v4*>, 4> byStretch;
    for (const smartBMdata_v4& r : session.strokesData)
        if (sessionRecordKind(r) == SessionRecordKind::Stroke)
            byStretch[static_cast<std::size_t>(FourSegmentRecording::stretchAt(r.timestamp))].push_back(&r);
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::vector<std::string> off;
    for (std::size_t k = 0; k < byStretch.size(); ++k) {
        std::vector<double> forces, impulses;
        for (const smartBMdata_v4* r : byStretch[k]) {
            forces.push_back(r->stroke.force);
            impulses.push_back(r->stroke.impulse);
        }
        const double force = median(forces), impulse = median(impulses);
        const double rate = FourSegmentRecording::rates[k];
        for (const smartBMdata_v4* r : byStretch[k]) {
            const smartStraight_v3& st = r->stroke;
            if (std::fabs(st.strokeRate - rate) <= 0.5 && std::fabs(st.force - force) <= 0.02 * force &&
                std::fabs(st.impulse - impulse) <= 0.02 * impulse)
                continue;
            char line[160];
            std::snprintf(line, sizeof line, "%.2f s: %.1f strokes/min, %.1f N, %.1f Ns in the %.0f stretch",
                          r->timestamp - FourSegmentRecording::start, st.strokeRate, st.force, st.impulse,
                          rate);
            off.emplace_back(line);
        }
    }
    return off;
}

// The largest of the stretches' median forces: what a session's steady strokes reach.
inline double steadyForce(const smartAlldata_v4& session) {
    std::array<std::vector<double>, 4> byStretch;
    for (const smartBMdata_v4& r : session.strokesData)
        if (sessionRecordKind(r) == SessionRecordKind::Stroke)
            byStretch[static_cast<std::size_t>(FourSegmentRecording::stretchAt(r.timestamp))].push_back(
                r.stroke.force);
    double steady = 0;
    for (std::vector<double>& forces : byStretch) {
        if (forces.empty()) continue;
        std::nth_element(forces.begin(), forces.begin() + static_cast<std::ptrdiff_t>(forces.size() / 2),
                         forces.end());
        steady = std::max(steady, forces[forces.size() / 2]);
    }
    return steady;
}

// The mean stroke rate of each segment number (1 to 4) over its strokes.
inline std::vector<double> segmentMeanRates(const smartAlldata_v4& session) {
    std::vector<double> sum(4, 0.0), count(4, 0.0);
    for (const smartBMdata_v4& r : session.strokesData)
        if (sessionRecordKind(r) == SessionRecordKind::Stroke && r.segment >= 1 && r.segment <= 4) {
            sum[static_cast<std::size_t>(r.segment - 1)] += r.stroke.strokeRate;
            count[static_cast<std::size_t>(r.segment - 1)] += 1;
        }
    for (std::size_t k = 0; k < 4; ++k) sum[k] = count[k] > 0 ? sum[k] / count[k] : 0.0;
    return sum;
}

inline FourSegmentRecording fourSegmentRecording() {
    FourSegmentRecording out;
    bmrawdata_v5& r = out.recording;
    r.info = {FourSegmentRecording::start - secondsFrom1970To2001, "Tacen", "Training", "Unknown"};
    r.athleteinfo = {"Ana", "Slalom", 1, 1, FourSegmentRecording::weight, 2.0, 0.7, 0.5, 0.3};
    const std::size_t total =
        static_cast<std::size_t>(FourSegmentRecording::seconds * FourSegmentRecording::samplesPerSecond) + 1;
    r.boatmotion.reserve(total);
    double yaw = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const int stretch = std::min(3, static_cast<int>(i / 30000));
        const auto n =
            static_cast<std::size_t>(6000 / FourSegmentRecording::rates[static_cast<std::size_t>(stretch)]);
        const std::size_t j = i - static_cast<std::size_t>(stretch) * 30000;  // within the stretch
        const std::size_t phase = j % n, stroke = j / n;
        const std::size_t recovery = n * 4 / 10;
        const bool drive = phase >= recovery;
        boatmotionrawdata_v5 s{};
        s.timestamp = FourSegmentRecording::timeOf(i);
        const double a = drive ? FourSegmentRecording::driveA : -0.2;
        s.acceleration = {0.01, -a, 0.98};
        s.rotationRate = {0, 0, 0.05};
        if (drive) yaw += stroke % 2 == 0 ? 0.002 : -0.002;
        s.attitude = {0.02, drive && phase == recovery + 2 ? -0.2 : 0.1, yaw};
        s.gravity = {0, 0, -1};
        // The recorder's mark: two samples of zero acceleration x and y, roll and yaw.
        if (stretch > 0 && j < 2) {
            s.acceleration.x = 0;
            s.acceleration.y = 0;
            s.attitude.roll = 0;
            s.attitude.yaw = 0;
        }
        r.boatmotion.push_back(s);
    }
    for (int t = 0; t <= FourSegmentRecording::seconds; ++t) {
        const double date = FourSegmentRecording::start + t - secondsFrom1970To2001;
        r.gps.push_back({date, 4.0, 46.05 + t * 3.6e-5, 14.5});
        r.heart.push_back({date, 140.0 + (t % 20)});
    }
    return out;
}

}  // namespace gt::test
