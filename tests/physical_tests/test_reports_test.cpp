// The sprint and figure-eight test reports: their pages as models, and the files of a run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "../platform/pdf/pdf_tools.h"
#include "chart_audit.h"
#include "physical_tests/reports/eight_report.h"
#include "physical_tests/reports/sprint_report.h"
#include "physical_tests/reports/test_report_run.h"
#include "temp_dir.h"
#include "test_rows_fixture.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

bool hasText(const reports::ChartedPage& page, const QString& text) {
    return page.page.findText(text) != nullptr;
}

TEST(SprintReport, ThirteenPagesNumberedFromTheIntroduction) {
    const auto pages = tests::sprintReportPages(sprintRow("Ana"));
    ASSERT_EQ(pages.size(), 13u);
    EXPECT_TRUE(hasText(pages[0], "SPRINT TEST"));
    EXPECT_TRUE(hasText(pages[0], "Athlete: Ana"));
    EXPECT_TRUE(hasText(pages[0], "Location: Pau"));
    EXPECT_FALSE(hasText(pages[0], "1"));
    EXPECT_TRUE(hasText(pages[1], "Introduction"));
    EXPECT_TRUE(hasText(pages[1], "1"));
    EXPECT_TRUE(hasText(pages[2], "Stroke rate"));
    EXPECT_TRUE(hasText(pages[2], "2"));
    EXPECT_TRUE(hasText(pages[12], "Phases"));
    EXPECT_TRUE(hasText(pages[12], "12"));
    EXPECT_TRUE(hasText(pages[4], "Maximun acceleration"));
    for (std::size_t i = 2; i < pages.size(); ++i) ASSERT_EQ(pages[i].charts.size(), 1u) << i;
}

// Both reports with a long name: texts whole, apart, on the page, no "nan" (a lap without a
// figure reads a dash).
TEST(TestReports, EveryPageReadsWhole) {
    testStruct eight = eightRow("Maialen Chourraut Yurramendiño");
    const std::vector<std::pair<const char*, std::vector<reports::ChartedPage>>> reports = {
        {"sprint", tests::sprintReportPages(sprintRow("Maialen Chourraut Yurramendiño"))},
        {"eight", tests::eightReportPages(eight, 3, 20)},
    };
    for (const auto& [name, charted] : reports) {
        SCOPED_TRACE(name);
        const auto findings = auditChartedPages(charted);
        EXPECT_TRUE(findings.empty()) << findingLines(findings).join('\n').toStdString();
    }
}

TEST(SprintReport, FiguresAndSeriesFollowTheRow) {
    testStruct row = sprintRow("Ana", 6, 5);
    row.strokeRate = {50, 60, 60, 55, 58, 57};
    const auto pages = tests::sprintReportPages(row);
    // Stroke rate: peak 60 at stroke 1, a third of a second after stroke 0.
    EXPECT_TRUE(hasText(pages[2], "Peak: 60.00 strokes/min"));
    EXPECT_TRUE(hasText(pages[2], "Time to peak: 0.33 s"));
    EXPECT_TRUE(hasText(pages[2], "Drop: 5.56 %"));
    // Max acce: the average line is the mean of the average accelerations.
    double mean = 0;
    for (double v : row.aveAcce) mean += v / row.aveAcce.size();
    EXPECT_TRUE(
        hasText(pages[4], "Average: " + QString::asprintf("%.02f", std::round(mean * 100) / 100) + " m/s²"));
    // Speed: timed on the GPS samples from the first one.
    const auto& speed = std::get<charts::LineChartSpec>(pages[3].charts[0].spec);
    EXPECT_EQ(speed.dataSets[0].points.size(), 5);
    EXPECT_EQ(speed.dataSets[0].points[0], QPointF(0, 4.5));
    // Acce in Deacce: the deceleration below zero; Deacce: as stored.
    const auto& both = std::get<charts::LineChartSpec>(pages[7].charts[0].spec);
    ASSERT_EQ(both.dataSets.size(), 2u);
    EXPECT_EQ(both.dataSets[1].points[0].y(), 2);
    EXPECT_EQ(both.dataSets[1].color, QColor(Qt::blue));
    EXPECT_EQ(std::get<charts::LineChartSpec>(pages[6].charts[0].spec).dataSets[0].points[0].y(), -2);
    EXPECT_TRUE(both.legend);
    EXPECT_FALSE(both.rightAxis.enabled);
    EXPECT_EQ(both.dataSets[0].width, 2.5);
}

TEST(SprintReport, RowsThatCannotBeReportedSaySo) {
    EXPECT_FALSE(tests::sprintReportGap(sprintRow("A")));
    EXPECT_TRUE(tests::sprintReportGap(sprintRow("A", 3, 30)));
    EXPECT_TRUE(tests::sprintReportGap(sprintRow("A", 90, 2)));
    EXPECT_TRUE(tests::sprintReportGap(eightRow("A")));  // per-lap lists, no stroke dates
}

TEST(EightReport, SixteenPagesWithTheLapFiguresAndTheIntroductionOfTheScreensValues) {
    testStruct row = eightRow("Ben", 5);
    row.splits = {30, 31.5, 33.6, 34, 35, 36};  // more sections than laps: the chart stops at the lap count
    const auto pages = tests::eightReportPages(row, 3, 20);
    ASSERT_EQ(pages.size(), 16u);
    EXPECT_TRUE(hasText(pages[0], "8 TEST"));
    EXPECT_TRUE(hasText(pages[1], "1"));
    const auto texts = pages[1].page.texts();
    bool intro = false;
    for (const auto* t : texts)
        intro = intro || t->text.startsWith(
                             "The test consist in doing 3 laps around two gated separated by 20 meters.");
    EXPECT_TRUE(intro);
    for (const char* t : {"Lap 1: 30.00 s", "Lap 2: 31.50 s", "Lap 3: 33.60 s", "Average increase: 3.89 %",
                          "Total increase: 12.00 %"})
        EXPECT_TRUE(hasText(pages[2], t)) << t;
    EXPECT_FALSE(hasText(pages[2], "Lap 4: 34.00 s"));
    EXPECT_EQ(std::get<charts::LineChartSpec>(pages[2].charts[0].spec).dataSets[0].points.size(), 3);
    EXPECT_EQ(std::get<charts::LineChartSpec>(pages[3].charts[0].spec).dataSets[0].points.size(),
              5);  // every rate
    EXPECT_TRUE(hasText(pages[3], "Lap 3: 1.20"));
    for (std::size_t i = 2; i < pages.size(); ++i)
        EXPECT_FALSE(hasText(pages[i], QString::number(i))) << "no number on " << i;
    EXPECT_TRUE(hasText(pages[15], "Water phase variation: +20.00 %"));

    EXPECT_FALSE(tests::eightReportGap(eightRow("A", 5), 5));
    EXPECT_TRUE(tests::eightReportGap(eightRow("A", 5), 6));
    EXPECT_TRUE(tests::eightReportGap(sprintRow("A"), 5));  // one section time only
    EXPECT_TRUE(tests::eightReportGap(eightRow("A", 5), 0));
}

// A run whose timing holds no lap times (a session timed without splits): the figures that
// divide by a lap time have no value and read "-", on every page.
TEST(EightReport, FiguresWithoutAValueReadADash) {
    testStruct row = eightRow("Ben", 5);
    row.splits = {0, 0, 0};
    row.totalTime = 0;
    const auto pages = tests::eightReportPages(row, 3, 20);
    for (const char* t : {"Average increase: -", "Total increase: -"}) EXPECT_TRUE(hasText(pages[2], t)) << t;
    for (const auto& page : pages)
        for (const auto* t : page.page.texts())
            for (const char* bad : {"nan", "inf"})
                EXPECT_FALSE(t->text.contains(QLatin1String(bad))) << t->text.toStdString();
}

class TestReportFiles : public TempDirTest {};

TEST_F(TestReportFiles, EveryRowItsOwnFileInTheAnalysisFolderEvenForOneName) {
    const auto paths = tests::reportFilePaths(dir(), {"Ana", "../Ana", "Ana", "Ana"}, "_Sprint.pdf");
    for (const auto& p : paths) EXPECT_EQ(p->parent_path(), dir());
    EXPECT_EQ(paths[0]->filename(), "Ana_Sprint.pdf");
    EXPECT_EQ(paths[2]->filename(), "Ana (2)_Sprint.pdf");
    EXPECT_EQ(paths[3]->filename(), "Ana (3)_Sprint.pdf");

    // Two athletes sharing their first 250 bytes once made the search loop for good: every
    // numbered name was cut back to the same 200 bytes.
    const std::string longName(300, 'B');
    const auto twins =
        tests::reportFilePaths(dir(), {longName + "1", longName + "2", longName + "3"}, "_8test.pdf");
    std::set<std::string> names;
    for (const auto& p : twins) {
        ASSERT_TRUE(p);
        const std::string n = p->filename().string();
        EXPECT_LE(n.size(), 255u);
        EXPECT_TRUE(n.ends_with("_8test.pdf")) << n;
        names.insert(n);
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_TRUE(twins[1]->filename().string().ends_with(" (2)_8test.pdf"));
    // More rows of one name than the search tries: the later ones say why they have no report.
    const auto many = tests::reportFilePaths(dir(), std::vector<std::string>(1002, "Ana"), "_Sprint.pdf");
    EXPECT_TRUE(many[999]);
    ASSERT_FALSE(many[1000]);
    EXPECT_NE(many[1000].error().find("No free name"), std::string::npos);

    const tests::TestReportPlan run =
        tests::planSprintReports({sprintRow("Ana"), sprintRow("Ana"), sprintRow("Cai", 2)}, file("day.gkx"));
    ASSERT_EQ(run.jobs.size(), 2u);
    ASSERT_EQ(run.skipped.size(), 1u);
    EXPECT_NE(run.skipped[0].find("Cai"), std::string::npos);
    EXPECT_TRUE(tests::writeTestReports(run).empty());
    for (const char* name : {"Ana_Sprint.pdf", "Ana (2)_Sprint.pdf"}) {
        ASSERT_TRUE(fs::exists(file(name))) << name;
        if (havePopplerTools()) {
            EXPECT_EQ(pdfInfoValue(QString::fromStdString(file(name).string()), "Pages"), "13");
        }
    }

    const tests::TestReportPlan eight =
        tests::planEightReports({eightRow("Ben")}, dir() / "missing" / "day.gkx", 5, 20);
    ASSERT_EQ(eight.jobs.size(), 1u);
    const auto failures = tests::writeTestReports(eight);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Ben_8test.pdf"), std::string::npos);

    ASSERT_TRUE(
        tests::writeTestReports(tests::planEightReports({eightRow("Ben")}, file("day.gkx"), 5, 20)).empty());
    if (havePopplerTools()) {
        EXPECT_EQ(pdfInfoValue(QString::fromStdString(file("Ben_8test.pdf").string()), "Pages"), "16");
    }
}

}  // namespace
}  // namespace gt::test
