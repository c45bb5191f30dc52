/*
 * Lays out the four team reports from small rosters and reads the pages back: texts, boxes, frames
 * and chart data. Most rosters start from medalists(), and the helpers below look up a text, a box
 * or the values of a line chart on a finished page. The line values are compared by index, so they
 * depend on the charted years 2018, 2019, 2021, 2022 and so on, without 2020. Texts drawn inside a
 * chart are not page texts and are checked through the chart instead.
 */
#include <gtest/gtest.h>

#include "chart_audit.h"
#include "platform/charts/chart_formatters.h"
#include "team/reports/categorization_report.h"
#include "team/reports/performance_reports.h"
#include "team/reports/team_report_kit.h"
#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;
using namespace gt::team_reports;

// Takes boxes whose y matches exactly and whose width covers x, edges included. Exact comparison
// works because callers compute y from the text's frame with the same whole offset. The pointers
// lead into the page's items, so the page has to outlive them.
std::vector<const pdf::BoxItem*> boxesAt(const pdf::Page& page, double x, double y) {
    std::vector<const pdf::BoxItem*> out;
    for (const auto& item : page.items())
        if (const auto* box = std::get_if<pdf::BoxItem>(&item);
            box && box->frame.y == y && box->frame.x <= x && box->frame.x + box->frame.width >= x)
            out.push_back(box);
    return out;
}

// Three athletes with c0 = c1 = c2 = 3 over the two latest seasons, ranked 12, 16 and 0.
std::vector<myTeamStruct> medalists() {
    std::vector<myTeamStruct> roster;
    const std::int64_t rankings[] = {12, 16, 0};
    for (int i = 0; i < 3; ++i) {
        auto latest = seasonOf(2024, {mtRaceStruct{"", "WC1", 1, {}}, mtRaceStruct{"", "WC2", 2, {}}});
        // The ranking has to be set before the season goes into the braces below, since an
        // initialiser list copies it.
        latest.icfrankingpos = rankings[i];
        roster.push_back(
            athleteOf("Athlete " + std::to_string(i),
                      {categoryOf("WK1", {latest, seasonOf(2023, {mtRaceStruct{"", "WC3", 3, {}}})})}));
    }
    return roster;
}

// The page of a report holding `text`, and that text.
std::pair<const pdf::Page*, const pdf::TextItem*> find(const std::vector<pdf::Page>& pages,
                                                       const QString& text) {
    // The first page with the text wins. Both pointers lead into `pages`, so a temporary list must
    // not be passed in.
    for (const auto& page : pages)
        if (const auto* t = page.findText(text)) return {&page, t};
    return {nullptr, nullptr};
}

TEST(CategorizationReport, VerdictNotesAndRankingBadges) {
    const auto pages = makeCategorizationReport(medalists(), TeamReportYears{2025}, "Team");
    // A page takes two athletes, so the third WK1 athlete opens a second page and moves the
    // categories after it one index on: WK1 is at 2 and 3.
    ASSERT_EQ(pages.size(), 1u + 6u + 1u)
        << "title, a page per category, the third athlete on a second WK1 page";
    EXPECT_NE(pages[0].findText("Team - 2025"), nullptr);
    EXPECT_NE(pages[0].findText("CATEGORIZATION"), nullptr);
    EXPECT_NE(pages[2].findText("WK1"), nullptr);
    EXPECT_NE(pages[3].findText("Athlete 2"), nullptr);
    int verdicts = 0, notes = 0;
    // Each athlete has the places 1, 2 and 3 and no championship among them, which gives Medalist
    // with one result missing, once per athlete.
    for (const auto& page : pages)
        for (const auto* t : page.texts()) {
            if (t->text == "Categorization: Medalist *") ++verdicts;
            if (t->text == "* One result missing for Final ready") ++notes;
        }
    EXPECT_EQ(verdicts, 3);
    EXPECT_EQ(notes, 3);

    const auto [page12, ranked] = find(pages, "ICF Ranking: 12");
    ASSERT_NE(ranked, nullptr);
    // The badge starts at x 485 and is 15 wide, so 490 lies inside it. Searching at the text's own
    // height keeps the badges of other lines out.
    const auto badges = boxesAt(*page12, 490, ranked->frame.y + 8);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->frame, (pdf::PageRect{485, ranked->frame.y + 8, 15, 10}));
    EXPECT_EQ(badges[0]->fill.rgb(), QColor(12, 155, 200).rgb());
    EXPECT_EQ(badges[0]->cornerRadius, 3);
    const auto [page16, sixteen] = find(pages, "ICF Ranking: 16");
    ASSERT_NE(sixteen, nullptr);
    // Place 16 is still printed as a ranking but lies past the last coloured place, 15, so no box
    // may be behind it.
    EXPECT_TRUE(boxesAt(*page16, 490, sixteen->frame.y + 8).empty());
    const auto [page0, none] = find(pages, "ICF Ranking: -");
    ASSERT_NE(none, nullptr) << "ranking 0 is no ranking";
    EXPECT_TRUE(boxesAt(*page0, 490, none->frame.y + 8).empty());
    // A category nobody races in keeps its page, with nothing on it but these two texts.
    EXPECT_EQ(pages[1].texts().size(), 2u) << "MK1: footer and section title only";
}

// Every team report with long names and many seasons: texts whole, apart, on the page.
TEST(TeamReports, EveryPageReadsWhole) {
    auto roster = medalists();
    roster[0].name = "Maialen Chourraut Yurramendiño";
    roster[1].name = "Luka Božič-Kauzer Štefančičová";
    // The first athlete ends up with seven seasons, which tests the layout when the lines of one
    // athlete need much room. The accented names also test whether wide texts are cut.
    for (std::int64_t year = 2018; year <= 2022; ++year)
        roster[0].cats[0].seasons.push_back(
            seasonOf(year, {mtRaceStruct{"", "WCH", 4, {}}, mtRaceStruct{"", "EUROS", 17, {}}}));
    roster[0].cats.push_back(categoryOf("MX1", {seasonOf(2023, {mtRaceStruct{"", "WC1", 9, {}}})}));
    // An athlete whose every result is out of the counted places: charts of nothing but zeros.
    roster[2].cats[0].seasons = {seasonOf(2024, {mtRaceStruct{"", "WC1", 40, {}}})};
    // The first two reports return bare pages; this wraps them with an empty chart list so that
    // one audit can go through all four. The pages are taken by value because each is moved out.
    const auto plain = [](std::vector<pdf::Page> pages) {
        std::vector<reports::ChartedPage> out;
        for (auto& p : pages) out.push_back({std::move(p), {}});
        return out;
    };
    // The charts' own texts (axis labels, titles) are read where each chart lays them out, and
    // the covers' texts against the rules of their background.
    const std::vector<std::pair<const char*, std::vector<reports::ChartedPage>>> reports = {
        {"categorization", plain(makeCategorizationReport(roster, TeamReportYears{2025}, "Team"))},
        {"full results", plain(makeFullResultsReport(roster, TeamReportYears{2025}, "Team"))},
        {"team performance", makeTeamPerformanceReport(roster, TeamReportYears{2025}, "Team")},
        {"athlete performance", makeAthletePerformanceReport(roster, TeamReportYears{2025}, "Team", {})},
    };
    for (const auto& [name, pages] : reports) {
        // Puts the report's name into any failure below, as the findings come from one shared
        // loop.
        SCOPED_TRACE(name);
        const auto findings = auditChartedPages(pages);
        EXPECT_TRUE(findings.empty()) << findingLines(findings).join('\n').toStdString();
    }
}

TEST(FullResultsReport, ListsEveryActiveAthleteWithAllSeasons) {
    auto roster = medalists();
    roster[1].isretired = true;
    roster[2].cats[0].seasons.push_back(seasonOf(2022, {mtRaceStruct{"", "WCH", 1, {}}}));
    roster[2].cats[0].seasons.push_back(seasonOf(2021, {mtRaceStruct{"", "EUROS", 2, {}}}));
    const auto pages = makeFullResultsReport(roster, TeamReportYears{2027}, "Team");
    // The span ends in 2026, the year before the run given as 2027.
    EXPECT_NE(pages[0].findText("2021 - 2026"), nullptr);
    const pdf::Page& wk1 = pages[2];
    EXPECT_NE(wk1.findText("Athlete 0"), nullptr);
    EXPECT_EQ(wk1.findText("Athlete 1"), nullptr) << "retired";
    EXPECT_NE(wk1.findText("2021"), nullptr);
    // The medals run over all four seasons: 1, 2 and 3 from medalists() plus the WCH win and
    // second place at EUROS, five in all and two of them at championships.
    EXPECT_NE(wk1.findText("Medals: 5 (with 2 in EP or SP)"), nullptr);
    // The events stop after three seasons: two in 2024, one each in 2023 and 2022 make 4, and the
    // race of 2021 would be the fifth.
    EXPECT_NE(wk1.findText("International events: 4"), nullptr) << "over the first three seasons only";
}

// A missing chart or one of another kind throws here, so the test fails instead of reading wrong
// data. The reference leads into the page, which must stay alive.
const charts::LineChartSpec& lineOf(const reports::ChartedPage& page, std::size_t i) {
    return std::get<charts::LineChartSpec>(page.charts.at(i).spec);
}

// Keeps the order of the points, so index i belongs to the i-th charted year.
std::vector<double> ys(const charts::LineDataSet& set) {
    std::vector<double> out;
    for (const QPointF& p : set.points) out.push_back(p.y());
    return out;
}

TEST(TeamPerformanceReport, PagesPerGroupWithTheirChartsAndTitles) {
    auto roster = medalists();
    roster[0].cats.push_back(categoryOf("MX1", {seasonOf(2023, {mtRaceStruct{"", "WC1", 9, {}}})}));
    const auto pages = makeTeamPerformanceReport(roster, TeamReportYears{2025}, "Team");
    // The groups with three pages are Slalom, MK1, WK1, MC1 and WC1. Overall, Cross and the two
    // rounds of MX1 and WX1 have one each, so the report has 22 pages with Overall at 1, Slalom at
    // 2 to 4 and Cross at 5.
    ASSERT_EQ(pages.size(), 1u + 5u * 3u + 6u) << "title; three pages per slalom group, one for the others";
    EXPECT_NE(pages[0].page.findText("Team - 2024"), nullptr);
    EXPECT_NE(pages[0].page.findText("PERFORMANCE"), nullptr);
    EXPECT_TRUE(pages[0].charts.empty());

    std::vector<QString> sections;
    // A group's name counts as a section title only at the title's height, 80 below the page
    // height; a match elsewhere on the page must not add a section.
    for (std::size_t i = 1; i < pages.size(); ++i)
        for (const QString g : {"Overall", "Slalom", "Cross", "MK1", "WK1", "MC1", "WC1", "MX1", "WX1"})
            if (const auto* t = pages[i].page.findText(g); t && t->frame.y == pdf::pageHeight - 80)
                sections.push_back(g);
    EXPECT_EQ(sections,
              (std::vector<QString>{"Overall", "Slalom", "Slalom", "Slalom", "Cross", "MK1", "MK1",
                                    "MK1",     "WK1",    "WK1",    "WK1",    "MC1",   "MC1", "MC1",
                                    "WC1",     "WC1",    "WC1",    "MX1",    "WX1",   "MX1", "WX1"}));

    // Results of the whole team: three charts, one gold set a year from 2018 without 2020.
    const auto& overall = pages[1];
    ASSERT_EQ(overall.charts.size(), 3u);
    EXPECT_EQ(overall.charts[0].frame, (pdf::PageRect{50, 450, 500, 250}));
    EXPECT_EQ(overall.charts[2].frame, (pdf::PageRect{295, 180, 295, 180}));
    const auto& medals = lineOf(overall, 0);
    ASSERT_EQ(medals.dataSets.size(), 1u);
    // The x values are the years themselves, so the gap at 2020 shows as a wider step and not as a
    // zero.
    QList<double> xs;
    for (const QPointF& p : medals.dataSets[0].points) xs << p.x();
    EXPECT_EQ(xs, (QList<double>{2018, 2019, 2021, 2022, 2023, 2024}));
    EXPECT_EQ(medals.dataSets[0].color, goldColor);
    EXPECT_EQ(medals.dataSets[0].width, 2.5);
    EXPECT_TRUE(medals.dataSets[0].horizontalBezier);
    EXPECT_FALSE(medals.legend);
    // Three athletes, one medal each in 2023 over seven races; 2024: six medals over six.
    EXPECT_EQ(ys(medals.dataSets[0]), (std::vector<double>{0, 0, 0, 0, 3.0 / 7, 1.0}));
    // The largest value is 1.0, for which the automatic step is 0.25; both axes have to use the
    // same one.
    EXPECT_EQ(medals.leftAxis.granularity, 0.25);
    EXPECT_EQ(medals.rightAxis.granularity, 0.25);
    EXPECT_NE(overall.page.findText("Medals per race"), nullptr);
    const auto* title = overall.page.findText("Top 15s per race");
    ASSERT_NE(title, nullptr);
    // The title is placed from its chart's frame: same x and width, and y at the chart's y plus
    // its height less 16. Moving a chart has to move its title too.
    EXPECT_EQ(title->frame, (pdf::PageRect{295, 180 + 180 - 16, 295, 35}));
    EXPECT_EQ(title->textColor, darkGoldColor);

    const auto& cross = pages[5];
    EXPECT_NE(cross.page.findText("Semifinals per race"), nullptr);
    EXPECT_NE(cross.page.findText("Quarterfinals per race"), nullptr);
    // Only the cross results: the WK1 medals are no cross results, the MX1 9th place of 2023
    // is a quarterfinal and no semifinal.
    EXPECT_EQ(ys(lineOf(cross, 0).dataSets[0])[4], 0.0);
    EXPECT_EQ(ys(lineOf(cross, 1).dataSets[0])[4], 0.0);
    EXPECT_EQ(ys(lineOf(cross, 2).dataSets[0])[4], 1.0 / 7);
    // Its gridlines every 0.15 are labelled so: 1/7 reads just under the "0.15" line, not under
    // a "0.2" that lies where 0.15 is.
    const QStringList labels =
        chartTexts(cross.charts[2].spec, {cross.charts[2].frame.width, cross.charts[2].frame.height});
    EXPECT_TRUE(labels.contains(QStringLiteral("0.15"))) << labels.join(' ').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("0.2"))) << labels.join(' ').toStdString();
    EXPECT_EQ(cross.page.findText("There are no cross results."), nullptr);

    // Slalom: progression and penalties in the grid of five.
    const auto& progression = pages[3];
    // The progression page lies second in the group and the penalty page third, both with four
    // charts in two columns and a fifth below them.
    ASSERT_EQ(progression.charts.size(), 5u);
    EXPECT_NE(progression.page.findText("H1 to SF progression"), nullptr);
    EXPECT_NE(progression.page.findText("1st/2nd Ratio"), nullptr);
    const auto& first = lineOf(progression, 0);
    // In the grid only the outer axis is drawn, left for the chart on the left and right for its
    // neighbour, so labels do not meet in the middle.
    EXPECT_TRUE(first.leftAxis.enabled);
    EXPECT_FALSE(first.rightAxis.enabled);
    EXPECT_EQ(first.leftAxis.minimum, 0.0);
    // Progressions are shares, so the axis labels go through the percentage formatter; the penalty
    // charts below have none and show plain numbers.
    EXPECT_NE(dynamic_cast<const YAxisPercentageValueFormatter*>(first.leftAxis.formatter.get()), nullptr);
    const auto& second = lineOf(progression, 1);
    EXPECT_FALSE(second.leftAxis.enabled);
    EXPECT_TRUE(second.rightAxis.enabled);
    const auto& ratio = lineOf(progression, 4);
    // Half the page width less 200 centres a chart 400 wide.
    EXPECT_EQ(progression.charts[4].frame, (pdf::PageRect{pdf::pageWidth * 0.5 - 200, 25, 400, 230}));
    EXPECT_TRUE(ratio.legend);
    ASSERT_EQ(ratio.dataSets.size(), 2u);
    EXPECT_EQ(ratio.dataSets[0].label, "H2 faster than H1");
    EXPECT_EQ(ratio.dataSets[1].label, "FL faster than SF");
    EXPECT_EQ(ratio.dataSets[1].color, darkGoldColor);

    const auto& penalties = pages[4];
    EXPECT_NE(penalties.page.findText("Heats 1 pen / race / ath"), nullptr);
    EXPECT_NE(penalties.page.findText("All pen / race / ath"), nullptr);
    // Touches come first and fifties second in the data sets. Only the last chart carries the
    // legend, which explains the colours for the page.
    const auto& all = lineOf(penalties, 4);
    EXPECT_EQ(all.dataSets[0].label, "Touch");
    EXPECT_EQ(all.dataSets[1].label, "Fifties");
    EXPECT_TRUE(all.legend);
    EXPECT_FALSE(lineOf(penalties, 3).legend);
    EXPECT_EQ(lineOf(penalties, 3).rightAxis.minimum, 0.0);
    EXPECT_EQ(lineOf(penalties, 3).leftAxis.formatter, nullptr);
}

// One 2026 race and the installation's defaults: no 2021 result appears out of nothing, on the
// Slalom page or any other; the athlete the installation names gets the correction.
TEST(TeamPerformanceReport, The2021CorrectionOnlyForTheNamedAthlete) {
    const std::vector<myTeamStruct> roster = {
        athleteOf("Ana Novak", {categoryOf("WK1", {seasonOf(2026, {mtRaceStruct{"Tacen", "WC1", 2, {}}})})})};
    // The roster's only season is that of the year passed in, and it must not be cut off as
    // unfinished.
    const TeamReportYears years = TeamReportYears::forRoster(2026, roster);
    const auto slalomResults = [](const std::vector<reports::ChartedPage>& pages) {
        // Three pages bear the title Slalom, so the chart title is needed to pick the results
        // page. The cast below gives both returns the same pointer type, without which the
        // lambda's return type could not be deduced.
        for (const auto& page : pages)
            if (page.page.findText("Slalom") && page.page.findText("Medals per race")) return &page;
        return static_cast<const reports::ChartedPage*>(nullptr);
    };
    // The installation names nobody by default (TeamScreen.TheReportsIncludeTheSeasonOfTheRunsYear).
    const auto plain = makeTeamPerformanceReport(roster, years, "Team", QString());
    const auto* slalom = slalomResults(plain);
    ASSERT_NE(slalom, nullptr);
    const std::size_t y2021 = 2;  // 2018, 2019, 2021, ...
    // The three charts count medals and the wider places. An uncalled-for correction would show as
    // 1/7 in each.
    for (std::size_t chart = 0; chart < 3; ++chart)
        EXPECT_EQ(ys(lineOf(*slalom, chart).dataSets[0])[y2021], 0.0) << "chart " << chart;
    // Then every line of every page is searched by its x value, so that a correction in another
    // group or in the penalties shows up too.
    for (const auto& page : plain)
        for (std::size_t chart = 0; chart < page.charts.size(); ++chart)
            if (const auto* line = std::get_if<charts::LineChartSpec>(&page.charts[chart].spec))
                for (const auto& set : line->dataSets)
                    for (const QPointF& p : set.points)
                        if (p.x() == 2021) {
                            EXPECT_EQ(p.y(), 0.0) << set.label.toStdString();
                        }

    const auto named = makeTeamPerformanceReport(roster, years, "Team", "Ana Novak");
    // With the name given, the one added result over seven races is all there is in 2021, as the
    // athlete has no season that year.
    EXPECT_NEAR(ys(lineOf(*slalomResults(named), 0).dataSets[0])[y2021], 1.0 / 7, 1e-9);
}

// The full results' title spans the seasons the team holds.
TEST(FullResultsReport, TitleSpansTheTeamsOwnSeasons) {
    const auto only2026 = std::vector<myTeamStruct>{
        athleteOf("Ana Novak", {categoryOf("WK1", {seasonOf(2026, {mtRaceStruct{"Tacen", "WC1", 2, {}}})})})};
    // With a single year the title is that year alone, not a span with equal ends, and the first
    // charted year 2018 plays no part.
    EXPECT_NE(makeFullResultsReport(only2026, TeamReportYears::forRoster(2026, only2026), "Team")[0].findText(
                  "2026"),
              nullptr);
    EXPECT_EQ(makeFullResultsReport(only2026, TeamReportYears::forRoster(2026, only2026), "Team")[0].findText(
                  "2018 - 2026"),
              nullptr);
    auto older = only2026;
    // The season of 2023 has no races and still moves the start of the span, so the seasons held
    // decide and not the results.
    older[0].cats[0].seasons.push_back(seasonOf(2023));
    myTeamStruct retired = athleteOf("Old Timer", {categoryOf("MK1", {seasonOf(2015)})});
    retired.isretired = true;
    older.push_back(retired);
    EXPECT_NE(makeFullResultsReport(older, TeamReportYears::forRoster(2026, older), "Team")[0].findText(
                  "2023 - 2026"),
              nullptr)
        << "a retired athlete is not listed, so neither are his seasons";
}

TEST(TeamPerformanceReport, ChartsTheSeasonsUpToTheYearBeforeTheRun) {
    const auto pages = makeTeamPerformanceReport(medalists(), TeamReportYears{2027}, "Team");
    EXPECT_NE(pages[0].page.findText("Team - 2026"), nullptr);
    QList<double> xs;
    for (const QPointF& p : lineOf(pages[1], 0).dataSets[0].points) xs << p.x();
    // A later run lengthens the line at its end; the start and the gap at 2020 stay.
    EXPECT_EQ(xs, (QList<double>{2018, 2019, 2021, 2022, 2023, 2024, 2025, 2026}));
}

TEST(AthletePerformanceReport, TwoPagesPerCategoryOfEveryActiveAthlete) {
    auto two = athleteOf(
        "Eva Kral",
        {categoryOf("MK1",
                    {seasonOf(2022, {mtRaceStruct{"", "WC1", 1, {phaseOf("H1", 1, 90, 54)}},
                                     mtRaceStruct{"", "WC2", 2, {}}, mtRaceStruct{"", "WC3", 12, {}}})}),
         categoryOf("MX1")});
    auto retired = athleteOf("Old Hand", {categoryOf("MK1")});
    retired.isretired = true;
    const std::vector<myTeamStruct> roster = {retired, athleteOf("No Category"), two,
                                              athleteOf("Ida Lind", {categoryOf("WK1")})};
    const auto pages = makeAthletePerformanceReport(roster, TeamReportYears{2025}, "Team", "Ida Lind");
    // Four pages belong to the athlete with two categories and two to the one with a single
    // category. The retired athlete and the one without a category get none.
    ASSERT_EQ(pages.size(), 1u + 4u + 2u);
    EXPECT_NE(pages[0].page.findText("ATHLETE PERFORMANCE REPORT"), nullptr);
    EXPECT_NE(pages[0].page.findText("Team - 2024"), nullptr) << "the season of its file, 2024";
    EXPECT_EQ(pages[0].page.texts().size(), 3u) << "two title lines and the footer";

    EXPECT_NE(pages[1].page.findText("Eva Kral - MK1"), nullptr);
    // The penalty page does not repeat the category, so the pages of one athlete must stay in
    // pairs to be read correctly.
    EXPECT_NE(pages[2].page.findText("Eva Kral - Penalties"), nullptr);
    EXPECT_NE(pages[3].page.findText("Eva Kral - MX1"), nullptr);
    EXPECT_NE(pages[4].page.findText("Eva Kral - Penalties"), nullptr);
    EXPECT_NE(pages[5].page.findText("Ida Lind"), nullptr) << "one category: the name alone";
    EXPECT_NE(pages[1].page.findText("Season 2020 is excluded from calculation due to being Covid year"),
              nullptr);
    const auto* name = pages[1].page.findText("Eva Kral - MK1");
    EXPECT_EQ(name->frame, (pdf::PageRect{pdf::pageWidth * 0.5 - 250, pdf::pageHeight - 80, 500, 60}));

    // 2022: two medals, two finals of seven races; years 2018, 2019, 2021, 2022, 2023, 2024.
    const auto& medals = lineOf(pages[1], 0);
    EXPECT_EQ(ys(medals.dataSets[0]), (std::vector<double>{0, 0, 0, 2, 0, 0}));
    // Medals are counted per season and not per race, so the axis moves in whole steps and has no
    // percentage formatter, unlike the finals beside it.
    EXPECT_EQ(medals.leftAxis.granularity, 1.0);
    EXPECT_EQ(medals.leftAxis.minimum, 0.0);
    EXPECT_EQ(medals.leftAxis.formatter, nullptr);
    EXPECT_NE(pages[1].page.findText("Medals per season"), nullptr);
    const auto& finals = lineOf(pages[1], 1);
    // Index 3 is 2022, and 12th place is no final: two of seven races in percent.
    EXPECT_NEAR(ys(finals.dataSets[0])[3], 200.0 / 7, 1e-9);
    EXPECT_NE(dynamic_cast<const YAxisPercentageValueFormatter*>(finals.rightAxis.formatter.get()), nullptr);
    // Place 12 joins in the top 15, so three of seven.
    EXPECT_NEAR(ys(lineOf(pages[1], 2).dataSets[0])[3], 300.0 / 7, 1e-9);
    EXPECT_NE(pages[1].page.findText("Top 15s per race"), nullptr);

    const auto& heats = lineOf(pages[2], 0);
    // The H1 penalty of 54 s is two touches and one fifty. Both are divided by 21, three times the
    // seven races of 2022.
    EXPECT_NEAR(ys(heats.dataSets[0])[3], 2.0 / 21, 1e-9);
    EXPECT_NEAR(ys(heats.dataSets[1])[3], 1.0 / 21, 1e-9);
    EXPECT_NE(pages[2].page.findText("All pen / race"), nullptr);

    // The corrected athlete: a 2021 medal and 100/7 % finals without any 2021 season.
    EXPECT_EQ(ys(lineOf(pages[5], 0).dataSets[0]), (std::vector<double>{0, 0, 1, 0, 0, 0}));
    // The corrected year divides by seven races; without the correction 2021 has six.
    EXPECT_NEAR(ys(lineOf(pages[5], 1).dataSets[0])[2], 100.0 / 7, 1e-9);
    EXPECT_EQ(ys(lineOf(pages[3], 0).dataSets[0]), (std::vector<double>(6, 0.0)))
        << "a category without seasons";
}

}  // namespace
}  // namespace gt

namespace gt {
namespace {

// Every report of the chain on a roster of nothing to count (no season, seasons without races,
// a retired athlete): each text reads as a number or a word, never "nan" or "inf".
TEST(TeamReports, NoTextReadsNanOrInfOnARosterWithoutResults) {
    std::vector<myTeamStruct> roster{
        athleteOf("Ana Kos", {categoryOf("WK1", {}), categoryOf("MC1", {seasonOf(2024)})}),
        athleteOf("Bo Lind", {categoryOf("MX1", {seasonOf(2023), seasonOf(2024)})})};
    roster.push_back(athleteOf("Cid Old", {categoryOf("MK1", {seasonOf(2022)})}));
    roster.back().isretired = true;
    const TeamReportYears years{2025};
    // The pointers lead into the four lists below, which therefore must not be changed or moved
    // until the last loop is done.
    std::vector<const pdf::Page*> pages;
    const auto categorization = makeCategorizationReport(roster, years, "Team");
    const auto full = makeFullResultsReport(roster, years, "Team");
    const auto team = makeTeamPerformanceReport(roster, years, "Team");
    const auto athlete = makeAthletePerformanceReport(roster, years, "Team", "Ana Kos");
    // Two loops are needed because these two reports hold bare pages and the other two hold pages
    // together with their charts.
    for (const auto* list : {&categorization, &full})
        for (const pdf::Page& p : *list) pages.push_back(&p);
    for (const auto* list : {&team, &athlete})
        for (const auto& p : *list) pages.push_back(&p.page);
    ASSERT_FALSE(pages.empty());
    // The search ignores case and also matches inside words, so a name added to this roster must
    // not contain either piece, or the test fails without any bad number.
    for (const pdf::Page* page : pages)
        for (const pdf::TextItem* t : page->texts())
            for (const char* bad : {"nan", "inf"})
                EXPECT_FALSE(t->text.contains(QLatin1String(bad), Qt::CaseInsensitive))
                    << t->text.toStdString();
}

}  // namespace
}  // namespace gt
