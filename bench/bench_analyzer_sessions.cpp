// The mixed build of the run analysis (40 files of 10 runs: read, decode, runs made, the
// list's percentages and maxima) against a single-threaded bare simdjson parse of the same files.
// Target: 1.3 times, the build run as the screen runs it: a load job on the thread pool that
// reads the files side by side with the pool's idle threads. The two halves are taken in turns
// in the same run and compared by their medians, so the shared machine's load falls on both
// alike. The build on one thread is measured the same way, for reference: the strict decode
// alone costs about twice the bare parse, so only the side-by-side read can meet the target.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "analyzer/sessions/run_list_builders.h"
#include "core/atomic_file.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/coding.h"
#include "mixed_session_file.h"

namespace {

namespace fs = std::filesystem;

struct Files {
    QTemporaryDir dir;
    std::vector<fs::path> paths;
    Files() {
        for (int f = 0; f < 40; ++f) {
            const fs::path p = fs::path(dir.path().toStdString()) / ("s" + std::to_string(f)) / "splits.gkx";
            fs::create_directories(p.parent_path());
            (void)gt::writeFileAtomically(p, *gt::encodeDocument(gt::bench::mixedSessionFile(f)));
            paths.push_back(p);
        }
    }
};
Files& files() {
    static Files f;
    return f;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double bareParse(const std::vector<fs::path>& paths, simdjson::dom::parser& parser) {
    const auto t0 = Clock::now();
    for (const auto& p : paths) {
        auto bytes = gt::readWholeFile(p);
        simdjson::dom::element doc;
        auto error = parser.parse(bytes->data(), bytes->size()).get(doc);
        benchmark::DoNotOptimize(error);
    }
    return seconds(Clock::now() - t0);
}

// The screen's build of a new list: a load job on the pool reads the files (side by side, or on
// the job's thread alone) and computes the list's percentages and maxima; the screen's thread
// takes the result.
double mixedBuild(const std::vector<fs::path>& paths, bool sideBySide) {
    const auto t0 = Clock::now();
    auto job = QtConcurrent::run([&] { return gt::analyzer::readMixedSession(paths, {}, {}, 0, sideBySide, 0); });
    auto build = job.takeResult();
    const double took = seconds(Clock::now() - t0);
    if (build.runs.size() != 400 || !build.maxima) return -1;
    return took;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Argument 1: the files read side by side (the screen's way); 0: on the load job's thread alone.
// Each iteration times the build and the bare parse, in alternating order; the reported time is
// the build's.
void BM_MixedBuildAgainstBareParse(benchmark::State& state) {
    const auto& paths = files().paths;
    const bool sideBySide = state.range(0) != 0;
    simdjson::dom::parser parser;
    std::vector<double> bare, build;
    bool buildFirst = false;
    for (auto _ : state) {
        double b = 0, m = 0;
        if (buildFirst) {
            m = mixedBuild(paths, sideBySide);
            b = bareParse(paths, parser);
        } else {
            b = bareParse(paths, parser);
            m = mixedBuild(paths, sideBySide);
        }
        if (m < 0) return state.SkipWithError("the build did not make the 400 runs");
        buildFirst = !buildFirst;
        bare.push_back(b);
        build.push_back(m);
        state.SetIterationTime(m);
    }
    const double bareMedian = median(bare), buildMedian = median(build);
    state.counters["bare_ms"] = bareMedian * 1e3;
    state.counters["build_ms"] = buildMedian * 1e3;
    state.counters["times_bare_parse"] = bareMedian > 0 ? buildMedian / bareMedian : 0;
}
BENCHMARK(BM_MixedBuildAgainstBareParse)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
