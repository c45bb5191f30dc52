/*
 * Writes a folder tree of small session files to disk and reports its size. ensureTree returns at
 * once if the stamp file exists; otherwise it clears the root and lets a pool of threads encode
 * one sessionFile for each path from treeFiles, the path's index serving as the seed. The stamp
 * goes in last, after the threads have ended. treeBytes expects the tree to be there already.
 */
#pragma once
// The generated main folder of the session benchmarks: 100 folders of 20 current analysis files
// (sensor samples included, no course or results bytes), written once and kept for later runs.
// GT_BENCH_SESSION_TREE chooses its place.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::bench {

namespace fs = std::filesystem;

inline constexpr int folderCount = 100;
inline constexpr int filesPerFolder = 20;
inline constexpr int runsPerFile = 10;
inline constexpr int boatSamplesPerRun = 126;
inline constexpr int watchSamplesPerRun = 22;
// ensureTree looks at nothing but this name, so a change to the counts or to sessionFile reaches
// an existing tree only when the name changes too.
inline constexpr const char* treeStamp = ".generated-v2";

inline fs::path treeRoot() {
    const char* env = std::getenv("GT_BENCH_SESSION_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_session_tree";
}

// Sensor values with the digits a phone writes, so the file sizes are like real ones.
inline double wobble(int i, int k) {
    // The first term steps through -1 to 0.999 and the second adds the far decimals: i = 1, k = 1
    // gives 648 of 2000, so -0.352 + 0.0000001 = -0.3519999. The products are int, which keeps i
    // below about 271,000.
    return 0.001 * ((i * 7919 + k * 104729) % 2000) - 1.0 + 1e-7 * ((i * k) % 977);
}

template <class Sample>
inline Sample sampleAt(double t, int i) {
    // Each of the twelve values has its own k, so the axes differ while the same i repeats the
    // same sample.
    return {t,
            {wobble(i, 1), wobble(i, 2), wobble(i, 3)},
            {wobble(i, 4), wobble(i, 5), wobble(i, 6)},
            {wobble(i, 7), wobble(i, 8), wobble(i, 9)},
            {wobble(i, 10), wobble(i, 11), wobble(i, 12)}};
}

inline gt::splittakerdata031 sessionFile(int seed, int boatSamples = boatSamplesPerRun,
                                         int watchSamples = watchSamplesPerRun) {
    gt::splittakerdata031 s{};
    // Filled by position, so the order must follow the record's fields. Seeds lie an hour apart,
    // and the last value is 60 s after the first.
    s.info = {736214400.0 + seed * 3600,
              "Tacen",
              "Training",
              "Training",
              "Spring camp",
              "",
              "K1M",
              18,
              {5, 12},
              {{0, 5}, {5, 12}, {12, 19}},
              {"S - 5", "5 - 12", "12 - F"},
              3,
              "WW",
              "",
              {"camp"},
              {},
              {},
              {},
              {0, 0, 0, 0},
              87.25,
              "",
              {},
              736214400.0 + seed * 3600 + 60};
    s.crossracedata = gt::emptyCrossdata030();
    for (int r = 0; r < runsPerFile; ++r) {
        gt::athletedata031 a{};
        a.names = {"Athlete " + std::to_string((seed + r) % 40)};
        a.hand = "R";
        a.phase = std::to_string(r + 1);
        a.cat = "K1M";
        a.videoname = {"run" + std::to_string(r) + ".mov"};
        // Ten slots, of which the first three are used, matching the three defined sections and
        // splitnum; the lists below are sized to go with them.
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
        // Runs start 120 s apart, so ten of them fit within the hour between two seeds.
        const double start = 1714557600.0 + seed * 3600 + r * 120;
        for (int i = 0; i < boatSamples; ++i)
            a.bm.push_back(sampleAt<gt::boatmotionrawdata_v5>(start + i * 0.01, i + r));
        for (int i = 0; i < watchSamples; ++i)
            a.watchmotion.push_back(sampleAt<gt::watchmotiondata_v5>(start + i * 0.05, i * 3 + r));
        for (int i = 0; i < 20; ++i) a.hr.push_back({start - 978307200.0 + i, 150.0 + i});
        a.fixMarkDates = {{1, {start - 978307200.0}}};
        s.athletes.push_back(std::move(a));
    }
    return s;
}

// Folder by folder, so index 45 is splits_5 in session 2. ensureTree uses that index as the seed,
// so reordering the loops would move contents to other paths.
inline std::vector<fs::path> treeFiles() {
    std::vector<fs::path> files;
    for (int f = 0; f < folderCount; ++f)
        for (int i = 0; i < filesPerFolder; ++i)
            files.push_back(treeRoot() / ("session " + std::to_string(f)) /
                            ("splits_" + std::to_string(i) + ".gkx"));
    return files;
}

// Written once and kept for later runs (the stamp says the tree is whole).
inline void ensureTree() {
    if (fs::exists(treeRoot() / treeStamp)) return;
    // With no stamp, the whole root goes, including a half-written tree; it must hold nothing else
    // worth keeping.
    fs::remove_all(treeRoot());
    const auto files = treeFiles();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to one thread only, so no two write the same file. They may
        // meet on a folder, which create_directories accepts as already there.
        for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
            fs::create_directories(files[i].parent_path());
            std::ofstream(files[i], std::ios::binary)
                << *gt::encodeDocument(sessionFile(static_cast<int>(i)));
        }
    };
    std::vector<std::jthread> pool;
    // hardware_concurrency may return 0, hence at least one worker.
    for (unsigned w = 0; w < std::max(1u, std::thread::hardware_concurrency()); ++w) pool.emplace_back(work);
    // Destroying a jthread joins it, so every worker is done before the stamp is written.
    pool.clear();
    std::ofstream(treeRoot() / treeStamp) << "complete\n";
}

// file_size throws for a missing file, so call ensureTree first. The stamp is not counted.
inline std::uintmax_t treeBytes(std::uintmax_t* largest = nullptr) {
    std::uintmax_t total = 0, most = 0;
    for (const auto& f : treeFiles()) {
        const auto size = fs::file_size(f);
        total += size;
        most = std::max(most, size);
    }
    if (largest) *largest = most;
    return total;
}

}  // namespace gt::bench
