/*
 * Checks how far each athlete is behind the best section time, in percent, and how prepareplot
 * averages this over the chosen races. Races are built directly as GkwRace values, without an
 * archive. addPercentageRuns appends one run per athlete to a shared vector, and prepareplot reads
 * that vector and updates the table passed to it. The table keeps the athlete and the ticked boxes
 * between calls, so the order of the calls in the second test matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "season/season_percentages.h"
#include "season_fixtures.h"

namespace gt::season {
namespace {

GkwRace race(std::vector<std::string> names, std::string phase, std::string event, std::vector<double> s1,
             std::vector<std::int64_t> pos, std::string cat = "K1M") {
    GkwRace r;
    r.athletes = names;
    r.phase = phase;
    r.event = event;
    r.category = cat;
    // Every section first gets a zero per athlete, then the first one gets its times; the others
    // count as not on the course.
    for (auto& t : r.sectionTimes) t.assign(names.size(), 0.0);
    r.sectionTimes[0] = s1;
    r.positions = pos;
    return r;
}

TEST(SeasonPercentages, BestIsTheSmallestNonZeroTime) {
    EXPECT_EQ(sectionBest({48, 50}), 48);
    EXPECT_EQ(sectionBest({48, 50, 0}), 48);
    // With no time at all the best is 1.0 rather than 0, so it can still serve as a divisor.
    EXPECT_EQ(sectionBest({0, 0}), 1.0);
    std::vector<percentageracedata> all;
    addPercentageRuns(all, race({"Ana", "Ben", "Cid"}, "H1", "Cup", {48, 50, 0}, {1, 2, 3}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].s[0][0], 0);
    // 50 / 48 - 1 = 4.17 %. Cid's zero means no time and becomes NaN, so that an average can leave
    // it out instead of taking it for a perfect run.
    EXPECT_NEAR(all[1].s[0][0], 4.17, 0.01);
    EXPECT_TRUE(std::isnan(all[2].s[0][0]));
    EXPECT_TRUE(std::isnan(all[0].s[1][0]));  // a section the course does not have
}

TEST(SeasonPercentages, TablePositionsAndSelection) {
    std::vector<percentageracedata> all;
    addPercentageRuns(all, race({"Ana"}, "H1", "Cup", {50}, {24}));
    addPercentageRuns(all, race({"Ana", "Ben"}, "H2", "Cup", {55, 50}, {3, 1}));
    addPercentageRuns(all, race({"Ana"}, "FL", "Euro", {60}, {2}, "C1W"));
    addPercentageRuns(all, race({"Ana", "Ben"}, "SF", "Euro", {50, 40}, {9, 1}, "C1W"));
    RacesTable table;
    auto toplot = prepareplot(all, "Ana", {true, true, true, true}, 2, table);
    EXPECT_EQ(table.eventstotable, (std::vector<std::string>{"Cup", "Euro"}));
    EXPECT_EQ(table.postotable, (std::vector<std::int64_t>{33, 2}));  // H2 + 30 in K1M; SF after FL keeps 2
    ASSERT_EQ(toplot.size(), 2u);
    // Ana's runs are 0 % (alone), 55/50 = 10 %, 0 % (alone) and 50/40 = 25 %, which average 8.75.
    // Section 2 has no times, stays NaN and gets no point in the chart.
    EXPECT_NEAR(toplot[0], (0 + 10 + 0 + 25) / 4.0, 1e-9);
    EXPECT_TRUE(std::isnan(toplot[1]));
    EXPECT_TRUE(percentageChart(toplot, "Ana", true).dataSets[0].points.size() == 1);

    // Without Euro the mean is (0 + 10) / 2 = 5. With only the second phase, H2, it is 10.
    table.checked[1] = false;
    toplot = prepareplot(all, "Ana", {true, true, true, true}, 1, table);
    EXPECT_NEAR(toplot[0], 5.0, 1e-9);
    toplot = prepareplot(all, "Ana", {false, true, false, false}, 1, table);
    EXPECT_NEAR(toplot[0], 10.0, 1e-9);
    EXPECT_FALSE(table.checked[1]);  // the same athlete keeps the boxes
    // Another athlete rebuilds the table, and every box starts ticked again.
    prepareplot(all, "Ben", {true, true, true, true}, 1, table);
    EXPECT_EQ(table.checked, (std::vector<bool>{true, true}));
    // A name no row has keeps the table and averages nothing.
    toplot = prepareplot(all, "Nobody", {true, true, true, true}, 1, table);
    EXPECT_EQ(table.nametoshow, "Ben");
    EXPECT_TRUE(std::isnan(toplot[0]));
}

}  // namespace
}  // namespace gt::season
