// The run analysis's video exports against the ffmpeg command line doing the same work in the
// same run (libx264, preset medium, CRF 18, 30 fps, no sound), from 1080p50 camera clips:
//  - vertical sensor overlay, all six overlays, 60 s, 100 Hz boat samples, against
//    fps=30,scale=-2:1920,crop=1080:1920;
//  - horizontal sensor overlay (10 s) against a plain re-encode;
//  - range comparisons (10 s) against vstack, hstack and blend;
//  - a ten-section full comparison (10 s) against hstack of two clips as long.
// Targets: at least 0.7 of ffmpeg's speed each. Peak memory of this process: the 60 s
// overlay within 100 MB of the 10 s one; ten sections within 300 MB of two clips.
#include <benchmark/benchmark.h>

#include <QUrl>
#include <cmath>
#include <functional>

#include "analyzer/export/comparison_export.h"
#include "analyzer/export/sensor_overlay_export.h"
#include "bench_camera_clips.h"

using namespace gt;
using namespace gt::analyzer;
using gt::media::MediaTime;

namespace {

// Seconds from 1970, shared by the sensor clock and all the samples; heart rate shifts it to 2001.
constexpr double start = 1714557600.0;

// Makes up the sensor data for a clip of the given length, leaving the destination to the caller.
// Pass whole seconds: the clip length drops a fraction, while the sample count would keep it. For
// 60 s it yields 6000 boat samples, 60 heart rates and 75 strokes.
OverlayExportRequest overlayRequest(const QString& source, double seconds) {
    OverlayExportRequest r;
    r.name = QStringLiteral("Ana");
    r.source = source;
    r.clipLength = MediaTime{std::int64_t(seconds), 1};
    r.clock = SensorClock{start, true, 0, 0};
    r.options = {"HR", "Roll", "Pitch", "Rotations", "Strokes", "Acceleration"};
    for (int i = 0; i < int(seconds * 100); ++i) {
        boatmotionrawdata_v5 s{};
        s.timestamp = start + i / 100.0;
        s.attitude.roll = 0.2 * std::sin(i / 40.0);
        s.attitude.pitch = 0.1 * std::cos(i / 55.0);
        s.acceleration.x = 2 * std::sin(i / 13.0);
        s.acceleration.y = std::cos(i / 17.0);
        r.boatMotion.push_back(s);
    }
    for (int i = 0; i < int(seconds); ++i)
        r.session.heart.push_back({start + i - secondsFrom1970To2001, 140.0 + (i % 30)});
    // One stroke every 0.8 s, the count rounded down: 10 s gives 12, not 12.5.
    for (int i = 0; i < int(seconds / 0.8); ++i) {
        smartBMdata_v4 s{};
        s.timestamp = start + 0.8 * i;
        // Every fifth stroke, from the first, gets a rotation time; the others have 0, though the
        // speeds are set on all.
        s.rotation.rotationTime = i % 5 == 0 ? 0.6 : 0;
        s.rotation.aveRotSpeed = 1.2;
        s.rotation.rotSpeedPeak = 2.5;
        s.stroke.impulse = 35 + i % 7;
        r.session.strokesData.push_back(s);
    }
    return r;
}

struct Run {
    double seconds = 0;
    double peakMb = 0;
};

// Measures one export in seconds and its peak memory. A failed export marks the benchmark as
// skipped but still returns its figures, so callers carry on.
Run ours(const std::function<media::MediaResult<void>()>& work, benchmark::State& state) {
    resetPeakMemory();
    const auto t0 = Clock::now();
    const auto done = work();
    // Braces evaluate left to right, so the time is taken before the memory is read.
    Run r{ms(Clock::now() - t0) / 1000, peakMb()};
    if (!done) state.SkipWithError(done.error().message().c_str());
    return r;
}

double theirs(const QStringList& args, benchmark::State& state) {
    const auto t0 = Clock::now();
    if (!ffmpeg(args)) state.SkipWithError("ffmpeg failed");
    return ms(Clock::now() - t0) / 1000;
}

// Belongs after the inputs and just before the output path, since ffmpeg applies such options to
// the file that follows.
const QStringList x264{"-an", "-c:v", "libx264", "-preset", "medium", "-crf", "18"};

// Ours, then ffmpeg's equivalent; the counters give both times and the speed ratio.
void compare(benchmark::State& state, const std::function<media::MediaResult<void>()>& work,
             const QStringList& args) {
    for (auto _ : state) {
        // Ours runs first and its peak is read before ffmpeg starts. Only our time becomes the
        // iteration time; ffmpeg's appears in the counters alone.
        const Run r = ours(work, state);
        const double f = theirs(args, state);
        state.counters["ours_s"] = r.seconds;
        state.counters["ffmpeg_s"] = f;
        // Above 1 means faster than ffmpeg: 25 s against its 20 s gives 0.8, which meets the
        // target.
        state.counters["speed_vs_ffmpeg"] = f / r.seconds;  // target >= 0.7
        state.counters["peak_MB"] = r.peakMb;
        state.SetIterationTime(r.seconds);
    }
}

// Peaks passed from one benchmark to a later one, so registration order matters: 10 s before 60 s,
// range comparison before ten sections. If a filter leaves the earlier one out, its peak stays 0
// and the difference shows the whole later peak.
double peak10 = 0, peak60 = 0, peakTwo = 0, peakTen = 0;

void BM_VerticalOverlay10s(benchmark::State& state) {
    const auto request = overlayRequest(clip10, 10);
    for (auto _ : state) {
        // Copied outside the timed call, so duplicating the samples does not count.
        auto r = request;
        r.destination = output();
        const Run run = ours([&] { return exportOverlayVideo(r); }, state);
        peak10 = run.peakMb;
        state.counters["peak_MB"] = run.peakMb;
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_VerticalOverlay10s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_VerticalOverlay60s(benchmark::State& state) {
    auto r = overlayRequest(clip60, 60);
    r.destination = output();
    compare(
        state, [&] { return exportOverlayVideo(r); },
        QStringList{"-i", clip60, "-vf", "fps=30,scale=-2:1920,crop=1080:1920"} + x264 +
            QStringList{output()});
    // Reads back the counter that compare has just set, so it must follow that call.
    peak60 = state.counters["peak_MB"];
    state.counters["peak_over_10s_MB"] = peak60 - peak10;  // target <= 100
}
BENCHMARK(BM_VerticalOverlay60s)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_HorizontalOverlay(benchmark::State& state) {
    auto r = overlayRequest(clip10, 10);
    r.options = {"HR", "Roll", "Pitch"};  // the horizontal form keeps three
    r.destination = output();
    compare(
        state, [&] { return exportAnalyzerOverlayVideo(r); },
        QStringList{"-i", clip10, "-vf", "fps=30"} + x264 + QStringList{output()});
}
BENCHMARK(BM_HorizontalOverlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_RangeComparison(benchmark::State& state) {
    // The argument picks both our layout and the ffmpeg filter, so the filters must stay in
    // viewchoice order: 0 stacked, 1 side by side, 2 blended. The array has three entries, so a
    // further Arg needs a further filter.
    const int layout = int(state.range(0));
    RangeComparisonRequest r;
    r.main = {{clip10, MediaTime{0, 1}, {}, {}}};
    r.compared = {{clip10, MediaTime{0, 1}, {}, {}}};
    r.viewchoice = layout;
    r.destination = output();
    const char* filters[] = {"[0:v]fps=30[a];[1:v]fps=30[b];[a][b]vstack",
                             "[0:v]fps=30[a];[1:v]fps=30[b];[a][b]hstack",
                             "[0:v]fps=30[a];[1:v]fps=30[b];[a][b]blend=all_opacity=0.5"};
    compare(
        state, [&] { return exportRangeComparisonVideo(r); },
        QStringList{"-i", clip10, "-i", clip10, "-filter_complex", filters[layout]} + x264 +
            QStringList{output()});
    // Only the side-by-side peak is kept, because the ten-section comparison uses that layout too.
    if (layout == 1) peakTwo = state.counters["peak_MB"];
}
BENCHMARK(BM_RangeComparison)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void BM_TenSectionComparison(benchmark::State& state) {
    FullComparisonRequest r;
    // Both runs are filled by the same code and differ only in name, which the pointer comparison
    // chooses.
    for (analyzerdata* run : {&r.runA, &r.runB}) {
        *run = analyzerdata{};
        run->name = run == &r.runA ? "Ana" : "Bea";
        run->phase = "Final";
        for (int k = 0; k < 10; ++k) {
            run->videoname.push_back(Url{QUrl::fromLocalFile(clip10).toString().toStdString()});
            // Section k spans second k to k + 1 of its clip, at 600 ticks a second: section 3 is
            // 1800 to 2400. Ten sections of one second make a 10 s video, as long as ffmpeg's. The
            // times below, 10.0 to 10.9, are separate from these lengths.
            run->sectioninfo.cmtimes.push_back(
                {CMTime{k * 600, 600, CMTime::Valid, 0}, CMTime{(k + 1) * 600, 600, CMTime::Valid, 0}});
            run->sectioninfo.times.push_back(10 + 0.1 * k);
        }
    }
    // Must agree with the ten sections above and the ten titles below.
    r.totalsplits = 10;
    r.viewchoice = 1;
    for (int k = 0; k < 10; ++k) r.splitTitles.push_back("Section " + std::to_string(k + 1));
    r.destination = output();
    compare(
        state, [&] { return exportComparisonVideo(r); },
        QStringList{"-i", clip10, "-i", clip10, "-filter_complex",
                    "[0:v]fps=30[a];[1:v]fps=30[b];[a][b]hstack"} +
            x264 + QStringList{output()});
    // The extra memory of opening ten sections a side instead of one clip a side.
    peakTen = state.counters["peak_MB"];
    state.counters["peak_over_two_clips_MB"] = peakTen - peakTwo;  // target <= 300
}
BENCHMARK(BM_TenSectionComparison)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
