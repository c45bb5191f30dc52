// The race ranking's import: 100 race files of 40 runs (with penalties and upstreams) read,
// merged and ranked, against readAnalysisFile of the same files one after the other in the
// same run. The import must take at most 1.2 times that (ratio counter; above it the benchmark
// reports an error).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/analysis/analysis.h"
#include "reports/ranking/race_ranking.h"

namespace {

namespace fs = std::filesystem;

// Shared by the writer and the list of paths. A change here also needs a new stamp name, or a tree
// already on disk is taken as it is.
constexpr int raceCount = 100, runsPerRace = 40;
// Marks a finished tree. Rename it whenever raceFile changes what it makes, since ensureTree looks
// at nothing else to decide whether to write the files again.
constexpr const char* stamp = ".generated-v1";
// The error text in BM_RaceRankingImport spells this number out, so change both together.
constexpr double allowedRatio = 1.2;

fs::path root() {
    const char* env = std::getenv("GT_BENCH_RANKING_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_ranking_tree";
}

// Only builds the paths; the names must match the ones ensureTree writes.
std::vector<fs::path> files() {
    std::vector<fs::path> out;
    for (int r = 0; r < raceCount; ++r) out.push_back(root() / ("race " + std::to_string(r) + ".gkx"));
    return out;
}

gt::splittakerdata031 raceFile(int race) {
    gt::splittakerdata031 f{};
    f.crossracedata = gt::emptyCrossdata030();
    // Races lie a week apart: race 2 is 1,209,600 seconds after race 0.
    f.info.date = 757425600 + race * 86400.0 * 7;
    f.info.session = "Race";
    f.info.event = "Event " + std::to_string(race);
    // Odd races are MK1, even ones WK1, so the ranking of "MK1" draws on 50 of the 100 files while
    // the import still reads them all.
    f.info.category = race % 2 ? "MK1" : "WK1";
    f.info.gates = 22;
    f.info.upGates = {4, 9, 14, 19, 21};
    f.info.totalsplits = 7;
    for (int a = 0; a < runsPerRace; ++a) {
        gt::athletedata031 run{};
        // 7 shares no factor with 60, so the 40 names within a race differ, while the same names
        // come back in other races and give the merge work: "Athlete 3" is run 9 of race 0 and run
        // 0 of race 3.
        run.names = {"Athlete " + std::to_string((a * 7 + race) % 60)};
        run.phase = a < 30 ? "H1" : "FL";
        run.cat = f.info.category;
        run.pos = a + 1;
        auto& s = run.sectioninfo;
        for (int k = 0; k < 7; ++k) s.times.push_back(12.0 + 0.013 * ((a * 11 + k * 5 + race) % 97));
        // Seven real times as totalsplits says, then zeros up to ten places; this must follow the
        // loop that appends.
        s.times.resize(10, 0.0);
        s.pens.assign(22, 0);
        // One penalty of 2 per run, moving along the 22 gates: run 25 has it at index 3.
        s.pens[static_cast<std::size_t>(a % 22)] = 2;
        s.pendetails.resize(10);
        s.comments.assign(11, "");
        s.teamradio.resize(10);
        s.cmtimes.assign(10, {gt::CMTime::zero(), gt::CMTime::zero()});
        s.realtime = 93.5 + a * 0.1;
        for (int u = 0; u < 5; ++u) run.upstreams.push_back({});
        run.athletesscore = run.coachsscore = -1;
        f.athletes.push_back(std::move(run));
    }
    return f;
}

// Writes the tree once and keeps it for later runs. Both benchmarks call it, so either can be run
// by itself through a filter.
void ensureTree() {
    if (fs::exists(root() / stamp)) return;
    fs::remove_all(root());
    fs::create_directories(root());
    for (int r = 0; r < raceCount; ++r)
        std::ofstream(root() / ("race " + std::to_string(r) + ".gkx"), std::ios::binary)
            << *gt::encodeDocument(raceFile(r));
    // Written last: a run broken off halfway leaves no stamp, and the next one clears the folder
    // and starts over.
    std::ofstream(root() / stamp) << "complete\n";
}

// Passes the mean read time on to BM_RaceRankingImport. It is still 0 when the reading benchmark
// was filtered out, and then no ratio is given.
double readAloneSeconds = 0;

void BM_ReadAnalysisFilesAlone(benchmark::State& state) {
    ensureTree();
    const auto list = files();
    double seconds = 0;
    for (auto _ : state) {
        // Timed by hand beside the library's own timer, because the mean is needed in code for the
        // ratio.
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& f : list) {
            auto r = gt::readAnalysisFile(f);
            if (!r) state.SkipWithError("a race file did not decode");
            benchmark::DoNotOptimize(r);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // The library may call this function several times while it settles the iteration count; the
    // last call's mean is the one that stays.
    readAloneSeconds = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadAnalysisFilesAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

void BM_RaceRankingImport(benchmark::State& state) {
    ensureTree();
    const auto list = files();
    double seconds = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        // A new state for each iteration, so the merge starts from nothing; it is made before the
        // clock starts.
        gt::RaceRankingState ranking;
        const auto t0 = std::chrono::steady_clock::now();
        const auto result = gt::importRaceFiles(list, ranking);
        gt::computeRaceRanking(ranking, "MK1", 5);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!result.unreadable.empty()) state.SkipWithError("a race file was not read");
        rows = ranking.tabledata.size();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["ranked_rows"] = static_cast<double>(rows);
    if (readAloneSeconds > 0) {
        // With 0.40 s for reading, an import of 0.45 s gives 1.125 and passes, while 0.50 s gives
        // 1.25 and is reported as an error.
        const double ratio = mean / readAloneSeconds;
        state.counters["ratio_vs_read_alone"] = ratio;  // at most 1.2
        if (ratio > allowedRatio)
            state.SkipWithError("the import takes more than 1.2 times reading the files");
    }
}
// Must stay registered after BM_ReadAnalysisFilesAlone: benchmarks run in the order of
// registration, and this one needs its result.
BENCHMARK(BM_RaceRankingImport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
