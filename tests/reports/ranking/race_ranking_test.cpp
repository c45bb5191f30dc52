// The race ranking's scoring and import: sections behind each race's best, the n smallest of a
// race counted, rows per athlete and category, files read through the versioned reader.
#include "reports/ranking/race_ranking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "log_capture.h"
#include "ranking_fixture.h"

namespace {

using gt::RaceRankingState;
using gt::test::rankingRace;
using gt::test::RunSpec;

// Negative percentages are markers and not results, so they are left out before the n smallest are
// taken. The divisor is the number of values kept, which can be smaller than n.
TEST(RaceScore, KeepsTheNSmallestValidPercentagesAndDividesByTheNumberKept) {
    // Unsorted on purpose, with a 0 that is a valid result. Sorted it reads 0, 1.2, 2.0, 3.5, 4.1,
    // 6.3, 9.9; the five smallest add up to 10.8, and 10.8 / 5 = 2.16.
    const std::vector<double> seven = {9.9, 0, 3.5, 1.2, 6.3, 2.0, 4.1};
    struct Case {
        const char* what;
        std::vector<double> splitsper;
        int n;
        double expected;
    };
    // The last row keeps just 2 and 4 although n is 3, so the score is 6 / 2 = 3.0. Dividing by n
    // would give 2.0, and letting a marker in would pull the score below zero.
    const Case cases[] = {
        {"the worked example", seven, 5, 2.16},
        {"n 7 keeps all seven", seven, 7, (0 + 1.2 + 2.0 + 3.5 + 4.1 + 6.3 + 9.9) / 7},
        {"n 3 keeps the three smallest", seven, 3, (0 + 1.2 + 2.0) / 3},
        {"ten sections keep five, not 10 - 7 + 5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, 3.0},
        {"fewer valid values than n are averaged", {4, 2}, 5, 3.0},
        {"-1 (no best) and -100 (untimed) never count", {-1, 2, -100, 4, -1}, 3, 3.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(gt::raceScore(c.splitsper, c.n), c.expected, 1e-12) << c.what;
    // 0 is the score of a run that equals every best, so a missing score needs a value of its own,
    // -1.
    EXPECT_EQ(gt::raceScore({-1, -100}, 3), -1) << "no valid section: no score";
    EXPECT_EQ(gt::raceScore({}, 3), -1);
}

TEST(BestRankingTimes, TheSmallestNonZeroTimeNeverAbove200Seconds) {
    const auto file = rankingRace(
        "Cup", "MK1", {{"A", {20, 0, 250, 12}}, {"B", {0, 30, 260}}, {"C", {25, 35, 270, 11, 40}}});
    // By section: 20 from A and 25 from C give 20; B's 30 beats C's 35; 250, 260 and 270 all
    // exceed the ceiling and give 200; 11 beats 12; the fifth section was run by C alone. The list
    // is as long as the longest run, and a shorter run simply has no say in the later sections.
    EXPECT_EQ(gt::bestRankingTimes(file), (std::vector<double>{20, 30, 200, 11, 40}));

    // An untimed run scores -100 in that section and leaves the others' percentages alone.
    const auto per = gt::sectionPercentages({0, 33, 250}, {20, 30, 200});
    EXPECT_DOUBLE_EQ(per[0], -100);
    EXPECT_NEAR(per[1], 10, 1e-12);
    EXPECT_NEAR(per[2], 25, 1e-12) << "even the fastest of 250 s lies behind the 200 s ceiling";
    // A best of 0 cannot be divided by, and the second section has no entry in the list of bests;
    // both give the marker that raceScore leaves out.
    EXPECT_EQ(gt::sectionPercentages({10, 10}, {0})[0], -1) << "a best of 0 gives -1";
    EXPECT_EQ(gt::sectionPercentages({10, 10}, {0})[1], -1) << "no best at all gives -1";
}

// Splits of seven sections whose percentages behind a best of 10 s are the given values.
std::vector<double> behindTen(const std::vector<double>& percentages) {
    std::vector<double> out;
    // The reverse of the percentage sum: 9.9 behind a best of 10 s is 10 * 1.099 = 10.99 s.
    // Rounding in this step is why the totals are compared with a tolerance.
    for (double p : percentages) out.push_back(10 * (1 + p / 100));
    return out;
}

TEST(ComputeRaceRanking, AveragesTheRacesOfEachAthleteOfTheCategory) {
    RaceRankingState state;
    // Race 1: "Jan" 0, 1.2, 2.0, 3.5, 4.1, 6.3, 9.9 behind "Best", who holds every best.
    gt::addRaceFile(state, "/races/one.gkx",
                    rankingRace("One", "MK1",
                                {{"Best", behindTen({0, 0, 0, 0, 0, 0, 0})},
                                 {"Jan", behindTen({0, 1.2, 2.0, 3.5, 4.1, 6.3, 9.9})}}));
    // Race 2: "Jan" 3 behind in five sections, far behind in two that n 5 drops.
    gt::addRaceFile(state, "/races/two.gkx",
                    rankingRace("Two", "MK1",
                                {{"Best", behindTen({0, 0, 0, 0, 0, 0, 0})},
                                 {"Jan", behindTen({3, 3, 3, 3, 3, 50, 60})}}));
    // With n 5 Jan scores 10.8 / 5 = 2.16 in race 1 and 15 / 5 = 3 in race 2, where 50 and 60 are
    // dropped. The total is the mean of the race scores, (2.16 + 3) / 2 = 2.58.
    gt::computeRaceRanking(state, "MK1", 5);
    ASSERT_EQ(state.tabledata.size(), 2u);
    EXPECT_EQ(state.tabledata[0].name, "Best");
    EXPECT_EQ(state.tabledata[1].name, "Jan");
    EXPECT_NEAR(state.tabledata[1].totalpoints, 2.58, 1e-9);
    EXPECT_EQ(state.tabledata[1].totalraces, 2);
    // A section's points are its percentage unchanged. Rows in alldata stand in order of creation,
    // so index 1 is Jan.
    EXPECT_EQ(state.alldata[1].races[0].splitspoints, state.alldata[1].races[0].splitsper);

    // Each call builds tabledata anew from alldata, so rows of the previous ranking must not
    // linger when the category is empty or has no athletes.
    gt::computeRaceRanking(state, "", 5);
    EXPECT_TRUE(state.tabledata.empty()) << "no category chosen: no ranking";
    gt::computeRaceRanking(state, "WK1", 5);
    EXPECT_TRUE(state.tabledata.empty());
}

TEST(ComputeRaceRanking, OneRowPerAthleteAndCategoryEqualTotalsInOrderOfCreation) {
    RaceRankingState state;
    gt::addRaceFile(state, "/r/k1.gkx",
                    rankingRace("Cup", "MK1", {{"Zed", {10, 10}}, {"Amy", {10, 10}}, {"", {9, 9}}}));
    gt::addRaceFile(state, "/r/c1.gkx", rankingRace("Cup", "MC1", {{"Zed", {20, 20}}, {"Bob", {22, 22}}}));
    // A row belongs to a name and a category together: Zed and Amy in MK1, then Zed again and Bob
    // in MC1. Zed's two boats never share a total.
    ASSERT_EQ(state.alldata.size(), 4u) << "the unnamed run is skipped";
    EXPECT_EQ(state.categories, (std::vector<std::string>{"MK1", "MC1"}));
    EXPECT_EQ(state.alldata[2].name, "Zed");
    EXPECT_EQ(state.alldata[2].category, "MC1");

    gt::computeRaceRanking(state, "MK1", 3);
    ASSERT_EQ(state.tabledata.size(), 2u);
    // Zed before Amy is the reverse of the alphabet, so a tie broken by name would show up here.
    EXPECT_EQ(state.tabledata[0].name, "Zed") << "equal totals keep the order of creation";
    EXPECT_EQ(state.tabledata[1].name, "Amy");
    gt::computeRaceRanking(state, "MC1", 3);
    ASSERT_EQ(state.tabledata.size(), 2u);
    EXPECT_EQ(state.tabledata[0].name, "Zed");
    // Bob's 22 s behind 20 s is 10 % in both sections, so their mean is 10 too.
    EXPECT_NEAR(state.tabledata[1].totalpoints, 10, 1e-9);
}

TEST(ComputeRaceRanking, AnUntimedRunKeepsTheSectionForEveryoneElse) {
    RaceRankingState state;
    // "Gap" has no time in section 0: that section's best stays 10 s, not 0.
    gt::addRaceFile(state, "/r/a.gkx",
                    rankingRace("Cup", "MK1", {{"Gap", {0, 10}}, {"Fast", {10, 10}}, {"Slow", {12, 11}}}));
    gt::computeRaceRanking(state, "MK1", 3);
    ASSERT_EQ(state.tabledata.size(), 3u);
    EXPECT_EQ(state.tabledata[2].name, "Slow");
    // Slow is 2 s behind 10 s and then 1 s behind 10 s. Had Gap's 0 become the best of section 0,
    // the 20 % would be lost and the total would be 10.
    EXPECT_NEAR(state.tabledata[2].totalpoints, (20 + 10) / 2.0, 1e-9);
    EXPECT_EQ(state.tabledata[0].name, "Gap");  // its one timed section: 0 %
    EXPECT_NEAR(state.tabledata[0].totalpoints, 0, 1e-9);

    // A run with no timed section at all has no score: it is listed last, unranked, not on 0.
    gt::addRaceFile(state, "/r/b.gkx",
                    rankingRace("Cup 2", "MK1", {{"None", {0, 0}}, {"Fast", {10, 10}}, {"Slow", {11, 11}}}));
    gt::computeRaceRanking(state, "MK1", 3);
    // The second race adds None and takes Slow to (15 + 10) / 2 = 12.5. None has no race score,
    // and averaging the -1 as if it were one would put it ahead of everybody.
    ASSERT_EQ(state.tabledata.size(), 4u);
    EXPECT_EQ(state.tabledata.back().name, "None");
    EXPECT_FALSE(state.tabledata.back().ranked);
    // The bound leaves out the last row, which is None's; writing it as k + 1 also keeps an empty
    // table from wrapping below zero.
    for (std::size_t k = 0; k + 1 < state.tabledata.size(); ++k) EXPECT_TRUE(state.tabledata[k].ranked);
}

// A best that is the run's own time always gives 0 %, so such a section says nothing about the
// athlete. Sections count only where at least two runs have a time, and an athlete left without
// any is listed but not ranked.
TEST(ComputeRaceRanking, ALoneTimedRunComparesWithNothingAndIsNotRankedOnZero) {
    RaceRankingState state;
    // Race folders each with the one run the coach timed, and a section only one run timed.
    gt::addRaceFile(state, "/r/h1/splits_MK1_H1.gkx",
                    rankingRace("Cup", "MK1", {{"Ana Novak", {30, 31, 29}}}));
    // The second run has no times, so Marko is still alone in his race although the file holds two
    // athletes.
    gt::addRaceFile(state, "/r/h2/splits_MK1_H1.gkx",
                    rankingRace("Cup", "MK1", {{"Marko Kos", {31, 0, 30}}, {"Untimed", {0, 0, 0}}}));
    gt::addRaceFile(state, "/r/fl/splits_MK1_FL.gkx",
                    rankingRace("Cup", "MK1", {{"Luka Bor", {10, 10, 12}}, {"Ivo Jan", {11, 12, 0}}}));
    gt::computeRaceRanking(state, "MK1", 3);
    std::vector<std::pair<std::string, bool>> rows;
    for (const auto& row : state.tabledata) rows.emplace_back(row.name, row.ranked);
    // Luka: 0 in the two sections both timed; Ivo: (10 + 20) / 2. The third section is Luka's alone.
    const std::vector<std::pair<std::string, bool>> expected = {{"Luka Bor", true},
                                                                {"Ivo Jan", true},
                                                                {"Ana Novak", false},
                                                                {"Marko Kos", false},
                                                                {"Untimed", false}};
    EXPECT_EQ(rows, expected);
    EXPECT_NEAR(state.tabledata[0].totalpoints, 0, 1e-12) << "a 0 earned against another run keeps its rank";
    EXPECT_NEAR(state.tabledata[1].totalpoints, 15, 1e-9);
    EXPECT_TRUE(gt::ranksBefore(state.tabledata[1], state.tabledata[2]));
    // Neither of two unranked rows comes before the other, which leaves Ana, Marko and Untimed in
    // the order in which their files were added.
    EXPECT_FALSE(gt::ranksBefore(state.tabledata[2], state.tabledata[3])) << "unranked rows keep their order";
}

TEST(RaceImportList, EachFileOnceNamedByRaceAndCategoryAndTheShownCategoryHasRows) {
    RaceRankingState state;
    auto template_ = rankingRace("Template", "MX1", {{"", {10, 10}}});
    gt::addRaceFile(state, "/r/a_template.gkx", template_);
    gt::addRaceFile(state, "/r/b_cup.gkx", rankingRace("World Cup", "MK1", {{"Ana", {10}}, {"Eva", {11}}}));
    // The same path with another time for Eva: the list keeps one line for the file instead of
    // gaining a third.
    gt::addRaceFile(state, "/r/b_cup.gkx", rankingRace("World Cup", "MK1", {{"Ana", {10}}, {"Eva", {12}}}));
    std::vector<std::string> lines;
    for (const auto& r : state.importeddata) lines.push_back(r.name);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Template, MX1 - a_template.gkx", "World Cup, MK1 - b_cup.gkx"}));
    // MX1 holds just the unnamed run and so has no row, which moves the choice to MK1. A category
    // with rows is returned as it is, and so is the wish when there are no rows at all, as C1 on
    // the empty state shows.
    EXPECT_EQ(gt::categoryWithRows(state, "MX1"), "MK1");
    EXPECT_EQ(gt::categoryWithRows(state, "MK1"), "MK1");
    EXPECT_EQ(gt::categoryWithRows(RaceRankingState{}, "C1"), "C1");
}

TEST(AddRaceFile, AFileDroppedAgainReplacesItsRaces) {
    RaceRankingState state;
    const auto race = rankingRace("Cup", "MK1", {{"Amy", {10, 10}}, {"Bob", {11, 12}}});
    gt::addRaceFile(state, "/r/a.gkx", race);
    gt::addRaceFile(state, "/r/other.gkx", rankingRace("Final", "MK1", {{"Bob", {10}}}));
    gt::addRaceFile(state, "/r/./a.gkx", race);  // the same file by another spelling
    ASSERT_EQ(state.alldata.size(), 2u);
    // Amy has the Cup alone, Bob the Cup and the Final. If the second spelling of the path counted
    // as a new file, they would have 2 and 3 races.
    EXPECT_EQ(state.alldata[0].races.size(), 1u);
    EXPECT_EQ(state.alldata[1].races.size(), 2u);
    EXPECT_EQ(state.alldata[1].name, "Bob") << "rows keep their places";

    // The file now without Amy: her emptied row goes.
    gt::addRaceFile(state, "/r/a.gkx", rankingRace("Cup", "MK1", {{"Bob", {11, 12}}}));
    // Bob keeps his row with the Final from the other file and the Cup that was just added again.
    ASSERT_EQ(state.alldata.size(), 1u);
    EXPECT_EQ(state.alldata[0].races.size(), 2u);
}

class RaceImport : public gt::test::TempDirTest {};

TEST_F(RaceImport, ReadsCurrentFilesWithSamplesOldFilesAndNamesTheUnreadable) {
    // A current file whose runs carry boat-motion and watch samples and whose kayak-cross part
    // holds a time trial: the layout of 0.28 cannot read it, the current reader can.
    auto current = rankingRace("World Cup", "MK1", {{"Amy", {10, 10, 10}}, {"Bob", {11, 10, 12}}});
    current.athletes[0].bm.push_back(gt::test::full<gt::boatmotionrawdata_v5>());
    current.athletes[1].watchmotion.push_back(gt::test::full<gt::watchmotiondata_v5>());
    current.crossracedata.timetrials.push_back(gt::test::full<gt::ttdata030>());
    gt::test::writeRecord(file("current.gkx"), current);
    gt::test::writeRecord(file("old.gkx"), gt::test::rankingRace024("Europeans", "MK1",
                                                                    {{"Amy", {20, 20}}, {"Bob", {21, 22}}}));
    gt::test::writeFile(file("broken.gkx"), "{ not an analysis");

    RaceRankingState state;
    gt::RaceImportResult result;
    {
        gt::test::LogCapture log;
        result = gt::importRaceFiles({file("current.gkx"), file("broken.gkx"), file("old.gkx")}, state);
    }
    // The broken file stands between the two good ones, so the import has to carry on after a
    // failure to reach old.gkx.
    ASSERT_EQ(result.unreadable.size(), 1u);
    EXPECT_EQ(result.unreadable[0], file("broken.gkx"));
    const std::string alert = gt::unreadableRaceFilesText(result.unreadable);
    EXPECT_NE(alert.find("broken.gkx"), std::string::npos) << alert;
    EXPECT_EQ(gt::unreadableRaceFilesText({}), "");
    ASSERT_EQ(result.upgraded.size(), 1u);
    EXPECT_EQ(result.upgraded[0].first, file("old.gkx"));
    // Reads the file from disk again: it was written in the older layout and must now decode as
    // the current one.
    EXPECT_TRUE(gt::decodeDocument<gt::splittakerdata031>(gt::test::readFile(file("old.gkx"))))
        << "the old file is upgraded in place";

    ASSERT_EQ(state.alldata.size(), 2u);
    // An athlete's races follow the order in which the files were given, World Cup before
    // Europeans.
    EXPECT_EQ(state.alldata[0].races.size(), 2u);
    EXPECT_EQ(state.alldata[0].races[0].raceName, "World Cup");
    EXPECT_EQ(state.alldata[0].races[1].raceName, "Europeans");
    gt::computeRaceRanking(state, "MK1", 3);
    ASSERT_EQ(state.tabledata.size(), 2u);
    EXPECT_EQ(state.tabledata[1].name, "Bob");
    // World Cup: 11, 10 and 12 behind 10 give 10, 0 and 20, a score of 10. Europeans: 21 and 22
    // behind 20 give 5 and 10, a score of 7.5. The total is 8.75.
    EXPECT_NEAR(state.tabledata[1].totalpoints, ((0 + 10 + 20) / 3.0 + (5 + 10) / 2.0) / 2, 1e-9);

    // One file alone takes the same path.
    RaceRankingState single;
    EXPECT_TRUE(gt::importRaceFile(file("current.gkx"), single).unreadable.empty());
    EXPECT_EQ(single.alldata.size(), 2u);
    // Run on a state that already holds two athletes, so the check below shows that a failed
    // import leaves the existing rows alone too.
    EXPECT_EQ(gt::importRaceFile(file("broken.gkx"), single).unreadable.size(), 1u);
    EXPECT_EQ(single.alldata.size(), 2u) << "an unreadable file adds nothing";
}

}  // namespace
