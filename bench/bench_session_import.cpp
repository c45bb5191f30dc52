// The session import of the generated tree of current analysis files (analysis_tree.h) against
// a single-threaded bare simdjson parse of the same files, and the import's peak memory
// measured in a process of its own (this binary run with --peak-memory).
#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis_tree.h"
#include "formats/sessions/sessions.h"

namespace {

namespace fs = std::filesystem;

using namespace gt::bench;

double bareSeconds = 0, parseOnlySeconds = 0, importSeconds = 0;

void BM_BareSimdjsonParseSingleThread(benchmark::State& state) {
    ensureTree();
    const auto files = treeFiles();
    simdjson::dom::parser parser;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto& f : files) {
            simdjson::padded_string json;
            if (simdjson::padded_string::load(f.string()).get(json) || parser.parse(json).error()) {
                state.SkipWithError("parse failed");
                return;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    bareSeconds = seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * treeBytes()));
}
BENCHMARK(BM_BareSimdjsonParseSingleThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The same parse with the reading left out of the clock: the stricter baseline.
void BM_BareSimdjsonParseOnlySingleThread(benchmark::State& state) {
    ensureTree();
    const auto files = treeFiles();
    simdjson::dom::parser parser;
    double seconds = 0;
    for (auto _ : state) {
        for (const auto& f : files) {
            simdjson::padded_string json;
            if (simdjson::padded_string::load(f.string()).get(json)) {
                state.SkipWithError("read failed");
                return;
            }
            const auto t0 = std::chrono::steady_clock::now();
            if (parser.parse(json).error()) {
                state.SkipWithError("parse failed");
                return;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    parseOnlySeconds = seconds / static_cast<double>(state.iterations());
    state.counters["parse_only_ms"] = parseOnlySeconds * 1000.0;
}
BENCHMARK(BM_BareSimdjsonParseOnlySingleThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SessionImport(benchmark::State& state) {
    ensureTree();
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionImport index = gt::importSessions(treeRoot());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (index.rows.size() != static_cast<std::size_t>(folderCount * filesPerFolder)) {
            state.SkipWithError("not every file was indexed");
            return;
        }
        benchmark::DoNotOptimize(index);
    }
    importSeconds = seconds / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * treeBytes()));
    if (bareSeconds > 0) state.counters["vs_bare_parse"] = importSeconds / bareSeconds;
    if (parseOnlySeconds > 0) state.counters["vs_parse_only"] = importSeconds / parseOnlySeconds;
}
BENCHMARK(BM_SessionImport)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

std::uintmax_t statusKilobytes(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtoull(line.c_str() + std::strlen(key), nullptr, 10);
    return 0;
}

// In a process of its own: the high-water mark of the import above the size before it.
int peakMemoryRun() {
    const std::uintmax_t before = statusKilobytes("VmRSS:");
    const gt::SessionImport index = gt::importSessions(treeRoot());
    const std::uintmax_t peak = statusKilobytes("VmHWM:");
    std::printf("%ju %ju %zu\n", before, peak, index.rows.size());
    return 0;
}

void BM_SessionImportPeakMemory(benchmark::State& state) {
    ensureTree();
    std::uintmax_t largest = 0;
    treeBytes(&largest);
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::execl("/proc/self/exe", "bench_session_import", "--peak-memory", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        ::close(out[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::istringstream in(text);
        std::uintmax_t before = 0, peak = 0;
        std::size_t rows = 0;
        if (!(in >> before >> peak >> rows) || rows != static_cast<std::size_t>(folderCount * filesPerFolder)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        const double mb = 1024.0 * 1024.0;
        state.counters["peak_above_start_MB"] = static_cast<double>(peak - before) * 1024.0 / mb;
        state.counters["limit_MB"] = (4.0 * static_cast<double>(largest) + 200.0 * mb) / mb;
        state.counters["largest_file_MB"] = static_cast<double>(largest) / mb;
        state.counters["tree_MB"] = static_cast<double>(treeBytes()) / mb;
    }
}
BENCHMARK(BM_SessionImportPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0) return peakMemoryRun();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (bareSeconds > 0 && importSeconds > 0)
        std::cout << "import / single-threaded bare parse (read and parse): " << importSeconds / bareSeconds
                  << ", against the parse alone: " << importSeconds / parseOnlySeconds << " (target at most 0.5)\n";
    benchmark::Shutdown();
    return 0;
}
