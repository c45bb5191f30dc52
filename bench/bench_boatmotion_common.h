#pragma once
// Pieces the boat-motion benchmarks share: the process's memory figures, the generated
// recordings in a temporary folder, and the bare read-and-decode every ratio is taken against.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/app_state.h"
#include "bench_stats.h"
#include "boat_motion_recording.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "process_memory.h"
#include "records/coding/coding.h"

namespace gt::bench {

// A generated one-hour recording, and with `withMinute` a one-minute one, in a temporary folder
// named after `prefix` and this process; the hour is read once so that it is in the page cache
// for every run alike. The folder goes with the fixture.
struct BoatMotionFiles {
    std::filesystem::path folder;
    std::filesystem::path hour;
    std::filesystem::path minute;
    BoatMotionFiles(const std::string& prefix, bool withMinute) {
        folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        hour = writeBoatMotionRecording(folder / "hour.gkb", makeBoatMotionRecording(3600));
        if (withMinute) minute = writeBoatMotionRecording(folder / "minute.gkb", makeBoatMotionRecording(60));
        (void)readWholeFile(hour);
    }
    ~BoatMotionFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    BoatMotionFiles(const BoatMotionFiles&) = delete;
    BoatMotionFiles& operator=(const BoatMotionFiles&) = delete;
};

// The mean seconds of reading and decoding `file` over the benchmark's iterations. One decode
// goes first untimed: the first of a process also maps the allocator's arenas. The parser gives
// its buffers back after each, as the reader does, so every one starts as a coach's first does.
inline double bareDecodeSeconds(benchmark::State& state, const std::filesystem::path& file) {
    using Clock = std::chrono::steady_clock;
    {
        auto bytes = readWholeFile(file);
        if (bytes) benchmark::DoNotOptimize(decodeDocument<bmrawdata_v5>(*bytes, bytes->capacity()));
        coding::releaseLargeParserMemory();
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto bytes = readWholeFile(file);
        if (!bytes) state.SkipWithError("the recording could not be read");
        auto r = decodeDocument<bmrawdata_v5>(*bytes, bytes->capacity());
        if (!r) state.SkipWithError("the recording did not decode");
        benchmark::DoNotOptimize(r);
        coding::releaseLargeParserMemory();
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    return seconds / static_cast<double>(state.iterations());
}

// The program of these benchmarks: an offscreen application (unless a platform is asked for)
// with a program state for the screens, and the console lines silenced, since the screens'
// lines would drown the table.
inline int runScreenBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppState state;
    installAppState(&state);
    ScopedLogSink quiet([](std::string_view) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    installAppState(nullptr);
    return 0;
}

}  // namespace gt::bench
