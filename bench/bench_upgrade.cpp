// Upgrading analysis files of the oldest layout, 0.2: the longest chain (23 attempts), the
// expected-time estimate and the atomic write-back, 200 files a run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "records/analysis/layouts_002_012.h"

namespace {

// Encodes synthetic old-layout sessions once in memory, then on each iteration puts them on disk
// untimed and times upgradeAnalysisFile over the paths. After the loop one file is decoded as the
// newer layout, to show that the work was really done. The seed varies the times and the date from
// file to file.
constexpr int fileCount = 200;
constexpr int runsPerFile = 30;

gt::splittakerdataOLD sessionOf0_2(int seed) {
    gt::splittakerdataOLD s{};
    s.info = {600000000.0 + seed, "Tacen", "Training", "Spring camp", "K1M", 18, {"S1", "S2", "S3"}, 10};
    for (int r = 0; r < runsPerFile; ++r) {
        gt::athletedataOLD a{};
        a.name = "Athlete " + std::to_string(r % 12);
        a.hand = "R";
        // Twelve athletes share the 30 runs: r = 25 is Athlete 1 in phase 3, and phase 3 has only
        // six runs.
        a.phase = std::to_string(r / 12 + 1);
        a.pos = r + 1;
        a.videoname = a.name + ".MOV";
        for (int k = 0; k < 10; ++k)
            a.sectioninfo.times.push_back(8.0 + 0.01 * ((r * 7 + k * 13 + seed) % 97));
        a.sectioninfo.pens.assign(10, 0);
        // Eleven marks bound the ten sections, so this list and the comments are one longer than
        // times and pens.
        for (int m = 0; m < 11; ++m) a.sectioninfo.cmtimes.push_back({600 * (m * 9 + r), 600, 1, 0});
        a.sectioninfo.comments.assign(11, "");
        // Has to come before realtime, which is built from this sum.
        for (double t : a.sectioninfo.times) a.sectioninfo.totaltime += t;
        a.sectioninfo.realtime = a.sectioninfo.totaltime + 4.5;
        a.sectioninfo.sprinttime = 4.5;
        a.sectioninfo.splitnum = 10;
        a.sectioninfo.isfullrun = true;
        a.peninfo = {{4, 9}, {1, 2}, {1, 1}, {0, 2}, {3, 1}};
        s.athletes.push_back(std::move(a));
    }
    return s;
}

void BM_UpgradeVersion0_2(benchmark::State& state) {
    QTemporaryDir dir;
    std::vector<std::string> docs;
    std::vector<std::filesystem::path> paths;
    for (int i = 0; i < fileCount; ++i) {
        docs.push_back(*gt::encodeDocument(sessionOf0_2(i)));
        paths.push_back(std::filesystem::path(dir.path().toStdString()) /
                        ("splits_" + std::to_string(i) + ".gkx"));
    }
    // The chain's console lines (some 30 a file) are not what is measured.
    gt::ScopedLogSink quiet([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        // The upgrade rewrites the files in place, so without fresh old copies a second iteration
        // would time files already upgraded. Each stream is a temporary, closed at the end of its
        // statement, so the bytes are written out before the upgrade reads them.
        for (int i = 0; i < fileCount; ++i)
            std::ofstream(paths[i], std::ios::binary | std::ios::trunc) << docs[i];
        state.ResumeTiming();
        for (const auto& p : paths) gt::upgradeAnalysisFile(p);
    }
    // Looks at the first file only, after the last pass and outside the timing.
    auto check = gt::decodeDocument<gt::splittakerdata031>(*gt::analysis_detail::readBytes(paths.front()));
    if (!check) state.SkipWithError("the upgraded file does not decode");
    // Size of the old document as encoded, before any upgrade.
    state.counters["file_bytes"] = static_cast<double>(docs.front().size());
    // Inverted rate, so it reads as time per file: an iteration of 400 ms over 200 files shows 2
    // ms.
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(fileCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpgradeVersion0_2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
