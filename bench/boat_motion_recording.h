#pragma once
// A generated boat-motion recording of a given length (one hour by default) for the boat-motion
// benchmarks: boat samples at 100 Hz and watch samples at 50 Hz with paddle strokes (about 80 a
// minute, the drive pushing the boat on), a turn every 90 s (a burst of yaw rate), GPS and heart
// samples at 1 Hz along a straight course, and two segment marks (samples of zeros) at a third
// and at two thirds of the recording. Deterministic: the same length gives the same bytes.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_recording.h"

namespace gt::bench {

inline bmrawdata_v5 makeBoatMotionRecording(double seconds = 3600) {
    constexpr double start = 1714557600;  // 2024-05-01 10:00:00 UTC, seconds since 1970
    bmrawdata_v5 r{};
    r.info = {start - secondsFrom1970To2001, "Tacen", "Training", "Unknown"};
    r.athleteinfo = {"Ana", "Slalom", 1, 1, 61, 2.0, 0.7, 0.5, 0.3};
    const std::size_t boat = static_cast<std::size_t>(seconds * 100);
    const std::size_t mark1 = boat / 3, mark2 = 2 * boat / 3;
    r.boatmotion.reserve(boat);
    for (std::size_t i = 0; i < boat; ++i) {
        const double t = i * 0.01;
        const double phase = std::fmod(t * 1.35, 1.0);  // one stroke cycle
        const double drive = phase < 0.4 ? std::sin(phase / 0.4 * M_PI) : 0.0;
        const double a = 0.55 * drive - 0.18 * (1 - drive);
        const bool turning = std::fmod(t, 90.0) > 84.0;
        boatmotionrawdata_v5 s{};
        s.timestamp = start + t;
        if (i == mark1 || i == mark2) {
            s.acceleration = {0, 0, 0};
            s.attitude = {0, 0, 0};
        } else {
            s.acceleration = {0.02 * std::sin(t * 7), -a, 0.98 + 0.05 * std::sin(t * 9)};
            s.rotationRate = {0.1 * std::sin(t * 3), 0.08 * std::cos(t * 5),
                              turning ? 2.2 * std::sin(t * 2) : 0.05};
            s.attitude = {0.02 * std::sin(t), 0.12 * std::sin(t * 1.35 * M_PI), std::fmod(t * 0.01, 6.28)};
        }
        s.gravity = {0, 0, -1};
        r.boatmotion.push_back(s);
    }
    const std::size_t watch = static_cast<std::size_t>(seconds * 50);
    r.watchmotion.reserve(watch);
    for (std::size_t i = 0; i < watch; ++i) {
        const double t = i * 0.02;
        watchmotiondata_v5 w{};
        w.timestamp = start + t;
        w.acceleration = {0.3 * std::sin(t * 8.5), 0.2 * std::cos(t * 8.5), 0.9};
        w.rotationRate = {1.1 * std::sin(t * 8.5), 0, 0};
        w.attitude = {0.1, 0.2, 0.3};
        w.gravity = {0, -1, 0};
        r.watchmotion.push_back(w);
    }
    const std::size_t slow = static_cast<std::size_t>(seconds);
    for (std::size_t i = 0; i < slow; ++i) {
        const double date = start - secondsFrom1970To2001 + static_cast<double>(i);
        r.gps.push_back({date, 3.8 + 0.3 * std::sin(i * 0.1), 46.05 + i * 3.4e-5, 14.5 + i * 1e-5});
        r.heart.push_back({date + 0.5, 140 + 25 * std::sin(i * 0.01)});
    }
    return r;
}

inline std::filesystem::path writeBoatMotionRecording(const std::filesystem::path& path,
                                                      const bmrawdata_v5& r) {
    const auto bytes = encodeDocument(r);
    if (!bytes || !writeFileAtomically(path, *bytes)) return {};
    return path;
}

}  // namespace gt::bench
