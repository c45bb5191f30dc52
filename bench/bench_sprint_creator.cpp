// The sprint-test creator on the one-hour 100 Hz recording (boat_motion_recording.h), each
// against a reference measured in the same run:
//  - stroke and turn detection over the whole recording at most 0.25 of the bare decode of
//    the file (readWholeFile + decodeDocument);
//  - a follow tick (the slider moved 0.05 s, the boat-motion chart redrawn with nine series
//    shown and rendered) at most 1.5 times the same tick over a one-minute recording, and
//    under 16 ms.
// Over its limit a benchmark ends with an error. The import's peak memory (VmHWM) and the
// file's size are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "bench_boatmotion_common.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprintcreator/sprint_detection.h"
#include "core/log.h"
#include "kit/boatmotion/recording_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using gt::bench::memoryMb;

gt::bench::BoatMotionFiles& files() {
    static gt::bench::BoatMotionFiles f("gt-bench-sprint-", true);
    return f;
}

double bareDecodeSeconds = 0;
double minuteTickSeconds = 0;

void BM_BareDecode(benchmark::State& state) {
    bareDecodeSeconds = gt::bench::bareDecodeSeconds(state, files().hour);
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_Detection(benchmark::State& state) {
    auto read = gt::boatmotion::readDatedRecording(files().hour);
    if (!read) {
        state.SkipWithError("the recording could not be read");
        return;
    }
    const gt::boatmotion::SprintWindow window{-1e18, 1e18};
    double seconds = 0;
    std::size_t records = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto found = gt::boatmotion::detectStrokesAndTurns(read->boatmotion, read->gps, window, {});
        records = found.records.size();
        benchmark::DoNotOptimize(found);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["samples"] = static_cast<double>(read->boatmotion.size());
    state.counters["records"] = static_cast<double>(records);
    if (bareDecodeSeconds > 0) {
        const double ratio = mean / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.25
        if (ratio > 0.25) state.SkipWithError("detection takes more than 0.25 of the bare decode");
    }
}
BENCHMARK(BM_Detection)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The screen with a recording imported and nine series shown (five left, four right).
std::unique_ptr<gt::boatmotion::smartBMCreatorVC> screenWith(const fs::path& file) {
    auto vc = std::make_unique<gt::boatmotion::smartBMCreatorVC>();
    vc->resize(1280, 820);
    QEventLoop loop;
    QObject::connect(vc.get(), &gt::boatmotion::smartBMCreatorVC::recordingImported, &loop,
                     &QEventLoop::quit);
    vc->importRecordingFile(QString::fromStdString(file.string()));
    loop.exec();
    for (int i = 0; i < 9; ++i) vc->chartOptionsV->setState(i, i < 5 ? 1 : 2);
    return vc;
}

// One tick of the follow timer as the video moves on 0.05 s: slider, chart, picture.
double tickSeconds(benchmark::State& state, const fs::path& file) {
    auto vc = screenWith(file);
    if (vc->curBMdata.empty()) {
        state.SkipWithError("the recording could not be imported");
        return 0;
    }
    const double length = vc->sliderMaximum();
    double t = 2;
    vc->setSliderSeconds(t);
    vc->redrawBoatMotionChart();  // the axes ranged once, as after the coach's click
    QImage image = vc->chartView->renderImage(QSize(1200, 400), 1.0);
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        vc->setSliderSeconds(t);
        vc->redrawBoatMotionChart();
        image = vc->chartView->renderImage(QSize(1200, 400), 1.0);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        t += 0.05;
        if (t + 2 > length) t = 2;
    }
    benchmark::DoNotOptimize(image);
    return seconds / static_cast<double>(state.iterations());
}

void BM_FollowTickMinute(benchmark::State& state) {
    minuteTickSeconds = tickSeconds(state, files().minute);
}
BENCHMARK(BM_FollowTickMinute)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_FollowTickHour(benchmark::State& state) {
    const double mean = tickSeconds(state, files().hour);
    state.counters["tick_ms"] = mean * 1000;  // under 16
    if (minuteTickSeconds > 0) {
        const double ratio = mean / minuteTickSeconds;
        state.counters["ratio_vs_minute"] = ratio;  // at most 1.5
        if (ratio > 1.5)
            state.SkipWithError("a tick over an hour takes more than 1.5 times one over a minute");
    }
    if (mean > 0.016) state.SkipWithError("a follow tick takes 16 ms or more");
}
BENCHMARK(BM_FollowTickHour)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

using gt::bench::resetPeakMemory;

// What importing the hour costs in memory: the peak resident size during one import.
void BM_ImportHour(benchmark::State& state) {
    double seconds = 0;
    (void)files();
    resetPeakMemory();
    const double before = memoryMb("VmRSS:");
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto vc = screenWith(files().hour);
        benchmark::DoNotOptimize(vc->curBMdata.size());
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["peak_rss_mb"] = memoryMb("VmHWM:");
    state.counters["rss_before_mb"] = before;
    state.counters["file_mb"] = static_cast<double>(fs::file_size(files().hour)) / (1024.0 * 1024.0);
    state.counters["ms"] = seconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ImportHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return gt::bench::runScreenBenchmarks(argc, argv);
}
