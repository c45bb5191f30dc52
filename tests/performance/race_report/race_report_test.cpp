// The race report: its context, title and overview lines, the phase pages with their paged and
// fitted runs tables, the cell colours, the charts' figures, the upstream page, the file name,
// and whole reports written from analysis files read back through the race loading.
#include <gtest/gtest.h>
#include <QDir>

#include "app/app_state.h"
#include "chart_audit.h"
#include "pdf_tools.h"
#include "performance/race_fixture.h"
#include "performance/race_loading.h"
#include "performance/race_report/phase_analysis_pages.h"
#include "performance/race_report/race_overview_charts.h"
#include "performance/race_report/race_overview_page.h"
#include "performance/race_report/race_report_saving.h"
#include "performance/race_report/race_title_page.h"
#include "performance/race_report/race_upstream_page.h"
#include "performance/race_report/run_analysis_charts.h"
#include "performance/race_report/split_cell_color.h"
#include "scripted_dialogs.h"

namespace {

using namespace gt;
using namespace gt::race_reports;

// Builds one run from its section times alone. The struct is value-initialised, so the sum in
// totaltime starts from zero, and realtime is set to the same sum, which stands for a run without
// penalties. Tests that need the two to differ overwrite realtime afterwards.
athletedata031 run(const std::string& name, std::int64_t pos, std::vector<double> times,
                   const std::string& phase = "FL", const std::string& cat = "MK1") {
    athletedata031 a{};
    a.names = {name};
    a.pos = pos;
    a.phase = phase;
    a.cat = cat;
    a.sectioninfo.times = std::move(times);
    for (double t : a.sectioninfo.times) a.sectioninfo.totaltime += t;
    a.sectioninfo.realtime = a.sectioninfo.totaltime;
    return a;
}

// Wraps runs into one race held at Pau. The runs end up in a shared, constant vector, so copies of
// the returned struct point at the same runs; a test that wants different runs must build another
// race.
performanceracesstatisticStruct race(const std::string& phase, std::vector<athletedata031> runs,
                                     const std::string& event = "EUROS",
                                     const std::string& category = "MK1") {
    performanceracesstatisticStruct r;
    r.event = event;
    r.phase = phase;
    r.category = category;
    r.locationplace = "Pau";
    // The section count comes from the first run, so it has to be read before the next line moves
    // the vector away. A race without runs gets 2.
    r.totalsplits = runs.empty() ? 2 : static_cast<std::int64_t>(runs.front().sectioninfo.times.size());
    r.restAthletesData = std::make_shared<const std::vector<athletedata031>>(std::move(runs));
    return r;
}

// Asks for the 2024 report of athlete "A" at EUROS. The name, the season and the event are what
// the races are matched against, so a test that uses another event or athlete has to change the
// request as well as the races.
RaceReportRequest request(std::vector<performanceyearStruct> years, const std::string& category = "MK1") {
    RaceReportRequest r;
    r.athlete.athlete = "A";
    r.athlete.country = "FRA";
    r.athlete.years = std::move(years);
    r.season = 2024;
    r.eventTitle = "EUROS";
    r.category = category;
    r.raceYearTitle = "All";
    return r;
}

// --- frame and title -------------------------------------------------------------------------------

TEST(RaceReportFrame, TheEventsRacesInTheCategoryAndTheAgeGroup) {
    auto u23 = race("FL", {run("A", 1, {20, 30})}, "EUROS", "MK1 U23");
    // One passage is enough to bring in the upstream page, the fourth page counted below.
    u23.upstreamdata = {{1, 1, 1, {}, 5, 2, 3}};
    const auto in = request({{2024,
                              {race("H1", {run("A", 1, {20, 30})}, "WC1"),
                               race("H1", {run("A", 1, {20, 30})}, "EUROS", "WK1"), u23}}});
    const auto c = raceReportContext(in);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->reportRaces.size(), 1u);
    EXPECT_EQ(c->eventTitleWithAgeGroup, "EUROS U23");
    EXPECT_TRUE(c->isEurosEvent);
    EXPECT_TRUE(c->isMK1Category);
    EXPECT_EQ(raceEventLine(*c), QStringLiteral("EUROS U23 2024   -   Pau"));
    EXPECT_EQ(raceReportFileName(*c), QStringLiteral("EUROS U23_report_A_MK1.pdf"));
    const auto pages = raceReportPages(in);
    ASSERT_EQ(pages.size(), 4u);  // title, overview, the final, upstream; nothing for "Penalties", "xTimes"
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("Race overview")));
    EXPECT_TRUE(pages[2].page.findText(QStringLiteral("Final Analysis")));
    EXPECT_TRUE(pages[3].page.findText(QStringLiteral("Upstream Analysis")));

    // The category suffix JUN is spelled out as "Junior" in the title, whereas U23 is kept as it
    // stands.
    auto junior = request({{2024, {race("H1", {run("A", 1, {20})}, "EUROS", "MK1 JUN")}}});
    EXPECT_EQ(raceReportContext(junior)->eventTitleWithAgeGroup, "EUROS Junior");
    EXPECT_EQ(raceReportPages(junior).size(), 3u);  // no passages: no upstream page
    // No context comes back when the category is "All", nor when the athlete's races lie in 2023
    // while the request asks for 2024. Callers must test the result before they dereference it.
    EXPECT_FALSE(raceReportContext(request({{2024, {u23}}}, "All")));
    EXPECT_FALSE(raceReportContext(request({{2023, {u23}}})));
}

// Both settings go through the same checks, so the country has to vanish exactly when "UNKNOWN"
// and the dashes appear. The frames are compared in both rounds, which keeps the layout
// independent of the anonymous flag.
TEST(RaceReportFrame, TitlePageNamedOrAnonymous) {
    auto in = request({{2024, {race("FL", {run("A", 1, {20, 30})})}}});
    for (bool anonymous : {false, true}) {
        in.anonymous = anonymous;
        const pdf::Page page = raceTitlePage(*raceReportContext(in));
        const pdf::TextItem* title = page.findText(QStringLiteral("RACE REPORT"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->frame, (pdf::PageRect{100, 500, 400, 200}));
        const pdf::TextItem* beta = page.findText(QStringLiteral(" Beta version"));
        ASSERT_TRUE(beta);
        EXPECT_EQ(beta->frame, (pdf::PageRect{100, 325, 400, 100}));
        EXPECT_EQ(page.findText(QStringLiteral("Athlete: UNKNOWN")) != nullptr, anonymous);
        EXPECT_EQ(page.findText(QStringLiteral("---")) != nullptr, anonymous);
        EXPECT_EQ(page.findText(QStringLiteral("FRA")) != nullptr, !anonymous);
    }
}

// The last digit decides the suffix except for 11, 12 and 13, also within a hundred: 21 gives "st"
// but 111 gives "th". Zero and negative places get an empty suffix.
TEST(RaceReportFrame, OrdinalSuffixes) {
    const std::pair<int, const char*> cases[] = {{1, "st"},   {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"},
                                                 {12, "th"},  {13, "th"}, {20, "th"}, {21, "st"}, {22, "nd"},
                                                 {111, "th"}, {0, ""},    {-3, ""}};
    for (auto [n, suffix] : cases) EXPECT_EQ(ordinalSuffix(n), QLatin1String(suffix)) << n;
}

// --- race overview ---------------------------------------------------------------------------------

performanceracesstatisticStruct timed(const std::string& phase, double time, std::vector<double> references,
                                      std::int64_t pos = 2) {
    // The single run belongs to the athlete, and its place is set both on the run and on the race.
    // The section times stay 20 and 30 whatever result time is passed, because the points are
    // worked out from resultTime and the references.
    auto r = race(phase, {run("A", pos, {20, 30})});
    r.resultTime = time;
    r.resultsOfInterest = std::move(references);
    r.pos = pos;
    return r;
}

// Points are 150 times the relative gap to the reference, plus 0 for a final, 10 for a semifinal
// and 20 for a second heat. The lowest non-negative figure among the given phases counts. Here 150
// * (100 / 95 - 1) = 7.89.
TEST(RaceOverview, FinalResultLineAndThePointsOfTheLastTwoPhases) {
    auto in = request({{2024, {timed("FL", 100.0, {95.0})}}});
    in.eventTitle = "WC1";
    // The races were built for EUROS, so they have to follow the changed title or the context
    // would find none of them.
    for (auto& r : in.athlete.years[0].races) r.event = "WC1";
    auto c = raceReportContext(in);
    EXPECT_EQ(finalResultLine(*c), QStringLiteral("Final result: 2nd (FL)         ICF points: 7.89"));
    const ChartedPage page = raceOverviewPage(*c);
    const pdf::TextItem* line = page.page.findText(finalResultLine(*c));
    ASSERT_TRUE(line);
    // The line is three quarters of a 595 wide page and centred: 595 * 0.75 = 446.25, and (595 -
    // 446.25) / 2 = 74.375.
    EXPECT_EQ(line->frame, (pdf::PageRect{74.375, 680, 446.25, 25}));

    const auto fl = timed("FL", 96.5, {95.0}), sf = timed("SF", 97.0, {96.0}),
               h2 = timed("H2", 101.5, {100.0});
    EXPECT_NEAR(raceIcfPoints({&sf, &fl}), 150 * (96.5 / 95 - 1), 1e-9);  // 2.37 beats 11.56
    // 150 * (101.5 / 100 - 1) = 2.25, plus 20 for the second heat.
    EXPECT_NEAR(raceIcfPoints({&h2}), 22.25, 1e-9);
    // The semifinal gives 150 * (80 / 96 - 1) + 10 = -15. As the lower figure it would win if
    // negative values were not dropped, so the final's 7.89 has to come out.
    const auto fast = timed("SF", 80.0, {96.0}), flOnly = timed("FL", 100.0, {95.0});
    EXPECT_NEAR(raceIcfPoints({&fast, &flOnly}), 7.8947, 1e-4);  // a negative value is no figure
    // With no reference time there is nothing to divide by. The result is a non-finite number
    // rather than zero, since zero would read as a perfect score.
    const auto none = timed("FL", 100.0, {});
    EXPECT_FALSE(std::isfinite(raceIcfPoints({&none})));

    // "EUROS" second heat, place 2: the heats' field behind it.
    auto euros = request({{2024, {timed("H2", 101.5, {100.0})}}}, "WK1");
    for (auto& r : euros.athlete.years[0].races) r.category = "WK1";
    // Place 2 in the second heat is shifted by 15 for WK1, giving 17th, and by 20 for MK1, giving
    // 22nd. The points are labelled as projected here, unlike those of the final above.
    EXPECT_EQ(finalResultLine(*raceReportContext(euros)),
              QStringLiteral("Final result: 17th (H2)         projected ICF points: 22.25"));
    euros.category = "MK1";
    for (auto& r : euros.athlete.years[0].races) r.category = "MK1";
    EXPECT_TRUE(
        finalResultLine(*raceReportContext(euros)).startsWith(QStringLiteral("Final result: 22nd (H2)")));
    // A result time without references still yields the line, with a dash where the points would
    // stand.
    auto empty = request({{2024, {timed("FL", 100.0, {})}}});
    EXPECT_TRUE(finalResultLine(*raceReportContext(empty)).endsWith(QStringLiteral("ICF points:  - ")));
}

// In the first section the best time is 19, because the 0 of "C" is a missing time and not a
// record, so the athlete's 20 is 100 / 19 = 5.26 % behind. In the second the athlete is fastest
// with 30, hence 0 %. The average of the two is 2.63 %.
TEST(RaceOverview, SplitPercentagesAndTheTouchDistribution) {
    auto r = race("FL", {run("A", 2, {20.0, 30.0}), run("B", 1, {19.0, 31.0}), run("C", 3, {0, 30.0})});
    r.gates = 40;
    // Kind 1 is what the chart counts: two in the first entry, none in the second, one in the
    // third, three in total. The kind 2 in the first entry must not add to that, so the shares are
    // 2/3, 0 and 1/3.
    r.pendetail.resize(3);
    r.pendetail[0].penkind = {1, 1, 2};
    r.pendetail[2].penkind = {1};
    auto in = request({{2024, {r}}});
    // The race now claims a third section for which no run has a time. It must not produce a point
    // or pull the average down, so two points are still expected.
    in.athlete.years[0].races[0].totalsplits = 3;
    const auto c = raceReportContext(in);
    const SplitPercentageData split = splitPercentageData(*c);
    ASSERT_EQ(split.current.points.size(), 2);
    EXPECT_NEAR(split.current.points[0].y(), 100.0 / 19, 1e-9);
    EXPECT_NEAR(split.current.points[1].y(), 0, 1e-12);
    EXPECT_EQ(shortPercent(*split.current.average), QStringLiteral("2.63%"));
    EXPECT_FALSE(split.past);  // one season: no grey line, no past label
    const PenaltyDistributionData touches = penaltyDistributionData(*c);
    ASSERT_EQ(touches.current.size(), 3);
    EXPECT_NEAR(touches.current[0].y(), 200.0 / 3, 1e-9);
    EXPECT_NEAR(touches.current[2].y(), 100.0 / 3, 1e-9);
    // The clean rate is the share of gates without a counted penalty: 1 - 3 / 40 = 92.50 %.
    EXPECT_EQ(cleanRateText(touches.touches, touches.gates),
              QStringLiteral("Clean rate: 92.50 %\n\nTotal penalties: 3\n\n"));
    EXPECT_EQ(cleanRateText(0, 40), QStringLiteral("Clean rate: 100.00 %\n\nTotal penalties: 0\n\n"));
    // Zero gates would make the rate 0 / 0, so the text has to handle that case before dividing.
    EXPECT_FALSE(cleanRateText(0, 0).contains(QLatin1String("nan")));

    // Percentages show at least one decimal and at most two. 2.125 is exact in binary, so this
    // also pins the rounding of a half upwards, to 2.13 and not to the even 2.12.
    EXPECT_EQ(shortPercent(3), QStringLiteral("3.0%"));
    EXPECT_EQ(shortPercent(2.125), QStringLiteral("2.13%"));
    EXPECT_EQ(shortPercent(12.5), QStringLiteral("12.5%"));

    // The athlete's run missing from the race's runs: no line and no figure.
    auto without = request({{2024, {race("FL", {run("B", 1, {19.0, 31.0})})}}});
    const SplitPercentageData nothing = splitPercentageData(*raceReportContext(without));
    EXPECT_TRUE(nothing.current.points.isEmpty());
    ChartedPage page = raceSectionPage(QStringLiteral("Race overview"));
    addSplitPercentageChart(page, nothing);
    EXPECT_TRUE(page.page.findText(QStringLiteral("Average:  - ")));
}

// --- phase pages -----------------------------------------------------------------------------------

TEST(PhaseAnalysis, ReferenceLabelsAndSignedDifferences) {
    EXPECT_EQ(referenceLabel(2, "SF"), QStringLiteral("Q Time:"));
    EXPECT_EQ(referenceLabel(2, "H2"), QStringLiteral("Q Time:"));
    const QStringList heats{referenceLabel(0, "H1"), referenceLabel(1, "H1"), referenceLabel(2, "H1"),
                            referenceLabel(3, "H1"), referenceLabel(4, "H1")};
    EXPECT_EQ(heats, (QStringList{"1st Time:", "3rd Time:", "10th Time:", "Q Time:", "5th Time:"}));
    struct Case {
        double d;
        const char* text;
        QColor colour;
    };
    // Sign and colour come from the value before rounding: 0.004 prints as "+0.00" in red while
    // -0.004 prints as "-0.00" in green. An exact zero goes with the green side.
    for (const Case& c : {Case{-1.5, "-1.50", QColor(0, 150, 0)}, Case{2.25, "+2.25", QColor(200, 0, 0)},
                          Case{0, "-0.00", QColor(0, 150, 0)}, Case{-0.004, "-0.00", QColor(0, 150, 0)},
                          Case{0.004, "+0.00", QColor(200, 0, 0)}}) {
        const SignedDifference s = signedDifference(c.d);
        EXPECT_EQ(s.text, QLatin1String(c.text));
        EXPECT_EQ(s.colour, c.colour);
    }
}

// Makes runs in order of place, with "A" second and the rest named by index, so the run in row n
// is "R" plus n - 1. The times lie between 10.0 and 10.8 and none is zero. Because 7 and 9 share
// no factor, nine neighbouring runs have nine different times in a section.
std::vector<athletedata031> field(int runs, int splits) {
    std::vector<athletedata031> out;
    for (int j = 0; j < runs; ++j) {
        std::vector<double> times;
        for (int s = 0; s < splits; ++s) times.push_back(10 + 0.1 * ((j * 7 + s) % 9));
        out.push_back(run(j == 1 ? "A" : "R" + std::to_string(j), j + 1, times));
    }
    return out;
}

// Finds a chart by its left edge, compared exactly, which works for a whole number such as 10. The
// pointer leads into the given pages and is valid as long as they are; null means that no chart
// starts at that edge.
const ChartedPage::PlacedChart* chartAt(const std::vector<ChartedPage>& pages, std::size_t page, double x) {
    for (const auto& placed : pages[page].charts)
        if (placed.frame.x == x) return &placed;
    return nullptr;
}

TEST(PhaseAnalysis, ChartsMoveToAnUntitledPageFromSeventeenRuns) {
    // Sixteen runs are the most that leave room for the charts below the table, at y 20. One more
    // run moves them to a second page, where they start high up at y 442.
    for (auto [runs, pageCount, y] : {std::tuple{16, 1u, 20.0}, std::tuple{17, 2u, 442.0}}) {
        auto r = race("SF", field(runs, 4));
        r.resultsOfInterest = {90, 0, 95, 97};
        const auto in = request({{2024, {r}}});
        const auto pages = phaseAnalysisPages(*raceReportContext(in));
        ASSERT_EQ(pages.size(), pageCount) << runs;
        const auto* runChart = chartAt(pages, pageCount - 1, 10);
        ASSERT_TRUE(runChart);
        EXPECT_EQ(runChart->frame.y, y);
        EXPECT_TRUE(pages[0].page.findText(QStringLiteral("Semifinal Analysis")));
        if (pageCount == 2) {
            EXPECT_EQ(pages[1].page.texts().size(), 5u);  // footer, two chart titles, the average, the text
        }
        // The zero reference is no row: 90, 95, 97 read 1st, 3rd and Q.
        EXPECT_TRUE(pages[0].page.findText(QStringLiteral("Q Time:")));
        EXPECT_FALSE(pages[0].page.findText(QStringLiteral("10th Time:")));
    }
}

// Forty runs overflow the first page after 27 rows, so "R26" is the last name there and "R27"
// opens the next page. Ten sections make the table wide, and its cells have to shrink to stay
// between x 10 and 585.
TEST(PhaseAnalysis, LongTablesContinueWithTheHeaderAndWideOnesFitThePage) {
    auto r = race("H1", field(40, 10));
    // Two titles for ten sections: the other eight columns have to fall back to their number.
    r.splitTitles = {"Start", "Up 4"};
    const auto pages = phaseAnalysisPages(*raceReportContext(request({{2024, {r}}})));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].page.findText(QStringLiteral("R26")));  // row 27 at y 50
    EXPECT_FALSE(pages[0].page.findText(QStringLiteral("R27")));
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("R39")));
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("Name")));     // the header again
    EXPECT_TRUE(pages[1].page.findText(QStringLiteral("Split 3")));  // no title: "Split k"
    EXPECT_FALSE(pages[1].page.findText(QStringLiteral("Heats 1 Analysis")));
    EXPECT_TRUE(pages[0].page.findText(QStringLiteral("Up 4")));
    for (const ChartedPage& page : pages)
        for (const pdf::TextItem* t : page.page.texts()) {
            // The footer is left out of the bounds check, which is meant for the table and the
            // page's other texts.
            if (t->text == QLatin1String("Created with Gate Tracer")) continue;
            EXPECT_GE(t->frame.x, 10 - 1e-9) << t->text.toStdString();
            EXPECT_LE(t->frame.x + t->frame.width, 585 + 1e-9) << t->text.toStdString();
            EXPECT_GE(t->frame.y, -1e-9) << t->text.toStdString();
        }
    // The athlete's row: its name cell gold, every cell framed in gold.
    const pdf::TextItem* own = pages[0].page.findText(QStringLiteral("A"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->background, QColor(214, 194, 120));
    int frames = 0;
    for (const auto& item : pages[0].page.items())
        if (const auto* box = std::get_if<pdf::BoxItem>(&item);
            box && box->borderColor == QColor(214, 194, 120))
            ++frames;
    EXPECT_EQ(frames, 14);  // P, Name, Total, ten sections, Sprint
}

// Column 0 is the total and the sections count from 1. The fastest time of a column is full green,
// and a cell without a time is white, as is a row or column outside the table.
TEST(PhaseAnalysis, SplitCellColours) {
    const std::vector<athletedata031> runs{run("A", 1, {10.0, 20.0}), run("B", 2, {12.0, 0}),
                                           run("C", 3, {10.01, 20.02})};
    // The rows hold pointers into the vector above, so that vector must neither grow nor go away
    // while they are in use.
    RunRows rows;
    for (const auto& r : runs) rows.push_back(&r);
    EXPECT_EQ(splitCellColor(0, 1, rows, 2).rgb(), QColor(20, 220, 20).rgb());
    EXPECT_EQ(splitCellColor(1, 2, rows, 2).rgb(), QColor(255, 255, 255).rgb());  // no time: no colour
    EXPECT_EQ(splitCellColor(-1, 1, rows, 2).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(splitCellColor(0, -1, rows, 2).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(splitCellColor(0, 4, rows, 2).rgb(), QColor(255, 255, 255).rgb());
    // A spread of 0.1 %: the ramp's components stay within range, the cell is a real colour.
    const QColor small = splitCellColor(2, 2, rows, 2);
    EXPECT_TRUE(small.isValid());
    EXPECT_EQ(small.alpha(), 255);
}

// The Total column shows realtime: its colour follows realtime, not totaltime; a run without a
// time (0) gets no colour in any column.
TEST(PhaseAnalysis, TotalCellColourFollowsTheShownTimeAndNoTimeIsUncoloured) {
    std::vector<athletedata031> runs{run("A", 1, {10.0, 20.0}), run("B", 2, {12.0, 21.0}),
                                     run("C", 3, {11.0, 0})};
    runs[0].sectioninfo.realtime = 40;  // slowest shown, fastest by totaltime
    runs[1].sectioninfo.realtime = 33;
    runs[2].sectioninfo.realtime = 0;
    RunRows rows;
    for (const auto& r : runs) rows.push_back(&r);
    // Run "A" shows 40, the slowest total, so red is full and green is under half. Coloured by its
    // section sum of 30 it would look faster than "B" with 33.
    const QColor slowest = splitCellColor(0, 0, rows, 2);
    EXPECT_EQ(slowest.red(), 255);
    EXPECT_LT(slowest.green(), 128);
    const QColor white(255, 255, 255);
    struct Case {
        int row, column;
        // "B" is green in the total column because 33 is the fastest time shown once the 0 of "C"
        // is skipped. "C" stays white both there and in its missing second section.
        QColor colour;
    } cases[] = {{1, 0, QColor(20, 220, 20)}, {2, 0, white}, {2, 2, white}};
    for (const Case& c : cases)
        EXPECT_EQ(splitCellColor(c.row, c.column, rows, 2).rgb(), c.colour.rgb()) << c.row << "," << c.column;
}

TEST(RunAnalysis, OneSeasonHasNoPastLine) {
    auto r = race("FL", field(5, 3));
    auto in = request({{2024, {r}}});
    const auto c = raceReportContext(in);
    // These rows point at the runs the race shares with its copy in the request, so they serve
    // both the first context and the one with a past season.
    RunRows rows = raceRuns(r);
    RunAnalysisData data = runAnalysisData(*c, r, rows, 3);
    EXPECT_FALSE(data.pastAverage);
    EXPECT_EQ(data.runLines.size(), 5u);
    EXPECT_TRUE(data.runLines[1].second);  // "A" placed 2nd
    ChartedPage page = raceSectionPage(QString());
    addRunAnalysisCharts(page, 20, data);
    for (const pdf::TextItem* t : page.page.texts())
        EXPECT_FALSE(t->text.startsWith(QLatin1String("  Past average")));

    // An earlier season brings the past line, with one point for each of the three sections. The
    // context has to be taken again, since the first was made from one season.
    in.athlete.years.push_back({2023, {race("FL", field(4, 3)), race("SF", field(4, 3))}});
    const auto withPast = raceReportContext(in);
    data = runAnalysisData(*withPast, r, rows, 3);
    ASSERT_TRUE(data.pastAverage);
    EXPECT_EQ(data.pastSplits.size(), 3);
}

// --- upstream ---------------------------------------------------------------------------------------

TEST(RaceUpstream, DirectionsKeepTheirSlotsAndStylesTakeColoursByPosition) {
    auto r = race("FL", {run("A", 4, {20, 30})});
    r.upstreamdata = {{1, 1, 2, {}, 5, 2, 3}, {2, 2, 4, {}, 6, 3, 3}, {3, 2, 4, {}, 0, 0, 0}};
    const auto in = request({{2024, {r}}});
    const RaceUpstreamData data = raceUpstreamData(*raceReportContext(in));
    EXPECT_EQ(data.directions.bars, (QList<QPointF>{{1, 5}, {2, 6}}));  // no podium: the whole time
    EXPECT_EQ(data.directions.labels, (QStringList{"Undetermined", "Right", "Left"}));
    EXPECT_EQ(data.styleLoss.labels, (QStringList{"Sweep", "Punt"}));
    // Style 4 has one passage of 6 and one without a time. Its bar stays at 6 rather than 3, so
    // the untimed passage is left out of the average although it is counted in the pie as 2 of 3.
    EXPECT_EQ(data.styleLoss.bars, (QList<QPointF>{{0, 5}, {1, 6}}));
    EXPECT_EQ(data.styleLoss.colours, (QList<QColor>{QColor(128, 162, 255), QColor(58, 98, 206)}));
    ASSERT_EQ(data.styles.size(), 2u);
    EXPECT_NEAR(data.styles[1].value, 200.0 / 3, 1e-9);  // the untimed passage counts in the pie
    // The overall chart keeps a place for the untimed passage as long as another one has a time.
    // When none has, as in the case below, it gets no bars at all.
    EXPECT_EQ(data.overall.bars.size(), 3);

    auto untimed = r;
    untimed.upstreamdata = {{1, 1, 2, {}, 0, 0, 0}};
    EXPECT_TRUE(raceUpstreamData(*raceReportContext(request({{2024, {untimed}}}))).overall.bars.isEmpty());
}

// --- whole reports ------------------------------------------------------------------------------------

class RaceReportFiles : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        // The plain pointer is taken before ownership moves into the state, so a test can still
        // read the alerts. It must not be used once the state is gone.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        gt::installAppState(&state);
    }
    void TearDown() override { gt::installAppState(nullptr); }

    // Writes one race whose first run is the athlete at the given place. The index names the file,
    // so it must differ between calls: a repeated one would overwrite the earlier race and list
    // its path twice.
    void writeEvent(const std::string& event, int year, const char* phase, int runs, std::int64_t athletePos,
                    int index) {
        std::vector<athletedata031> all;
        for (int j = 0; j < runs; ++j) {
            const bool athlete = j == 0;
            std::vector<double> times;
            for (int s = 0; s < 10; ++s)
                times.push_back(9 + 0.05 * ((j * 5 + s * 3) % 13) + (athlete ? 0.1 : 0));
            // Rivals fill the places around the athlete without gap or duplicate. With the athlete
            // at 3, rivals 1 and 2 keep their number and rival 3 becomes 4th.
            athletedata031 a = gt::test::raceRun(athlete ? "ATHLETE Anna" : "RIVAL " + std::to_string(j),
                                                 phase, times, 95 + j * 0.3, 2, "MK1",
                                                 athlete ? athletePos : j + (j < athletePos ? 0 : 1));
            a.sectioninfo.pendetails.assign(10, pendata030{});
            a.sectioninfo.pendetails[3] = {{7}, {2}, {1}, {1}, {3}, {1}, {1}, {2}, {0}};
            a.upstreams = {{4, 1, 1, {}, 4.0 + 0.02 * j, 2, 2.0 + 0.02 * j},
                           {9, 2, 4, {}, 5.0 + 0.02 * j, 2.5, 2.5}};
            all.push_back(std::move(a));
        }
        auto file = gt::test::raceFile(event, year, all);
        file.info.totalsplits = 10;
        file.info.splitTitles = {"S1", "Up 4", "S3", "Up 9", "S5", "S6", "Up 14", "S8", "Up 19", "Finish"};
        // The local variable hides the fixture's method of the same name, hence the explicit this.
        gt::test::writeRace(this->file("race" + std::to_string(index) + ".gkx"), file);
        paths.push_back(this->file("race" + std::to_string(index) + ".gkx"));
    }

    // The written files read back as the screen reads them, and the report of Anna's 2024 WC1
    // in MK1 asked of them.
    RaceReportRequest loadedRequest() {
        PerformanceData data;
        EXPECT_TRUE(loadRaceFiles(data, paths, {}).unreadable.empty());
        RaceReportRequest in;
        // The athlete is copied out because the loaded data ends with this function. If no name
        // matches, the request keeps an empty athlete.
        for (const performanceStruct& a : data.savathletes)
            if (a.athlete == "ATHLETE Anna") in.athlete = a;
        in.season = 2024;
        in.eventTitle = "WC1";
        in.category = "MK1";
        in.raceYearTitle = "All";
        in.totalsplits = data.totalsplits;
        return in;
    }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::vector<std::filesystem::path> paths;
};

TEST_F(RaceReportFiles, AnEventOfFourPhasesWrittenAndReadBack) {
    writeEvent("WC1", 2024, "H1", 30, 5, 0);
    writeEvent("WC1", 2024, "H2", 12, 3, 1);
    writeEvent("WC1", 2024, "SF", 20, 4, 2);
    writeEvent("WC1", 2024, "FL", 10, 2, 3);
    // The 2023 final adds a past season to compare with. It gets no page of its own, so the count
    // below stays at nine.
    writeEvent("WC1", 2023, "FL", 10, 6, 4);
    const RaceReportRequest in = loadedRequest();
    const auto pages = raceReportPages(in);
    // Title, overview, H1 (its runs continue on a second page), H2, SF (20 runs: the charts on a
    // page of their own), FL, upstream.
    ASSERT_EQ(pages.size(), 9u);
    bool resultLine = false;
    for (const pdf::TextItem* t : pages[1].page.texts())
        resultLine |= t->text.startsWith(QStringLiteral("Final result: 2nd (FL)         ICF points: "));
    EXPECT_TRUE(resultLine);
    // The last rival of the 30 in the first heat stands on the table's second page, which shows
    // that the continued rows were not cut off.
    EXPECT_TRUE(pages[3].page.findText(QStringLiteral("RIVAL 29")));
    EXPECT_TRUE(pages[8].page.findText(QStringLiteral("Upstream Analysis")));

    const QString downloads = qdir() + QStringLiteral("/Downloads");
    QDir().mkpath(downloads);
    const reports::SaveOutcome out = makeRaceReport(in, downloads);
    ASSERT_EQ(out.kind, reports::SaveOutcome::written);
    EXPECT_TRUE(out.path.endsWith(QStringLiteral("/WC1_report_ATHLETE Anna_MK1.pdf")));
    // The checks above hold without the tools. Those below read the saved file itself, so they are
    // skipped where poppler is not installed.
    if (!gt::test::havePopplerTools()) GTEST_SKIP() << "poppler tools missing";
    EXPECT_EQ(gt::test::pdfInfoValue(out.path, QStringLiteral("Pages")).toInt(), 9);
    const auto images = gt::test::pdfImages(out.path);
    ASSERT_EQ(images.size(), 9u);
    for (const auto& image : images) {
        // Each page is one image of two pixels per point: A4 is 595 by 842 points, hence 1190 by
        // 1684.
        EXPECT_EQ(image.width, 1190);
        EXPECT_EQ(image.height, 1684);
    }
}

// A run the results list has no official time for, with a 50 in one section of each heat: its
// phase pages print no total rather than the penalties taken from nothing.
TEST_F(RaceReportFiles, ARunWithoutAnOfficialTimeHasNoTotal) {
    for (const char* phase : {"H1", "H2"}) {
        std::vector<athletedata031> all;
        for (int j = 0; j < 3; ++j) {
            // A 0 as official time marks it as missing for the athlete, who still has section
            // times and 1st place. The rivals have times of 100 and 101, so the race itself is not
            // empty.
            athletedata031 a =
                gt::test::raceRun(j == 0 ? "ATHLETE Anna" : "RIVAL " + std::to_string(j), phase,
                                  {20.1 + j, 30.2, 25.3, 22.4}, j == 0 ? 0 : 99 + j, 0, "MK1", j + 1);
            a.sectioninfo.pens = {0, j == 0 ? 50 : 0, 0, 0};
            all.push_back(std::move(a));
        }
        gt::test::writeRace(file(std::string(phase) + ".gkx"), gt::test::raceFile("WC1", 2024, all));
        paths.push_back(file(std::string(phase) + ".gkx"));
    }
    const RaceReportRequest in = loadedRequest();
    QStringList lines;
    for (const ChartedPage& page : raceReportPages(in))
        for (const pdf::TextItem* t : page.page.texts()) {
            EXPECT_FALSE(t->text.contains(QLatin1String("-50.00"))) << t->text.toStdString();
            // The line is cut before its xTime part, which keeps the expected text to the
            // position, the result and the penalties. A line without that part passes through
            // whole.
            if (t->text.startsWith(QLatin1String("Total time: ")) ||
                t->text.startsWith(QLatin1String("Position: ")))
                lines << t->text.section(QStringLiteral("        xTime"), 0, 0);
        }
    // Both heats' pages, each with its result line and its total.
    EXPECT_EQ(lines, (QStringList{"Position: 1        Result time: - (50)        ", "Total time: -",
                                  "Position: 1        Result time: - (50)        ", "Total time: -"}));
}

TEST_F(RaceReportFiles, NothingToReportSaysSoAndWritesNothing) {
    // The category "All" yields no context, so saving has to stop before a file is opened: the
    // outcome is cancelled, one alert names the event, category and season, and the folder made
    // beforehand stays empty.
    auto in = request({{2024, {race("FL", {run("A", 1, {20, 30})})}}}, "All");
    const QString downloads = qdir() + QStringLiteral("/Downloads");
    QDir().mkpath(downloads);
    const reports::SaveOutcome out = makeRaceReport(in, downloads);
    EXPECT_EQ(out.kind, reports::SaveOutcome::cancelled);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message,
              QStringLiteral("Nothing to report: no race of EUROS in All in 2024."));
    EXPECT_TRUE(QDir(downloads).isEmpty());
}

// --- the printed pages ------------------------------------------------------------------------------

// A coach's report of three phases of a full field: every text whole, on the printable page,
// over no other text and under no rule.
TEST(RaceReportAudit, EveryPageReadsWhole) {
    // Hides the function of the same name to use longer names and real penalties. Each place adds
    // 0.4 + 0.3 + 0.2 + 0.1 = 1 second over the four sections, so the order of the runs agrees
    // with their times.
    auto field = [](const std::string& phase, int runs, double base) {
        std::vector<athletedata031> all;
        for (int k = 0; k < runs; ++k) {
            // The long name with a letter outside ASCII tests the narrow name column and the font.
            // It must equal the request's athlete below, or no row would be taken as the athlete's
            // own.
            athletedata031 a =
                run(k == 0 ? "Maialen Chourraut Yurramendiño" : "Runner " + std::to_string(k), k + 1,
                    {base + k * 0.4, base + 10 + k * 0.3, base + 5 + k * 0.2, base + 8 + k * 0.1}, phase);
            a.sectioninfo.pens = {0, k % 3 == 0 ? 2 : 0, 0, 0};
            all.push_back(std::move(a));
        }
        auto r = race(phase, std::move(all), "WC2");
        r.upstreamdata = {{1, 1, 1, {}, 5, 2, 3}, {2, 2, 1, {}, 6, 3, 4}};
        return r;
    };
    RaceReportRequest in =
        request({{2024, {field("H1", 30, 20), field("SF", 20, 19), field("FL", 10, 18.5)}}});
    in.athlete.athlete = "Maialen Chourraut Yurramendiño";
    in.eventTitle = "WC2";
    const auto charted = raceReportPages(in);
    ASSERT_GE(charted.size(), 4u);
    // The audit goes over the finished pages and returns its findings, which are printed line by
    // line on failure so that the text at fault can be found.
    const auto findings = gt::test::auditChartedPages(charted);
    EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
}

}  // namespace
