/*
 * Checks how analysis sessions become an athlete's planning statistics. The helpers run and
 * session build the input, which goes either straight into addSessionStatistics or, encoded to
 * files in a temporary folder, through importStatistics. Races end up in racedata and trainings in
 * pendata, as parallel lists in which one index stands for one session. The date decides whether a
 * session is new within its list, so tests that add several sessions to one statistics object must
 * give them different dates. The count object passed to addSessionStatistics adds up over the
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "hostile_counts.h"
#include "log_capture.h"
#include "planning/statistics_import.h"
#include "records/coding/coding.h"
#include "temp_dir.h"

namespace {

using gt::athletedata031;
using gt::splittakerdata031;

// times and pens hold one value per section, while realtime and realpen belong to the whole run; a
// realtime of 0 means the run has none. The position 3, the 2 touches and the penalty at gate 4
// are fixed, and the tests look for these values in the statistics.
athletedata031 run(const std::string& name, std::vector<double> times, std::vector<std::int64_t> pens,
                   double realtime, std::int64_t realpen) {
    athletedata031 a{};
    a.names = {name};
    a.phase = "H1";
    a.pos = 3;
    a.totaltouches = 2;
    a.totalfifties = 1;
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.pens = std::move(pens);
    a.sectioninfo.realtime = realtime;
    a.sectioninfo.realpen = realpen;
    gt::pendata030 p{};
    p.gate = {4};
    p.penkind = {2};
    a.sectioninfo.pendetails = {p};
    return a;
}

// The section count is given apart from the runs, so a test can claim more sections than the runs
// have values for, or a count of zero or below.
splittakerdata031 session(double date, const std::string& kind, std::int64_t sections,
                          std::vector<athletedata031> runs) {
    splittakerdata031 f{};
    f.info.date = date;
    f.info.session = kind;
    f.info.event = "Cup";
    f.info.place = "Tacen";
    f.info.gates = 22;
    f.info.totalsplits = sections;
    f.info.watertype = "WW";
    f.athletes = std::move(runs);
    return f;
}

TEST(StatisticsImportTest, RaceSectionsReferencesAndBestRun) {
    gt::statisticsplanning_v3 stats{};
    gt::planning::StatisticsImportCount count;
    // Section 1: Ana's time 0 gives -100; section 2: nobody under 99.9 (or 0) keeps 99.9.
    const auto race =
        session(1000, "Race", 3,
                {run("Other", {40, 0, 150}, {0, 2, 0}, 0, 4), run("Ana", {50, 0, 120}, {2, 0, 50}, 0, 2)});
    gt::planning::addSessionStatistics(stats, race, "Ana", count);
    ASSERT_EQ(count.races, 1u);
    const auto& r = stats.racedata;
    ASSERT_EQ(r.percentajes.size(), 1u);
    ASSERT_EQ(r.percentajes[0].size(), 3u);
    // The reference is the fastest section time of all runs, not Ana's own: 50 against the other
    // run's 40 gives 25 percent.
    EXPECT_DOUBLE_EQ(r.percentajes[0][0], (50.0 / 40.0 - 1) * 100);
    EXPECT_DOUBLE_EQ(r.percentajes[0][1], -100);
    // Neither 150 nor 120 is below the starting reference of 99.9, so Ana's 120 is measured
    // against that and comes out at about 20.1 percent.
    EXPECT_DOUBLE_EQ(r.percentajes[0][2], (120 / 99.9 - 1) * 100);
    EXPECT_EQ(r.penalties[0], (std::vector<std::int64_t>{2, 0, 50}));
    // No run has a real time: the best is the first run, 200 less its penalty.
    EXPECT_DOUBLE_EQ(r.bestTime[0], 196);
    EXPECT_EQ(r.bestTimePen[0], 4);
    ASSERT_EQ(r.pendetails[0].size(), 1u);
    EXPECT_EQ(r.pendetails[0][0].gate, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(r.location[0], "Tacen");
    EXPECT_EQ(r.pos[0], 3);

    // A real best run: the smallest time plus penalty.
    gt::statisticsplanning_v3 second{};
    gt::planning::addSessionStatistics(
        second, session(2000, "Race", 1, {run("Ana", {90}, {0}, 90, 4), run("B", {89}, {0}, 89, 2)}), "Ana",
        count);
    // B is ahead on the sum, 89 + 2 = 91 against Ana's 90 + 4 = 94. The stored time is the bare
    // 89; the penalty goes into its own list.
    EXPECT_DOUBLE_EQ(second.racedata.bestTime[0], 89);
    EXPECT_EQ(second.racedata.bestTimePen[0], 2);
}

TEST(StatisticsImportTest, ShortListsAndNoSections) {
    gt::statisticsplanning_v3 stats{};
    gt::planning::StatisticsImportCount count;
    // Fewer times and penalties than sections read as 0; no sections give empty lists.
    gt::planning::addSessionStatistics(stats, session(1000, "Race", 3, {run("Ana", {50}, {}, 50, 0)}), "Ana",
                                       count);
    gt::planning::addSessionStatistics(stats, session(2000, "Race", 0, {run("Ana", {50}, {2}, 50, 0)}), "Ana",
                                       count);
    gt::planning::addSessionStatistics(stats, session(3000, "Race", -2, {run("Ana", {50}, {2}, 50, 0)}),
                                       "Ana", count);
    // A session without sections still takes its place, so the parallel lists keep one entry per
    // race. A negative count of -2 is treated like 0.
    ASSERT_EQ(stats.racedata.percentajes.size(), 3u);
    EXPECT_EQ(stats.racedata.percentajes[0].size(), 3u);
    // The missing second time reads as 0, and 0 / 99.9 - 1 gives -100 percent.
    EXPECT_DOUBLE_EQ(stats.racedata.percentajes[0][1], -100);
    EXPECT_EQ(stats.racedata.penalties[0], (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_TRUE(stats.racedata.percentajes[1].empty());
    EXPECT_TRUE(stats.racedata.percentajes[2].empty());
}

TEST(StatisticsImportTest, DatesEnterOnceAndNamesMatchExactly) {
    gt::statisticsplanning_v3 stats{};
    gt::planning::StatisticsImportCount count;
    // Ana appears twice in this session, yet the session gives one entry: the touches below are a
    // single 2.
    const auto training =
        session(500, "Training", 2, {run("Ana", {1, 2}, {0, 0}, 3, 0), run("Ana", {1, 2}, {0, 0}, 3, 0)});
    gt::planning::addSessionStatistics(stats, training, "Ana", count);
    gt::planning::addSessionStatistics(stats, training, "Ana", count);
    // A race on the same date still enters, in its own list.
    gt::planning::addSessionStatistics(stats, session(500, "Race", 2, {run("Ana", {1, 2}, {0, 0}, 3, 0)}),
                                       "Ana", count);
    // Another case, a trailing space and a similar spelling are all different athletes.
    for (const char* other : {"ana", "Ana ", "Anna"})
        gt::planning::addSessionStatistics(stats, session(900, "Race", 2, {run(other, {1, 2}, {0, 0}, 3, 0)}),
                                           "Ana", count);
    // A run without a name must be passed over, not read at names[0].
    athletedata031 nameless = run("x", {1}, {0}, 1, 0);
    nameless.names.clear();
    gt::planning::addSessionStatistics(stats, session(901, "Race", 1, {nameless}), "Ana", count);
    EXPECT_EQ(stats.pendata.date, (std::vector<double>{500}));
    EXPECT_EQ(stats.pendata.touches, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(stats.pendata.water, (std::vector<std::string>{"WW"}));
    EXPECT_EQ(stats.racedata.date, (std::vector<double>{500}));
    // Sessions that were turned away, by date or by name, are not counted either.
    EXPECT_EQ(count.trainings, 1u);
    EXPECT_EQ(count.races, 1u);
}

class StatisticsFolderTest : public gt::test::TempDirTest {};

TEST_F(StatisticsFolderTest, AFolderTwiceAddsNothingAndUnreadableFilesAreSkipped) {
    const auto write = [&](const std::string& name, const splittakerdata031& f) {
        gt::test::writeFile(file(name), *gt::encodeDocument(f));
    };
    write("a/race.gkx", session(1000, "Race", 1, {run("Ana", {50}, {0}, 50, 0)}));
    // The search goes down into subfolders, including one whose name starts with a dot.
    write("a/.hidden/train.gkx", session(2000, "Training", 1, {run("Ana", {50}, {0}, 50, 0)}));
    // The extension is matched by case: this file is neither imported nor counted as unreadable,
    // which is why the counts below stay at one each.
    write("a/upper.GKX", session(3000, "Race", 1, {run("Ana", {50}, {0}, 50, 0)}));
    gt::test::writeFile(file("a/junk.gkx"), "{not an analysis");
    gt::statisticsplanning_v3 stats{};
    const auto first = gt::planning::importStatistics(stats, file("a"), "Ana");
    EXPECT_EQ(first.races, 1u);
    EXPECT_EQ(first.trainings, 1u);
    EXPECT_EQ(first.unreadableFiles, 1u);
    // The second pass meets the same dates in the same statistics, so nothing is new.
    const auto again = gt::planning::importStatistics(stats, file("a"), "Ana");
    EXPECT_EQ(again.races + again.trainings, 0u);
    EXPECT_EQ(stats.racedata.date.size() + stats.pendata.date.size(), 2u);
}

// A file claiming 300000000 sections once made the import fill that many values per run.
TEST_F(StatisticsFolderTest, FilesWithCountsNoWriterWritesAreSkippedNamingTheMember) {
    for (const auto& c : gt::test::hostileCounts()) {
        SCOPED_TRACE(c.label);
        // Each case overwrites the same file, so the folder holds one file and the unreadable
        // count must be exactly 1.
        gt::test::writeFile(file("h/race.gkx"), gt::test::hostileCountFile(c));
        // A fresh capture for each case keeps an earlier case's lines from satisfying the check on
        // this one.
        gt::test::LogCapture console;
        gt::statisticsplanning_v3 stats{};
        const auto count = gt::planning::importStatistics(stats, file("h"), "Ana");
        EXPECT_EQ(count.unreadableFiles, 1u);
        EXPECT_EQ(count.races, 0u);
        EXPECT_TRUE(stats.racedata.percentajes.empty());
        const auto lines = console.lines();
        // One single line must hold both the skip message and the member's name followed by a
        // colon, so a skip for some other member does not pass.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("Statistics import skips") != std::string::npos &&
                   l.find(c.member + ": ") != std::string::npos;
        }));
    }
}

}  // namespace
