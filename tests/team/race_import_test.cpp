/*
 * Checks how race files become results in a team roster. The first two tests take the final
 * position rule and the sort orders alone. The RaceImport tests then feed files built in memory to
 * addRaceFileToRoster, and the RaceFileImport tests go from encoded files on disk through
 * readRaceFiles to importRaceFiles. Adding phases and finishing the roster are separate steps:
 * after addRaceFileToRoster a test has to call orderRosterAfterImport, while importRaceFiles
 * leaves the races sorted and their final positions computed.
 */
#include "team/race_import.h"

#include "../records/analysis/older_layouts_fixture.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "records/coding/coding.h"
#include "team_fixtures.h"
#include "temp_dir.h"

namespace gt {
namespace {
using namespace gt::test;

// A place in SF or FL stands as it is, while an H2 place is shifted by an offset that depends on
// category and event. For H2 place 5 in 2024 that is 30 + 5 = 35 for MK1 at WC2, but 15 + 5 = 20
// for WK1 at EUROS. The same WC5 phases give 12 in 2023 and 34 in 2024, so the year is part of the
// rule. No phases give 0.
TEST(FinalPosition, FollowsTheLastPhaseWithTheHeatOffsets) {
    struct Case {
        const char* category;
        const char* event;
        std::int64_t year;
        std::vector<mtPhaseStruct> phases;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {"MK1", "WC2", 2024, {phaseOf("H1", 9), phaseOf("H2", 5)}, 35},
        {"MK1", "EUROS", 2024, {phaseOf("H2", 5)}, 25},
        {"WK1", "WC2", 2024, {phaseOf("H2", 5)}, 25},
        {"WK1", "EUROS", 2024, {phaseOf("H2", 5)}, 20},
        {"MK1", "WC1", 2024, {phaseOf("H1", 8), phaseOf("FL", 3)}, 3},
        {"MK1", "WC5", 2023, {phaseOf("H1", 12), phaseOf("H2", 4)}, 12},
        {"MK1", "WC5", 2024, {phaseOf("H1", 12), phaseOf("H2", 4)}, 34},
        {"WK1", "WC1", 2024, {phaseOf("H1", 30), phaseOf("H2", 7)}, 27},
        {"WK1", "WC1", 2024, {phaseOf("H1", 30), phaseOf("H2", 7), phaseOf("SF", 9)}, 9},
        {"MK1", "WC1", 2024, {}, 0},
    };
    for (const Case& c : cases) {
        const mtRaceStruct race{"", c.event, 0, c.phases};
        EXPECT_EQ(finalPositionOf(race, c.category, c.year), c.expected)
            << c.category << " " << c.event << " " << c.year;
    }
}

TEST(RaceOrders, AreStableByEventAndByDate) {
    std::vector<mtRaceStruct> races = {{"a", "WCH", 0, {}}, {"b", "WC1", 0, {}}, {"c", "EUROS", 0, {}},
                                       {"d", "WC1", 0, {}}, {"e", "WC5", 0, {}}, {"f", "", 0, {}}};
    sortRacesInRaceOrder(races);
    std::string order;
    // The location letters serve as tags. The empty event f comes first, then EUROS, WC1, WC5 and
    // WCH, and b stays ahead of d because equal events keep their stored order.
    for (const auto& r : races) order += r.location;
    EXPECT_EQ(order, "fcbdea");

    // H1 and H2 share the date 10, so the date moves only SF, and the tie must leave H1 ahead of
    // H2.
    std::vector<mtPhaseStruct> phases = {phaseOf("SF", 1, 0, 0, 20), phaseOf("H1", 2, 0, 0, 10),
                                         phaseOf("H2", 3, 0, 0, 10)};
    sortPhasesInPhaseOrder(phases);
    EXPECT_EQ(phases[0].phase, "H1");
    EXPECT_EQ(phases[1].phase, "H2");
    EXPECT_EQ(phases[2].phase, "SF");
}

// The first athlete has two seasons in one category, the second two categories in one year, so a
// run could land in a wrong season or a wrong category and the tests would see it.
class RaceImport : public ::testing::Test {
protected:
    std::vector<myTeamStruct> roster = {
        athleteOf("Anna Berg", {categoryOf("WK1", {seasonOf(2024), seasonOf(2023)})}),
        athleteOf("Jon Dahl", {categoryOf("MK1", {seasonOf(2024)}), categoryOf("MC1", {seasonOf(2024)})}),
    };
    // The indices follow the stored order: season(0, 0, 1) is the WK1 season of 2023. Nothing is
    // range checked.
    mtSeasonStruct& season(std::size_t a, std::size_t c, std::size_t s) {
        return roster[a].cats[c].seasons[s];
    }
};

TEST_F(RaceImport, AddsPhasesToTheMatchingCategoryAndCalendarYearOnly) {
    // March and October must both land in the 2023 season: a season is a calendar year and does
    // not change over in autumn.
    const double march = localDate(2023, 3, 10), october = localDate(2023, 10, 2);
    addRaceFileToRoster(roster, raceFileOf("WK1", "WC1", march, {runOf("Anna Berg", "H1", 4)}));
    addRaceFileToRoster(roster, raceFileOf("WK1", "WC2", october, {runOf("Anna Berg", "H1", 6)}));
    addRaceFileToRoster(roster,
                        raceFileOf("MK1", "WC1", localDate(2024, 6, 1), {runOf("Jon Dahl", "H1", 3)}));
    // The roster holds no MK1 season for 2022, so this file must add nothing; the one race
    // expected below is that of 2024.
    addRaceFileToRoster(roster,
                        raceFileOf("MK1", "WC3", localDate(2022, 6, 1), {runOf("Jon Dahl", "H1", 3)}));
    EXPECT_TRUE(season(0, 0, 0).races.empty());
    ASSERT_EQ(season(0, 0, 1).races.size(), 2u);
    ASSERT_EQ(season(1, 0, 0).races.size(), 1u);
    EXPECT_TRUE(season(1, 1, 0).races.empty()) << "an MK1 file reaches only the MK1 entry";

    const mtRaceStruct& race = season(1, 0, 0).races[0];
    EXPECT_EQ(race.location, "Pau");
    EXPECT_EQ(race.event, "WC1");
    ASSERT_EQ(race.phases.size(), 1u);
    // Time and penalty stay apart in the phase: 95.0 and 2 are the defaults of runOf, not yet
    // summed to 97.
    EXPECT_EQ(race.phases[0].time, 95.0);
    EXPECT_EQ(race.phases[0].pen, 2);
    EXPECT_EQ(race.phases[0].splits, (std::vector<double>{10.5, 20.25}));
}

TEST_F(RaceImport, PassesOverTrainingsOtherNamesAndNamelessRuns) {
    const double date = localDate(2024, 6, 1);
    EXPECT_EQ(
        addRaceFileToRoster(roster, raceFileOf("WK1", "WC1", date, {runOf("Anna Berg", "1", 4)}, "Training")),
        0);
    // Names match by exact spelling, so the lower-case one finds no athlete.
    EXPECT_EQ(addRaceFileToRoster(
                  roster, raceFileOf("WK1", "WC1", date, {runOf("", "H1", 1), runOf("anna berg", "H1", 2)})),
              0);
    EXPECT_TRUE(season(0, 0, 0).races.empty());
    // Retirement does not keep results out. The nameless run stands first to show that it is
    // passed over without ending the work on the file.
    roster[0].isretired = true;
    EXPECT_EQ(addRaceFileToRoster(
                  roster, raceFileOf("WK1", "WC1", date, {runOf("", "H1", 1), runOf("Anna Berg", "H1", 2)})),
              1);
}

TEST_F(RaceImport, TakesEveryRunAndSkipsAPhaseTheRaceAlreadyHolds) {
    const double date = localDate(2024, 6, 1);
    const auto file =
        raceFileOf("WK1", "WC1", date, {runOf("Anna Berg", "H1", 14), runOf("Anna Berg", "H2", 3)});
    // The return value counts phases added, not races or files.
    EXPECT_EQ(addRaceFileToRoster(roster, file), 2);
    EXPECT_EQ(addRaceFileToRoster(roster, file), 0) << "importing a file again adds nothing";
    ASSERT_EQ(season(0, 0, 0).races.size(), 1u);
    EXPECT_EQ(season(0, 0, 0).races[0].phases.size(), 2u);
}

TEST_F(RaceImport, OrdersAndComputesFinalPositionsAfterwards) {
    // The files come in out of order on purpose, SF before H1 and WC2 before EUROS. The two WC2
    // files of different days must meet in one race.
    addRaceFileToRoster(roster,
                        raceFileOf("WK1", "WC2", localDate(2024, 6, 2), {runOf("Anna Berg", "SF", 8)}));
    addRaceFileToRoster(roster,
                        raceFileOf("WK1", "WC2", localDate(2024, 6, 1), {runOf("Anna Berg", "H1", 11)}));
    addRaceFileToRoster(roster,
                        raceFileOf("WK1", "EUROS", localDate(2024, 5, 1), {runOf("Anna Berg", "H2", 5)}));
    // finalPositionOf gives 0 without phases, so the ordering step has to leave such a race alone
    // or this 4 would be lost.
    season(0, 0, 0).races.push_back(mtRaceStruct{"", "WCH", 4, {}});
    orderRosterAfterImport(roster);
    const auto& races = season(0, 0, 0).races;
    ASSERT_EQ(races.size(), 3u);
    EXPECT_EQ(races[0].event, "EUROS");
    EXPECT_EQ(races[0].finalPos, 20);
    EXPECT_EQ(races[1].event, "WC2");
    EXPECT_EQ(races[1].phases.front().phase, "H1");
    // H1 was stored after SF, so the phases must be sorted before the last one is asked for its
    // place; otherwise H1 would decide instead of the 8.
    EXPECT_EQ(races[1].finalPos, 8);
    EXPECT_EQ(races[2].finalPos, 4) << "a race without phases keeps its final position on import";
}

class RaceFileImport : public TempDirTest {};

TEST_F(RaceFileImport, SkipsAnUnreadableFileFinishesAndNamesIt) {
    std::vector<myTeamStruct> roster = {athleteOf("Anna Berg", {categoryOf("WK1", {seasonOf(2024)})})};
    // The broken file stands between two good ones, so a reader that gave up at the first failure
    // would miss the last.
    const auto good1 = file("a.gkx"), bad = file("broken.gkx"), good2 = file("c.gkx");
    writeFile(good1, *encodeDocument(
                         raceFileOf("WK1", "WC3", localDate(2024, 7, 1), {runOf("Anna Berg", "H2", 2)})));
    writeFile(bad, "{ not an analysis file");
    writeFile(good2, *encodeDocument(
                         raceFileOf("WK1", "WC1", localDate(2024, 5, 1), {runOf("Anna Berg", "FL", 6)})));
    LogCapture log;
    auto reads = readRaceFiles({good1, bad, good2});
    const RaceImportReport report = importRaceFiles(roster, reads);
    EXPECT_TRUE(log.contains("I have 3"));
    // The log above counts the three files handed over, this only the two that decoded.
    EXPECT_EQ(report.filesRead, 2);
    EXPECT_EQ(report.phasesAdded, 2);
    ASSERT_EQ(report.unreadable.size(), 1u);
    EXPECT_EQ(report.unreadable[0], bad);
    EXPECT_NE(unreadableFilesMessage(report).find("broken.gkx"), std::string::npos);
    const auto& races = roster[0].cats[0].seasons[0].races;
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[0].event, "WC1");
    EXPECT_EQ(races[0].finalPos, 6);
    // WC3 was imported first but sorts behind WC1; its H2 place 2 becomes 20 + 2 = 22.
    EXPECT_EQ(races[1].finalPos, 22);
    EXPECT_EQ(readFile(bad), "{ not an analysis file") << "an unreadable file is left as it was";
}

TEST_F(RaceFileImport, EachReadSaysWhetherItsFileWasOfAnOlderLayoutAndStaysSo) {
    const auto current = file("a.gkx");
    writeFile(current, *encodeDocument(
                           raceFileOf("WK1", "WC3", localDate(2024, 7, 1), {runOf("Anna Berg", "H2", 2)})));
    // An older layout under a name that leaves no room for the rewrite's temporary name.
    const auto stuck = file(std::string(246, 'o') + ".gkx");
    writeFile(stuck, gt::test::encoded(gt::test::full<splittakerdata022>()));
    const auto reads = readRaceFiles({current, stuck});
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_FALSE(reads[0].note.upgraded);
    // A rewrite that cannot be done does not cost the read: the record is there, and the note
    // tells that the file kept its layout.
    EXPECT_TRUE(reads[1].record);
    EXPECT_TRUE(reads[1].note.keptOlderLayout());
}

TEST_F(RaceFileImport, AnEmptyListStillOrdersTheRoster) {
    std::vector<myTeamStruct> roster = {
        athleteOf("Anna Berg",
                  {categoryOf("WK1", {seasonOf(2024, {mtRaceStruct{"", "WC2", 0, {phaseOf("H1", 3)}},
                                                      mtRaceStruct{"", "WC1", 0, {phaseOf("H2", 1)}}})})})};
    std::vector<RaceFileRead> none;
    const auto report = importRaceFiles(roster, none);
    EXPECT_TRUE(unreadableFilesMessage(report).empty());
    const auto& races = roster[0].cats[0].seasons[0].races;
    EXPECT_EQ(races[0].event, "WC1");
    // Without any file the stored 0 is still replaced: H2 place 1 gives 20 + 1 = 21.
    EXPECT_EQ(races[0].finalPos, 21);
    EXPECT_EQ(races[1].finalPos, 3);
}

}  // namespace
}  // namespace gt
