/*
 * Checks the numbers behind the performance reports: which groups exist and whom they take,
 * results per race and year, progression between phases, and penalties with their divisors. Two
 * rules run through most of it: a year has a fixed number of races to divide by, and one athlete
 * named by the caller gets an extra result in 2021. The expected values are written as fractions
 * so that the count and the divisor stay visible.
 */
#include "team/team_performance_values.h"

#include <gtest/gtest.h>

#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

TeamReportGroup group(const std::string& name) {
    // MX1 and WX1 occur twice in the list, and the first match wins. An unknown name fails the
    // test but still returns an empty group, so the caller runs on.
    for (const TeamReportGroup& g : teamReportGroups())
        if (g.name == name) return g;
    ADD_FAILURE() << name;
    return {};
}

mtRaceStruct raceOf(std::int64_t finalPos, std::vector<mtPhaseStruct> phases = {}) {
    return mtRaceStruct{"Pau", "WC1", finalPos, std::move(phases)};
}

TEST(TeamPerformanceValues, GroupsInReportOrderWithTheirKinds) {
    std::vector<std::string> names;
    std::string kinds;
    for (const TeamReportGroup& g : teamReportGroups()) {
        names.push_back(g.name);
        // The cross flag is asked first and slalom second, so 'o' is left for a group that is
        // neither, which is Overall.
        kinds += g.cross ? 'c' : g.slalom() ? 's' : 'o';
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Overall", "Slalom", "Cross", "MK1", "WK1", "MC1", "WC1",
                                               "MX1", "WX1", "MX1", "WX1"}));
    EXPECT_EQ(kinds, "oscsssscccc");
    // "Overall" takes every category, "Slalom" and "Cross" their own kind.
    const mtCatsStruct cross = categoryOf("MX1"), slalom = categoryOf("WK1");
    EXPECT_TRUE(takesPart(group("Overall"), cross));
    EXPECT_TRUE(takesPart(group("Overall"), slalom));
    EXPECT_TRUE(takesPart(group("Cross"), cross));
    EXPECT_FALSE(takesPart(group("Cross"), slalom));
    EXPECT_FALSE(takesPart(group("Slalom"), cross));
    EXPECT_TRUE(takesPart(group("Slalom"), slalom));
    EXPECT_TRUE(takesPart(group("Cross"), categoryOf("WX1")));
    EXPECT_TRUE(takesPart(group("MX1"), cross));
    EXPECT_FALSE(takesPart(group("MK1"), cross));
}

TEST(TeamPerformanceValues, ResultsPerRaceFollowTheRacesOfEachYear) {
    // One medal in 2021, 2024 and 2025 in MC1, held by a retired athlete, and a 9th place.
    myTeamStruct athlete = athleteOf(
        "A", {categoryOf("MC1", {seasonOf(2021, {raceOf(2)}), seasonOf(2024, {raceOf(1), raceOf(9)}),
                                 seasonOf(2025, {raceOf(3)})})});
    // Retired athletes still count in the results of past years, and the correction reaches them
    // too.
    athlete.isretired = true;
    const std::vector<myTeamStruct> roster = {athlete};
    const std::vector<int> years = {2021, 2024, 2025};
    struct Case {
        const char* group;
        std::int64_t threshold;
        const char* named;  // the installation's corrected athlete, "" for nobody
        std::vector<double> values;
    };
    // The divisor is the year's number of races, not the races stored: 2024 holds two but divides
    // by 6. With threshold 3 only the win counts, 1/6; with 10 the 9th place joins, 2/6. In 2021
    // the correction raises both parts, from 1/6 to 2/7. Overall stays at 1/6 even when the
    // athlete is named.
    const std::vector<Case> cases = {
        // 2021: one result more over seven races, only in a group the named athlete is in.
        {"MC1", 3, "A", {2.0 / 7, 1.0 / 6, 1.0 / 7}},
        {"Slalom", 3, "A", {2.0 / 7, 1.0 / 6, 1.0 / 7}},
        {"MC1", 3, "", {1.0 / 6, 1.0 / 6, 1.0 / 7}},
        {"Slalom", 3, "", {1.0 / 6, 1.0 / 6, 1.0 / 7}},
        {"Slalom", 3, "Not In The Team", {1.0 / 6, 1.0 / 6, 1.0 / 7}},
        {"Overall", 3, "A", {1.0 / 6, 1.0 / 6, 1.0 / 7}},
        {"MK1", 3, "A", {0, 0, 0}},
        {"MC1", 10, "A", {2.0 / 7, 2.0 / 6, 1.0 / 7}},
        {"Cross", 8, "A", {0, 0, 0}},  // MC1 results are no cross results
    };
    for (const Case& c : cases) {
        const auto got = teamResultsPerRace(roster, group(c.group), years, c.threshold, c.named);
        ASSERT_EQ(got.size(), c.values.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.values[i], 1e-9)
                << c.group << " " << c.threshold << " '" << c.named << "' " << years[i];
    }
    // A named athlete who races only in another category corrects neither group of the canoe.
    const std::vector<myTeamStruct> kayaker = {athleteOf("K", {categoryOf("MK1")}), athlete};
    EXPECT_FALSE(teamCorrectionApplies(kayaker, group("MC1"), "K"));
    EXPECT_TRUE(teamCorrectionApplies(kayaker, group("Slalom"), "K"));
    // The flag moves the last place that counts: Top15s ends at 16 with it and at 15 without it.
    EXPECT_EQ(resultThreshold(ResultMetric::Finals, true), 8);
    EXPECT_EQ(resultThreshold(ResultMetric::Top15s, true), 16);
    EXPECT_EQ(resultThreshold(ResultMetric::Top15s, false), 15);
}

TEST(TeamPerformanceValues, ProgressionFromPhaseToPhase) {
    const auto roster = std::vector<myTeamStruct>{athleteOf(
        "A", {categoryOf(
                 "MK1",
                 {seasonOf(2023,
                           {
                               raceOf(20, {phaseOf("H1", 20)}),  // counts for "H1 to SF" only
                               raceOf(2, {phaseOf("H1", 3, 92), phaseOf("SF", 2, 91), phaseOf("FL", 2, 90)}),
                               raceOf(5, {phaseOf("H2", 4, 93), phaseOf("H1", 30, 99), phaseOf("SF", 5, 95)}),
                               raceOf(0, {phaseOf("SF", 0, 90), phaseOf("FL", 0, 94)}),
                           })})})};
    const TeamProgression p = teamProgression(roster, group("MK1"), 2023);
    // The expected 2 of 4 is taken over the season's four races, including the last, which has no
    // H1 stored.
    EXPECT_NEAR(p.h1ToSF, 100.0 * 2 / 4, 1e-9);
    EXPECT_NEAR(p.h2ToSF, 100.0, 1e-9);
    // Three races hold an SF and two of them go on to a FL.
    EXPECT_NEAR(p.sfToFL, 100.0 * 2 / 3, 1e-9);
    EXPECT_NEAR(p.medalInFL, 50.0, 1e-9) << "a final without a known position is no medal";
    // In the third race H2 was faster, 93 against 99, but it is stored ahead of H1, so the
    // comparison depends on the phases being in order.
    EXPECT_NEAR(p.h2Faster, 0.0, 1e-9) << "an H2 stored first is not compared";
    // Of the two finals one was faster than its SF, 90 against 91, and one slower, 94 against 90.
    EXPECT_NEAR(p.flFaster, 50.0, 1e-9);
    // A year without a season must give 0 instead of a division by zero.
    const TeamProgression none = teamProgression(roster, group("MK1"), 2022);
    EXPECT_EQ(none.h1ToSF, 0);
    EXPECT_EQ(none.flFaster, 0);
}

TEST(TeamPerformanceValues, PenaltiesSplitIntoTouchesAndFifties) {
    struct Case {
        std::int64_t seconds, touches, fifties;
    };
    // Fifties are taken out first and the rest is halved: 54 is one fifty and 4 s, so two touches.
    // The odd second of 7 is dropped, and a negative value counts as nothing.
    for (const Case& c : std::vector<Case>{
             {54, 2, 1}, {50, 0, 1}, {100, 0, 2}, {6, 3, 0}, {7, 3, 0}, {0, 0, 0}, {-2, 0, 0}}) {
        const SplitPenalty p = splitPenaltySeconds(c.seconds);
        EXPECT_EQ(p.touches, c.touches) << c.seconds;
        EXPECT_EQ(p.fifties, c.fifties) << c.seconds;
    }
    mtRaceStruct race =
        raceOf(3, {phaseOf("H1", 1, 90, 54), phaseOf("FL", 1, 90, 4), phaseOf("Q", 1, 90, 50)});
    PenaltyTotals totals;
    totals.add(race);
    // Index 0 is H1, 3 is FL and 4 the sum: 2 + 2 = 4 touches. The 50 s of "Q" would otherwise
    // show up as a second fifty.
    EXPECT_EQ(totals.byPhase[0].touches, 2);
    EXPECT_EQ(totals.byPhase[0].fifties, 1);
    EXPECT_EQ(totals.byPhase[3].touches, 2);
    EXPECT_EQ(totals.byPhase[4].touches, 4) << "all four phases, other phase names left out";
    EXPECT_EQ(totals.byPhase[4].fifties, 1);

    // The divisor is three times the races of the year: 6 * 3 = 18 or 7 * 3 = 21. In 2021 it
    // depends on the correction, which must change count and divisor together; in other years the
    // flag has no effect.
    EXPECT_EQ(teamPenaltyDivisor(group("MK1"), 2024), 18);
    EXPECT_EQ(teamPenaltyDivisor(group("MC1"), 2021, true), 21);
    EXPECT_EQ(teamPenaltyDivisor(group("MC1"), 2021, false), 18) << "no correction, no seventh race";
    EXPECT_EQ(teamPenaltyDivisor(group("Slalom"), 2021), 18);
    EXPECT_EQ(teamPenaltyDivisor(group("MK1"), 2026), 21);
    EXPECT_EQ(athletePenaltyDivisor(2021, false), 18);
    EXPECT_EQ(athletePenaltyDivisor(2021, true), 21);
    EXPECT_EQ(athletePenaltyDivisor(2024, true), 18);
    EXPECT_EQ(athletePenaltyDivisor(2019, false), 21);
}

TEST(TeamPerformanceValues, AnAthletesResultsAndTheCorrectedSeason) {
    const mtCatsStruct entry =
        categoryOf("WK1", {seasonOf(2022, {raceOf(1), raceOf(2), raceOf(8), raceOf(0)})});
    const std::vector<int> years = {2021, 2022};
    // The counts come one per year asked for, in that order, and 0 for a year without a season.
    // Final position 0 is below every threshold yet must not count, so three of the four races
    // remain at threshold 10.
    EXPECT_EQ(athleteResultCounts(entry, years, 3, false), (std::vector<double>{0, 2}));
    EXPECT_EQ(athleteResultCounts(entry, years, 10, false), (std::vector<double>{0, 3}));
    EXPECT_EQ(athleteResultCounts(entry, years, 3, true), (std::vector<double>{1, 2}))
        << "the corrected athlete has one result more in 2021, season or not";
    EXPECT_EQ(athleteRacesOfYear(2021, true), 7);
    EXPECT_EQ(athleteRacesOfYear(2021, false), 6);
    EXPECT_EQ(athleteRacesOfYear(2024, false), 6);
    EXPECT_EQ(athleteRacesOfYear(2027, false), 7);
}

}  // namespace
}  // namespace gt
