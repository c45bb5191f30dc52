#pragma once
// Generated boat-motion recordings whose strokes, turns and segments are known by construction.
//
// A stroke cycle is `recovery` samples with forward acceleration a = recoveryA (< 0) followed by
// `drive` samples with a = driveA (> 0.1); the sensor's acceleration y is -a. Samples are dt
// apart (a binary fraction, so times add up exactly). The yaw rate z stays at +0.05 unless a
// turn is asked for, so no sign change of it happens by accident.
#include <cstddef>
#include <vector>

#include "records/sensors/boat_motion_recording.h"

namespace gt::test {

constexpr double kStart = 1678307200;  // 8 March 2023, seconds since 1970
constexpr double kDt = 0.125;

struct Cycle {
    int recovery = 4;
    int drive = 8;
    double recoveryA = -0.2;
    double driveA = 0.5;
    double yawStep = 0.01;  // per drive sample: rising yaw makes hand -1, falling hand 1
    double dt = kDt;
    std::vector<double> driveProfile = {};  // when given: a of each drive sample, in place of driveA
};

class RecordingBuilder {
public:
    explicit RecordingBuilder(std::string sessionKind = "Training", double weight = 80) {
        rec_.info = {736250400, "Tacen", std::move(sessionKind), "Unknown"};
        rec_.athleteinfo = {"Ana", "Slalom", 1, 1, weight, 2.0, 0.7, 0.5, 0.3};
    }

    // One sample; returns its index.
    std::size_t sample(double a, double rotationZ = 0.05, double roll = 0.1, double yaw = 0.0,
                       double pitch = 0.02, double dt = kDt) {
        boatmotionrawdata_v5 s{};
        s.timestamp = t_;
        s.acceleration = {0.01, -a, 0.98};
        s.rotationRate = {0, 0, rotationZ};
        s.attitude = {pitch, roll, yaw};
        s.gravity = {0, 0, -1};
        rec_.boatmotion.push_back(s);
        t_ += dt;
        return rec_.boatmotion.size() - 1;
    }

    // A segment mark sample of the recorder: acceleration x and y, roll and yaw all 0.
    std::size_t zero() {
        const std::size_t i = sample(0, 0.05, 0, 0);
        rec_.boatmotion[i].acceleration.x = 0;
        return i;
    }

    void recovery(int n, double a = -0.2, double dt = kDt) {
        for (int k = 0; k < n; ++k) sample(a, 0.05, 0.1, yaw_, 0.02, dt);
    }

    // Returns the index of the cycle's first drive sample.
    std::size_t cycle(const Cycle& c = {}) {
        recovery(c.recovery, c.recoveryA, c.dt);
        const std::size_t first = rec_.boatmotion.size();
        const int drive = c.driveProfile.empty() ? c.drive : static_cast<int>(c.driveProfile.size());
        for (int k = 0; k < drive; ++k) {
            const double a = c.driveProfile.empty() ? c.driveA : c.driveProfile[static_cast<std::size_t>(k)];
            // One drive sample rolls to -0.2 rad, the largest roll of the stroke.
            sample(a, 0.05, k == 2 ? -0.2 : 0.1, yaw_, 0.02, c.dt);
            yaw_ += c.yawStep;
        }
        return first;
    }

    void pause(double seconds) { t_ += seconds; }
    double now() const { return t_; }
    double timeOf(std::size_t i) const { return rec_.boatmotion[i].timestamp; }
    void setRotationZ(std::size_t i, double z) { rec_.boatmotion[i].rotationRate.z = z; }
    bmrawdata_v5& recording() { return rec_; }

private:
    bmrawdata_v5 rec_{};
    double t_ = kStart;
    double yaw_ = 0;
};

}  // namespace gt::test
