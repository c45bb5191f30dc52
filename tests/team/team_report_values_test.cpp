/*
 * Checks the values and texts that the team reports print: badge colours, the categorization
 * verdict, result counts, the ICF ranking line, axis steps and file names. Seasons are expected
 * newest first, because the counts look at the first two stored and the ranking comes from the
 * first one. The years of a report all follow from the year of the run.
 */
#include "team/team_report_values.h"

#include <gtest/gtest.h>

#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

TEST(TeamReportValues, BadgeColoursByRank) {
    struct Case {
        std::int64_t value;
        std::optional<QColor> colour;
    };
    // Each colour is tested at both ends of its range: 1 to 3, 4 to 6 and 7 to 15. A year such as
    // 2024 is no rank and gets none.
    const std::vector<Case> cases = {
        {1, QColor(212, 198, 0)}, {3, QColor(212, 198, 0)},  {4, QColor(12, 198, 0)},
        {6, QColor(12, 198, 0)},  {7, QColor(12, 155, 200)}, {15, QColor(12, 155, 200)},
        {16, std::nullopt},       {0, std::nullopt},         {2024, std::nullopt}};
    for (const Case& c : cases) {
        const auto got = rankBadgeColour(c.value);
        ASSERT_EQ(got.has_value(), c.colour.has_value()) << c.value;
        // Two empty results are a match, and there is nothing to dereference.
        if (!got) continue;
        // rgb() leaves the opacity out, so it is checked on its own below, with a margin because a
        // colour stores it rounded to an integer.
        EXPECT_EQ(got->rgb(), c.colour->rgb()) << c.value;
        EXPECT_NEAR(got->alphaF(), 0.75, 0.01);
    }
}

TEST(TeamReportValues, CategorizationVerdictAndNotes) {
    struct Case {
        TeamResultCounts counts;
        const char* verdict;
        std::vector<QString> notes;
    };
    // The star and the notes go together: a verdict with notes ends in "*", one without keeps the
    // trailing space. One in the second count is enough for Medalist in the third case, while the
    // first case, with 0 there and three elsewhere, is Medalist with a result still missing for
    // Final ready.
    const std::vector<Case> cases = {
        {{3, 0, 3, 3, 3}, "Categorization: Medalist *", {"* One result missing for Final ready"}},
        {{2, 0, 2, 4, 5},
         "Categorization: Final ready *",
         {"* One result missing for Medalist", "* One result missing for Medal ready"}},
        {{1, 1, 1, 1, 1}, "Categorization: Medalist ", {}},
        {{0, 0, 3, 5, 6}, "Categorization: Medal ready ", {}},
        {{0, 0, 0, 1, 4}, "Categorization: Senior development ", {}},
    };
    for (const Case& c : cases) {
        const auto v = categorizationVerdict(c.counts);
        EXPECT_EQ(v.verdict, QString::fromLatin1(c.verdict));
        EXPECT_EQ(v.notes, c.notes) << c.verdict;
    }
}

TEST(TeamReportValues, CountsAndEntriesOverTheFirstTwoSeasons) {
    myTeamStruct athlete = athleteOf(
        "Anna",
        {categoryOf("WK1", {seasonOf(2024, {mtRaceStruct{"", "WCH", 2, {}}, mtRaceStruct{"", "WC1", 9, {}},
                                            mtRaceStruct{"", "WC2", 0, {}}}),
                            seasonOf(2023, {mtRaceStruct{"", "WC3", 5, {}}}),
                            seasonOf(2022, {mtRaceStruct{"", "WC4", 1, {}}})})});
    // Over 2024 and 2023 the places are 2, 9, 0 and 5. Top 6 takes 2 and 5, top 15 also 9, and the
    // race with place 0 is not even counted as an event, hence 3 and not 4. The win of 2022 lies
    // beyond the two seasons.
    const auto counts = teamResultCounts(athlete.cats[0], 2);
    EXPECT_EQ(counts.medals, 1);
    EXPECT_EQ(counts.championshipMedals, 1);
    EXPECT_EQ(counts.top6, 2);
    EXPECT_EQ(counts.top15, 3);
    EXPECT_EQ(counts.internationalEvents, 3);
    EXPECT_NE(categorizationEntry(athlete, "WK1"), nullptr);
    EXPECT_EQ(categorizationEntry(athlete, "MK1"), nullptr);

    myTeamStruct quiet = athleteOf(
        "B", {categoryOf(
                 "WK1", {seasonOf(2024), seasonOf(2023), seasonOf(2022, {mtRaceStruct{"", "WC1", 1, {}}})})});
    EXPECT_EQ(categorizationEntry(quiet, "WK1"), nullptr) << "only the first two seasons count";
    athlete.isretired = true;
    EXPECT_EQ(categorizationEntry(athlete, "WK1"), nullptr);
    myTeamStruct single =
        athleteOf("C", {categoryOf("WK1", {seasonOf(2024, {mtRaceStruct{"", "WC1", 1, {}}})})});
    // One season is not enough for an entry, even with a win in it.
    EXPECT_EQ(categorizationEntry(single, "WK1"), nullptr);

    EXPECT_EQ(icfRankingText(categoryOf("WK1")), "ICF Ranking: -");
    auto ranked = categoryOf("WK1", {seasonOf(2024)});
    // A season with ranking 0 reads the same as no season at all.
    EXPECT_EQ(icfRankingText(ranked), "ICF Ranking: -");
    ranked.seasons[0].icfrankingpos = 12;
    EXPECT_EQ(icfRankingText(ranked), "ICF Ranking: 12");
}

TEST(TeamReportValues, GranularityAndYearsFollowTheRun) {
    // The step shrinks with the largest value shown, so that small charts still get several
    // gridlines.
    EXPECT_EQ(automaticGranularity(5), 1);
    EXPECT_EQ(automaticGranularity(2), 0.5);
    EXPECT_EQ(automaticGranularity(1), 0.25);
    EXPECT_EQ(automaticGranularity(0.5), 0.15);

    const TeamReportYears y2025{2025}, y2027{2027};
    // Only the categorization carries the year of the run; the others report on the year before
    // it.
    EXPECT_EQ(y2025.categorizationFile(), "2025 Categorization.pdf");
    EXPECT_EQ(y2025.fullResultsFile(), "2024 Full results.pdf");
    EXPECT_EQ(y2025.teamPerformanceFile(), "2024 Performance report.pdf");
    EXPECT_EQ(y2025.athletePerformanceFile(), "2024 Athlete Performance report slalom.pdf");
    // The charted years start in 2018, leave out 2020 and end the year before the run.
    EXPECT_EQ(y2025.chartedYears(), (std::vector<int>{2018, 2019, 2021, 2022, 2023, 2024}));
    EXPECT_EQ(y2027.categorizationFile(), "2027 Categorization.pdf");
    EXPECT_EQ(y2027.fullResultsFile(), "2026 Full results.pdf");
    EXPECT_EQ(y2027.chartedYears().back(), 2026);
}

}  // namespace
}  // namespace gt
