// The figure-eight tools against bare references measured in the same run:
//  - the test screen's chart tick (nine series on, drawn and painted) over a 10-minute 100 Hz
//    recording at most 1.5 times the same tick over a 10-second one;
//  - the analyzer's load of a test of 20 athletes with 3-minute recordings (the analysis file
//    and every recording read, the turns found, the scores made) at most 1.3 times the bare
//    read and decode of the same files.
// Over its limit a benchmark ends with an error. Peak memory (VmHWM) is reported as a counter
// of the load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTableView>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "bench_boatmotion_common.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "core/raw_file_writes.h"
#include "formats/analysis/analysis.h"
#include "physical_tests/eight/eight_analyzer.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eighttestVC.h"
#include "records/analysis/layouts_028_030.h"
#include "records/sensors/boat_motion_recording.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using gt::bench::memoryMb;

// ---- The chart tick ----

gt::eight::Datafor8Ref runOf(double seconds) {
    // Builds a synthetic 100 Hz recording: 10 seconds give 1000 samples, 600 give 60000. The
    // thirteen lists run in parallel, so index i in each belongs to the same sample, and each pass
    // of the loop must push once to every one of them.
    auto r = std::make_shared<gt::eight::datafor8>();
    r->athlete = "Ana";
    const auto count = std::size_t(seconds * 100);
    for (auto* list :
         {&r->date, &r->xacceleration, &r->yacceleration, &r->zacceleration, &r->xrotation, &r->yrotation,
          &r->zrotation, &r->pitch, &r->roll, &r->yaw, &r->xgravity, &r->ygravity, &r->zgravity})
        list->reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) * 0.01;
        // The base 7.36e8 is the same number tickSeconds puts in startdate, so a sample's date
        // less startdate is its time t in the recording. Change both together.
        r->date.push_back(7.36e8 + t);
        r->xacceleration.push_back(0.02 * std::sin(t * 7));
        r->yacceleration.push_back(0.5 * std::sin(t * 8.5));
        r->zacceleration.push_back(0.98 + 0.05 * std::sin(t * 9));
        r->xrotation.push_back(0.1 * std::sin(t * 3));
        r->yrotation.push_back(0.08 * std::cos(t * 5));
        r->zrotation.push_back(2.2 * std::sin(t * 0.4));
        r->pitch.push_back(0.02 * std::sin(t));
        r->roll.push_back(0.12 * std::sin(t * 4.2));
        // Wraps at 6.28, which t * 0.01 reaches only after 628 seconds; the longest recording
        // here, 600 seconds, stays just under 6.
        r->yaw.push_back(std::fmod(t * 0.01, 6.28));
        r->xgravity.push_back(0);
        r->ygravity.push_back(0);
        r->zgravity.push_back(1);
    }
    return r;
}

// Runs the benchmark's timed loop itself and returns the mean wall time of one tick in seconds. It
// keeps its own clock because the caller needs the mean as a number to divide, beside the time the
// library reports. The window, recording and tables are set up before the loop and stay out of
// both.
double tickSeconds(benchmark::State& state, double recordingSeconds) {
    gt::eight::eighttestVC vc;
    vc.resize(1400, 900);
    vc.show();
    vc.alldata.push_back(runOf(recordingSeconds));
    vc.startdate = 7.36e8;
    vc.reloadTables();
    // The one recording pushed above is row 0; the tables must be reloaded before there is a row
    // to select.
    vc.splitsTV->selectRow(0);
    for (QCheckBox* b : vc.seriesButtons) b->setChecked(true);
    double t = 5;
    vc.drawSensorChart(t);
    QPixmap picture = vc.chartView->grab();  // laid out once before the first tick
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        vc.drawSensorChart(t);
        picture = vc.chartView->grab();
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        t += 0.05;
        // Keeps t at least 5 seconds from either end of the recording. Over 600 seconds t moves on
        // by 0.05 from 5 towards 595; over 10 seconds the first step gives 5.05 + 5 > 10, so each
        // tick is drawn at 5.
        if (t + 5 > recordingSeconds) t = 5;
    }
    benchmark::DoNotOptimize(picture);
    return seconds / double(state.iterations());
}

// Mean tick of the short recording, left here for BM_ChartTickTenMinutes. It stays 0 when a filter
// leaves the short benchmark out.
double shortTickSeconds = 0;

// The library may call this several times with growing iteration counts to fill the minimum time;
// each call overwrites the mean, so the last one stands.
void BM_ChartTickTenSeconds(benchmark::State& state) {
    shortTickSeconds = tickSeconds(state, 10);
}
BENCHMARK(BM_ChartTickTenSeconds)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_ChartTickTenMinutes(benchmark::State& state) {
    const double mean = tickSeconds(state, 600);
    state.counters["tick_ms"] = mean * 1000;
    // Without the short mean there is nothing to divide by: the tick time is still reported, but
    // no ratio and no limit.
    if (shortTickSeconds > 0) {
        const double ratio = mean / shortTickSeconds;
        state.counters["ratio_vs_ten_seconds"] = ratio;  // at most 1.5
        if (ratio > 1.5)
            state.SkipWithError("a tick over 10 minutes takes more than 1.5 times one over 10 seconds");
    }
}
BENCHMARK(BM_ChartTickTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// ---- The analyzer's load ----

constexpr int athletes = 20;

// One source for an athlete's name: the recording, the test's list of athletes and the file name
// all take it from here, so they agree.
std::string athleteName(int k) {
    return "Athlete " + std::to_string(k);
}

gt::bmrawdata_v5 recording(int k) {
    constexpr double start = 1714557600;
    gt::bmrawdata_v5 r{};
    // The info's date is start moved by secondsFrom1970To2001, while the samples' timestamps below
    // count from start itself.
    r.info = {start - gt::secondsFrom1970To2001, "Tacen", "Brantel Test", "Unknown"};
    r.athleteinfo = {athleteName(k), "Slalom", 1, 1, 61, 2.0, 0.7, 0.5, 0.3};
    const std::size_t count = 180 * 100;
    r.boatmotion.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) * 0.01;
        gt::boatmotionrawdata_v5 s{};
        s.timestamp = start + t;
        s.acceleration = {0.02 * std::sin(t * 7), 0.5 * std::sin(t * 8.5), 0.98 + 0.05 * std::sin(t * 9)};
        // A turn every 9 s, left and right in turn, a little higher each lap.
        s.rotationRate = {0.1 * std::sin(t * 3), 0.08 * std::cos(t * 5),
                          2.4 * std::sin(t * M_PI / 9) + 0.001 * double(k)};
        s.attitude = {0.02 * std::sin(t), 0.12 * std::sin(t * 4.2), std::fmod(t * 0.01, 6.28)};
        s.gravity = {0, 0, 1};
        r.boatmotion.push_back(s);
    }
    return r;
}

struct TestFiles {
    fs::path folder;
    fs::path analysis;
    std::vector<fs::path> recordings;
    TestFiles() {
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("gt-bench-eight-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        gt::splittakerdata028 test{};
        test.info.session = "Test";
        test.info.date = 7.5e8;
        for (int k = 0; k < athletes; ++k) {
            gt::athletedata028 a{};
            a.names = {athleteName(k)};
            // Only the second time differs between athletes: 20.0 for the first, 21.9 for the
            // last.
            a.sectioninfo.times = {0.0, 20 + 0.1 * k, 20.5, 19.8, 20.2};
            test.athletes.push_back(a);
            const fs::path file = folder / (athleteName(k) + ".gkb");
            (void)gt::writeFileAtomically(file, *gt::encodeDocument(recording(k)));
            recordings.push_back(file);
        }
        analysis = folder / "test.gkx";
        (void)gt::writeFileAtomically(analysis, *gt::encodeDocument(test));
    }
    ~TestFiles() {
        // With an error code remove_all reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Made at the first call and shared, so both analyzer benchmarks read the same files. Both call it
// before their loop, which keeps the writing out of the measured time.
TestFiles& testFiles() {
    static TestFiles f;
    return f;
}

double bareDecodeSeconds = 0;

void BM_AnalyzerBareDecode(benchmark::State& state) {
    const TestFiles& files = testFiles();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto bytes = gt::readWholeFile(files.analysis);
        auto test = gt::decodeDocument<gt::splittakerdata028>(*bytes, bytes->capacity());
        if (!test) state.SkipWithError("the test did not decode");
        for (const fs::path& file : files.recordings) {
            auto b = gt::readWholeFile(file);
            auto r = gt::decodeDocument<gt::bmrawdata_v5>(*b, b->capacity());
            if (!r) state.SkipWithError("a recording did not decode");
            benchmark::DoNotOptimize(r);
            // Inside the timed part, so the bare figure includes giving this memory back after
            // each recording.
            gt::coding::releaseLargeParserMemory();
        }
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    bareDecodeSeconds = seconds / double(state.iterations());
}
BENCHMARK(BM_AnalyzerBareDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_AnalyzerLoad(benchmark::State& state) {
    const TestFiles& files = testFiles();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto session = gt::eight::readEightTestSession(files.analysis);
        if (!session) state.SkipWithError("the test could not be read");
        const auto scores = gt::eight::scoreSession(*session, files.folder);
        // Guards against a load that is quick because it skipped work: all 20 athletes scored, no
        // recording unreadable, and at least 5 right turns for the first, whose rotation has ten
        // half waves each way.
        if (scores.records.size() != std::size_t(athletes) || !scores.unreadable.empty() ||
            scores.records.front().rightturns.size() < 5)
            state.SkipWithError("the scores are not those of the test");
        benchmark::DoNotOptimize(scores);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double mean = seconds / double(state.iterations());
    // VmHWM is the peak of the whole process so far, so benchmarks run earlier count in it too.
    state.counters["peak_rss_mb"] = memoryMb("VmHWM:");
    if (bareDecodeSeconds > 0) {
        const double ratio = mean / bareDecodeSeconds;
        state.counters["ratio_vs_bare_decode"] = ratio;  // at most 1.3
        if (ratio > 1.3) state.SkipWithError("the load takes more than 1.3 times the bare decode");
    }
}
// Registered after the bare decode, whose mean it divides by.
BENCHMARK(BM_AnalyzerLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    return gt::bench::runScreenBenchmarks(argc, argv);
}
