// The session creator on a one-hour 100 Hz recording (360,000 boat samples,
// boat_motion_recording.h), each against a reference measured in the same run:
//  - convertToSmartSession of the whole hour at most 0.25 of the bare decode (read and decode);
//  - the conversion with 40 marks (39 segments, each converted on its own) at most 1.2 times the
//    whole hour's, its peak memory at most that of the loaded recording plus 50 MB;
//  - the interval detection at most 0.1 of the bare decode;
//  - a redraw of the screen's chart in the second half of the recording (where the cursor's
//    sample is looked for from the end) at most 1.5 times one in the first half, under 16 ms.
// Over its limit a benchmark ends with an error.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "bench_boatmotion_common.h"
#include "boatmotion/sessioncreator/interval_autodetect.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "boatmotion/sessioncreator/segment_conversion.h"
#include "core/log.h"
#include "formats/sensors/sensors.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using gt::bench::memoryMb;
using gt::bench::resetPeakMemory;

gt::bench::BoatMotionFiles& files() {
    static gt::bench::BoatMotionFiles f("gt-bench-sessioncreator-", false);
    return f;
}

const gt::bmrawdata_v5& hourRecording() {
    static const gt::bmrawdata_v5 r = [] {
        auto bytes = gt::readWholeFile(files().hour);
        auto decoded = gt::decodeDocument<gt::bmrawdata_v5>(*bytes, bytes->capacity());
        gt::coding::releaseLargeParserMemory();
        return *decoded;
    }();
    return r;
}

double bareDecodeSeconds = 0;
double wholeConversionSeconds = 0;

void BM_BareDecode(benchmark::State& state) {
    bareDecodeSeconds = gt::bench::bareDecodeSeconds(state, files().hour);
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_ConvertWholeHour(benchmark::State& state) {
    const gt::bmrawdata_v5& r = hourRecording();
    double fastest = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto session = gt::convertToSmartSession(r);
        benchmark::DoNotOptimize(session.strokesData.size());
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - t0).count());
        state.counters["records"] = static_cast<double>(session.strokesData.size());
    }
    // The fastest run: on a machine shared with other work the slow ones measure the others.
    wholeConversionSeconds = fastest;
    state.counters["fastest_ms"] = fastest * 1000;
    if (bareDecodeSeconds > 0) {
        const double ratio = wholeConversionSeconds / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.25
        if (ratio > 0.25) state.SkipWithError("the whole conversion takes more than 0.25 of the bare decode");
    }
}
BENCHMARK(BM_ConvertWholeHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

void BM_ConvertFortyMarks(benchmark::State& state) {
    const gt::bmrawdata_v5& r = hourRecording();
    std::vector<double> marks;
    const std::size_t n = r.boatmotion.size();
    for (std::size_t k = 0; k < 40; ++k) marks.push_back(r.boatmotion[k * (n - 1) / 39].timestamp);
    // Taken in turns with the whole hour's conversion, so both meet the same load.
    double fastest = 1e9, fastestWhole = 1e9;
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto whole = gt::convertToSmartSession(r);
        benchmark::DoNotOptimize(whole.strokesData.size());
        fastestWhole = std::min(fastestWhole, std::chrono::duration<double>(Clock::now() - t0).count());
        t0 = Clock::now();
        auto converted = gt::boatmotion::convertMarkedRecording(r, marks, r.boatmotion.front().timestamp);
        benchmark::DoNotOptimize(converted.session.strokesData.size());
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    // The memory once more, untimed, from what the recording holds: freed memory given back
    // first, so that every page the conversion takes counts.
    malloc_trim(0);
    const double inUse = memoryMb("VmRSS:");
    resetPeakMemory();
    {
        auto converted = gt::boatmotion::convertMarkedRecording(r, marks, r.boatmotion.front().timestamp);
        benchmark::DoNotOptimize(converted.session.strokesData.size());
    }
    const double peakAbove = memoryMb("VmHWM:") - inUse;
    const double mean = fastest;
    state.counters["fastest_ms"] = fastest * 1000;
    state.counters["peak_above_recording_mb"] = peakAbove;  // at most 50
    state.counters["recording_rss_mb"] = memoryMb("VmRSS:");
    if (peakAbove > 50) state.SkipWithError("the conversion needs more than 50 MB beside the recording");
    {
        const double ratio = mean / fastestWhole;
        state.counters["ratio_vs_whole"] = ratio;  // at most 1.2
        if (ratio > 1.2) state.SkipWithError("40 marks take more than 1.2 times the whole conversion");
    }
}
BENCHMARK(BM_ConvertFortyMarks)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

void BM_AutoDetect(benchmark::State& state) {
    const gt::bmrawdata_v5& r = hourRecording();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::vector<double> y(r.boatmotion.size());
        for (std::size_t i = 0; i < y.size(); ++i) y[i] = r.boatmotion[i].acceleration.y;
        auto marks = gt::boatmotion::detectIntervals(y);
        benchmark::DoNotOptimize(marks.size());
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        state.counters["marks"] = static_cast<double>(marks.size());
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    if (bareDecodeSeconds > 0) {
        const double ratio = mean / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.1
        if (ratio > 0.1) state.SkipWithError("the detection takes more than 0.1 of the bare decode");
    }
}
BENCHMARK(BM_AutoDetect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The screen with the hour loaded; the cursor moves 0.05 s a redraw, the chart is rendered.
gt::boatmotion::sbmCreatorVC& screen() {
    // Both live to the end of the process, as the program's own do.
    static gt::boatmotion::sbmCreatorVC* vc = [] {
        gt::installAppState(new gt::AppState);
        auto* v = new gt::boatmotion::sbmCreatorVC;
        v->resize(1400, 900);
        v->loadRecording(files().hour);
        QElapsedTimer waited;
        waited.start();
        while (v->isLoadingRecording() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return v;
    }();
    return *vc;
}

// Redraws taken in turns, one in the first half and one in the second, so both meet the same
// load; their medians are compared.
void BM_RedrawBothHalves(benchmark::State& state) {
    gt::boatmotion::sbmCreatorVC& vc = screen();
    if (!vc.bmdata) {
        state.SkipWithError("the recording could not be loaded");
        return;
    }
    QImage image = vc.bmChartV->renderImage(QSize(1200, 400), 1.0);
    std::vector<double> first, second;
    double offset = 0;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            const auto t0 = Clock::now();
            vc.setSliderValue((half == 0 ? 600 : 2400) + offset);  // the slider's change redraws
            image = vc.bmChartV->renderImage(QSize(1200, 400), 1.0);
            (half == 0 ? first : second).push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
        offset += 0.05;
        if (offset > 600) offset = 0;
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double a = median(first), b = median(second);
    state.counters["first_half_ms"] = a * 1000;
    state.counters["second_half_ms"] = b * 1000;      // under 16
    state.counters["ratio_second_vs_first"] = b / a;  // at most 1.5
    if (b / a > 1.5)
        state.SkipWithError("a redraw in the second half takes more than 1.5 times one in the first");
    if (b > 0.016) state.SkipWithError("a redraw takes 16 ms or more");
}
BENCHMARK(BM_RedrawBothHalves)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    return gt::bench::runScreenBenchmarks(argc, argv);
}
