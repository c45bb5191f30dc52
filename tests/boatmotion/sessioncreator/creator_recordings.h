#pragma once
// Recordings for the session creator's tests: a warm-up, two hard intervals of paddle strokes
// with a rest between them and a long cool-down (long enough that an interval's end is found
// by its window, not by the end margin), with heart samples from 5 s after the first boat
// sample and GPS samples, both once a second.
#include <cstddef>
#include <vector>

#include "../../formats/sensors/recording_builder.h"

namespace gt::test {

struct TwoIntervals {
    bmrawdata_v5 recording;
    std::size_t firstStart = 0, firstEnd = 0, secondStart = 0, secondEnd = 0;  // sample indices
};

// Easy paddling: the boat glides (y acceleration +0.05), no hard stroke.
inline void easy(RecordingBuilder& b, int samples) {
    for (int k = 0; k < samples; ++k) b.sample(-0.05);
}

inline TwoIntervals twoIntervals(double heartDelay = 5, int coolDown = 3300) {
    RecordingBuilder b;
    TwoIntervals out;
    easy(b, 240);
    out.firstStart = b.cycle();  // the first drive sample of the first cycle
    for (int c = 1; c < 40; ++c) b.cycle();
    out.firstEnd = b.recording().boatmotion.size();
    easy(b, 480);  // 60 s of rest
    out.secondStart = b.cycle();
    for (int c = 1; c < 40; ++c) b.cycle();
    out.secondEnd = b.recording().boatmotion.size();
    easy(b, coolDown);
    out.recording = b.recording();
    bmrawdata_v5& r = out.recording;
    const double t0 = r.boatmotion.front().timestamp, t1 = r.boatmotion.back().timestamp;
    for (double t = 0; t0 + t <= t1; t += 1) {
        r.heart.push_back({t0 + heartDelay + t - secondsFrom1970To2001, 120 + std::fmod(t, 40)});
        r.gps.push_back({t0 + t - secondsFrom1970To2001, 4.0, 46.05 + t * 3e-5, 14.5});
    }
    r.watchmotion.push_back({t0, {0.1, 0.2, 0.3}, {0, 0, 0}, {0, 0, 0}, {0, 0, -1}});
    return out;
}

}  // namespace gt::test
