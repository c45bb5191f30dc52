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
#include "performance_tree.h"

namespace {

namespace fs = std::filesystem;

using namespace gt::bench;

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
    if (static_cast<double>(peak) > limit)
        state.SkipWithError("peak memory above three times the files plus 100 MB");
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
