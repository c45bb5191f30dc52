/*
 * Makes complete report files whose values tests can predict. The two archive builders append
 * lists to a root in a fixed order, and the index in that root is the position the reader uses, so
 * the order of the appends is the file layout. Each then shortens the root or session list as its
 * spec asks, applies the spec's last change and serialises. Analysis files start from a typed
 * record instead and are encoded on writing.
 */
#pragma once
// Reports for the report editor's tests: legacy split archives built with the shared archive
// builder, and analysis files whose every value is set.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../records/analysis/older_layouts_fixture.h"
#include "keyed_archive_builder.h"
#include "records/analysis/splittakerdata031.h"
#include "temp_dir.h"

namespace gt::test {

using Uid = KeyedArchiveBuilder::Uid;

// A race archive of three runs, timed at splits 1 to 3. Run r has split k time 30 + k + r / 10,
// penalty 2 at split k when k == r, real time 95.5 + r, real penalty 2 r, sprint 4 + r, video
// "vid<r>.MOV", video time of split k (k + 1) × 600 + r at timescale 600, position r + 1.
struct GkwSpec {
    // One name per run: the length of this list sets the number of runs and of entries in each
    // per-run list.
    std::vector<std::string> labels{"Ana", "Ben", "Cid"};
    std::size_t timedSplits = 3;
    // Must hold at least ten values when set, as each split reads its entry without a bounds
    // check.
    std::optional<std::vector<double>> firstRunTimes;  // the ten split times of run 0, when given
    // Lowering this drops lists from the end: 39 leaves out the session list, the positions and
    // the comments. A test also uses 38, to make a root that is too short.
    std::size_t rootSize = 42;                         // 39 to 42
    std::size_t infoSize = 9;
    bool locationAtInfo1 = true;   // else a text there
    bool dictionaryTimes = false;  // media times as dictionaries rather than objects
    double date = 700000000;
    std::string comment = "Windy\n\nfast water";
    // Last changes to the root, before it is written.
    std::function<void(KeyedArchiveBuilder&, std::vector<Uid>&)> tweak;
};

// Tests call the same function for their expected values, so they can compare doubles exactly.
// Split index 2 of run 1 gives 32.1.
inline double gkwTime(std::size_t k, std::size_t r) {
    return 30.0 + double(k) + double(r) / 10.0;
}
// For split index 1 of run 2 the value is 1202, or about 2.003 s. The run's own offset makes an
// exchange of runs visible.
inline CMTime gkwMark(std::size_t k, std::size_t r) {
    return CMTime{std::int64_t((k + 1) * 600 + r), 600, CMTime::Valid, 0};
}

inline std::string gkwBytes(const GkwSpec& s) {
    KeyedArchiveBuilder b;
    const std::size_t n = s.labels.size();
    std::vector<Uid> root;
    // Positions 0 to 2 hold the split titles, run names and phases.
    root.push_back(b.texts({"S1", "S2", "S3"}));
    root.push_back(b.texts(s.labels));
    root.push_back(b.texts(std::vector<std::string>(n, "H1")));
    // Times and penalties alternate from position 3: split index k has its times at 3 + 2k and its
    // penalties at 4 + 2k, so the last pair ends at 22.
    for (std::size_t k = 0; k < 10; ++k) {
        std::vector<double> times;
        std::vector<std::int64_t> pens;
        for (std::size_t r = 0; r < n; ++r) {
            // Splits past the timed ones store 0, which is how the archive marks a split without a
            // time.
            double t = k < s.timedSplits ? gkwTime(k, r) : 0.0;
            // Only run 0 is replaced, so the other runs can show that the split count does not
            // depend on them.
            if (r == 0 && s.firstRunTimes) t = (*s.firstRunTimes)[k];
            times.push_back(t);
            pens.push_back(k == r ? 2 : 0);
        }
        root.push_back(b.reals(times));
        root.push_back(b.integers(pens));
    }
    std::vector<double> totals, realtimes, sprints;
    std::vector<std::int64_t> pentots, realpens, positions;
    std::vector<std::string> videos;
    for (std::size_t r = 0; r < n; ++r) {
        totals.push_back(90.0 + double(r));
        pentots.push_back(2);
        realtimes.push_back(95.5 + double(r));
        realpens.push_back(2 * std::int64_t(r));
        sprints.push_back(4.0 + double(r));
        videos.push_back("vid" + std::to_string(r) + ".MOV");
        positions.push_back(std::int64_t(r) + 1);
    }
    // The six per-run lists that start here take positions 23 to 28.
    root.push_back(b.reals(totals));
    root.push_back(b.integers(pentots));
    root.push_back(b.reals(realtimes));
    root.push_back(b.integers(realpens));
    root.push_back(b.reals(sprints));
    root.push_back(b.texts(videos));
    // The marks take positions 29 to 38, one list per split with an entry for each run.
    for (std::size_t k = 0; k < 10; ++k) {
        std::vector<Uid> marks;
        for (std::size_t r = 0; r < n; ++r)
            marks.push_back(s.dictionaryTimes ? b.mediaTimeDictionary(gkwMark(k, r))
                                              : b.mediaTime(gkwMark(k, r)));
        root.push_back(b.list(marks));
    }
    // The place name is stored separately in the session list, so a text here leaves the report's
    // place unchanged.
    const Uid where = s.locationAtInfo1 ? b.location({{"kCLLocationCodingKeyCoordinateLatitude", 46.1},
                                                      {"kCLLocationCodingKeyCoordinateLongitude", 14.5}})
                                        : b.text("Tacen");
    std::vector<Uid> info{b.date(s.date),      where,
                          b.text("Tacen"),     b.text("coach"),
                          b.text(s.comment),   b.texts({"wet"}),
                          b.text("World Cup"), b.integer(22),
                          b.text("K1M")};
    // Entries are cut from the end, and a size above nine is filled up with texts after the known
    // ones.
    info.resize(std::min(info.size(), s.infoSize));
    while (info.size() < s.infoSize) info.push_back(b.text("more"));
    // Position 39 is the session list, followed by the finishing positions at 40 and the comments
    // at 41.
    root.push_back(b.list(info));
    root.push_back(b.integers(positions));
    std::vector<Uid> comments;
    for (std::size_t r = 0; r < n; ++r) {
        // The slots 0 to 9 belong to the splits and slot 10 to the run as a whole.
        std::vector<std::string> c(11);
        c[0] = "s1 of " + s.labels[r];
        c[10] = "run of " + s.labels[r];
        comments.push_back(b.texts(c));
    }
    root.push_back(b.list(comments));
    root.resize(s.rootSize);
    // The change runs after the cut and before the root becomes a list, so it sees the final
    // positions and can replace an entry by index. An index past the chosen root size would be out
    // of range.
    if (s.tweak) s.tweak(b, root);
    b.setRoot(b.list(root));
    return b.binary();
}

// A training archive of two runs; its session list holds `infoSize` entries (7 to 11).
struct GkeSpec {
    std::size_t infoSize = 11;
    // Fewer than four leaves the gate entry of the session list short.
    std::size_t gateLists = 4;
    std::function<void(KeyedArchiveBuilder&, std::vector<Uid>&)> tweak;
};

inline std::string gkeBytes(const GkeSpec& s) {
    KeyedArchiveBuilder b;
    std::vector<Uid> root;
    root.push_back(b.texts({"S1", "S2"}));
    root.push_back(b.texts({"Ana 1", "Ana 2"}));
    // Run numbers stand where a race archive has its phases; the split pairs then follow at the
    // same positions, 3 to 22.
    root.push_back(b.integers({1, 2}));
    for (std::size_t k = 0; k < 10; ++k) {
        // Run 0 gets 40 and 41, run 1 gets 41 and 42, which add up to the totals 81 and 83 stored
        // below.
        root.push_back(b.reals({k < 2 ? 40.0 + double(k) : 0.0, k < 2 ? 41.0 + double(k) : 0.0}));
        // Each run has one penalty, 2 at the first split or 50 at the second, equal to its stored
        // total.
        root.push_back(b.integers({k == 0 ? 2 : 0, k == 1 ? 50 : 0}));
    }
    root.push_back(b.reals({81.0, 83.0}));
    root.push_back(b.integers({2, 50}));
    std::vector<Uid> gates{b.texts({"Ana"}), b.integers({20}), b.integers({1}), b.integers({1})};
    // Shortened before it is put into the session list, so the damage lies one level deeper than a
    // cut of that list.
    gates.resize(s.gateLists);
    std::vector<Uid> info{b.date(710000000), b.text("Solkan"),        b.text("Loops"),
                          b.list(gates),     b.texts({"gates", "v"}), b.text("calm"),
                          b.integer(2),      b.text("Flat"),          b.text("v9"),
                          b.text("/runs"),   b.text("Tags")};
    info.resize(s.infoSize);
    // The session list is position 25 and ends the root: a training archive has no marks,
    // positions or comments after it.
    root.push_back(b.list(info));
    if (s.tweak) s.tweak(b, root);
    b.setRoot(b.list(root));
    return b.binary();
}

// A current analysis file: every value set, three runs with names and videos of their own, ten
// split slots and eleven comments each, `totalsplits` 3.
inline splittakerdata031 analysisRecord(std::size_t runs = 3) {
    // Starts from a record with every value filled, so fields not set below still hold something
    // that a lost value would change.
    splittakerdata031 s = full<splittakerdata031>();
    s.info.session = "Race";
    s.info.place = "Tacen";
    s.info.event = "World Cup";
    s.info.category = "K1M";
    s.info.comments = "Fast water";
    s.info.tags = {"wet", "cold"};
    s.info.totalsplits = 3;
    s.info.date = 700000123.456;
    const char* names[] = {"Ana", "Ben", "Cid", "Dan", "Eva"};
    // A copy, not a reference, because the list it comes from is cleared on the next line.
    const athletedata031 model = s.athletes[0];
    s.athletes.clear();
    for (std::size_t r = 0; r < runs; ++r) {
        athletedata031 a = model;
        // Names repeat after five runs, so a sixth is "Ana" again with the same video name.
        a.names = {names[r % 5], "second name"};
        a.phase = "H1";
        a.pos = std::int64_t(r) + 1;
        a.videoname = {std::string(names[r % 5]) + "_H1.MOV", "other.MOV"};
        a.sectioninfo.pens = std::vector<std::int64_t>(10, 0);
        // The penalty moves through the first three splits: run 0 has it at index 0, run 2 at
        // index 2 and run 3 at index 0 again.
        a.sectioninfo.pens[r % 3] = 2;
        a.sectioninfo.times = std::vector<double>(10, 0.0);
        a.sectioninfo.times[0] = 31.25;
        a.sectioninfo.times[1] = 28.5;
        a.sectioninfo.times[2] = 30.0;
        // The sum of the three times above, 31.25 + 28.5 + 30. Change them together.
        a.sectioninfo.totaltime = 89.75;
        a.sectioninfo.realtime = 95.32 + double(r);
        a.sectioninfo.realpen = 2;
        // Slots not set below stay empty, so a report also has splits without a comment.
        a.sectioninfo.comments = std::vector<std::string>(11);
        a.sectioninfo.comments[0] = "s1 " + std::to_string(r);
        a.sectioninfo.comments[2] = "s3 " + std::to_string(r);
        a.sectioninfo.comments[10] = "run " + std::to_string(r);
        s.athletes.push_back(std::move(a));
    }
    return s;
}

inline void writeAnalysis(const std::filesystem::path& path, const splittakerdata031& record) {
    writeFile(path, encoded(record));
}

}  // namespace gt::test
