// The session import of a generated tree of current analysis files (100 folders of 20 files,
// sensor samples included, no course or results bytes) against a single-threaded bare simdjson
// parse of the same files, and the import's peak memory measured in a process of its own
// (this binary run with --peak-memory).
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

#include "formats/sessions/sessions.h"

namespace {

namespace fs = std::filesystem;

constexpr int folderCount = 100;
constexpr int filesPerFolder = 20;
constexpr int runsPerFile = 10;
constexpr int boatSamplesPerRun = 126;
constexpr int watchSamplesPerRun = 22;
constexpr const char* treeStamp = ".generated-v2";

fs::path treeRoot() {
    const char* env = std::getenv("GT_BENCH_SESSION_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_session_tree";
}

// Sensor values with the digits a phone writes, so the file sizes are like real ones.
double wobble(int i, int k) { return 0.001 * ((i * 7919 + k * 104729) % 2000) - 1.0 + 1e-7 * ((i * k) % 977); }

template <class Sample>
Sample sampleAt(double t, int i) {
    return {t,
            {wobble(i, 1), wobble(i, 2), wobble(i, 3)},
            {wobble(i, 4), wobble(i, 5), wobble(i, 6)},
            {wobble(i, 7), wobble(i, 8), wobble(i, 9)},
            {wobble(i, 10), wobble(i, 11), wobble(i, 12)}};
}

gt::splittakerdata031 sessionFile(int seed) {
    gt::splittakerdata031 s{};
    s.info = {736214400.0 + seed * 3600, "Tacen", "Training", "Training", "Spring camp", "", "K1M", 18, {5, 12},
              {{0, 5}, {5, 12}, {12, 19}}, {"S - 5", "5 - 12", "12 - F"}, 3, "WW", "", {"camp"}, {}, {}, {},
              {0, 0, 0, 0}, 87.25, "", {}, 736214400.0 + seed * 3600 + 60};
    s.crossracedata = gt::emptyCrossdata030();
    for (int r = 0; r < runsPerFile; ++r) {
        gt::athletedata031 a{};
        a.names = {"Athlete " + std::to_string((seed + r) % 40)};
        a.hand = "R";
        a.phase = std::to_string(r + 1);
        a.cat = "K1M";
        a.videoname = {"run" + std::to_string(r) + ".mov"};
        a.sectioninfo.times = {30.5 + r * 0.01, 31.25, 28.75, 0, 0, 0, 0, 0, 0, 0};
        a.sectioninfo.pens.assign(10, 0);
        a.sectioninfo.pendetails.resize(10);
        a.sectioninfo.cmtimes.assign(10, {gt::CMTime::zero(), gt::CMTime::zero()});
        a.sectioninfo.comments.assign(11, "");
        a.sectioninfo.teamradio.resize(10);
        a.sectioninfo.realtime = 92.5;
        a.sectioninfo.splitnum = 3;
        a.sectioninfo.isfullrun = true;
        a.customData.push_back({0, {"entry " + std::to_string(r % 5), "hit"}, {}, "", -1, {}});
        a.athletesscore = a.coachsscore = -1;
        const double start = 1714557600.0 + seed * 3600 + r * 120;
        for (int i = 0; i < boatSamplesPerRun; ++i)
            a.bm.push_back(sampleAt<gt::boatmotionrawdata_v5>(start + i * 0.01, i + r));
        for (int i = 0; i < watchSamplesPerRun; ++i)
            a.watchmotion.push_back(sampleAt<gt::watchmotiondata_v5>(start + i * 0.05, i * 3 + r));
        for (int i = 0; i < 20; ++i) a.hr.push_back({start - 978307200.0 + i, 150.0 + i});
        a.fixMarkDates = {{1, {start - 978307200.0}}};
        s.athletes.push_back(std::move(a));
    }
    return s;
}

std::vector<fs::path> treeFiles() {
    std::vector<fs::path> files;
    for (int f = 0; f < folderCount; ++f)
        for (int i = 0; i < filesPerFolder; ++i)
            files.push_back(treeRoot() / ("session " + std::to_string(f)) / ("splits_" + std::to_string(i) + ".gkx"));
    return files;
}

// Written once and kept for later runs (the stamp says the tree is whole).
void ensureTree() {
    if (fs::exists(treeRoot() / treeStamp)) return;
    fs::remove_all(treeRoot());
    const auto files = treeFiles();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
            fs::create_directories(files[i].parent_path());
            std::ofstream(files[i], std::ios::binary) << *gt::encodeDocument(sessionFile(static_cast<int>(i)));
        }
    };
    std::vector<std::jthread> pool;
    for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w) pool.emplace_back(work);
    pool.clear();
    std::ofstream(treeRoot() / treeStamp) << "complete\n";
}

std::uintmax_t treeBytes(std::uintmax_t* largest = nullptr) {
    std::uintmax_t total = 0, most = 0;
    for (const auto& f : treeFiles()) {
        const auto size = fs::file_size(f);
        total += size;
        most = std::max(most, size);
    }
    if (largest) *largest = most;
    return total;
}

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
