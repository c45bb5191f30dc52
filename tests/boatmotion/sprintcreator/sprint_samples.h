#pragma once
// Dated boat samples (as the sprint-test creator holds them) whose strokes, turns and breaks are
// known by construction. Samples are dt apart from a start date (seconds since 2001); each
// carries acceleration y (negative in the water), rotation rate z and roll. Acceleration x is
// 0.01 and yaw 0.3, so a sample is never a zero sample unless asked for.
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt::test {

class SprintSamples {
public:
    explicit SprintSamples(double start = 700000000, double dt = 0.125) : t_(start), dt_(dt) {}

    std::size_t add(double y, double z = 0.05, double roll = 0.1, double pitch = 0.02) {
        boatmotionrawdata s{};
        s.date = t_;
        s.acceleration = {0.01, y, 0.98};
        s.rotationRate = {0, 0, z};
        s.attitude = {pitch, roll, 0.3};
        s.gravity = {0, 0, -1};
        list.push_back(s);
        t_ += dt_;
        return list.size() - 1;
    }
    // Water-phase samples of magnitude m (acceleration y = -m), aerial-phase samples of y = a.
    void water(int n, double m = 0.5) {
        for (int i = 0; i < n; ++i) add(-m);
    }
    void aerial(int n, double a = 0.2) {
        for (int i = 0; i < n; ++i) add(a);
    }
    // The recorder's mark: acceleration x and y, roll and yaw all 0.
    std::size_t zero() {
        const std::size_t i = add(0, 0.05, 0);
        list[i].acceleration.x = 0;
        list[i].attitude.yaw = 0;
        return i;
    }
    // One stroke cycle: `w` water samples then `a` aerial samples; the stroke is made at the
    // first aerial sample. Returns that sample's index.
    std::size_t stroke(int w = 6, int a = 2, double m = 0.5) {
        water(w, m);
        const std::size_t end = list.size();
        aerial(a);
        return end;
    }
    void pause(double seconds) { t_ += seconds; }
    double date(std::size_t i) const { return list[i].date; }
    double now() const { return t_; }
    double dt() const { return dt_; }

    std::vector<boatmotionrawdata> list;

private:
    double t_;
    double dt_;
};

inline std::vector<smartBMdata_v3> strokesOf(const std::vector<smartBMdata_v3>& records) {
    std::vector<smartBMdata_v3> out;
    for (const auto& r : records)
        if (r.stroke.strokeRate > 0) out.push_back(r);
    return out;
}

// A record of the stroke list with only a date, a rate and a segment.
inline smartBMdata_v3 strokeAt(double date, double rate, std::int64_t segment = 0) {
    smartBMdata_v3 r{};
    r.date = date;
    r.stroke.strokeRate = rate;
    r.segment = segment;
    return r;
}

}  // namespace gt::test
