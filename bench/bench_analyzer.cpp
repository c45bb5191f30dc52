// The boat-motion analyzer and the sprint test on one-hour 100 Hz recordings
// (boat_motion_recording.h), each against a bare reference measured in the same run:
//  - a redraw of four one-hour recordings drawn with nine series each (36 data sets, rendered
//    1200 x 500) at most 1.5 times the same redraw of four one-minute recordings (the two taken
//    in turns, compared by their medians), under 16 ms;
//  - the velocity estimate over the four at most 0.1 of their bare decode (read + decode);
//  - the export of the four holds one recording at a time: its peak memory above where it
//    started at most that of one bare decode plus 100 MB;
//  - the sprint computation over one hour at most 0.05 of the bare decode of its recording.
// Over its limit a benchmark ends with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_boatmotion_common.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/session_export.h"
#include "boatmotion/sprinttest/sprint_computation.h"
#include "core/log.h"
#include "core/raw_file_writes.h"
#include "kit/boatmotion/recording_reader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using gt::bench::memoryMb;
using gt::bench::resetPeakMemory;

// Four recordings of an hour (one file, read four times) and of a minute, and an hour of the
// layout with location fixes for the sprint test.
struct Files {
    fs::path folder;
    std::vector<fs::path> hours;
    std::vector<fs::path> minutes;
    fs::path sprint;
    Files() {
        folder = fs::temp_directory_path() / ("gt-bench-analyzer-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const auto hour = gt::bench::writeBoatMotionRecording(folder / "hour.gkb",
                                                              gt::bench::makeBoatMotionRecording(3600));
        const auto minute = gt::bench::writeBoatMotionRecording(folder / "minute.gkb",
                                                                gt::bench::makeBoatMotionRecording(60));
        hours.assign(4, hour);
        minutes.assign(4, minute);
        {
            const gt::bmrawdata_v5 r = gt::bench::makeBoatMotionRecording(3600);
            gt::bmdata fixes{{r.info.date}, {}, {}, {}};
            fixes.boatmotion.reserve(r.boatmotion.size());
            for (const auto& s : r.boatmotion)
                fixes.boatmotion.push_back(
                    {s.timestamp - gt::secondsFrom1970To2001,
                     s.acceleration,
                     s.rotationRate,
                     s.attitude,
                     s.gravity,
                     {46.05, 14.5, 290, 5, 8, 3.9, 90, s.timestamp - gt::secondsFrom1970To2001}});
            sprint = folder / "sprint.gkb";
            (void)gt::writeFileAtomically(sprint, *gt::encodeDocument(fixes));
        }
        for (const fs::path& p : {hour, minute, sprint}) (void)gt::readWholeFile(p);  // in the page cache
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Files& files() {
    static Files f;
    return f;
}

double bareDecodeFourSeconds = 0;
double bareDecodePeakMb = 0;

void BM_BareDecodeFour(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const fs::path& p : files().hours) {
            auto bytes = gt::readWholeFile(p);
            if (!bytes) state.SkipWithError("the recording could not be read");
            auto r = gt::decodeDocument<gt::bmrawdata_v5>(*bytes, bytes->capacity());
            if (!r) state.SkipWithError("the recording did not decode");
            benchmark::DoNotOptimize(r);
            gt::coding::releaseLargeParserMemory();
        }
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    bareDecodeFourSeconds = seconds / static_cast<double>(state.iterations());
    // The peak of one bare decode above where it started.
    resetPeakMemory();
    const double before = memoryMb("VmRSS:");
    {
        auto bytes = gt::readWholeFile(files().hours.front());
        auto r = gt::decodeDocument<gt::bmrawdata_v5>(*bytes, bytes->capacity());
        benchmark::DoNotOptimize(r);
        gt::coding::releaseLargeParserMemory();
    }
    bareDecodePeakMb = memoryMb("VmHWM:") - before;
    state.counters["peak_mb"] = bareDecodePeakMb;
}
BENCHMARK(BM_BareDecodeFour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// An analyzer holding the four recordings, every one drawn with all nine series (the last
// three on the right axis).
std::unique_ptr<gt::boatmotion::bmAnalyzerVC> analyzerOf(const std::vector<fs::path>& paths) {
    auto vc = std::make_unique<gt::boatmotion::bmAnalyzerVC>();
    vc->resize(1500, 760);
    for (const fs::path& p : paths) {
        auto read = gt::boatmotion::readRecording(p);
        if (!read) return nullptr;
        vc->appendRecording(gt::boatmotion::analyzerRecording(p, read->recording));
    }
    for (std::size_t i = 0; i < vc->bmdata.size(); ++i) vc->toggleRecordingShown(i);
    for (int k = 0; k < 9; ++k) vc->buttonsView->setState(k, k < 6 ? 1 : 2);
    return vc;
}

// Redraws of an analyzer holding `paths`, the slider moving on 0.25 s a redraw.
class Redraw {
public:
    explicit Redraw(const std::vector<fs::path>& paths) : vc_(analyzerOf(paths)) {
        if (!vc_) return;
        image_ = vc_->chartView->renderImage(size_, 1.0);
        length_ = vc_->bmdata.front().duration();
    }
    bool opened() const { return vc_ != nullptr; }

    // One redraw, in seconds; negative when not every series is drawn.
    double once() {
        const auto t0 = Clock::now();
        vc_->setSliderSeconds(t_);
        vc_->redrawAnalyzerChart();
        image_ = vc_->chartView->renderImage(size_, 1.0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        t_ += 0.25;
        if (t_ + 3 > length_) t_ = 3;
        return vc_->chartView->dataSets().size() == 36 ? seconds : -1;
    }

private:
    std::unique_ptr<gt::boatmotion::bmAnalyzerVC> vc_;
    const QSize size_{1200, 500};
    QImage image_;
    double length_ = 0;
    double t_ = 3;
};

void BM_RedrawFourMinutes(benchmark::State& state) {
    Redraw minutes(files().minutes);
    if (!minutes.opened()) return state.SkipWithError("the recordings could not be opened");
    for (auto _ : state)
        if (minutes.once() < 0) state.SkipWithError("not every series is drawn");
}
BENCHMARK(BM_RedrawFourMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The hours' redraws and the minutes' taken in turns over one run of fixed length, so both meet
// the same load and the first, cold redraw of each weighs as one of many; their medians are
// compared once, after the run.
void BM_RedrawFourHours(benchmark::State& state) {
    Redraw hours(files().hours), minutes(files().minutes);
    if (!hours.opened() || !minutes.opened())
        return state.SkipWithError("the recordings could not be opened");
    std::vector<double> hourTimes, minuteTimes;
    bool hoursFirst = true;
    for (auto _ : state) {
        double h = 0, m = 0;
        if (hoursFirst) {
            h = hours.once();
            m = minutes.once();
        } else {
            m = minutes.once();
            h = hours.once();
        }
        if (h < 0 || m < 0) return state.SkipWithError("not every series is drawn");
        hourTimes.push_back(h);
        minuteTimes.push_back(m);
        hoursFirst = !hoursFirst;
    }
    const double h = gt::bench::median(hourTimes), m = gt::bench::median(minuteTimes);
    state.counters["redraw_ms"] = h * 1000;  // under 16
    state.counters["minutes_redraw_ms"] = m * 1000;
    state.counters["ratio_vs_minutes"] = h / m;  // at most 1.5
    if (h / m > 1.5)
        state.SkipWithError("a redraw of four hours takes more than 1.5 times one of four minutes");
    if (h > 0.016) state.SkipWithError("a redraw takes 16 ms or more");
}
BENCHMARK(BM_RedrawFourHours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

void BM_VelocityFourHours(benchmark::State& state) {
    auto vc = analyzerOf(files().hours);
    if (!vc) {
        state.SkipWithError("the recordings could not be opened");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!vc->drawVelocityChart()) state.SkipWithError("no velocity");
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    if (bareDecodeFourSeconds > 0) {
        const double ratio = mean / bareDecodeFourSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.1
        if (ratio > 0.1) state.SkipWithError("the velocity estimate takes more than 0.1 of the bare decode");
    }
}
BENCHMARK(BM_VelocityFourHours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ExportFourHours(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* name : {"hour.bms", "hour_postv5.bms"}) fs::remove(files().folder / name);
        resetPeakMemory();
        const double before = memoryMb("VmRSS:");
        state.ResumeTiming();
        const auto result = gt::boatmotion::exportSessions(files().hours);
        if (result.failure || result.written.size() != 4) state.SkipWithError("the export failed");
        peak = std::max(peak, memoryMb("VmHWM:") - before);
    }
    state.counters["peak_mb"] = peak;
    state.counters["bare_decode_peak_mb"] = bareDecodePeakMb;
    if (bareDecodePeakMb > 0 && peak > bareDecodePeakMb + 100)
        state.SkipWithError("the export holds more than one decode plus 100 MB");
}
BENCHMARK(BM_ExportFourHours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

double sprintDecodeSeconds = 0;

void BM_SprintBareDecode(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto bytes = gt::readWholeFile(files().sprint);
        if (!bytes) state.SkipWithError("the recording could not be read");
        auto r = gt::decodeDocument<gt::bmdata>(*bytes, bytes->capacity());
        if (!r) state.SkipWithError("the recording did not decode");
        benchmark::DoNotOptimize(r);
        gt::coding::releaseLargeParserMemory();
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    sprintDecodeSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SprintBareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SprintComputationHour(benchmark::State& state) {
    auto bytes = gt::readWholeFile(files().sprint);
    auto decoded = gt::decodeDocument<gt::bmdata>(*bytes, bytes->capacity());
    if (!decoded) {
        state.SkipWithError("the recording did not decode");
        return;
    }
    const gt::SharedList<gt::boatmotiondata> samples(std::move(decoded->boatmotion));
    const auto marks = gt::boatmotion::orderedMarks(0, samples.size() - 1, samples.size());
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto athlete = gt::boatmotion::computeSprint(samples, *marks, "Ana");
        benchmark::DoNotOptimize(athlete);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["samples"] = static_cast<double>(samples.size());
    if (sprintDecodeSeconds > 0) {
        const double ratio = mean / sprintDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 0.05
        if (ratio > 0.05)
            state.SkipWithError("the sprint computation takes more than 0.05 of the bare decode");
    }
}
BENCHMARK(BM_SprintComputationHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return gt::bench::runScreenBenchmarks(argc, argv);
}
