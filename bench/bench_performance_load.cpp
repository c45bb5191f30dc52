// The performance analysis's race loading: 300 race files over 10 seasons (40 runs each, with
// penalties, upstreams and time losses) read, filed and sorted for the tables, against a
// single-threaded read and typed decode of the same files in the same run. The load must take
// at most half of that time (ratio counter). Peak memory is measured in a process of its own
// (this binary run again with --peak-memory): at most three times the files' size plus 100 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "formats/analysis/analysis.h"
#include "performance/race_loading.h"

namespace {

namespace fs = std::filesystem;

constexpr int seasons = 10, racesPerSeason = 30, runsPerRace = 40;
constexpr const char* stamp = ".generated-v1";

fs::path root() {
    const char* env = std::getenv("GT_BENCH_PERFORMANCE_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_performance_tree";
}

std::vector<fs::path> files() {
    std::vector<fs::path> out;
    for (int s = 0; s < seasons; ++s)
        for (int r = 0; r < racesPerSeason; ++r)
            out.push_back(root() / std::to_string(2016 + s) / ("race " + std::to_string(r) + ".gkx"));
    return out;
}

gt::splittakerdata031 raceFile(int season, int race) {
    gt::splittakerdata031 f{};
    f.crossracedata = gt::emptyCrossdata030();
    f.info.date = (2016 + season - 2001) * 365.25 * 86400 + race * 86400 * 7 + 43200;
    f.info.place = "Venue " + std::to_string(race % 12);
    f.info.session = "Race";
    f.info.event = "Event " + std::to_string(race);
    f.info.gates = 22;
    f.info.upGates = {4, 9, 14, 19, 21};
    f.info.totalsplits = 6;
    f.info.splitTitles = {"S - 4", "4 - 8", "8 - 12", "12 - 16", "16 - 20", "20 - F"};
    f.info.resultsofinterest = {92.5, 94.0, 0, 0};
    for (int a = 0; a < runsPerRace; ++a) {
        gt::athletedata031 run{};
        run.names = {"Athlete " + std::to_string((a * 7 + race) % 90)};
        run.phase = a < 20 ? "H1" : a < 30 ? "SF" : "FL";
        run.cat = a % 2 ? "MK1" : "WC1";
        run.pos = a % 30 + 1;
        auto& s = run.sectioninfo;
        s.times = {15.1 + a * 0.01, 16.2, 15.7, 14.9, 16.4, 15.3, 0, 0, 0, 0};
        s.pens.assign(22, 0);
        s.pens[static_cast<std::size_t>(a % 22)] = 2;
        for (int k = 0; k < 10; ++k) {
            gt::pendata030 p{};
            if (k == a % 6) p = {{a % 22 + 1}, {1 + a % 2}, {1}, {1}, {2}, {1}, {1}, {2}, {0}};
            s.pendetails.push_back(p);
        }
        s.realtime = 93.5 + a * 0.1;
        s.realpen = 2;
        s.totaltime = 93.6;
        s.xTime = 94.0;
        s.comments.assign(11, "");
        s.teamradio.resize(10);
        s.cmtimes.assign(10, {gt::CMTime::zero(), gt::CMTime::zero()});
        for (int u = 0; u < 5; ++u) run.upstreams.push_back({});
        for (auto& u : run.upstreams) {
            u.direction = 1 + a % 2;
            u.style = 1 + a % 4;
            u.time = 4.5;
        }
        for (int t = 0; t < 4; ++t) {
            gt::timeloss031 loss{};
            loss.versus = "Athlete 1";
            run.timeslosses.push_back(loss);
        }
        run.athletesscore = run.coachsscore = -1;
        f.athletes.push_back(std::move(run));
    }
    return f;
}

void ensureTree() {
    if (fs::exists(root() / stamp)) return;
    fs::remove_all(root());
    for (int s = 0; s < seasons; ++s) {
        fs::create_directories(root() / std::to_string(2016 + s));
        for (int r = 0; r < racesPerSeason; ++r)
            std::ofstream(root() / std::to_string(2016 + s) / ("race " + std::to_string(r) + ".gkx"), std::ios::binary)
                << *gt::encodeDocument(raceFile(s, r));
    }
    std::ofstream(root() / stamp) << "complete\n";
}

std::uintmax_t treeBytes() {
    std::uintmax_t total = 0;
    for (const auto& f : files()) total += fs::file_size(f);
    return total;
}

double singleSeconds = 0;

void BM_SingleThreadReadAndDecode(benchmark::State& state) {
    ensureTree();
    const auto list = files();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& f : list) {
            auto r = gt::readAnalysisFile(f);
            if (!r) state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(r);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    singleSeconds = seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * treeBytes()));
}
BENCHMARK(BM_SingleThreadReadAndDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_PerformanceLoad(benchmark::State& state) {
    ensureTree();
    const auto list = files();
    double seconds = 0;
    std::size_t records = 0;
    for (auto _ : state) {
        gt::PerformanceData data;
        const auto t0 = std::chrono::steady_clock::now();
        const auto r = gt::loadRaceFiles(data, list, {});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (r.raceFiles != list.size()) state.SkipWithError("a race file did not load");
        records = 0;
        for (const auto& a : data.savathletes)
            for (const auto& y : a.years) records += y.races.size();
    }
    const double mean = seconds / static_cast<double>(state.iterations());
    state.counters["records"] = static_cast<double>(records);
    if (singleSeconds > 0) state.counters["ratio_vs_single_thread"] = mean / singleSeconds;  // at most 0.5
}
BENCHMARK(BM_PerformanceLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The load alone in this process; prints the high-water mark in bytes.
int peakMemoryRun() {
    gt::PerformanceData data;
    gt::loadRaceFiles(data, files(), {});
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld\n", static_cast<long long>(usage.ru_maxrss) * 1024);
    return 0;
}

void BM_PerformanceLoadPeakMemory(benchmark::State& state) {
    ensureTree();
    long long peak = 0;
    for (auto _ : state) {
        char self[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n <= 0) {
            state.SkipWithError("no own path");
            return;
        }
        const std::string command = std::string("'") + self + "' --peak-memory";
        FILE* p = popen(command.c_str(), "r");
        if (!p || std::fscanf(p, "%lld", &peak) != 1) state.SkipWithError("peak run failed");
        if (p) pclose(p);
    }
    const double limit = 3.0 * static_cast<double>(treeBytes()) + 100.0 * (1 << 20);
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["limit_MB"] = limit / (1 << 20);
    if (static_cast<double>(peak) > limit) state.SkipWithError("peak memory above three times the files plus 100 MB");
}
BENCHMARK(BM_PerformanceLoadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0) return peakMemoryRun();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
