/*
 * Checks the team helpers that look up a selection in the roster, order seasons, fill in ranking
 * fields and list phases at position 0. Every test builds its own small data, calls a helper and
 * compares the result, so no state passes between them.
 */
#include "team/team_selection.h"

#include <gtest/gtest.h>

#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

TEST(TeamSelection, AddressesTheRosterByPositionAndNothingOutOfRange) {
    std::vector<myTeamStruct> roster = {
        athleteOf("A", {categoryOf("MK1", {seasonOf(2024, {mtRaceStruct{"", "WC1", 0, {}}})})})};
    EXPECT_EQ(selectedRace(roster, {0, 0, 0, 0}), &roster[0].cats[0].seasons[0].races[0]);
    // The roster has one entry at each level, so index 1 is already past the end.
    for (const TeamSelection s :
         {TeamSelection{0, 0, 0, 1}, TeamSelection{0, 0, 1, 0}, TeamSelection{0, 1, 0, 0},
          TeamSelection{1, 0, 0, 0}, TeamSelection{-1, 0, 0, 0}, TeamSelection{0, 0, 0, -1}})
        EXPECT_EQ(selectedRace(roster, s), nullptr) << s.athlete << s.category << s.season << s.race;
    // The season lookup ignores the race index, so -1 there does no harm.
    EXPECT_EQ(selectedSeason(roster, {0, 0, 0, -1}), &roster[0].cats[0].seasons[0]);
}

TEST(TeamSelection, SortsSeasonsNewestFirstStably) {
    std::vector<mtSeasonStruct> seasons = {seasonOf(2022), seasonOf(2024), seasonOf(2023), seasonOf(2024)};
    // The marks 1 and 2 tell the two 2024 seasons apart; a stable sort keeps them in that order.
    seasons[1].icfrankingpos = 1;
    seasons[3].icfrankingpos = 2;
    sortSeasonsNewestFirst(seasons);
    EXPECT_EQ(seasons[0].year, 2024);
    EXPECT_EQ(seasons[0].icfrankingpos, 1);
    EXPECT_EQ(seasons[1].icfrankingpos, 2);
    EXPECT_EQ(seasons[2].year, 2023);
    EXPECT_EQ(seasons[3].year, 2022);
}

TEST(TeamSelection, RankingComesFromTheNewestReleaseOfTheYearAndCategory) {
    // Release 5 beats release 3 of 2024 WK1; releases 7 and 9 are higher but have the wrong
    // category or year.
    const std::vector<allRankingsDataCodable> history = {
        {2024, 5, "WK1", {{"Anna Berg", "NOR", 12, 101.5f}}},
        {2024, 7, "MK1", {{"Anna Berg", "NOR", 99, 1.0f}}},
        {2023, 9, "WK1", {{"Anna Berg", "NOR", 98, 1.0f}}},
        {2024, 3, "WK1", {{"Anna Berg", "NOR", 30, 50.0f}}},
    };
    mtSeasonStruct season = seasonOf(2024);
    EXPECT_TRUE(updateICFRanking(season, "WK1", "Anna Berg", history));
    EXPECT_EQ(season.icfrankingpos, 12);
    EXPECT_DOUBLE_EQ(season.icfrankingpoints, 101.5);
    EXPECT_EQ(rankingPointsText(season.icfrankingpoints), "101.50");

    mtSeasonStruct other = seasonOf(2024);
    // Names match case-sensitively, and a failed lookup leaves the position at 0.
    EXPECT_FALSE(updateICFRanking(other, "WK1", "anna berg", history));
    EXPECT_FALSE(updateICFRanking(other, "WC1", "Anna Berg", history));
    EXPECT_EQ(other.icfrankingpos, 0);
}

TEST(TeamSelection, RankingFieldsAreTakenOnlyWhenTheyAreNumbers) {
    struct Case {
        const char* pos;
        const char* points;
        std::int64_t expectedPos;
        double expectedPoints;
    };
    // Each field is judged whole and on its own: "12a" keeps the old 7 while "3.5" beside it is
    // stored. A sign or an exponent is accepted, a leading space is not.
    const std::vector<Case> cases = {
        {"12a", "3.5", 7, 3.5}, {"+15", "x", 15, 1.25}, {"", " 2", 7, 1.25}, {"-3", "1e1", -3, 10.0}};
    for (const Case& c : cases) {
        mtSeasonStruct season = seasonOf(2024);
        season.icfrankingpos = 7;
        season.icfrankingpoints = 1.25;
        storeICFRankFields(season, c.pos, c.points);
        EXPECT_EQ(season.icfrankingpos, c.expectedPos) << c.pos;
        EXPECT_DOUBLE_EQ(season.icfrankingpoints, c.expectedPoints) << c.points;
    }
}

TEST(TeamSelection, ListsZeroPositions) {
    std::vector<myTeamStruct> roster = {athleteOf(
        "Anna Berg",
        {categoryOf("WK1",
                    {seasonOf(2024, {mtRaceStruct{"", "WC1", 0, {phaseOf("H1", 3), phaseOf("H2", 0)}}})})})};
    EXPECT_EQ(listZeroPositions(roster), (std::vector<std::string>{"Anna Berg WK1 2024 WC1 H2"}));
}

}  // namespace
}  // namespace gt
