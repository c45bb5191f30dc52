// The side-by-side creator's export against the ffmpeg command line doing the same work in the
// same run: two 10 s 1080p clips side by side with the title band (libx264, preset medium,
// CRF 18, 30 fps, no sound) against hstack. Target: at least 0.7 of ffmpeg's speed. Peak
// memory of this process: a 60 s export within 100 MB of a 10 s one.
#include <benchmark/benchmark.h>

#include <functional>

#include "analyzer/videocreator/side_by_side.h"
#include "bench_camera_clips.h"

using namespace gt;
using namespace gt::analyzer;

namespace {

double peak10 = 0;

SideBySideRequest request(const QString& clip) {
    SideBySideRequest r;
    r.first = clip;
    r.second = clip;
    r.destination = output();
    return r;
}

double ours(const SideBySideRequest& r, benchmark::State& state, double* peak) {
    resetPeakMemory();
    const auto t0 = Clock::now();
    const auto done = exportSideBySide(r);
    const double seconds = ms(Clock::now() - t0) / 1000;
    *peak = peakMb();
    if (!done) state.SkipWithError(done.error().message().c_str());
    return seconds;
}

void BM_SideBySide10s(benchmark::State& state) {
    for (auto _ : state) {
        double peak = 0;
        const double mine = ours(request(clip10), state, &peak);
        const auto t0 = Clock::now();
        if (!ffmpeg({"-i", clip10, "-i", clip10, "-filter_complex",
                     "[0:v]fps=30[a];[1:v]fps=30[b];[a][b]hstack", "-an", "-c:v", "libx264", "-preset",
                     "medium", "-crf", "18", output()}))
            state.SkipWithError("ffmpeg failed");
        const double theirs = ms(Clock::now() - t0) / 1000;
        peak10 = peak;
        state.counters["ours_s"] = mine;
        state.counters["ffmpeg_s"] = theirs;
        state.counters["speed_vs_ffmpeg"] = theirs / mine;  // target >= 0.7
        state.counters["peak_MB"] = peak;
        state.SetIterationTime(mine);
    }
}
BENCHMARK(BM_SideBySide10s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SideBySide60s(benchmark::State& state) {
    for (auto _ : state) {
        double peak = 0;
        const double mine = ours(request(clip60), state, &peak);
        state.counters["peak_MB"] = peak;
        state.counters["peak_over_10s_MB"] = peak - peak10;  // target <= 100
        state.SetIterationTime(mine);
    }
}
BENCHMARK(BM_SideBySide60s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
