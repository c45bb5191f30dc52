/*
 * Checks the arithmetic that rates finishers against an ideal run, first on sessions built in
 * memory and then on folders of encoded files. The two builders feed placingOf directly, and
 * averagePerSplit is tried on plain lists. The folder tests write files to a temporary directory,
 * call runPlacingTest and compare its result, its log lines and the files left on disk. Expected
 * percentages are worked out by hand from small split times, so a changed formula shows up as a
 * wrong number.
 */
#include <gtest/gtest.h>

#include "../../records/analysis/older_layouts_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "video_tools/testscreens/placing_test.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;

// Penalties default to an empty list, not to zeros, so a run built without them also covers the
// missing-penalty case.
athletedata031 run(std::int64_t pos, std::vector<double> times, std::vector<std::int64_t> pens = {}) {
    athletedata031 a{};
    a.names = {"Runner " + std::to_string(pos)};
    a.pos = pos;
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.pens = std::move(pens);
    return a;
}

// The split count is passed separately from the times, which lets a test give a run more or fewer
// times than the session declares.
splittakerdata031 session(std::int64_t splits, std::vector<athletedata031> athletes) {
    splittakerdata031 s{};
    s.info.session = "Race";
    s.info.totalsplits = splits;
    s.athletes = std::move(athletes);
    return s;
}

// The runner with pos 2 is listed first, so the winner has to be found by pos and not by place in
// the list. The winner's running sums are 10.2 and 10.2 + 20 + 2 = 32.2, set against 10 and 30.
TEST(PlacingTest, PercentBehindTheIdealRunPerSplit) {
    // Best splits 10 and 20: the ideal run is 10, then 30.
    const FilePlacing p =
        placingOf(session(2, {run(2, {10, 22}), run(1, {10.2, 20}, {0, 2}), run(3, {11, 21})}));
    ASSERT_TRUE(p.counted);
    ASSERT_EQ(p.first.size(), 2u);
    EXPECT_NEAR(p.first[0], 2.0, 1e-9);                    // 10.2 / 10
    EXPECT_NEAR(p.first[1], (32.2 / 30 - 1) * 100, 1e-9);  // with its 2 s penalty
    ASSERT_EQ(p.third.size(), 2u);
    // The third runner's 11 against the ideal 10 gives 10 percent.
    EXPECT_NEAR(p.third[0], 10.0, 1e-9);
}

TEST(PlacingTest, EdgesOfTheFilesAreKeptInside) {
    // No third, a split nobody timed, a winner's untimed split, times past totalsplits, a
    // missing penalty, and a file without splits.
    const FilePlacing noThird = placingOf(session(3, {run(1, {10, 0, 30, 40, 50}), run(2, {12, 0, 33})}));
    EXPECT_TRUE(noThird.third.empty());
    // The winner's sums are 10 and 10 + 30 = 40: the 0 adds no entry, and the 40 and 50 lie beyond
    // the three declared splits.
    ASSERT_EQ(noThird.first.size(), 2u);  // the untimed split is left out of the sums
    EXPECT_NEAR(noThird.first[0], 0.0, 1e-9);
    // The second entry (40) is compared with the second ideal sum, 10 + 999.99.
    EXPECT_NEAR(noThird.first[1], (40 / 1009.99 - 1) * 100, 1e-9);

    const FilePlacing twoWinners = placingOf(session(1, {run(1, {10}), run(1, {11})}));
    // Both runs have pos 1 and could each supply an entry, yet one split allows one.
    EXPECT_EQ(twoWinners.first.size(), 1u);  // the list never outruns the ideal run

    for (std::int64_t splits : {0, -3}) {
        const FilePlacing none = placingOf(session(splits, {run(1, {10})}));
        EXPECT_FALSE(none.counted);
        EXPECT_TRUE(none.first.empty());
    }
}

// The first position averages 2 and 4 to 3. The second divides by one, since a single list reaches
// it, so 10 stays 10 and is not halved.
TEST(PlacingTest, AveragesPerSplitOverTheFilesThatReachIt) {
    EXPECT_EQ(averagePerSplit({{2, 10}, {4}}), (std::vector<double>{3, 10}));
    EXPECT_TRUE(averagePerSplit({}).empty());
    EXPECT_EQ(listText({3, 10.5}), "[3.0, 10.5]");
    EXPECT_EQ(listText({}), "[]");
}

class PlacingFolder : public TempDirTest {};

TEST_F(PlacingFolder, TwoWinnersTwoAndFourPercentBehindAverageThree) {
    const std::string current = encoded(session(1, {run(1, {10.2}), run(2, {10})}));
    // This winner is 2 percent behind the best split of 10, and the one in b.gkx is 4 percent
    // behind. The average of 3 therefore proves that the search goes down into subfolders, hidden
    // ones included, and that notes.txt does not count.
    writeFile(dir() / "a.gkx", current);
    std::filesystem::create_directories(dir() / "later" / ".hidden");
    writeFile(dir() / "later" / ".hidden" / "b.gkx", encoded(session(1, {run(1, {10.4}), run(2, {10})})));
    writeFile(dir() / "later" / "notes.txt", "not an analysis file");
    // Taken after the writes and before the run, so a later difference could come only from the
    // run itself.
    const auto before = std::filesystem::last_write_time(dir() / "a.gkx");

    LogCapture log;
    const PlacingTestResult r = runPlacingTest(dir());
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.fpersFirst.size(), 1u);
    EXPECT_NEAR(r.fpersFirst[0], 3.0, 1e-9);
    EXPECT_TRUE(r.fpersThird.empty());  // no third anywhere: no division by zero
    EXPECT_TRUE(log.contains("Checking 1 0"));
    EXPECT_TRUE(log.contains("Third place []"));
    // A current file is read as it is, never rewritten.
    EXPECT_EQ(readFile(dir() / "a.gkx"), current);
    EXPECT_EQ(std::filesystem::last_write_time(dir() / "a.gkx"), before);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Updating"), std::string::npos) << line;
}

TEST_F(PlacingFolder, AnOlderFileIsUpgradedOnTheWayAndAnUnreadableOneEndsTheRun) {
    splittakerdata028 old{};
    old.info.totalsplits = 1;
    athletedata028 winner{};
    winner.names = {"Old winner"};
    winner.pos = 1;
    winner.sectioninfo.times = {10.5};
    winner.sectioninfo.pens = {0};
    // Copying the winner keeps the zero penalty; only pos and the time change. The best split
    // becomes 10, which puts the winner's 10.5 at 5 percent behind.
    athletedata028 second = winner;
    second.pos = 2;
    second.sectioninfo.times = {10};
    old.athletes = {winner, second};
    writeFile(dir() / "old.gkx", encoded(old));
    {
        // The inner block ends this capture before the next one starts, so the "Checking" line of
        // the successful run cannot upset the check at the end.
        LogCapture log;
        const PlacingTestResult r = runPlacingTest(dir());
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.fpersFirst.size(), 1u);
        EXPECT_NEAR(r.fpersFirst[0], 5.0, 1e-9);
        bool updating = false;
        for (const std::string& line : log.lines()) updating |= line.rfind("Updating... ", 0) == 0;
        EXPECT_TRUE(updating);
    }
    writeFile(dir() / "z_broken.gkx", "{ not json");
    LogCapture log;
    const PlacingTestResult r = runPlacingTest(dir());
    EXPECT_FALSE(r.completed);
    // old.gkx is still in the folder and readable, but one unreadable file means no partial
    // averages are returned.
    EXPECT_TRUE(r.fpersFirst.empty());
    for (const std::string& line : log.lines()) EXPECT_EQ(line.rfind("Checking", 0), std::string::npos);
}

}  // namespace
}  // namespace gt::video_tools
