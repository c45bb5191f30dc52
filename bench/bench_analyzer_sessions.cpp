// The mixed build of the run analysis (40 files of 10 runs: read, decode, runs taken, the
// list's percentages) against a single-threaded bare simdjson parse of the same files.
// Target: 1.3 times. On one thread the build cannot come near it: decoding into records costs
// about twice the bare parse by itself; the rest (runs, file URLs, percentages) is now about as
// much again. Side by side on free cores the build can; on a loaded machine waking the pool
// costs more than it saves.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>

#include "analyzer/sessions/run_list_builders.h"
#include "core/atomic_file.h"
#include "records/analysis/run_analysis.h"
#include "records/coding/coding.h"

namespace {

namespace fs = std::filesystem;

gt::splittakerdata031 sessionOf(int file) {
    gt::splittakerdata031 a{};
    a.info.session = file % 2 ? "Race" : "Training";
    a.info.event = "World Cup";
    a.info.totalsplits = 10;
    for (int r = 0; r < 10; ++r) {
        gt::athletedata031 run{};
        run.names = {"Athlete " + std::to_string(r)};
        run.phase = "H1";
        run.pos = r + 1;
        run.videoname = {"run" + std::to_string(r) + ".mov"};
        for (int s = 0; s < 10; ++s) {
            run.sectioninfo.times.push_back(9.5 + 0.1 * ((r * 7 + s * 3 + file) % 11));
            run.sectioninfo.pens.push_back((r + s) % 5 == 0 ? 2 : 0);
            run.sectioninfo.comments.push_back("");
        }
        for (double t : run.sectioninfo.times) run.sectioninfo.totaltime += t;
        a.athletes.push_back(std::move(run));
    }
    return a;
}

struct Files {
    QTemporaryDir dir;
    std::vector<fs::path> paths;
    Files() {
        for (int f = 0; f < 40; ++f) {
            const fs::path p = fs::path(dir.path().toStdString()) / ("s" + std::to_string(f)) / "splits.gkx";
            fs::create_directories(p.parent_path());
            (void)gt::writeFileAtomically(p, *gt::encodeDocument(sessionOf(f)));
            paths.push_back(p);
        }
    }
};
Files& files() {
    static Files f;
    return f;
}

double bareSeconds = 0;

void BM_BareParseSingleThread(benchmark::State& state) {
    const auto& paths = files().paths;
    simdjson::dom::parser parser;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& p : paths) {
            auto bytes = gt::readWholeFile(p);
            simdjson::dom::element doc;
            auto error = parser.parse(bytes->data(), bytes->size()).get(doc);
            benchmark::DoNotOptimize(error);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    bareSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareParseSingleThread)->Unit(benchmark::kMillisecond);

// Argument 1: the files read side by side on the pool (the screen's way); 0: on one thread.
void BM_MixedBuild(benchmark::State& state) {
    const auto& paths = files().paths;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto build = gt::analyzer::readMixedSession(paths, {}, {}, 0, state.range(0) != 0);
        gt::computeDerivedFields(build.runs, 0, true);
        benchmark::DoNotOptimize(gt::analyzer::largestPercentages(build.runs, true));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double mine = seconds / static_cast<double>(state.iterations());
    if (bareSeconds > 0) state.counters["times_bare_parse"] = mine / bareSeconds;
}
BENCHMARK(BM_MixedBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
