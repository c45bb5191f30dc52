// The figures of the season review and career summary pages, on small tables of races.
#include <gtest/gtest.h>

#include "page_audit.h"
#include "performance/season_report/career_penalty_page.h"
#include "performance/season_report/overview_page.h"
#include "performance/season_report/penalty_analysis_page.h"
#include "performance/season_report/penalty_causes_page.h"
#include "performance/season_report/split_analysis_page.h"
#include "performance/season_report/split_deviation_page.h"
#include "performance/season_report/upstream_analysis_page.h"
#include "performance/season_report/xtimes_page.h"
#include "records/analysis/athletedata031.h"
#include "season_fixture.h"

namespace {

using namespace gt;
using namespace gt::season_reports;
using gt::test::inputWith;
using gt::test::seasonRace;

// --- inputs ---------------------------------------------------------------------------------

TEST(SeasonReportInputs, CategoryRulesAndSeasonHalves) {
    // The race's own category comes first and the chosen one second. The contains rule accepts
    // "MK1" inside "MK1 Senior", while the equality rule wants the whole text, and "All" lets any
    // race through.
    EXPECT_TRUE(containsRule("MK1 Senior", "MK1"));
    EXPECT_FALSE(equalityRule("MK1 Senior", "MK1"));
    EXPECT_TRUE(equalityRule("MC1", "All"));
    EXPECT_FALSE(containsRule("MC1", "MK1"));
    // An athlete of no known category: every race under either rule.
    EXPECT_TRUE(equalityRule("MC1", ""));
    EXPECT_TRUE(containsRule("MC1", ""));

    // Four races over three seasons. Under the contains rule B is the season's race and A and D
    // belong to the other seasons, while C drops out as MC1. Under equality D drops out as well,
    // because "MK1 Senior" is not "MK1", and A alone is left.
    auto in = inputWith({{2023, {seasonRace("H1", {}, {}, "A")}},
                         {2024, {seasonRace("H1", {}, {}, "B"), seasonRace("H1", {}, {}, "C", "MC1")}},
                         {2025, {seasonRace("H1", {}, {}, "D", "MK1 Senior")}}});
    in.reportCategory = "MK1";
    const SeasonRaces contains = seasonRaces(in, CategoryRule::contains);
    ASSERT_EQ(contains.season.size(), 1u);
    EXPECT_EQ(contains.season[0]->event, "B");
    ASSERT_EQ(contains.other.size(), 2u);
    EXPECT_EQ(contains.other[0]->event, "A");
    EXPECT_EQ(contains.other[1]->event, "D");
    EXPECT_EQ(seasonRaces(in, CategoryRule::equality).other.size(), 1u);

    in.reportSeason = "";  // no season chosen: every season is another season
    EXPECT_TRUE(seasonRaces(in, CategoryRule::contains).season.empty());
    // careerRaces goes by raceYearTitle and not by reportSeason, which is still empty here. "2024"
    // leaves B alone, since C is MC1, and an empty title selects nothing, unlike "All".
    in.raceYearTitle = "2024";
    ASSERT_EQ(careerRaces(in, CategoryRule::contains).size(), 1u);
    in.raceYearTitle = "";
    EXPECT_TRUE(careerRaces(in, CategoryRule::contains).empty());
}

TEST(SeasonReportInputs, CareerRacesCountOncePerTickedRowOfTheirEvent) {
    auto in = inputWith({{2024, {seasonRace("H1", {}, {}, "WC1"), seasonRace("H1", {}, {}, "WC2")}}});
    // Replaces the rows that inputWith made. WC1 has two ticked rows for 2024 and WC2 an unticked
    // one, so the single WC1 race comes back twice and the WC2 race not at all.
    in.races = {{"Pau", "WC1", 2024, true}, {"Tacen", "WC1", 2024, true}, {"Pau", "WC2", 2024, false}};
    const RaceList ticked = careerTickedRaces(in, CategoryRule::contains);
    ASSERT_EQ(ticked.size(), 2u);
    EXPECT_EQ(ticked[0]->event, "WC1");
    EXPECT_EQ(ticked[1]->event, "WC1");
}

// --- split analysis ---------------------------------------------------------------------------

TEST(SplitAnalysis, LossAgainstTheFastestAndTheOutlierOfMoreThanFiveRuns) {
    double loss = 0;
    // The loss is a percentage of the section's minimum: (21 - 20) / 20 gives 5. A run time of 0
    // counts as not timed and returns false. Sections are numbered from 1, so section 2 lies past
    // the one time given.
    ASSERT_TRUE(sectionLoss(seasonRace("H1", {21.0}, {20.0}), 1, loss));
    EXPECT_NEAR(loss, 5, 1e-9);
    EXPECT_FALSE(sectionLoss(seasonRace("H1", {0.0}, {20.0}), 1, loss));
    EXPECT_FALSE(sectionLoss(seasonRace("H1", {21.0}, {20.0}), 2, loss));  // missing time: not timed

    struct Case {
        std::vector<double> losses;
        double entry;
    };
    // Five losses are averaged whole: (1 + 2 + 3 + 4 + 10) / 5 = 4. A sixth brings in the outlier
    // rule, the 10 is dropped first, and (1 + 2 + 3 + 4 + 5) / 5 = 3. The pair pins the limit
    // between five and six runs.
    for (const Case& c : {Case{{1, 2, 3, 4, 10}, 4}, Case{{1, 2, 3, 4, 10, 5}, 3}}) {
        std::vector<performanceracesstatisticStruct> races;
        // Turns the wanted loss back into a time over a minimum of 10: a loss of 4 becomes 10.4,
        // which the page's data reads as 4 percent again.
        for (double l : c.losses) races.push_back(seasonRace("TEAMS", {10.0 * (1 + l / 100)}, {10.0}));
        auto in = inputWith({{2024, races}});
        // One section is enough here, and it gives each line a single point to compare.
        in.totalsplits = 1;
        const PhaseLines lines = splitAnalysisData(in, ReportKind::seasonReview);
        ASSERT_EQ(lines[0].current.size(), 1);
        EXPECT_NEAR(lines[0].current[0].y(), c.entry, 1e-9);
        EXPECT_NEAR(lines[1].current[0].y(), 0, 1e-12);  // TEAMS: overall chart only
        EXPECT_TRUE(lines[0].past.isEmpty());
    }
}

TEST(SplitAnalysis, AverageLabelsCountEverySectionButPastOnlyWhereItHasRuns) {
    // Season: section losses 2, none, 4. Past: 3 in S1 and 5 in S3.
    auto in = inputWith({{2024, {seasonRace("H1", {10.2, 0, 10.4}, std::vector<double>(10, 10.0))}},
                         {2023, {seasonRace("H1", {10.3, 0, 10.5}, std::vector<double>(10, 10.0))}}});
    const PhaseLines lines = splitAnalysisData(in, ReportKind::seasonReview);
    // Index 1 holds the H1 chart. The season line keeps a point at 0 for the untimed second
    // section, so its mean is (2 + 0 + 4) / 3 = 2. The past line has points for S1 and S3 alone,
    // so its mean is (3 + 5) / 2 = 4. Giving the past line a zero point would lower its label to
    // 2.67.
    EXPECT_NEAR(meanOf(lines[1].current), 2, 1e-9);
    EXPECT_NEAR(meanOf(lines[1].past), 4, 1e-9);
    ASSERT_EQ(lines[1].past.size(), 2);
    auto page = sectionPage(QStringLiteral("Split Analysis"));
    layoutSplitAnalysis(page, lines, ReportKind::seasonReview);
    const pdf::TextItem* overall = page.page.findText(QStringLiteral("Average time loss per section: 2.00%"));
    ASSERT_TRUE(overall);
    // Frames are in points with y counted up from the page's foot, so 715 lies near the top of the
    // page.
    EXPECT_EQ(overall->frame, (pdf::PageRect{247.5, 715, 290, 30}));
    EXPECT_TRUE(page.page.findText(QStringLiteral("Average: 2.00%")));
    EXPECT_TRUE(page.page.findText(QStringLiteral("Past average: 4.00%")));
    // The overall chart and one for each of the four phases.
    EXPECT_EQ(page.charts.size(), 5u);

    // The career summary counts the ticked races once per row, one line.
    const PhaseLines career = splitAnalysisData(in, ReportKind::careerSummary);
    // With raceYearTitle at "All" both years flow into the one line: section 1 has losses 2 and 3,
    // mean 2.5. The season review would keep them apart as current and past.
    EXPECT_NEAR(career[1].current[0].y(), 2.5, 1e-9);
    EXPECT_TRUE(career[1].past.isEmpty());
}

// --- split analysis 2 -----------------------------------------------------------------------

TEST(SplitDeviation, LargestValueOfMoreThanFiveDroppedOnce) {
    // Six values lose their largest one, 40. When the largest value occurs twice, as 20 does in
    // the next list, one of the two stays and the order of the rest is kept. Five values pass
    // through untouched, even with a 30 far above the others.
    EXPECT_EQ(withoutOutlier({10, 12, 14, 16, 18, 40}), (std::vector<double>{10, 12, 14, 16, 18}));
    EXPECT_EQ(withoutOutlier({5, 7, 20, 20, 10, 9}), (std::vector<double>{5, 7, 20, 10, 9}));
    EXPECT_EQ(withoutOutlier({10, 12, 14, 16, 30}).size(), 5u);

    std::vector<performanceracesstatisticStruct> races;
    // A time of 100 + v over a minimum of 100 is a loss of v percent. Once 40 is dropped the mean
    // is 14 and the squared distances are 16, 4, 0, 4 and 16, together 40. Divided by n - 1 = 4
    // that is 10, hence sqrt(10); dividing by n would give sqrt(8).
    for (double v : {10, 12, 14, 16, 18, 40}) races.push_back(seasonRace("FL", {100 + v}, {100.0}));
    auto in = inputWith({{2024, races}, {2023, {seasonRace("FL", {101.0}, {100.0})}}});
    in.totalsplits = 1;
    const PhaseLines lines = splitDeviationData(in);
    EXPECT_NEAR(lines[0].current[0].y(), std::sqrt(10.0), 1e-9);
    // The runs are finals, so they fill the overall chart at index 0 and the final's chart at
    // index 4 with the same value.
    EXPECT_NEAR(lines[4].current[0].y(), std::sqrt(10.0), 1e-9);
    ASSERT_EQ(lines[0].past.size(), 1);
    EXPECT_EQ(lines[0].past[0].y(), 0);  // one value: no spread
    // Heats 1 has no run at all, yet its season line still carries a point at 0.
    EXPECT_EQ(lines[1].current[0].y(), 0);
}

TEST(SplitDeviation, PastAverageLabelOfTheOverallChart) {
    PhaseLines lines;
    // Points are a section and its deviation. The season averages (2 + 0 + 4) / 3 = 2.00, and the
    // past averages its two points, (1.0 + 1.5) / 2 = 1.25. The phase lines stay empty on purpose:
    // their labels must print 0.00% instead of dividing by a count of zero.
    lines[0].current = {{1, 2}, {2, 0}, {3, 4}};
    lines[0].past = {{1, 1.0}, {3, 1.5}};
    auto page = sectionPage(QStringLiteral("Split Analysis - SD"));
    layoutSplitDeviation(page, lines);
    EXPECT_TRUE(page.page.findText(QStringLiteral("Past average standard deviation per section: 1.25%")));
    EXPECT_TRUE(page.page.findText(QStringLiteral("Average standard deviation per section: 2.00%")));
    EXPECT_TRUE(page.page.findText(QStringLiteral("Past average: 0.00%")));
}

// --- penalty analysis -----------------------------------------------------------------------

TEST(PenaltyAnalysis, DistributionOverTheLargestRecordCount) {
    auto fl = seasonRace("FL");
    // Four touches in sections 1, 3, 3 and 5, so each is worth 25 percent and section 3 gets 50.
    fl.pendetail = gt::test::touchesIn(5, {1, 3, 3, 5});
    auto in = inputWith({{2024, {fl}}});
    in.totalsplits = 5;
    PenaltyAnalysisData data = penaltyAnalysisData(in);
    const QList<QPointF> expected{{1, 25}, {2, 0}, {3, 50}, {4, 0}, {5, 25}};
    EXPECT_EQ(data.current[0], expected);
    EXPECT_EQ(data.current[4], expected);
    // A phase without touches still has a point at 0 for each section, so its line runs along the
    // axis.
    EXPECT_EQ(data.current[1], (QList<QPointF>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    // With no other season in the input, the past lines are empty and not rows of zeros.
    for (const auto& past : data.past) EXPECT_TRUE(past.isEmpty());

    in.totalsplits = 3;
    // Fewer splits shorten the line but do not change the base: the touch in section 5 still
    // counts among the four, so the three points left add up to 75 and not to 100.
    data = penaltyAnalysisData(in);
    EXPECT_EQ(data.current[0], (QList<QPointF>{{1, 25}, {2, 0}, {3, 50}}));

    // A fifty or a clean passage changes nothing; no record at all gives one point at 0.
    EXPECT_EQ(distributionPoints(penaltyDistribution({}), 5), (QList<QPointF>{{1, 0}}));
    EXPECT_EQ(distributionPoints(penaltyDistribution({0, 0}), 0), (QList<QPointF>{{1, 0}}));
}

TEST(PenaltyAnalysis, PastTouchesAddTheirCurveAndTheSeasonLabels) {
    auto now = seasonRace("H1");
    now.pendetail = gt::test::touchesIn(3, {1});
    auto before = seasonRace("SF");
    before.pendetail = gt::test::touchesIn(4, {4});  // more records than this season's race
    auto in = inputWith({{2024, {now}}, {2023, {before}}});
    in.totalsplits = 4;
    const PenaltyAnalysisData data = penaltyAnalysisData(in);
    // The one past touch lies in record 4 and makes 100 percent there. The line reaches section 4
    // although the current race has just three records, so neither season's record count may cut
    // the other's.
    EXPECT_EQ(data.past[0], (QList<QPointF>{{1, 0}, {2, 0}, {3, 0}, {4, 100}}));
    // The past race is a semifinal, so it shows at index 3, while index 1, Heats 1, gets no past
    // line.
    EXPECT_FALSE(data.past[3].isEmpty());
    EXPECT_TRUE(data.past[1].isEmpty());
    auto page = sectionPage(QStringLiteral("Penalty Analysis"));
    layoutPenaltyAnalysis(page, data);
    const pdf::TextItem* current = page.page.findText(QStringLiteral("Current season"));
    const pdf::TextItem* past = page.page.findText(QStringLiteral("Past season"));
    ASSERT_TRUE(current && past);
    EXPECT_EQ(current->frame, (pdf::PageRect{67.5, 715, 200, 30}));
    EXPECT_EQ(past->frame, (pdf::PageRect{427.5, 715, 200, 30}));

    // Removes 2023, which relies on it being the last year passed in. With one curve left there is
    // nothing to tell apart, so the season labels must go.
    in.athlete.years.pop_back();
    auto alone = sectionPage(QStringLiteral("Penalty Analysis"));
    layoutPenaltyAnalysis(alone, penaltyAnalysisData(in));
    EXPECT_FALSE(alone.page.findText(QStringLiteral("Current season")));
}

// --- career penalty analysis --------------------------------------------------------------------

pendata030 details(std::vector<std::int64_t> penkind, std::vector<std::int64_t> gatekind,
                   std::vector<std::int64_t> penway, std::vector<std::int64_t> polekind) {
    // Fills four parallel lists, where one position describes one penalty; the record's other
    // lists stay empty.
    pendata030 r;
    r.penkind = std::move(penkind);
    r.gatekind = std::move(gatekind);
    r.penway = std::move(penway);
    r.polekind = std::move(polekind);
    return r;
}

TEST(CareerPenalty, PiesAndTheTouchRate) {
    auto race = seasonRace("H1");
    race.gates = 240;
    // Four touches and, at the end, a fifty, whose codes must not reach the pies. Among the
    // touches the cause codes are 3, 3, 6 and 7, and the pole codes are 1, 2, 2 and 0.
    race.pendetail = {details({1, 1, 1, 1, 2}, {1, 1, 0, 2, 1}, {3, 3, 6, 7, 1}, {1, 2, 2, 0, 1})};
    auto more = seasonRace("H2");
    // Adds its 14 touches but no gates: 4 + 14 = 18 touches over 240 gates is the 7.50% expected
    // below.
    more.gates = 0;
    pendata030 fourteen;
    for (int i = 0; i < 14; ++i) fourteen.penkind.push_back(1);  // shorter detail lists: no codes
    more.pendetail = {fourteen};
    auto in = inputWith({{2024, {race, more}}});
    const CareerPenaltyData data = careerPenaltyData(in);
    EXPECT_EQ(data.totalPenalties, 18);
    EXPECT_EQ(totalPenaltiesText(data.totalPenalties, data.totalGates),
              QStringLiteral("Total penalties: 18 (7.50%)"));
    ASSERT_EQ(data.causes.size(), 2u);
    EXPECT_EQ(data.causes[0].label, QStringLiteral("Paddle"));
    // Code 3 occurs twice and code 6 once, while code 7 has no slice and leaves the base too: 2 of
    // 3 is 66.67 percent.
    EXPECT_NEAR(data.causes[0].value, 200.0 / 3, 1e-9);
    EXPECT_EQ(data.causes[1].label, QStringLiteral("Arms"));
    ASSERT_EQ(data.poles.size(), 2u);
    EXPECT_EQ(data.poles[0].label, QStringLiteral("Outer pole"));
    // Pole code 0 gets no slice on this page, so code 2 has 2 of 3 touches. The season review's
    // pie does show code 0, as the PenaltyCauses test checks.
    EXPECT_NEAR(data.poles[0].value, 200.0 / 3, 1e-9);
    EXPECT_EQ(data.poles[0].color, QColor(204, 204, 10));
    EXPECT_EQ(data.gates[0].label, QStringLiteral("Ups"));

    // Zero gates must give a rate of 0.00% and not a division by zero.
    EXPECT_EQ(totalPenaltiesText(0, 0), QStringLiteral("Total penalties: 0 (0.00%)"));
    const CareerPenaltyData none = careerPenaltyData(inputWith({}));
    EXPECT_TRUE(none.gates.empty() && none.causes.empty() && none.poles.empty());
    // Pies vanish without data, but the distribution keeps one point at 0, so its chart has
    // something to plot.
    EXPECT_EQ(none.distribution, (QList<QPointF>{{1, 0}}));
}

// --- penalty analysis 2 -------------------------------------------------------------------------

TEST(PenaltyCauses, SixPiesAndTheTotalsLine) {
    auto race = seasonRace("H1");
    race.gates = 120;
    pendata030 r;
    // Gate kinds 1, 1, 0 for three touches, a fifty; poles 0, 2, 2 and one more touch at 2.
    r.penkind = {1, 1, 1, 2, 1};
    r.gatekind = {1, 1, 0, 1, 1};
    r.polekind = {0, 2, 2, 1, 2};
    r.penway = {6, 2, 2, 0, 9};  // 9 lies outside the cause table
    r.direction = {1, 1, 1, 1, 1};
    r.style = {1, 1, 1, 1, 1};
    r.moment = {1, 1, 1, 1, 1};
    race.pendetail = {r};
    auto other = seasonRace("H1");
    other.gates = 1000;  // another season: never counted
    auto in = inputWith({{2024, {race}}, {2023, {other}}});
    const PenaltyCausesData data = penaltyCausesData(in);
    EXPECT_EQ(data.totalGates, 120);
    // The fifty is not counted, but the touch with cause 9 is: a code outside a pie's table costs
    // the slice and not the total.
    EXPECT_EQ(data.totalPenalties, 4);
    const auto& gate = data.pies[0];
    ASSERT_EQ(gate.size(), 2u);
    EXPECT_EQ(gate[0].label, QStringLiteral("Ups"));
    // Of the four touches just one has gate code 0, which makes 25 percent; the other three share
    // code 1.
    EXPECT_NEAR(gate[0].value, 25, 1e-9);
    const auto& pole = data.pies[2];
    ASSERT_EQ(pole.size(), 2u);
    EXPECT_EQ(pole[0].label, QStringLiteral("Undertermined"));
    // Here pole code 0 has its own slice, with 1 of 4 touches. The fifty's pole code 1 adds
    // nothing, which is why the pie has two slices and not three.
    EXPECT_NEAR(pole[0].value, 25, 1e-9);
    EXPECT_EQ(pole[0].color, QColor(0, 122, 255));
    EXPECT_EQ(pole[1].label, QStringLiteral("Outer pole"));
    EXPECT_NEAR(pole[1].value, 75, 1e-9);
    EXPECT_EQ(pole[1].color, QColor(255, 153, 51));
    const auto& cause = data.pies[1];
    ASSERT_EQ(cause.size(), 2u);  // 9 has no slice
    EXPECT_EQ(cause[0].label, QStringLiteral("Middle boat"));
    EXPECT_EQ(cause[0].color, QColor(58, 98, 206));
    EXPECT_EQ(cause[1].label, QStringLiteral("Arms"));
    // The shares are taken over the three touches that have a slice, two at code 2 and one at code
    // 6, so the pie still closes at 100 although a fourth touch was counted.
    EXPECT_NEAR(cause[0].value + cause[1].value, 100, 1e-9);

    EXPECT_EQ(penaltyTotalsText(120, 9),
              QStringLiteral("Total gates: 120    -    Total penalties: 9 (7.50%)"));
    // 1 of 3 is 33.333..., so the text rounds to two decimals.
    EXPECT_EQ(penaltyTotalsText(3, 1), QStringLiteral("Total gates: 3    -    Total penalties: 1 (33.33%)"));
    EXPECT_EQ(penaltyTotalsText(0, 0), QStringLiteral("Total gates: 0    -    Total penalties: 0 (0.00%)"));
    for (const auto& pie : penaltyCausesData(inputWith({})).pies) EXPECT_TRUE(pie.empty());
}

// --- overview -----------------------------------------------------------------------------------

allRankingsDataCodable release(std::int64_t year, std::int64_t number, const std::string& category,
                               std::vector<allRankingsCodable> rows) {
    return {year, number, category, std::move(rows)};
}

TEST(Overview, RankingPointsKeepTheirOwnReleasesAndTheLatestLine) {
    auto in = inputWith({});
    // The row holds name, country, position and points. The second release of 2017 lists another
    // athlete alone, so it must leave neither a label nor a gap in the positions.
    in.rankingHistory = {release(2017, 1, "MK1", {{"ATHLETE Anna", "FRA", 30, 100.f}}),
                         release(2017, 2, "MK1", {{"OTHER", "GER", 1, 500.f}}),
                         release(2017, 3, "MK1", {{"ATHLETE Anna", "FRA", 20, 150.f}}),
                         release(2018, 2, "MC1", {{"ATHLETE Anna", "FRA", 12, 185.5f}})};
    in.reportSeason = "2024";
    const OverviewData data = overviewData(in, ReportKind::seasonReview);
    // Points start at x = 1, so the label list needs an empty entry for x = 0 to keep each release
    // name under its own point.
    EXPECT_EQ(data.releaseLabels, (QStringList{"", "2017-1", "2017-3", "2018-2"}));
    EXPECT_EQ(data.positions, (QList<QPointF>{{1, 30}, {2, 20}, {3, 12}}));
    const QString gap(12, QLatin1Char(' '));
    // The year in the line is the report season, 2024, while the number 2, the position 12 and the
    // points 185.5 come from the last release in the history.
    EXPECT_EQ(data.latestLine, QStringLiteral("Latest realease: 2024 - 2") + gap + "ICF ranking: 12" + gap +
                                   "ICF points: 185.50");

    // The segment counts once the control is shown; until then all three releases passed, MC1
    // among them.
    in.categoryControlShown = true;
    in.categorySegment = 0;  // K1: the MC1 release drops out
    EXPECT_EQ(overviewData(in, ReportKind::seasonReview).positions.size(), 2);
    in.categorySegment = 2;  // every kind
    EXPECT_EQ(overviewData(in, ReportKind::seasonReview).positions.size(), 3);
    // The career summary leaves the line out altogether, whatever the history holds.
    EXPECT_TRUE(overviewData(in, ReportKind::careerSummary).latestLine.isEmpty());
}

TEST(Overview, PositionShownForAnEventLeftInTheSecondHeat) {
    struct Case {
        const char* event;
        const char* category;
        const char* phase;
        std::int64_t shown;
    };
    // The place given is 5 throughout. In H2 an offset is added that depends on event and
    // category: 30 for WC1 with MK1, 15 for EUROS with WK1 and 20 in the other H2 cases here. A
    // final keeps its plain 5.
    for (const Case& c :
         {Case{"WC1", "MK1", "H2", 35}, Case{"EUROS", "WK1", "H2", 20}, Case{"EUROS", "MK1", "H2", 25},
          Case{"WC1", "WK1", "H2", 25}, Case{"WC1", "All", "H2", 25}, Case{"WC1", "MK1", "FL", 5}})
        EXPECT_EQ(shownPosition(c.event, c.category, c.phase, 5), c.shown)
            << c.event << c.category << c.phase;
}

TEST(Overview, ProgressionByTheLastPhaseOfEachTickedEvent) {
    auto r = [](const char* event, const char* phase, std::int64_t pos) {
        auto x = seasonRace(phase, {}, {}, event);
        x.pos = pos;
        return x;
    };
    // Events A to E appear in this order, and inputWith adds their rows in the same order, which
    // is what lets the next line reach E through back().
    auto in = inputWith({{2024,
                          {r("A", "H1", 20), r("A", "H2", 5), r("A", "SF", 12), r("B", "FL", 3),
                           r("C", "FL", 4), r("D", "FL", 0), r("E", "H1", 9)}}});
    in.races.back().check = false;  // E is not ticked
    const OverviewData data = overviewData(in, ReportKind::seasonReview);
    ASSERT_EQ(data.rows.size(), 4u);
    // A was raced in H1, H2 and SF; the last of these decides, so the row shows the 12 from the
    // semifinal and not the 5 from H2.
    EXPECT_EQ(data.rows[0].pos, QStringLiteral("12"));
    EXPECT_EQ(data.rows[0].phase, QStringLiteral("SF"));
    ASSERT_EQ(data.progression.size(), 3u);
    EXPECT_EQ(data.progression[0].label, QStringLiteral("Semifinal"));
    // Four ticked events, 25 percent each. A ended in the semifinal, C in fourth and D at position
    // 0 both count as Final, and B in third is the medal. A position of 0 must therefore not pass
    // as "third or better".
    EXPECT_DOUBLE_EQ(data.progression[0].value, 25);
    EXPECT_EQ(data.progression[1].label, QStringLiteral("Final"));
    EXPECT_DOUBLE_EQ(data.progression[1].value, 50);
    EXPECT_EQ(data.progression[2].label, QStringLiteral("Medal"));
}

// The largest race's event and phase names in the results table: "World Cup" wraps and its row
// grows to it, "Semifinal" shows whole, and the rows after it follow below.
TEST(Overview, RaceResultsCellsGrowToTheirWrappedText) {
    OverviewData data;
    for (const char* event : {"World Cup", "ICF Canoe Slalom World Championships", "WC2"})
        data.rows.push_back({QString::fromUtf8(event), QStringLiteral("12"), QStringLiteral("Semifinal")});
    const auto pages =
        layoutOverview(sectionPage(QStringLiteral("Overview")), data, ReportKind::seasonReview);
    // The audit takes plain pages, so the charts placed on them are left aside here.
    std::vector<pdf::Page> plain;
    for (const auto& page : pages) plain.push_back(page.page);
    const auto findings = gt::test::auditPages(plain);
    EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    // The row after the two wrapped ones must still be on the first page and not pushed off it.
    ASSERT_TRUE(pages[0].page.findText(QStringLiteral("WC2")));
}

TEST(Overview, LongResultTablesContinueOnAPageWithTheHeaders) {
    OverviewData data;
    // Fourteen short rows, three more than one page holds.
    for (int i = 0; i < 14; ++i)
        data.rows.push_back({QStringLiteral("E%1").arg(i), QStringLiteral("1"), "FL"});
    const auto pages =
        layoutOverview(sectionPage(QStringLiteral("Overview")), data, ReportKind::seasonReview);
    ASSERT_EQ(pages.size(), 2u);
    // The three charts stay on the first page; the continuation carries table rows alone.
    EXPECT_EQ(pages[0].charts.size(), 3u);
    EXPECT_TRUE(pages[1].charts.empty());
    for (const auto& page : pages)
        for (const pdf::TextItem* t : page.page.texts()) EXPECT_GE(t->frame.y, 2) << t->text.toStdString();
    const pdf::TextItem* first = pages[0].page.findText(QStringLiteral("E0"));
    ASSERT_TRUE(first);
    // Rows step down by 25 from y 300, so E10 lies at 300 - 250 = 50 and is the last one that
    // fits.
    EXPECT_EQ(first->frame.y, 300);
    EXPECT_TRUE(pages[0].page.findText(QStringLiteral("E10")));   // y 50
    EXPECT_FALSE(pages[0].page.findText(QStringLiteral("E11")));  // would be 25
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("Race")));
    // The column headers come back on the second page, but the page title does not.
    EXPECT_FALSE(pages[1].page.findText(QStringLiteral("Overview")));
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("E13")));

    // Eleven rows, E0 to E10, fill the page exactly and must not open an empty second one.
    data.rows.resize(11);
    EXPECT_EQ(layoutOverview(sectionPage(QStringLiteral("Overview")), data, ReportKind::seasonReview).size(),
              1u);
}

// --- xTimes -------------------------------------------------------------------------------------

TEST(XTimes, PhaseAverageLabelsAndTheirPlaces) {
    XTimesPageData data;
    for (auto values : {std::vector<double>{1.5}, std::vector<double>{0}, std::vector<double>{-2.5}}) {
        // One value per round, so the average is the value itself. It shows the three forms of the
        // label: a plus sign above zero, none at zero and a minus below. The final has no values
        // in any round and prints a dash instead of 0.00%.
        data.phaseValues[0] = values;
        const auto texts = xTimeLabelTexts(data);
        static int i = 0;
        const char* expected[3] = {"Heats 1: +1.50%", "Heats 1: 0.00%", "Heats 1: -2.50%"};
        EXPECT_EQ(texts[0], QLatin1String(expected[i++]));
        EXPECT_EQ(texts[3], QStringLiteral("Final:  - "));
    }
    auto page = sectionPage(QStringLiteral("xTimes"));
    layoutXTimes(page, data, ReportKind::seasonReview);
    // Four labels 125 points apart and 120 wide, which leaves 5 points between neighbours.
    const double xs[4] = {77.5, 202.5, 327.5, 452.5};
    for (int k = 0; k < 4; ++k) {
        const pdf::TextItem* t = page.page.findText(xTimeLabelTexts(data)[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->frame, (pdf::PageRect{xs[k], 700, 120, 18}));
    }
    EXPECT_EQ(page.charts.size(), 2u);
}

TEST(XTimes, SeasonReviewBoundsTheDifferenceAndTheCareerSkipsNonFiniteOnes) {
    // The races share one event and year, so they land in one group and differ by phase and
    // difference alone.
    auto x = [](const char* phase, double diff) {
        auto r = seasonRace(phase, {}, {}, "WC1");
        r.xTimeDiff = diff;
        return r;
    };
    auto in =
        inputWith({{2024, {x("H1", 2), x("H2", -100), x("FL", 79.9), x("TEAMS", 1), x("SF", std::nan(""))}}});
    XTimesPageData review = xTimesData(in, ReportKind::seasonReview);
    ASSERT_EQ(review.groups.size(), 1u);
    EXPECT_EQ(review.groups[0].bars.size(), 3u);  // -100 and NaN left out; TEAMS keeps its bar
    // The TEAMS bar has no entry here, so this list can be shorter than the bars: two phases for
    // three bars.
    EXPECT_EQ(review.groups[0].colourPhases, (std::vector<std::string>{"H1", "FL"}));
    // The -100 is kept out of the H2 average as well as out of the bars; the career summary below
    // takes it into both.
    EXPECT_TRUE(review.phaseValues[1].empty());
    const XTimesPageData career = xTimesData(in, ReportKind::careerSummary);
    ASSERT_EQ(career.groups.size(), 1u);
    EXPECT_EQ(career.groups[0].bars.size(), 4u);  // -100 counts, NaN never
    EXPECT_EQ(career.phaseValues[1], (std::vector<double>{-100}));
    // Without years the page data must say so through hasSeasons.
    EXPECT_FALSE(xTimesData(inputWith({}), ReportKind::careerSummary).hasSeasons);
}

// --- upstream analysis ----------------------------------------------------------------------------

athletedata031 placed(std::int64_t pos, std::vector<double> times, const std::string& phase = "H1",
                      const std::string& cat = "MK1") {
    athletedata031 a{};
    a.pos = pos;
    a.phase = phase;
    a.cat = cat;
    // Each passage takes t in total, split into two equal parts.
    for (double t : times) a.upstreams.push_back({0, 1, 1, {}, t, t / 2, t / 2});
    return a;
}

TEST(UpstreamAnalysis, LossAgainstThePodiumOfTheSameRaceCategoryAndPhase) {
    auto race = seasonRace("H1");
    // The test asks for index 2, counted from 0: the passage of 12.5, which is unlike the two
    // before it.
    race.upstreamdata = {{0, 1, 1, {}, 5, 2.5, 2.5}, {0, 1, 1, {}, 5, 2.5, 2.5}, {0, 1, 1, {}, 12.5, 6, 6.5}};
    // Two runs qualify: places 1 and 2, with 11.0 and 12.0, mean 11.5, so the loss is 12.5 - 11.5
    // = 1.0. Place 4 is off the podium, and the two runs in third are from another phase and
    // another category. Their passages of 1 would pull the mean far down if they slipped in.
    race.restAthletesData = std::make_shared<const std::vector<athletedata031>>(
        std::vector<athletedata031>{placed(1, {5, 5, 11.0}), placed(2, {5, 5, 12.0}), placed(4, {5, 5, 9.0}),
                                    placed(3, {1, 1, 1}, "SF"), placed(3, {1, 1, 1}, "H1", "WK1")});
    EXPECT_NEAR(passageLoss(race, 2).time, 1.0, 1e-9);
    auto lacking = race;
    // A podium run without passages is left out of the mean instead of counting as 0: 12.5 - 11.0
    // = 1.5.
    lacking.restAthletesData = std::make_shared<const std::vector<athletedata031>>(
        std::vector<athletedata031>{placed(1, {5, 5, 11.0}), placed(2, {})});
    EXPECT_NEAR(passageLoss(lacking, 2).time, 1.5, 1e-9);
    auto alone = race;
    // With no other runs there is no mean to subtract, and the loss is the full time. The next
    // test relies on this.
    alone.restAthletesData = nullptr;
    EXPECT_NEAR(passageLoss(alone, 2).time, 12.5, 1e-9);
}

TEST(UpstreamAnalysis, StylePieAndBarsInCodeOrder) {
    auto race = seasonRace("H1");
    // The second value is the direction and the third the style. No other athletes are set, so
    // each loss equals the passage's time.
    race.upstreamdata = {{0, 1, 1, {}, 2, 1, 1},
                         {0, 2, 1, {}, 2, 1, 1},
                         {0, 2, 1, {}, 0, 0, 0},
                         {0, 2, 4, {}, 3, 1, 2},
                         {0, 7, 9, {}, 3, 1, 2}};  // codes outside the tables: no slice, no bar
    auto in = inputWith({{2024, {race}}});
    const UpstreamAnalysisData data = upstreamAnalysisData(in);
    ASSERT_EQ(data.styles.size(), 2u);
    EXPECT_EQ(data.styles[0].label, QStringLiteral("Draw"));
    // The pie counts passages, not time: three of style 1 and one of style 4 make 75 and 25. The
    // passage with time 0 counts here.
    EXPECT_DOUBLE_EQ(data.styles[0].value, 75);
    EXPECT_EQ(data.styles[0].color, QColor(58, 98, 206));
    EXPECT_EQ(data.styles[1].label, QStringLiteral("Punt"));
    EXPECT_EQ(data.styles[1].color, QColor(255, 102, 189));
    EXPECT_EQ(data.directions.labels, (QStringList{"Right", "Left"}));
    // The bars average the timed passages alone: direction 1 has a single 2, direction 2 has (2 +
    // 3) / 2 = 2.5. Counting the passage of 0 would give 1.67.
    EXPECT_EQ(data.directions.bars, (QList<QPointF>{{0, 2}, {1, 2.5}}));
    EXPECT_EQ(data.directions.colours, (QList<QColor>{QColor(58, 98, 206), QColor(120, 120, 120)}));
    EXPECT_EQ(data.styleLoss.labels, (QStringList{"Draw", "Punt"}));
    // The bars have colours of their own: Draw is (128, 162, 255) here but (58, 98, 206) in the
    // pie above.
    EXPECT_EQ(data.styleLoss.colours, (QList<QColor>{QColor(128, 162, 255), QColor(58, 98, 206)}));
    EXPECT_EQ(data.overall.labels, (QStringList{"All", "Entry", "Exit"}));
    EXPECT_EQ(data.overall.bars.size(), 3);

    const UpstreamAnalysisData none = upstreamAnalysisData(inputWith({}));
    EXPECT_TRUE(none.overall.bars.isEmpty() && none.styles.empty() && none.directions.bars.isEmpty());
}

}  // namespace
