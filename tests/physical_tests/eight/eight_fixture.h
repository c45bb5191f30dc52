/*
 * Builds the figure-eight inputs in memory as byte strings and writes them to disk on request. A
 * split archive is a root list of parallel columns in which entry i belongs to run i; a motion
 * archive is a set of parallel series in which entry i belongs to sample i. Both are made the same
 * way: objects go into a builder, their uids are collected in position order, and the root is set
 * last. To give a run its motion data, a test writes the motion archive beside the split archive
 * under the video's name with the ending .gkb.
 */
#pragma once
// Figure-eight inputs made at test time: split archives of two or more runs (and the broken
// forms a reader must refuse) and boat-motion archives with z peaks where a test wants them.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keyed_archive_builder.h"

namespace gt::test::fig8 {

// The default splits add up to the default total, 91.2. Nothing recomputes the total, so a test
// that changes the splits has to set it as well.
struct Run {
    Run(std::string n, std::string v = {}) : name(std::move(n)), video(std::move(v)) {}
    std::string name;
    std::string phase = "Test";
    std::array<double, 5> splits{18.0, 18.5, 18.2, 18.4, 18.1};
    double total = 91.2;
    std::string video;
    std::array<double, 5> marks{1.0, 2.0, 3.0, 4.0, 5.0};  // video seconds of the split marks
};

// Each value breaks one thing and leaves the rest of the archive valid, so the reader's message
// can be tied to that one cause.
enum class Fault { none, rootNotList, only39Positions, wrongKind, info8Entries, uidLoop, shortPosition };

// Time is counted in 600ths of a second: 4.0 s becomes the value 2400. Rounding instead of
// truncating keeps a product just below a whole number from losing a unit.
inline CMTime mediaTimeOf(double seconds) {
    return CMTime{std::int64_t(std::llround(seconds * 600)), 600, CMTime::Valid, 0};
}

inline std::string splitArchive(const std::vector<Run>& runs, const std::string& category = "MK1",
                                Fault fault = Fault::none, int extraPositions = 0) {
    KeyedArchiveBuilder b;
    std::vector<KeyedArchiveBuilder::Uid> root;
    std::vector<std::string> names, phases, videos;
    for (const Run& r : runs) {
        names.push_back(r.name);
        phases.push_back(r.phase);
        videos.push_back(r.video);
    }
    // Makes one column, a real per run in run order.
    const auto perRunReals = [&](auto get) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(get(r));
        return b.reals(v);
    };
    // Filler columns need one entry per run too, because the reader checks a column's length
    // against the number of runs.
    const auto zeros = [&](bool real) {
        if (real) return b.reals(std::vector<double>(runs.size(), 0.0));
        return b.integers(std::vector<std::int64_t>(runs.size(), 0));
    };
    root.push_back(b.texts({"S1", "S2", "S3", "S4", "S5"}));  // 0
    root.push_back(b.texts(names));                           // 1
    root.push_back(b.texts(phases));                          // 2
    // Each pass adds two columns, reals at position 3 + 2k and integers at 4 + 2k. Just the first
    // five real columns carry splits.
    for (int k = 0; k < 10; ++k) {                            // 3 to 22
        if (k < 5)
            root.push_back(perRunReals([k](const Run& r) { return r.splits[std::size_t(k)]; }));
        else
            root.push_back(zeros(true));
        // With k = 3 this is position 4 + 2 * 3 = 10, the number the reader's message must name.
        root.push_back(fault == Fault::wrongKind && k == 3 ? b.texts({"x"}) : zeros(false));
    }
    root.push_back(perRunReals([](const Run& r) { return r.total; }));  // 23
    root.push_back(zeros(false));                                       // 24
    root.push_back(zeros(true));                                        // 25
    root.push_back(zeros(false));                                       // 26
    root.push_back(zeros(true));                                        // 27
    root.push_back(b.texts(videos));                                    // 28
    for (int k = 0; k < 10; ++k) {                                      // 29 to 38
        std::vector<CMTime> marks;
        for (const Run& r : runs) marks.push_back(mediaTimeOf(k < 5 ? r.marks[std::size_t(k)] : 0.0));
        // k = 2 is position 31. For a single run the list becomes empty, hence "0 entries for 1
        // run". The check on empty matters because pop_back on an empty vector is undefined.
        if (fault == Fault::shortPosition && k == 2 && !marks.empty()) marks.pop_back();
        root.push_back(b.mediaTimes(marks));
    }
    // Eight entries, 0 to 7, come before the category, so leaving the category out makes entry 8
    // the missing one.
    std::vector<KeyedArchiveBuilder::Uid> info{b.date(756000000),  b.text("place"),
                                               b.text("Augsburg"), b.text("x"),
                                               b.text(""),         b.texts(std::vector<std::string>{}),
                                               b.text("Training"), b.integer(20)};
    if (fault != Fault::info8Entries) info.push_back(b.text(category));
    root.push_back(b.list(info));  // 39
    // Takes the info list off again, which leaves positions 0 to 38.
    if (fault == Fault::only39Positions) root.pop_back();
    for (int k = 0; k < extraPositions; ++k) root.push_back(b.integers({}));
    if (fault == Fault::rootNotList) {
        b.setRoot(b.text("not a list"));
    } else if (fault == Fault::uidLoop) {
        // The uid has to exist before the list can name itself as its entry, so it is reserved
        // first and filled afterwards.
        const auto loop = b.reserve();
        b.setList(loop, {loop});
        root[0] = loop;
        b.setRoot(b.list(root));
    } else {
        b.setRoot(b.list(root));
    }
    return b.binary();
}

// 13 parallel lists of `z.size()` samples 0.01 s apart from `firstDate` (seconds since 2001);
// every other series holds the sample's index scaled by its list number.
inline std::string boatMotionArchive(const std::vector<double>& z, double firstDate = 756000000) {
    KeyedArchiveBuilder b;
    std::vector<KeyedArchiveBuilder::Uid> dates;
    for (std::size_t i = 0; i < z.size(); ++i) dates.push_back(b.date(firstDate + 0.01 * double(i)));
    std::vector<KeyedArchiveBuilder::Uid> lists{b.list(dates)};
    for (int k = 1; k <= 12; ++k) {
        // List 0 holds the dates and list 6 the caller's z. In the others the value is list number
        // * 0.001 * index, so sample 2 of list 12 is 0.024 and a mixed-up list shows.
        if (k == 6) {
            lists.push_back(b.reals(z));
            continue;
        }
        std::vector<double> v;
        for (std::size_t i = 0; i < z.size(); ++i) v.push_back(double(k) * 0.001 * double(i));
        lists.push_back(b.reals(v));
    }
    // The 13 lists sit two levels down: the root is a list whose single entry is the list of
    // series.
    b.setRoot(b.list({b.list(lists)}));
    return b.binary();
}

// A z series of `count` samples at 0 with a single-sample peak of `height` at each index.
inline std::vector<double> zWithPeaks(std::size_t count,
                                      const std::vector<std::pair<std::size_t, double>>& peaks) {
    std::vector<double> z(count, 0.0);
    // The index is not checked, so each one must be below `count`.
    for (const auto& [i, h] : peaks) z[i] = h;
    return z;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when a reader opens it next. A failed write is not reported here.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace gt::test::fig8
