// The boat-motion screens on a one-hour 100 Hz recording (360,000 boat samples,
// boat_motion_recording.h), each against a bare reference measured in the same run:
//  - opening (read, decode, chart columns) at most 1.2 times readWholeFile + decodeDocument;
//  - a redraw (nine series, a 20 s window, rendered 1200 x 400) at most 1.5 times the same
//    redraw over a one-minute recording, the two taken in turns and compared by their medians,
//    and under 16 ms;
//  - a series change (the point-by-point range of a 360,000-sample column worked out again) at
//    most 0.05 of the bare decode.
// Over its limit a benchmark ends with an error. Peak memory (VmHWM) and the file's size are
// reported as counters of the opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_boatmotion_common.h"
#include "core/log.h"
#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/recording_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using gt::bench::memoryMb;

gt::bench::BoatMotionFiles& files() {
    static gt::bench::BoatMotionFiles f("gt-bench-boatmotion-", true);
    return f;
}

double bareDecodeSeconds = 0;

void BM_BareDecode(benchmark::State& state) {
    bareDecodeSeconds = gt::bench::bareDecodeSeconds(state, files().hour);
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_OpenRecording(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto read = gt::boatmotion::readRecording(files().hour);
        if (!read) state.SkipWithError("the recording could not be opened");
        const auto series = gt::boatmotion::boatMotionSeries(read->recording);
        benchmark::DoNotOptimize(series.size());
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["peak_rss_mb"] = memoryMb("VmHWM:");
    state.counters["file_mb"] = static_cast<double>(fs::file_size(files().hour)) / (1024.0 * 1024.0);
    if (bareDecodeSeconds > 0) {
        const double ratio = mean / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 1.2
        if (ratio > 1.2) state.SkipWithError("opening takes more than 1.2 times the bare decode");
    }
}
BENCHMARK(BM_OpenRecording)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Nine series of the recording in a 20 s window moving on 0.05 s a redraw, as the follow timer
// moves it, rendered at 1200 x 400.
class Redraw {
public:
    explicit Redraw(const fs::path& file) {
        auto read = gt::boatmotion::readRecording(file);
        if (!read) return;
        const auto series = gt::boatmotion::boatMotionSeries(read->recording);
        chart_.resize(1200, 400);
        std::vector<gt::boatmotion::MotionDataSet> sets;
        const QColor colors[] = {Qt::blue,    Qt::green, Qt::red,       Qt::black, Qt::darkYellow,
                                 Qt::magenta, Qt::cyan,  Qt::darkGreen, Qt::gray};
        int k = 0;
        for (const std::string& name : gt::boatmotion::boatMotionColumnNames())
            sets.push_back(
                {series.times(), series.column(name), QString::fromStdString(name), colors[k++], 2.5, k > 4});
        chart_.setDataSets(sets);
        chart_.setLeftRange({-2, 2});
        chart_.setRightRange({-7, 7});
        image_ = chart_.renderImage(QSize(1200, 400), 1.0);  // laid out once before the first replace
        length_ = series.times()->back();
        opened_ = true;
    }
    bool opened() const { return opened_; }

    // One redraw, in seconds.
    double once() {
        const auto t0 = Clock::now();
        chart_.setXRange(t_, t_ + 20);
        chart_.setVerticalLines({{t_ + 10, Qt::black, 4}});
        chart_.replace();
        image_ = chart_.renderImage(QSize(1200, 400), 1.0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        t_ += 0.05;
        if (t_ + 20 > length_) t_ = 10;
        return seconds;
    }

private:
    gt::boatmotion::MotionChart chart_;
    QImage image_;
    double length_ = 0;
    double t_ = 10;
    bool opened_ = false;
};

void BM_RedrawMinute(benchmark::State& state) {
    Redraw minute(files().minute);
    if (!minute.opened()) return state.SkipWithError("the recording could not be opened");
    for (auto _ : state) benchmark::DoNotOptimize(minute.once());
}
BENCHMARK(BM_RedrawMinute)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The hour's redraws and the minute's taken in turns over one run of fixed length, so both meet
// the same load and the first, cold redraw of each weighs as one of many; their medians are
// compared once, after the run.
void BM_RedrawHour(benchmark::State& state) {
    Redraw hour(files().hour), minute(files().minute);
    if (!hour.opened() || !minute.opened()) return state.SkipWithError("the recording could not be opened");
    std::vector<double> hours, minutes;
    bool hourFirst = true;
    for (auto _ : state) {
        if (hourFirst) {
            hours.push_back(hour.once());
            minutes.push_back(minute.once());
        } else {
            minutes.push_back(minute.once());
            hours.push_back(hour.once());
        }
        hourFirst = !hourFirst;
    }
    const double h = gt::bench::median(hours), m = gt::bench::median(minutes);
    state.counters["redraw_ms"] = h * 1000;  // under 16
    state.counters["minute_redraw_ms"] = m * 1000;
    state.counters["ratio_vs_minute"] = h / m;  // at most 1.5
    if (h / m > 1.5) state.SkipWithError("a redraw over an hour takes more than 1.5 times one over a minute");
    if (h > 0.016) state.SkipWithError("a redraw takes 16 ms or more");
}
BENCHMARK(BM_RedrawHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);

// A series button switched: the axis it lands on is ranged again, point by point, over all
// 360,000 samples (the cache missing, as after a change).
void BM_SeriesChangeRerange(benchmark::State& state) {
    auto read = gt::boatmotion::readRecording(files().hour);
    if (!read) {
        state.SkipWithError("the recording could not be opened");
        return;
    }
    const auto series = gt::boatmotion::boatMotionSeries(read->recording);
    gt::boatmotion::AxisRangeCache cache;
    std::uint64_t version = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const auto& column = *series.column("y acce");
        const auto bounds = cache.pointByPoint("left:y acce", ++version, [&] {
            gt::boatmotion::AxisBounds b;
            gt::boatmotion::widenPointByPoint(b, column);
            return b;
        });
        benchmark::DoNotOptimize(bounds);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["samples"] = static_cast<double>(series.size());
    if (bareDecodeSeconds > 0) {
        const double ratio = mean / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.05
        if (ratio > 0.05) state.SkipWithError("re-ranging takes more than 0.05 of the bare decode");
    }
}
BENCHMARK(BM_SeriesChangeRerange)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    return gt::bench::runScreenBenchmarks(argc, argv);
}
