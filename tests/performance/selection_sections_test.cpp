// Athlete and race selection, and the figures of the ranking, races and xTimes sections.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "performance/race_selection.h"
#include "performance/races_section.h"
#include "performance/ranking_section.h"
#include "performance/xtimes_section.h"

namespace gt {
namespace {

// Builds one run with neutral defaults, so a test names only what it checks: run("E1", "FL", 2) is
// a second place in a final, timed 100, in MK1, with no results of interest.
performanceracesstatisticStruct run(const std::string& event, const std::string& phase, std::int64_t pos = 0,
                                    double resultTime = 100, std::vector<double> roi = {},
                                    const std::string& cat = "MK1") {
    performanceracesstatisticStruct r;
    r.event = event;
    r.phase = phase;
    r.pos = pos;
    r.resultTime = resultTime;
    r.resultsOfInterest = std::move(roi);
    r.category = cat;
    return r;
}

// The seasons are not filled in here. Tests that need runs assign years afterwards, and the xTimes
// test also uses such an athlete as its case without seasons.
performanceStruct athleteWith(std::vector<std::string> cats) {
    performanceStruct a;
    a.athlete = "A";
    a.category = std::move(cats);
    return a;
}

// Segment 0 asks for a K1 category, segment 1 for a C1 one, and segment 2 answers "All". An
// athlete with a single category gets that one even when the kind differs, so WC1 comes back for
// segment 0.
TEST(SelectedCategoryTest, ByKindSegment) {
    struct Case {
        std::vector<std::string> cats;
        int segment;
        std::string expected;
    } cases[] = {
        {{"MK1", "MC1"}, 1, "MC1"}, {{"MK1", "MC1"}, 0, "MK1"}, {{"MK1", "MC1"}, 2, "All"},
        {{"WC1"}, 0, "WC1"},        {{"WC1"}, 1, "WC1"},        {{""}, 0, ""},
        {{"MK1", "WK1"}, 0, "WK1"},  // the last holding the kind
        {{"MK1", "WK1"}, 1, "MK1"},  // none holds it: the first
    };
    for (const Case& c : cases) EXPECT_EQ(selectedCategory(athleteWith(c.cats), c.segment), c.expected);
}

TEST(AthleteListTest, FiltersAndMyTeam) {
    // The first two names differ only in case, so "THL" keeping just one of them shows that the
    // name filter matches inside the name and respects case. MC1 is the second category of its
    // athlete, so the category filter has to look beyond the first entry.
    std::vector<performanceStruct> all{{"ATHLETE Ab", "ESP", {}, {1}, {"MK1"}, {1}},
                                       {"Athlete Ab", "FRA", {}, {2}, {"MK1", "MC1"}, {1}},
                                       {"Other", "ESP", {}, {3}, {"WK1"}, {1}}};
    auto names = [](const std::vector<performanceStruct>& v) {
        std::vector<std::string> n;
        for (const auto& a : v) n.push_back(a.athlete);
        return n;
    };
    // An empty name and the word "All" switch their filter off; the last case therefore keeps the
    // whole list in its order.
    struct Case {
        AthleteFilter filter;
        std::vector<std::string> kept;
    } cases[] = {
        {{"THL", "All", "All"}, {"ATHLETE Ab"}},
        {{"", "MC1", "All"}, {"Athlete Ab"}},
        {{"", "All", "ESP"}, {"ATHLETE Ab", "Other"}},
        {{"", "All", "All"}, {"ATHLETE Ab", "Athlete Ab", "Other"}},
    };
    for (const Case& c : cases) {
        // The filter edits the list in place, so it gets a fresh copy for each case.
        auto v = all;
        filterAthleteList(v, c.filter);
        EXPECT_EQ(names(v), c.kept) << c.filter.name << c.filter.category << c.filter.country;
    }
    std::vector<myTeamStruct> team{
        {"Other", 2000, {}, false}, {"Nobody", 2001, {}, false}, {"ATHLETE Ab", 1999, {}, true}};
    // The result follows the order of the team, not of the athlete list: Other comes first. Nobody
    // has no match and is dropped, "Athlete Ab" is not taken for "ATHLETE Ab", and the flag in the
    // team entry, false for one and true for the other, does not matter.
    EXPECT_EQ(names(myTeamAthletes(all, team)), (std::vector<std::string>{"Other", "ATHLETE Ab"}));
}

TEST(CheckedRacesTest, ARaceCountsOnceByItsOwnRowAndYear) {
    performanceStruct a = athleteWith({"MK1"});
    // Cup is held in both seasons, so the event name alone does not identify a race; the year has
    // to match as well. The Euros run is the only one in MC1, which is why the MK1 count drops
    // from 3 to 2.
    a.years = {{2024, {run("Cup", "H1"), run("Euros", "FL", 2, 100, {}, "MC1")}}, {2023, {run("Cup", "FL")}}};
    std::vector<raceStruct> races{
        {"", "Cup", 2023, true}, {"", "Cup", 2024, true}, {"", "Euros", 2024, true}};
    EXPECT_EQ(checkedRaces(a, races, "All", "All").size(), 3u);  // not twice for the two Cup rows
    EXPECT_EQ(checkedRaces(a, races, "All", "MK1").size(), 2u);
    EXPECT_EQ(checkedRaces(a, races, "2023", "All").size(), 1u);
    races[0].check = false;  // the 2023 Cup only
    auto left = checkedRaces(a, races, "All", "All");
    ASSERT_EQ(left.size(), 2u);
    // The first run left is the 2024 heat, so unticking the 2023 row did not take the other Cup
    // with it. The entries point into the athlete, which must outlive them.
    EXPECT_EQ(left[0]->phase, "H1");

    selectRaceYear(races, "2024");
    EXPECT_FALSE(races[0].check);
    EXPECT_TRUE(races[1].check && races[2].check);
    // "All" ticks the 2023 Cup again, although it had been unticked by hand.
    selectRaceYear(races, "All");
    EXPECT_TRUE(races[0].check);
}

TEST(RankingSectionTest, PointsKeepTheirOwnReleases) {
    auto release = [](std::int64_t year, std::int64_t n, const std::string& cat,
                      std::vector<allRankingsCodable> rows) {
        return allRankingsDataCodable{year, n, cat, std::move(rows)};
    };
    // A is absent from 2017-3 and appears twice in 2017-4, once per category. The fractions .5 and
    // .25 are exact in a float, so the texts can be compared literally.
    std::vector<allRankingsDataCodable> history{
        release(2017, 1, "MK1", {{"A", "ESP", 10, 800.5f}}), release(2017, 2, "MK1", {{"A", "ESP", 8, 850}}),
        release(2017, 3, "MK1", {{"B", "ESP", 1, 999}}), release(2017, 4, "MK1", {{"A", "ESP", 5, 900.25f}}),
        release(2017, 4, "MC1", {{"A", "ESP", 40, 100}})};
    const std::string a = "A";
    auto h = rankingHistory(&a, history, "K1");
    ASSERT_EQ(h.points.size(), 3u);
    // x is the index among the K1 releases, counted from 0. A's third point sits at 3 rather than
    // 2, which leaves a gap where A was not ranked.
    EXPECT_EQ(h.points[2].x, 3);
    EXPECT_EQ(h.points[2].release, "2017-4");
    EXPECT_EQ(h.positions[1].y, 8);
    // Half a unit is added after the last point: 3 + 0.5. A name without any point gives 0.5,
    // while a null athlete gives 0.
    EXPECT_DOUBLE_EQ(h.xMaximum, 3.5);
    // The latest figures come from the K1 release, not from the MC1 one of the same number, which
    // would give 40 and 100.
    EXPECT_EQ(currentRankingText(h.latestPosition), "Current ranking: 5");
    EXPECT_EQ(currentPointsText(h.latestPoints), "Current points: 900.25");
    EXPECT_EQ(rankingHistory(&a, history, "").points.size(), 4u);  // one category: every release
    EXPECT_EQ(pointsSelectionText(h.points[1]), "Points: 850.0");
    EXPECT_EQ(positionSelectionText(h.positions[0]), "Position: 10");
    EXPECT_EQ(releaseSelectionText(h.points[1]), "Release: 2017-2");

    const std::string nobody = "Nobody";
    auto none = rankingHistory(&nobody, history, "K1");
    EXPECT_TRUE(none.points.empty());
    EXPECT_DOUBLE_EQ(none.xMaximum, 0.5);
    EXPECT_EQ(currentRankingText(none.latestPosition), "Current ranking: 0");
    EXPECT_EQ(currentPointsText(none.latestPoints), "Current points: 0.0");
    EXPECT_DOUBLE_EQ(rankingHistory(nullptr, history, "K1").xMaximum, 0);

    EXPECT_EQ(latestReleaseText(history), "Latest release: 2017-4");
    EXPECT_EQ(latestReleaseText({}), "Latest release: -");
}

TEST(RacesSectionTest, ProgressionResultsAndAverage) {
    // Five runs make four events, and the shares are taken of the events: E1's second place is 1
    // of 4, so Medal is 25. Position 0 in E3 must not pass for a medal, or the share would be 50.
    // E4 has only a heat and gets no slice.
    std::vector<performanceracesstatisticStruct> rs{run("E1", "SF"), run("E1", "FL", 2), run("E2", "FL", 5),
                                                    run("E3", "FL", 0), run("E4", "H1")};
    CheckedRaces checked;
    for (const auto& r : rs) checked.push_back(&r);
    const auto groups = eventGroups(checked);
    ASSERT_EQ(groups.size(), 4u);
    const auto slices = raceProgressionSlices(groups);
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[0].label, "Final");
    EXPECT_DOUBLE_EQ(slices[0].value, 50);
    EXPECT_EQ(slices[1].label, "Medal");
    EXPECT_DOUBLE_EQ(slices[1].value, 25);
    // The row for E1 shows the final with its position, not the semifinal that comes first in the
    // list.
    EXPECT_EQ(raceResultRows(groups)[0], (std::vector<std::string>{"E1", "2", "FL"}));

    EXPECT_EQ(averagePercentageText({4.5678}), "Average: 4.57%");
    EXPECT_EQ(averagePercentageText({1, 0}), "Average: 0.50%");  // an empty split still lowers it
}

TEST(RacesSectionTest, SplitPercentagesSkipUntimedShortAndUntickedPhases) {
    auto a = run("E", "H1");
    a.times = {11, 0, 30};
    a.mintimes = {10, 10, 25};
    auto b = run("E", "SF");
    b.times = {12};
    b.mintimes = {10};
    auto c = run("E", "FL");
    // These splits are 100 percent behind, so a leak through the phase filter would show at once:
    // the first average would be (10 + 20 + 100) / 3 = 43.3 instead of 15.
    c.times = {20, 20, 20};
    c.mintimes = {10, 10, 10};
    CheckedRaces checked{&a, &b, &c};
    PhaseFilter phases;
    phases.fl = false;
    // The requested 4 fixes the size of the result. No run has a fourth split, and its place holds
    // 0 rather than being left out.
    const auto v = timePercentages(checked, 4, phases);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 15, 1e-9);  // (10 + 20) / 2
    EXPECT_EQ(v[1], 0);           // nobody ticked timed it
    EXPECT_NEAR(v[2], 20, 1e-9);  // b's lists are too short there
    EXPECT_EQ(v[3], 0);
}

// The expected texts follow 1.5 points per percent behind the reference: (100 - 95) / 95 * 100 *
// 1.5 = 7.89 for a final. A semifinal adds 10 and H2 adds 20, so 1.5 percent in H2 gives 2.25 + 20
// = 22.25. With 95 against 96 the semifinal gives -1.56 + 10 = 8.44, less than the final's 23.68.
// At 90 against 100 it would be -5, which is passed over.
TEST(RacesSectionTest, IcfPointsText) {
    struct Case {
        std::vector<performanceracesstatisticStruct> candidates;
        std::string expected;
    } cases[] = {
        {{run("E", "FL", 1, 100.0, {95.0})}, "7.89"},
        {{run("E", "H2", 1, 101.5, {100.0})}, "22.25"},
        {{run("E", "H1", 1, 100.0, {120.0}), run("E", "H2", 1, 101.5, {100.0})},
         "22.25"},                                                                      // ref min(100, 120)
        {{run("E", "SF", 1, 95.0, {95.0}), run("E", "FL", 1, 100.0, {95.0})}, "7.89"},  // 10 > 7.89
        {{run("E", "SF", 1, 95.0, {96.0}), run("E", "FL", 1, 110.0, {95.0})},
         "8.44"},  // the semifinal's smaller figure
        {{run("E", "SF", 1, 90.0, {100.0}), run("E", "FL", 1, 110.0, {95.0})},
         "23.68"},  // its figure is negative
        {{run("E", "FL", 1, 100.0, {})}, " - "},
        {{run("E", "FL", 1, 100.0, {0.0})}, " - "},
        {{run("X", "FL", 1, 100.0, {95.0})}, " - "},  // no candidate of the row's event
        {{}, " - "},
    };
    for (const Case& c : cases) {
        CheckedRaces checked;
        for (const auto& r : c.candidates) checked.push_back(&r);
        // The row is the same in all cases, so the differences come from the candidates alone. A
        // missing or zero reference gives a dash instead of a division by zero.
        EXPECT_EQ(icfPointsText({"E", "1", "FL"}, checked), c.expected);
    }
    EXPECT_EQ(twoDecimalText(12.345), "12.35");
    EXPECT_EQ(twoDecimalText(4.5), "4.50");
}

TEST(XTimesSectionTest, OneSetPerSeasonAndRowWithPhaseAverages) {
    performanceStruct a = athleteWith({"MK1"});
    auto h1 = run("C", "H1");
    h1.xTimeDiff = 2.5;
    auto sf = run("C", "SF");
    sf.xTimeDiff = -1.0;
    auto noTime = run("C", "FL");
    noTime.xTimeDiff = std::numeric_limits<double>::infinity();
    auto a23 = run("A", "H2");
    a23.xTimeDiff = 1;
    auto b23 = run("B", "H2");
    b23.xTimeDiff = 3;
    a.years = {{2024, {h1, sf, noTime}}, {2023, {a23, b23}}};
    std::vector<raceStruct> races{{"", "A", 2023, true}, {"", "B", 2023, true}, {"", "C", 2024, true}};

    // Two seasons times three race rows make six sets, in the order of the athlete's seasons: 0 to
    // 2 are A, B and C in 2024, 3 to 5 the same rows in 2023. Rows not raced that season stay as
    // empty sets, so the positions hold: index * 40 / 6 gives 13.333, 20 and 26.667.
    auto o = xTimesOverview(a, races, "All", "All", {});
    ASSERT_EQ(o.sets.size(), 6u);
    EXPECT_TRUE(o.sets[0].bars.empty());
    ASSERT_EQ(o.sets[2].bars.size(), 2u);  // the run without a realtime has no bar
    EXPECT_NEAR(o.sets[2].bars[0].first, 13.333, 1e-3);
    EXPECT_EQ(o.sets[2].colourPhases, (std::vector<std::string>{"H1", "SF"}));
    EXPECT_NEAR(o.sets[3].bars[0].first, 20, 1e-9);
    EXPECT_NEAR(o.sets[4].bars[0].first, 26.667, 1e-3);
    EXPECT_TRUE(o.sets[5].colourPhases.empty());
    EXPECT_DOUBLE_EQ(o.xMinimum, -3);
    EXPECT_DOUBLE_EQ(o.xMaximum, 43);
    // The order is H1, H2, SF, FL. H2 is (1 + 3) / 2, and the final shows a dash because its only
    // difference is infinite and is left out.
    EXPECT_EQ(o.averages, (std::array<std::string, 4>{"+2.50%", "+2.00%", "-1.00%", " - "}));

    races[2].check = false;
    EXPECT_EQ(xTimesOverview(a, races, "2023", "All", {}).averages[0], " - ");
    EXPECT_TRUE(xTimesOverview(athleteWith({"MK1"}), races, "All", "All", {}).sets.empty());
    // With no sets only the margin of 3 remains, the same that turns 40 into 43 above.
    EXPECT_DOUBLE_EQ(xTimesOverview(athleteWith({"MK1"}), races, "All", "All", {}).xMaximum, 3);
    EXPECT_EQ(xTimeAverageText({0.004}), "+0.00%");
    EXPECT_EQ(xTimeAverageText({}), " - ");
}

}  // namespace
}  // namespace gt
