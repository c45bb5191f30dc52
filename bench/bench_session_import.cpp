// The session import against a single-threaded bare simdjson parse of the same files, on two
// trees: the generated tree of 2,000 ordinary files (analysis_tree.h), and a tree of large files
// (15 of about 22 MB, one of about 200 MB, and a sparse 100 GB file the import must skip with
// its reason). Peak memory is measured in processes of their own (this binary run again with
// --peak-memory or --decode-alone): the import's high-water mark above the start with 4 and with
// 16 workers, against the largest file's own decode plus 200 MB, and what stays held once the
// import has returned (at most 64 MB). A hostile tree beside it (below) holds a corrupt large
// file and junk among the valid files. The large trees are deleted when the run ends.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis_tree.h"
#include "bench_stats.h"
#include "core/log.h"
#include "formats/sessions/sessions.h"

namespace {

namespace fs = std::filesystem;

using namespace gt::bench;

// --- the large tree --------------------------------------------------------------------------

constexpr int largeFileCount = 15;
// Boat samples per run (10 runs a file) that give files of about 22 MB and 200 MB.
constexpr int samplesFor22MB = 7800;
constexpr int samplesFor200MB = 71000;
constexpr const char* largeStamp = ".generated-large-v1";

fs::path largeRoot() {
    const char* env = std::getenv("GT_BENCH_LARGE_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_large_tree";
}
// The folder the large tree's import reads: the hostile tree lies beside it, not below it.
fs::path largeSeason() {
    return largeRoot() / "season";
}
fs::path largestFile() {
    return largeSeason() / "big camp.gkx";
}
fs::path sparseFile() {
    return largeSeason() / "not really.gkx";
}

std::vector<fs::path> largeFiles() {
    std::vector<fs::path> files;
    for (int i = 0; i < largeFileCount; ++i)
        files.push_back(largeSeason() / ("race " + std::to_string(i) + ".gkx"));
    files.push_back(largestFile());
    return files;
}

void ensureLargeTree() {
    if (fs::exists(largeRoot() / largeStamp)) return;
    fs::remove_all(largeRoot());
    fs::create_directories(largeSeason());
    const auto files = largeFiles();
    std::vector<std::jthread> pool;
    for (std::size_t i = 0; i < files.size(); ++i)
        pool.emplace_back([&files, i] {
            const int samples = files[i] == largestFile() ? samplesFor200MB : samplesFor22MB;
            std::ofstream(files[i], std::ios::binary)
                << *gt::encodeDocument(sessionFile(static_cast<int>(i), samples, samples / 6));
        });
    pool.clear();
    // 100 GB of holes: no disk space, and a size the import must refuse before reading.
    const int fd = ::open(sparseFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (::ftruncate(fd, off_t{100} << 30) != 0) std::perror("ftruncate");
        ::close(fd);
    }
    std::ofstream(largeRoot() / largeStamp) << "complete\n";
}

std::uintmax_t bytesOf(const std::vector<fs::path>& files, std::uintmax_t* largest = nullptr) {
    std::uintmax_t total = 0, most = 0;
    for (const auto& f : files) {
        const auto size = fs::file_size(f);
        total += size;
        most = std::max(most, size);
    }
    if (largest) *largest = most;
    return total;
}

// --- timing ----------------------------------------------------------------------------------

double bareSeconds = 0, parseOnlySeconds = 0, importSeconds = 0;
double bareCpuSeconds = 0, importCpuSeconds = 0, importVsBare = 0;

using gt::bench::processCpuSeconds;
double largeBareSeconds = 0, largeImportSeconds = 0;

double bareParse(const std::vector<fs::path>& files, benchmark::State& state) {
    simdjson::dom::parser parser;
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& f : files) {
        simdjson::padded_string json;
        if (simdjson::padded_string::load(f.string()).get(json) || parser.parse(json).error()) {
            state.SkipWithError("parse failed");
            return 0;
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_BareSimdjsonParseSingleThread(benchmark::State& state) {
    ensureTree();
    const auto files = treeFiles();
    for (auto _ : state) bareParse(files, state);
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

using gt::bench::median;

// The import against the single-threaded bare parse of the same files, both halves in every
// iteration, their order swapped each time so neither always meets the warmer or the quieter
// machine. The ratio is the median of each turn's import over the bare parse beside it: the
// machine's load changes over seconds, and a turn's two halves meet the same. Limit: the
// import's wall clock at most 0.2 of the bare parse's. A wall clock of all workers against one
// thread: it holds only while the import finds idle cores, so its CPU time over every thread is
// reported beside it.
void BM_SessionImport(benchmark::State& state) {
    ensureTree();
    const auto files = treeFiles();
    std::vector<double> bare, bareCpu, import, importCpu;
    auto runImport = [&] {
        const double c0 = processCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionImport index = gt::importSessions(treeRoot());
        import.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        importCpu.push_back(processCpuSeconds() - c0);
        benchmark::DoNotOptimize(index);
        return index.rows.size() == static_cast<std::size_t>(folderCount * filesPerFolder);
    };
    auto runBare = [&] {
        const double c0 = processCpuSeconds();
        bare.push_back(bareParse(files, state));
        bareCpu.push_back(processCpuSeconds() - c0);
    };
    bool importFirst = false;
    for (auto _ : state) {
        bool indexed = true;
        if (importFirst) indexed = runImport();
        runBare();
        if (!importFirst) indexed = runImport();
        importFirst = !importFirst;
        if (!indexed) {
            state.SkipWithError("not every file was indexed");
            return;
        }
    }
    bareSeconds = median(bare);
    bareCpuSeconds = median(bareCpu);
    importSeconds = median(import);
    importCpuSeconds = median(importCpu);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * treeBytes()));
    state.counters["bare_parse_ms"] = bareSeconds * 1000.0;
    state.counters["import_ms"] = importSeconds * 1000.0;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < import.size(); ++i) ratios.push_back(import[i] / bare[i]);
    importVsBare = median(ratios);
    state.counters["vs_bare_parse"] = importVsBare;
    // The import's work, every thread's CPU time, against the bare parse's: the wall-clock ratio
    // is at best this divided by the cores the import gets.
    state.counters["cpu_vs_bare_parse_cpu"] = importCpuSeconds / bareCpuSeconds;
    if (parseOnlySeconds > 0) state.counters["vs_parse_only"] = importSeconds / parseOnlySeconds;
    state.counters["within_limit"] = importVsBare <= 0.2 ? 1 : 0;
}
BENCHMARK(BM_SessionImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// Both halves in the same run, taken in turns, compared by their medians: the shared machine's
// load falls on both alike.
void BM_LargeTreeImportAgainstBareParse(benchmark::State& state) {
    ensureLargeTree();
    const auto files = largeFiles();
    std::vector<double> bare, import;
    for (auto _ : state) {
        bare.push_back(bareParse(files, state));
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionImport index = gt::importSessions(largeSeason());
        import.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (index.rows.size() != files.size() || index.skipped != 1) {
            state.SkipWithError("the large files were not indexed, or the sparse one not skipped");
            return;
        }
    }
    largeBareSeconds = median(bare);
    largeImportSeconds = median(import);
    state.counters["bare_parse_ms"] = largeBareSeconds * 1000.0;
    state.counters["import_ms"] = largeImportSeconds * 1000.0;
    state.counters["vs_bare_parse"] = largeImportSeconds / largeBareSeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesOf(files)));
}
BENCHMARK(BM_LargeTreeImportAgainstBareParse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The largest file alone, in turns: the bare parse, the typed decode of the whole document on
// one thread, and the typed decode with its runs side by side (what the readers do).
void BM_LargestFileDecode(benchmark::State& state) {
    ensureLargeTree();
    simdjson::padded_string json;
    if (simdjson::padded_string::load(largestFile().string()).get(json)) {
        state.SkipWithError("read failed");
        return;
    }
    const std::string_view bytes(json.data(), json.size());
    const std::size_t capacity = json.size() + simdjson::SIMDJSON_PADDING;
    std::vector<double> bare, whole, sideBySide;
    auto seconds = [](auto&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        {
            simdjson::dom::parser parser;
            bare.push_back(seconds([&] { benchmark::DoNotOptimize(parser.parse(json).error()); }));
        }
        bool ok = true;
        whole.push_back(seconds([&] {
            ok = ok && gt::coding::decodeGuarded<gt::splittakerdata031>(bytes, capacity, false).has_value();
        }));
        gt::coding::releaseLargeParserMemory();
        sideBySide.push_back(seconds([&] {
            ok = ok &&
                 gt::coding::decodeDocumentSideBySide<gt::splittakerdata031>(bytes, capacity).has_value();
        }));
        if (!ok) {
            state.SkipWithError("the largest file did not decode");
            return;
        }
    }
    state.counters["bare_parse_ms"] = median(bare) * 1000.0;
    state.counters["whole_decode_ms"] = median(whole) * 1000.0;
    state.counters["side_by_side_ms"] = median(sideBySide) * 1000.0;
    state.counters["whole_vs_bare"] = median(whole) / median(bare);
    state.counters["side_by_side_vs_bare"] = median(sideBySide) / median(bare);
}
BENCHMARK(BM_LargestFileDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// --- memory, each measurement in a process of its own ---------------------------------------

std::uintmax_t statusKilobytes(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtoull(line.c_str() + std::strlen(key), nullptr, 10);
    return 0;
}

// Prints: the resident size before, the high-water mark, the resident size once the import has
// returned (its rows still held), the rows and the skipped files.
int peakMemoryRun(const fs::path& root, std::size_t workers) {
    gt::ScopedLogSink quiet(
        [](std::string_view) {});  // the import's console lines would mix with the numbers
    const std::uintmax_t before = statusKilobytes("VmRSS:");
    gt::SessionImportOptions options;
    options.workers = workers;
    const gt::SessionImport index = gt::importSessions(root, {}, options);
    const std::uintmax_t peak = statusKilobytes("VmHWM:");
    const std::uintmax_t after = statusKilobytes("VmRSS:");
    std::printf("%ju %ju %ju %zu %zu\n", before, peak, after, index.rows.size(), index.skipped);
    return 0;
}

// The same numbers for one file read alone: what its own decode costs.
int decodeAloneRun(const fs::path& file) {
    gt::ScopedLogSink quiet([](std::string_view) {});
    const std::uintmax_t before = statusKilobytes("VmRSS:");
    std::size_t ok = 0;
    {
        auto record = gt::readAnalysisFile(file);
        ok = record ? 1 : 0;
    }
    const std::uintmax_t peak = statusKilobytes("VmHWM:");
    std::printf("%ju %ju %ju %zu 0\n", before, peak, statusKilobytes("VmRSS:"), ok);
    return 0;
}

struct Measured {
    bool ok = false;
    double beforeMB = 0, peakAboveMB = 0, afterAboveMB = 0;
    std::size_t rows = 0, skipped = 0;
};

Measured measureInChild(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        std::vector<char*> argv{const_cast<char*>("bench_session_import")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::istringstream in(text);
    std::uintmax_t before = 0, peak = 0, after = 0;
    Measured m;
    if (!(in >> before >> peak >> after >> m.rows >> m.skipped)) return m;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m.beforeMB = static_cast<double>(before) / 1024.0;
    m.peakAboveMB = static_cast<double>(peak - before) / 1024.0;
    m.afterAboveMB = static_cast<double>(after > before ? after - before : 0) / 1024.0;
    return m;
}

// The import of `root` with 4 and then 16 workers, each in a process of its own: its peak and
// what it holds after, against `limitMB` (and 64 MB held). Fails the run when a child does not
// give the rows and skips expected.
void measurePeaksAgainst(benchmark::State& state, const fs::path& root, std::size_t rows, std::size_t skipped,
                         double limitMB) {
    bool withinLimits = true;
    for (const std::size_t workers : {4u, 16u}) {
        const Measured m = measureInChild({"--peak-memory", root.string(), std::to_string(workers)});
        if (!m.ok || m.rows != rows || m.skipped != skipped) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        const std::string w = std::to_string(workers);
        state.counters["peak_" + w + "_workers_MB"] = m.peakAboveMB;
        state.counters["held_after_" + w + "_workers_MB"] = m.afterAboveMB;
        withinLimits = withinLimits && m.peakAboveMB <= limitMB && m.afterAboveMB <= 64.0;
    }
    state.counters["within_limits"] = withinLimits ? 1 : 0;
}

void BM_SessionImportPeakMemory(benchmark::State& state) {
    ensureTree();
    std::uintmax_t largest = 0;
    treeBytes(&largest);
    for (auto _ : state) {
        const Measured m = measureInChild({"--peak-memory", treeRoot().string(), "0"});
        if (!m.ok || m.rows != static_cast<std::size_t>(folderCount * filesPerFolder)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        state.counters["peak_above_start_MB"] = m.peakAboveMB;
        state.counters["held_after_MB"] = m.afterAboveMB;
        state.counters["largest_file_MB"] = static_cast<double>(largest) / (1024.0 * 1024.0);
        state.counters["tree_MB"] = static_cast<double>(treeBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_SessionImportPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Limits: the import's peak above the start at most the largest file's own decode plus 200 MB,
// whatever the workers; at most 64 MB held once it has returned.
void BM_LargeTreePeakMemory(benchmark::State& state) {
    ensureLargeTree();
    std::uintmax_t largest = 0;
    bytesOf(largeFiles(), &largest);
    for (auto _ : state) {
        const Measured alone = measureInChild({"--decode-alone", largestFile().string()});
        if (!alone.ok || alone.rows != 1) {
            state.SkipWithError("the largest file did not decode alone");
            return;
        }
        const double limit = alone.peakAboveMB + 200.0;
        state.counters["largest_file_MB"] = static_cast<double>(largest) / (1024.0 * 1024.0);
        state.counters["largest_alone_MB"] = alone.peakAboveMB;
        state.counters["limit_MB"] = limit;
        measurePeaksAgainst(state, largeSeason(), largeFiles().size(), 1, limit);
    }
}
BENCHMARK(BM_LargeTreePeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --- the hostile tree ------------------------------------------------------------------------
// The 15 valid files of about 22 MB (hard links of the large tree's), one corrupt file of about
// 200 MB (the large tree's largest with the last run's last value of the wrong type: it parses,
// has the current layout, and fails late in its typed decode), and junk: a cut copy of a valid
// file, bytes that are no JSON, a FIFO, a dangling link and the sparse 100 GB file.
// Limits: the corrupt file refused in at most 1.5 times one bare parse of it; the import's
// peak above the start at most the largest single decode of a file of the tree plus 200 MB.
// The corrupt file's one attempt (its bytes, its document and the records decoded up to the
// fault) is that largest decode: no reader can tell the fault before its place, so the limit
// asks that the attempt happens once and that nothing else is held beside it.

fs::path hostileRoot() {
    return largeRoot() / "hostile";
}
fs::path corruptFile() {
    return hostileRoot() / "corrupt big camp.gkx";
}

void ensureHostileTree() {
    ensureLargeTree();
    if (fs::exists(hostileRoot() / largeStamp)) return;
    fs::remove_all(hostileRoot());
    fs::create_directories(hostileRoot());
    const auto valid = largeFiles();
    for (int i = 0; i < largeFileCount; ++i)
        fs::create_hard_link(valid[static_cast<std::size_t>(i)],
                             hostileRoot() / valid[static_cast<std::size_t>(i)].filename());
    {
        std::ifstream in(largestFile(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string key = "\"isfullrun\":";
        const std::size_t at = bytes.rfind(key);
        if (at != std::string::npos) {
            const std::size_t value = at + key.size();
            const std::size_t end = bytes.find_first_of(",}", value);
            bytes.replace(value, end - value, "\"no\"");
        }
        std::ofstream(corruptFile(), std::ios::binary) << bytes;
    }
    {
        std::ifstream in(valid.front(), std::ios::binary);
        std::string head(std::size_t{1} << 20, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(hostileRoot() / "cut copy.gkx", std::ios::binary) << head;
    }
    std::ofstream(hostileRoot() / "notes.gkx") << "not an analysis file\n";
    ::mkfifo((hostileRoot() / "pipe.gkx").c_str(), 0644);
    fs::create_symlink(hostileRoot() / "gone.gkx", hostileRoot() / "dangling.gkx");
    const int fd = ::open((hostileRoot() / "sparse.gkx").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (::ftruncate(fd, off_t{100} << 30) != 0) std::perror("ftruncate");
        ::close(fd);
    }
    std::ofstream(hostileRoot() / largeStamp) << "complete\n";
}

constexpr std::size_t hostileSkipped =
    4;  // corrupt, cut copy, notes, sparse (the FIFO and the link are never listed)

std::vector<fs::path> hostileValidFiles() {
    auto files = largeFiles();
    files.pop_back();  // the largest is not in the hostile tree
    return files;
}

void BM_HostileTreeImportAgainstBareParse(benchmark::State& state) {
    ensureHostileTree();
    const auto valid = hostileValidFiles();
    std::vector<double> bare, import;
    for (auto _ : state) {
        bare.push_back(bareParse(valid, state));
        gt::ScopedLogSink quiet([](std::string_view) {});
        const auto t0 = std::chrono::steady_clock::now();
        const gt::SessionImport index = gt::importSessions(hostileRoot());
        import.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (index.rows.size() != valid.size() || index.skipped != hostileSkipped) {
            state.SkipWithError("the valid files were not indexed, or the others not skipped");
            return;
        }
    }
    state.counters["bare_parse_valid_ms"] = median(bare) * 1000.0;
    state.counters["import_ms"] = median(import) * 1000.0;
    state.counters["vs_bare_parse_of_valid"] = median(import) / median(bare);
}
BENCHMARK(BM_HostileTreeImportAgainstBareParse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The corrupt file read as every reader reads it, against one bare parse of it, in turns.
void BM_CorruptFileRefusal(benchmark::State& state) {
    ensureHostileTree();
    std::vector<double> bare, refusal;
    for (auto _ : state) {
        bare.push_back(bareParse({corruptFile()}, state));
        gt::ScopedLogSink quiet([](std::string_view) {});
        const auto t0 = std::chrono::steady_clock::now();
        const bool read = gt::readAnalysisFile(corruptFile()).has_value();
        refusal.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (read) {
            state.SkipWithError("the corrupt file was read");
            return;
        }
    }
    state.counters["bare_parse_ms"] = median(bare) * 1000.0;
    state.counters["refusal_ms"] = median(refusal) * 1000.0;
    state.counters["vs_bare_parse"] = median(refusal) / median(bare);
    state.counters["within_limit"] = median(refusal) <= 1.5 * median(bare) ? 1 : 0;
}
BENCHMARK(BM_CorruptFileRefusal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_HostileTreePeakMemory(benchmark::State& state) {
    ensureHostileTree();
    const auto valid = hostileValidFiles();
    std::uintmax_t largest = 0;
    bytesOf(valid, &largest);
    fs::path largestValid = valid.front();
    for (const auto& f : valid)
        if (fs::file_size(f) == largest) largestValid = f;
    for (auto _ : state) {
        const Measured alone = measureInChild({"--decode-alone", largestValid.string()});
        const Measured corrupt = measureInChild({"--decode-alone", corruptFile().string()});
        if (!alone.ok || alone.rows != 1 || !corrupt.ok || corrupt.rows != 0) {
            state.SkipWithError("the largest valid file did not decode alone, or the corrupt one did");
            return;
        }
        const double limit = std::max(alone.peakAboveMB, corrupt.peakAboveMB) + 200.0;
        state.counters["largest_valid_alone_MB"] = alone.peakAboveMB;
        state.counters["corrupt_alone_MB"] = corrupt.peakAboveMB;
        state.counters["limit_MB"] = limit;
        measurePeaksAgainst(state, hostileRoot(), valid.size(), hostileSkipped, limit);
    }
}
BENCHMARK(BM_HostileTreePeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peak-memory") == 0)
        return peakMemoryRun(argv[2], static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10)));
    if (argc == 3 && std::strcmp(argv[1], "--decode-alone") == 0) return decodeAloneRun(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (importVsBare > 0) {
        std::cout << "import / single-threaded bare parse (read and parse, median of runs in turns): "
                  << importVsBare;
        if (parseOnlySeconds > 0)
            std::cout << ", against the parse alone: " << importSeconds / parseOnlySeconds;
        std::cout << " (target at most 0.2; a wall clock against one thread: it depends on the idle cores, "
                  << std::thread::hardware_concurrency()
                  << " here); its CPU time against the bare parse's: " << importCpuSeconds / bareCpuSeconds
                  << "\n";
    }
    if (largeBareSeconds > 0 && largeImportSeconds > 0)
        std::cout << "large tree: import / single-threaded bare parse (medians of runs in turns): "
                  << largeImportSeconds / largeBareSeconds << " (target at most 0.5)\n";
    benchmark::Shutdown();
    // About 530 MB of generated files: not kept between runs (GT_BENCH_LARGE_TREE_KEEP=1 keeps them).
    if (!std::getenv("GT_BENCH_LARGE_TREE_KEEP")) {
        std::error_code ec;
        fs::remove_all(largeRoot(), ec);
    }
    return 0;
}
