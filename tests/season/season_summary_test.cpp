/*
 * Checks the season summary from record to chart. The cases build small planning records by hand
 * or from the fixtures, pass them to the season functions and compare the slices, points, bars,
 * labels and colours that come back, so no window is needed. Expected numbers are worked out from
 * the inputs, which are kept small enough to follow on paper. Most cases are independent calls,
 * but the drill-down case drives one object through a chain of selections, where each expected
 * redraw depends on the modes left by the calls before it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

#include "season/heart_chart.h"
#include "season/overview_charts.h"
#include "season/penalty_statistics.h"
#include "season/race_data.h"
#include "season/season_in_view.h"
#include "season_summary_fixtures.h"

namespace gt::season {
namespace {

using test::week;

// The first check compares addresses, so the result must point into the planning itself and not at
// a copy. Athlete 0 exists but has no seasons, athlete 2 is one past the end, and -1 stands for a
// season index below the range; all three must give null.
TEST(SeasonInView, OnlyExistingPositions) {
    planningdatac_v6 p;
    p.athletes.resize(2);
    p.athletes[1].year.resize(1);
    EXPECT_EQ(season_in_view(p, 1, 0), &p.athletes[1].year[0]);
    EXPECT_EQ(season_in_view(p, 0, 0), nullptr);
    EXPECT_EQ(season_in_view(p, 1, -1), nullptr);
    EXPECT_EQ(season_in_view(p, 2, 0), nullptr);
    EXPECT_EQ(seasonSummaryTitle().text.size(), 29);
}

// In the sample weeks the first total equals the sum of the other three. The sums are 20, 10, 8
// and 2, so the slices are 10/20, 8/20 and 2/20, or 50, 40 and 10 percent.
TEST(Overview, SharePieFromTheWeeksTotals) {
    yearsplannings_v6 s;
    s.micros = {week(0, {10, 5, 3, 2}), week(7, {10, 5, 5, 0})};
    auto pie = trainingSharePie(s);
    ASSERT_EQ(pie.slices.size(), 3u);
    EXPECT_DOUBLE_EQ(pie.slices[0].value, 50);
    EXPECT_DOUBLE_EQ(pie.slices[1].value, 40);
    EXPECT_DOUBLE_EQ(pie.slices[2].value, 10);
    EXPECT_EQ(pie.slices[1].color, QColor(145, 230, 255));
    // With a first total of zero there is nothing to divide by, and the slices hold the plain sums
    // instead: 4 + 6 gives 10, not 100 percent.
    s.micros = {week(0, {0, 4, 0, 0}), week(7, {0, 6, 0, 0})};
    pie = trainingSharePie(s);
    EXPECT_DOUBLE_EQ(pie.slices[0].value, 10);
    EXPECT_DOUBLE_EQ(pie.slices[1].value, 0);
}

TEST(Overview, MonthBucketsCloseStrictlyAfterThirtyDaysAndTheLastIsDrawn) {
    yearsplannings_v6 s;
    for (int d : {0, 7, 14, 21, 28, 30}) s.micros.push_back(week(d, {10, 5, 3, 2}));
    auto series = monthSeries(s, 0);
    ASSERT_EQ(series.size(), 3u);
    ASSERT_EQ(series[0].points.size(), 1);  // day 30 stays in bucket 1, which is drawn at the end
    EXPECT_EQ(series[0].points[0], QPointF(1, 50));
    // Day 35 is past the 30-day limit and opens the second bucket. Its second share is 10 of 10,
    // hence 100, while the first bucket keeps its own point.
    s.micros.push_back(week(35, {10, 0, 10, 0}));
    series = monthSeries(s, 0);
    ASSERT_EQ(series[1].points.size(), 2);
    EXPECT_EQ(series[1].points[1], QPointF(2, 100));
    s.micros.clear();
    // Weeks run from day 0 to day 126. Five points fit limits at 30, 60, 90 and 120 days from the
    // first week; restarting the count at days 35, 70 and 105 would give only four.
    for (int d = 0; d <= 130; d += 7) s.micros.push_back(week(d, {1, 1, 0, 0}));
    series = monthSeries(s, 0);
    ASSERT_EQ(series[0].points.size(), 5);
    EXPECT_EQ(series[0].points.back().x(), 5);
    s.micros.clear();
    // Weeks up to day 399 would fill more than twelve 30-day spans, but the series stops at twelve
    // points.
    for (int d = 0; d <= 400; d += 7) s.micros.push_back(week(d, {1, 1, 0, 0}));
    EXPECT_EQ(monthSeries(s, 0)[0].points.size(), 12);
    // A month without load under filter 0 has no point.
    s.micros = {week(0, {0, 0, 0, 0})};
    EXPECT_TRUE(monthSeries(s, 0)[0].points.isEmpty());
}

TEST(Overview, KindBreakdownAndGroupGeometry) {
    yearsplannings_v6 s;
    // The two type names differ only in the case of one letter, to show that kinds are matched
    // exactly.
    s.micros = {week(0, {10, 5, 3, 2}, {test::session("Full Runs", 1), test::session("Full runs", 3)})};
    auto fw = kindBreakdownBars(s, 2);
    ASSERT_EQ(fw.spec.dataSets.size(), 8u);
    EXPECT_EQ(fw.spec.dataSets[0].label, "Regenerational");
    // The fixture puts three times as much into data[4] as into data[3], so the first share is 1 /
    // (1 + 3) = 25 percent whichever of the sessions count.
    EXPECT_DOUBLE_EQ(fw.spec.dataSets[0].bars[0].y(), 25);
    EXPECT_EQ(fw.border, QColor(145, 230, 255));
    auto ww = kindBreakdownBars(s, 1);
    EXPECT_DOUBLE_EQ(ww.spec.dataSets[3].bars[0].y(), 100);  // "Full runs" is not "Full Runs"
    // Filter 0 has no kinds to break down: the chart comes back without data sets, border or left
    // axis, and callers must cope with the missing border.
    auto none = kindBreakdownBars(s, 0);
    EXPECT_TRUE(none.spec.dataSets.empty());
    EXPECT_FALSE(none.border);
    EXPECT_FALSE(none.spec.leftAxis.enabled);
    EXPECT_TRUE(kindBreakdownBars(s, 3).spec.dataSets[0].bars.isEmpty());  // no gym values: no bars

    // For eight sets, bars and spaces take 0.6 + 0.15 of a group and the remaining 0.25 is the
    // gap, so a group is exactly one month wide. The first centre is 0.5 for the axis start, half
    // the gap, half a space and half a bar.
    const GroupGeometry g = groupGeometry(8);
    EXPECT_DOUBLE_EQ(g.barWidth, 0.6 / 8);
    EXPECT_DOUBLE_EQ(g.barSpace, 0.15 / 8);
    EXPECT_DOUBLE_EQ(g.groupWidth, 1.0);
    EXPECT_DOUBLE_EQ(g.barCentre(0, 0), 0.5 + 0.125 + 0.15 / 16 + 0.6 / 16);
    const auto monthly = monthlyLoadCharts(s, 2);
    EXPECT_EQ(monthly.bars.dataSets.size(), 8u);
    EXPECT_EQ(monthly.lines.dataSets.size(), 8u);
    // Twelve groups of width 1 starting at 0.5 end at 12.5; a different group width would push the
    // bars away from their months.
    EXPECT_DOUBLE_EQ(*monthly.bars.xAxis.maximum, 12.5);
}

TEST(RaceData, EventsRowsTakeTheFurthestPhase) {
    struct Case {
        std::vector<std::string> events, phases;
        std::vector<std::string> expect;
    };
    // The second case shows that the furthest phase wins over the latest one. In the third, B
    // separates the two entries of A, which gives A two rows, both carrying SF; rows come out
    // sorted by event name, so B is last.
    const Case cases[] = {
        {{"A", "A", "A", "A"}, {"H1", "H2", "SF", "FL"}, {"FL"}},
        {{"A", "A", "A"}, {"H1", "SF", "H2"}, {"SF"}},
        {{"A", "B", "A"}, {"H1", "H1", "SF"}, {"SF", "SF", "H1"}},
    };
    for (const Case& c : cases) {
        const auto rows = buildRaceResults(test::races(c.events, c.phases));
        ASSERT_EQ(rows.size(), c.expect.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][2].toStdString(), c.expect[i]);
    }
    const auto aba = buildRaceResults(test::races({"B", "A", "B"}, {"H1", "H1", "H1"}));
    EXPECT_EQ(aba[0][0], "A");
    EXPECT_EQ(aba[1][0], "B");
    EXPECT_EQ(aba[2][0], "B");
    // Three World Cups imported one after another are three races: each its own row and runs.
    auto cups = test::races({"World Cup", "World Cup", "World Cup", "World Cup"}, {"H1", "FL", "H1", "SF"});
    // The event name alone cannot tell these races apart, so the location has to. Rows with equal
    // names keep their import order, which is why Pau stays ahead of Ivrea.
    cups.location = {"Tacen", "Tacen", "Pau", "Ivrea"};
    const auto cupRows = buildRaceResults(cups);
    ASSERT_EQ(cupRows.size(), 3u);
    EXPECT_EQ(cupRows[0][1], "Tacen");
    EXPECT_EQ(cupRows[0][2], "FL");
    EXPECT_EQ(cupRows[1][1], "Pau");
    EXPECT_EQ(cupRows[1][2], "H1");
    // The fixture numbers positions from 1 in entry order, so the Pau run, third in the list,
    // shows 3.
    EXPECT_EQ(cupRows[1][4], "3");
    EXPECT_EQ(cupRows[2][1], "Ivrea");
    EXPECT_EQ(cupRows[2][2], "SF");
    // Halves round away from zero on both sides, and a whole number still keeps one decimal.
    EXPECT_EQ(gapText(0.125), "0.13");
    EXPECT_EQ(gapText(-0.125), "-0.13");
    EXPECT_EQ(gapText(2.0), "2.0");
    EXPECT_EQ(raceResultColumn("posID"), 4);
}

TEST(RaceData, ProgressionClasses) {
    auto row = [](const char* phase, const char* pos) { return RaceResultRow{"E", "", phase, "0.0", pos}; };
    // Positions 20 and 21 lie on either side of the limit between Semifinal and Heats, and 0 and 3
    // separate Final from Medal. The blank row gets no slice yet still counts in the divisor:
    // Heats is 1 of 5 rows, or 20 percent.
    const auto pie =
        raceProgressionPie({row("H1", "20"), row("H1", "21"), row("FL", "0"), row("FL", "3"), row("", "")});
    ASSERT_EQ(pie.slices.size(), 4u);
    EXPECT_EQ(pie.slices[0].label, "Heats");
    EXPECT_DOUBLE_EQ(pie.slices[0].value, 20);
    EXPECT_EQ(pie.slices[1].label, "Semifinal");
    EXPECT_EQ(pie.slices[2].label, "Final");
    EXPECT_EQ(pie.slices[3].label, "Medal");
    EXPECT_TRUE(raceProgressionPie({}).slices.empty());
}

TEST(RaceData, RankingLabelsNameEachPointsOwnSeason) {
    athletesplanning_v6 a;
    a.year.resize(2);  // newest first, as the planning stores them
    a.year[0].year = 2024;
    a.year[0].icfdata = {{1, 2, 3, 4}, {10, 20, 30, 40}, {5, 4, 3, 2}};
    a.year[1].year = 2023;
    // The first list holds the race numbers, and each number picks its value from the other lists
    // counting from 1. Race 3 therefore reads the third entry, 7, and the leading zeros are
    // skipped.
    a.year[1].icfdata = {{3, 4}, {0, 0, 7, 8}, {0, 0, 9, 9}};
    const auto h = rankingHistoryChart(a);
    EXPECT_EQ(h.labels, (QStringList{"2023-3", "2023-4", "2024-1", "2024-2", "2024-3", "2024-4"}));
    EXPECT_EQ(h.spec.dataSets[0].points[0], QPointF(1, 7));
    EXPECT_TRUE(h.spec.dataSets[1].rightAxis);
    // Axis positions start at 1, so position 3 is the third label, the first one of the newer
    // season.
    EXPECT_EQ(h.spec.xAxis.formatter->stringForValue(3), "2024-1");
}

TEST(RaceData, SectionPercentagesByPhaseAndEvent) {
    auto r = test::races({"A", "A", "B"}, {"H1", "FL", "FL"});
    r.percentajes = {{1, 2}, {3, 4}, {5, 6}};
    // The four flags select phases, the last being FL. The second and third runs remain, and their
    // first section averages (3 + 5) / 2 = 4.
    auto spec = sectionPercentageChart(r, {false, false, false, true}, std::nullopt);
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->dataSets[0].points[0], QPointF(1, 4));
    // Adding the event leaves only the second run, so the second section is its own value, 4.
    spec = sectionPercentageChart(r, {false, false, false, true}, QString("A"));
    EXPECT_EQ(spec->dataSets[0].points[1], QPointF(2, 4));
    EXPECT_TRUE(
        sectionPercentageChart(r, {false, false, false, false}, std::nullopt)->dataSets[0].points.isEmpty());
    // No ticked phase still gives a chart with an empty line, but a season without percentages
    // gives no chart at all.
    r.percentajes.clear();
    EXPECT_FALSE(sectionPercentageChart(r, {true, true, true, true}, std::nullopt));
}

TEST(PenaltyStatistics, ProbabilityKindsAndRates) {
    const yearsplannings_v6 s = test::penaltySeason();
    const std::array<bool, 4> all{true, true, true, true};
    PenaltyModes m;
    auto p = penaltyProbabilityChart(s, all, 0, m, false);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->dataSets[0].points.size(), 5);
    // Each value is a share of all counted penalties, not of runs: two of the three fall in
    // section 3 and one in section 5. Counting touches alone makes section 3 the full 100.
    EXPECT_NEAR(p->dataSets[0].points[2].y(), 66.67, 0.01);
    EXPECT_NEAR(p->dataSets[0].points[4].y(), 33.33, 0.01);
    EXPECT_EQ(p->dataSets[0].points[0].y(), 0);
    p = penaltyProbabilityChart(s, all, 2, m, true);
    EXPECT_EQ(p->dataSets[0].points[2].y(), 100);
    EXPECT_EQ(p->dataSets.size(), 2u);
    EXPECT_EQ(p->dataSets[1].label, "Time percentage");
    EXPECT_TRUE(
        penaltyProbabilityChart(s, {false, false, false, false}, 0, m, false)->dataSets[0].points.isEmpty());

    const SessionFilter races{"Races", all};
    const auto gates = gateKindPie(s, races, 2);  // both touches on downstream gates
    ASSERT_EQ(gates.slices.size(), 2u);
    EXPECT_EQ(gates.slices[0].value, 0);
    EXPECT_EQ(gates.slices[1].value, 100);
    // The drill-down sends -1 for the clean rate, and the pie must answer with no slices.
    EXPECT_TRUE(gateKindPie(s, races, -1).slices.empty());
    const auto kinds = penaltyKindPie(s, races, 2, 0, 0);
    ASSERT_EQ(kinds.slices.size(), 2u);
    EXPECT_EQ(kinds.slices[0].label, "Middle boat");
    EXPECT_EQ(kinds.slices[1].label, "Paddle");
    EXPECT_EQ(penaltyKindPie(s, races, 50, 0, 0).slices[0].label, "No boat");
    EXPECT_TRUE(penaltyKindPie(s, races, 0, 0, 0).slices.empty());
    EXPECT_EQ(poleKindPie(s, races, 2).slices[1].value, 100);
}

TEST(PenaltyStatistics, RatesPieSplitsEachRunsTotal) {
    yearsplannings_v6 s;
    auto& r = s.statisticsdata.racedata;
    r.phase = {"H1", "FL"};
    // A run's penalties are listed by amount, and 100 stands for two fifties: 2 / 20 gates gives
    // 10 percent in the second check.
    r.penalties = {{2, 50, 2}, {100}};
    r.gates = {20, 20};
    auto pie = penaltyRatesPie(s, {"Races", {true, false, false, false}});
    ASSERT_EQ(pie.slices.size(), 3u);
    EXPECT_DOUBLE_EQ(pie.slices[1].value, 10);  // 2 touches of 20 gates
    EXPECT_DOUBLE_EQ(pie.slices[2].value, 5);   // 1 fifty
    pie = penaltyRatesPie(s, {"Races", {false, false, false, true}});
    EXPECT_DOUBLE_EQ(pie.slices[2].value, 10);
    EXPECT_DOUBLE_EQ(pie.slices[1].value, 0);
    EXPECT_TRUE(penaltyRatesPie(s, {"Races", {false, false, false, false}}).slices.empty());
    auto& t = s.statisticsdata.pendata;
    t.event = {"Technique", "Loops"};
    t.gates = {10, 10};
    t.touches = {1, 5};
    t.fifties = {0, 0};
    // Only Technique is ticked, so 1 touch in 10 gates leaves 90 percent clean; including Loops
    // would give 14 of 20, or 70.
    EXPECT_DOUBLE_EQ(penaltyRatesPie(s, {"Trainings", {true, false, false, false}}).slices[0].value, 90);
}

TEST(PenaltyDrillDown, SelectionsReturnTheirRedrawsInOrder) {
    using R = Redraw;
    // One object serves the whole case, so the order of the calls below matters: modes set by a
    // selection stay until another one changes or clears them.
    PenaltyDrillDown d;
    EXPECT_EQ(d.applyChartSelection(SummaryChart::TrainingShare, "FW"),
              (std::vector<R>{{R::KindBreakdown, 2}, {R::MonthlyBars, 2}, {R::MonthlyLines, 2}}));
    EXPECT_TRUE(d.applyChartSelection(SummaryChart::TrainingShare, "Other").empty());
    EXPECT_EQ(d.applyChartSelection(SummaryChart::Rates, "Clean Rate"),
              (std::vector<R>{{R::GateKindPie, -1}}));
    EXPECT_EQ(d.modes.pen, 0);
    EXPECT_EQ(
        d.applyChartSelection(SummaryChart::Rates, "2 Rate"),
        (std::vector<R>{
            {R::Probability, 2}, {R::GateKindPie, 2}, {R::PoleKindPie, 0}, {R::PenaltyKindPie, 2, 0, 0}}));
    d.applyChartSelection(SummaryChart::PenaltyKind, "Head");
    EXPECT_EQ(d.modes.kind, 4);
    d.applyChartSelection(SummaryChart::GateKind, "Ups");
    EXPECT_EQ(d.modes.gate, 2);
    // The kind pie takes penalty, gate and pole in that order, all 2 at this point. Clearing the
    // gate then resets only the middle value and keeps the pole.
    EXPECT_EQ(d.applyChartSelection(SummaryChart::Pole, "Outer pole"),
              (std::vector<R>{{R::PenaltyKindPie, 2, 2, 2}, {R::Probability, 2}}));
    EXPECT_EQ(d.clearChartSelection(SummaryChart::GateKind),
              (std::vector<R>{{R::PoleKindPie, 0}, {R::PenaltyKindPie, 2, 0, 2}, {R::Probability, 2}}));
    // "Front boat" then "50 Rate": the touch kind does not carry over into the fifties.
    d.applyChartSelection(SummaryChart::PenaltyKind, "Front boat");
    EXPECT_EQ(d.modes.kind, 1);
    d.applyChartSelection(SummaryChart::Rates, "50 Rate");
    EXPECT_EQ(d.modes.kind, 0);
    EXPECT_EQ(d.modes.pen, 50);
    // Clearing the training share resets the penalty and pole modes too, although neither was set
    // from that chart.
    d.clearChartSelection(SummaryChart::TrainingShare);
    EXPECT_EQ(d.modes.pen, 0);
    EXPECT_EQ(d.modes.pole, 0);
}

TEST(HeartChart, WeeksSinceTheFirstMeasurementAndEventColours) {
    yearsplannings_v6 s;
    const double day0 = double(QDateTime(QDate(2024, 3, 4), QTime(7, 0)).toSecsSinceEpoch() - 978307200);
    // Readings are placed by whole days, counted from 1 and divided by 7. Day 8 gives 9/7 for both
    // the late and the early reading, so the time of day does not move a point, and the readings
    // need not be in time order.
    s.heartdata.resting = {{day0, 50},
                           {day0 + 7 * 86400.0, 52},
                           {day0 + 8 * 86400.0 + 3600 * 10, 51},
                           {day0 + 8 * 86400.0 + 60, 49}};
    s.heartdata.variability = {{day0, 0, 0, 90, 0, 0, 0}};
    auto points = heartPoints(s.heartdata, "Resting HR");
    ASSERT_EQ(points.size(), 4);
    EXPECT_DOUBLE_EQ(points[0].x(), 1.0 / 7);
    EXPECT_DOUBLE_EQ(points[1].x(), 8.0 / 7);
    EXPECT_DOUBLE_EQ(points[2].x(), 9.0 / 7);
    EXPECT_DOUBLE_EQ(points[3].x(), 9.0 / 7);
    EXPECT_TRUE(heartPoints(s.heartdata, "Other").isEmpty());

    s.micros = {week(0, {}), week(7, {}), week(14, {})};
    s.micros[0].event = "Home";
    s.micros[1].event = "ICF Race";
    s.micros[2].event = "Olympic Games";
    s.micros[2].number = 9;
    const auto spec = heartDataChart(s, "HRV", 1);
    ASSERT_EQ(spec.barSets[0].colors.size(), 3);
    EXPECT_EQ(spec.barSets[0].colors[0], spec.barSets[0].colors[1]);
    EXPECT_EQ(spec.barSets[0].colors[2], QColor(200, 200, 200));
    EXPECT_EQ(*spec.rightAxis.minimum, 20);
    // The reading's fourth value, 90, is the one drawn; the target line always comes first in the
    // line sets checked here.
    EXPECT_EQ(spec.lineSets[1].points[0].y(), 90);
    EXPECT_EQ(spec.lineSets[0].label, "Target");
    EXPECT_EQ(*heartDataChart(s, "Resting HR", 0).rightAxis.maximum, 85);
}

}  // namespace
}  // namespace gt::season
