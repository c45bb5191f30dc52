/*
 * Checks the printed sprint report: a cover, an introduction and one page for each interval, with
 * four charts and their peak and average lines. Pages are built from plain records and GPS
 * samples, and the tests then look up each text by the exact frame it should occupy, so the layout
 * is checked together with the wording. The figures are also checked one level below, through
 * intervalBounds, which finds the time span of an interval, and intervalBlocks, which collects the
 * points for that span. One test passes whole reports through a page audit that looks for texts
 * lying over each other.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "boatmotion/sprintcreator/sprint_report.h"
#include "page_audit.h"
#include "platform/fonts/font_table.h"
#include "sprint_samples.h"

namespace {

using namespace gt;
using namespace gt::boatmotion;
using gt::test::strokeAt;

// Reads the date as local time, noon unless an hour is given, and returns seconds from 2001 as the
// records hold them.
double localDate(int y, int m, int d, int h = 12) {
    return static_cast<double>(QDateTime(QDate(y, m, d), QTime(h, 0)).toMSecsSinceEpoch()) / 1000 -
           secondsFrom1970To2001;
}

smartBMdata_v3 stroke(double date, double rate, std::int64_t segment, double maxAcce = 0,
                      double aveAcce = 0) {
    smartBMdata_v3 r = strokeAt(date, rate, segment);
    r.stroke.maxAcce = maxAcce;
    r.stroke.aveAcce = aveAcce;
    return r;
}

// Null means that no text has exactly this frame, so a text moved or resized by one unit is not
// found. The result points into the page, which has to outlive it.
const pdf::TextItem* textAt(const pdf::Page& page, const pdf::PageRect& frame) {
    for (const pdf::TextItem* t : page.texts())
        if (t->frame == frame) return t;
    return nullptr;
}

class SprintReport : public ::testing::Test {
protected:
    // Fixes the language, so that texts such as "December 2024" do not depend on the machine. The
    // default locale belongs to the whole process, hence the return to the system's in TearDown.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(SprintReport, OnePagePerIntervalAfterTheCoverAndTheIntroduction) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> segments;
        std::int64_t count;
    };
    // The count is the highest segment number and at least 1, not the number of different values:
    // 0, 0, 2, 2 gives 2, and interval 1 gets its page although no record carries its number.
    const std::vector<Case> cases{
        {"no records", {}, 1},
        {"no number above 1", {-1, 0, 1, -1}, 1},
        {"three intervals", {-1, 1, 1, 2, -1, 3, 3}, 3},
        {"a break counter left by detection", {0, 0, 2, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<smartBMdata_v3> records;
        for (std::size_t i = 0; i < c.segments.size(); ++i)
            records.push_back(stroke(100 + i, 80, c.segments[i]));
        EXPECT_EQ(reportIntervalCount(records), c.count);
        const auto pages = sprintReportPages("Ian", "", localDate(2024, 5, 1), records, {}, 1000);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(2 + c.count));
        // Page numbers: none on the cover, 1 on the introduction, then 2, 3, ...
        EXPECT_EQ(textAt(pages[0].page, {pdf::pageWidth / 2 - 45, 20, 30, 20}), nullptr);
        for (std::size_t p = 1; p < pages.size(); ++p) {
            const auto* number = textAt(pages[p].page, {pdf::pageWidth / 2 - 45, 20, 30, 20});
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->text, QString::number(p));
            EXPECT_EQ(number->alignment, Qt::AlignRight);
        }
        const auto* title = textAt(pages.back().page, {20, 750, 400, 50});
        ASSERT_NE(title, nullptr);
        // One arg() call fills both places marked %1, so the last page has to read "Interval 3/3"
        // when there are three.
        EXPECT_EQ(title->text, QStringLiteral("Interval %1/%1").arg(c.count));
    }
}

TEST_F(SprintReport, TheCoverNamesTheAthleteAndTheCalendarMonth) {
    const auto cover = sprintCoverPage("Ian", "", localDate(2024, 12, 30)).page;
    const auto* title = textAt(cover, {100, 500, 400, 200});
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "REPORT TEST");
    EXPECT_EQ(title->font.pointSizeF(), fonts::systemFont(60).pointSizeF());
    EXPECT_EQ(title->alignment, Qt::AlignRight);
    EXPECT_EQ(textAt(cover, {100, 300, 400, 100})->text, "Report - Beta version");
    EXPECT_EQ(textAt(cover, {250, 160, 300, 30})->text, "Athlete: Ian");
    EXPECT_EQ(textAt(cover, {250, 160, 300, 30})->alignment, Qt::AlignHCenter);
    EXPECT_EQ(textAt(cover, {300, 130, 250, 30})->text, "Location: ?") << "the recording names no place";
    EXPECT_EQ(textAt(sprintCoverPage("Ana", "Tacen", 0).page, {300, 130, 250, 30})->text, "Location: Tacen");
    // The calendar year: the week-numbering year of 30 December 2024 is 2025.
    EXPECT_EQ(textAt(cover, {300, 100, 250, 30})->text, "Date: December 2024");
    // Midnight at the start of the year in local time; reckoned in UTC, this would still be
    // December wherever local time is ahead.
    EXPECT_EQ(reportMonthText(localDate(2025, 1, 1, 0)), "January 2025");
    EXPECT_EQ(textAt(cover, {50, 28, 50, 20})->text, "Created with Gate Tracer");
    // Starts false so that a cover without an image fails. Each image overwrites the result, so
    // the last one on the page decides.
    bool logo = false;
    for (const auto& item : cover.items())
        if (const auto* image = std::get_if<pdf::ImageItem>(&item))
            logo = image->frame == pdf::PageRect{50, 50, 50, 50} && !image->image.isNull();
    EXPECT_TRUE(logo);

    const auto intro = sprintIntroductionPage().page;
    EXPECT_EQ(textAt(intro, {20, 700, 400, 50})->text, "Introduction");
    EXPECT_TRUE(textAt(intro, {20, 580, 540, 90})->text.startsWith("The test consist in 30'' sprint"));
}

// Every text of every page reads whole: the page number once sat between the right column's
// "Peak" and "Average" lines of the lower row.
TEST_F(SprintReport, NoTextCoversAnother) {
    std::vector<smartBMdata_v3> records;
    // i / 4 is an integer division: four strokes fall into interval 1 and four into interval 2,
    // which gives two interval pages after the cover and the introduction.
    for (int i = 0; i < 8; ++i) records.push_back(stroke(100 + i, 80, 1 + i / 4, 1.5, 0.5));
    // The start lists' longest name and the largest race's venue wrap on the cover.
    for (const auto& [athlete, place] :
         {std::pair{"Ana Novak", "Tacen"},
          {"Łukasz Połaczyk-Grzegorczykowa", "Pau Pyrénées Stade d'Eaux Vives"}}) {
        std::vector<pdf::Page> pages;
        for (auto& charted : sprintReportPages(QString::fromUtf8(athlete), QString::fromUtf8(place),
                                               localDate(2024, 5, 1), records, {}, 1000))
            pages.push_back(std::move(charted.page));
        const auto findings = gt::test::auditPages(pages);
        EXPECT_TRUE(findings.empty()) << place << ":\n"
                                      << gt::test::findingLines(findings).join('\n').toStdString();
    }
}

TEST_F(SprintReport, AnIntervalWithoutStrokes) {
    // No record belongs to interval 2, so its span shrinks to the last argument, 5000: the time is
    // 0 and the GPS sample at 100 lies outside. A peak then reads 0.00 but an average reads "-",
    // as there is nothing to divide by.
    const auto page = sprintIntervalPage({stroke(100, 80, 1)}, {{100, 4, 0, 0}}, 2, 3, 3, 5000);
    EXPECT_EQ(textAt(page.page, {20, 750, 400, 50})->text, "Interval 2/3");
    EXPECT_EQ(textAt(page.page, {20, 660, 540, 40})->text, "Total interval time: 0.00s");
    EXPECT_EQ(textAt(page.page, {20, 405, 200, 20})->text, "Peak: 0.00 strokes/min");
    EXPECT_EQ(textAt(page.page, {20, 385, 200, 20})->text, "Average: -");
    EXPECT_EQ(textAt(page.page, {300, 410, 200, 20})->text, "Peak: 0.00 m/s");  // no GPS at "now"
    ASSERT_EQ(page.charts.size(), 4u);
}

TEST_F(SprintReport, TheFourBlocksOfAnInterval) {
    const std::vector<smartBMdata_v3> records{
        stroke(100, 30, -1),      stroke(101, 80, 1, 20, 10), stroke(102, 90, 1, 30, 12),
        stroke(103, 30, 1, 5, 2), stroke(104, 70, 0),         stroke(105, 75, 2, 1, 1),
    };
    const std::vector<gpsrawdata> gps{
        {99, 1, 0, 0}, {101, 4, 0, 0}, {102, 5, 0, 0}, {103, 4.5, 0, 0}, {104, 9, 0, 0}};
    // The interval takes in its slow closing stroke at 103, whose rate of 30 therefore counts in
    // the average: (80 + 90 + 30) / 3 = 66.67.
    const auto bounds = intervalBounds(records, 1, 0);
    EXPECT_EQ(bounds.start, 101);
    EXPECT_EQ(bounds.end, 103);
    const auto blocks = intervalBlocks(records, gps, 1, 0);
    EXPECT_EQ(blocks[0].title, "Stroke rate (stroke/min)");
    EXPECT_EQ(blocks[0].points, (QList<QPointF>{{1, 80}, {2, 90}, {3, 30}}));  // from the first record
    EXPECT_EQ(blocks[0].peakText(), "Peak: 90.00 strokes/min");
    EXPECT_EQ(blocks[0].averageText(), "Average: 66.67 strokes/min");
    // GPS samples at the interval's first and last stroke count; times from the first sample.
    EXPECT_EQ(blocks[1].title, "Speed (m/s)");
    // Speed is timed from the first GPS sample, 99, and strokes from the first record, 100, so the
    // moment 101 is 2 here and 1 in the stroke rate chart. The speeds 1 and 9 lie outside the
    // interval, which leaves (4 + 5 + 4.5) / 3 = 4.5.
    EXPECT_EQ(blocks[1].points, (QList<QPointF>{{2, 4}, {3, 5}, {4, 4.5}}));
    EXPECT_EQ(blocks[1].averageText(), "Average: 4.50 m/s");
    EXPECT_EQ(blocks[2].title, QString::fromUtf8("Max acce (m/s\u00b2)"));
    EXPECT_EQ(blocks[2].peakText(), QString::fromUtf8("Peak: 30.00 (m/s\u00b2)"));
    // The mean of 10, 12 and 2, the average accelerations of the three strokes; the chart before
    // it uses their maxima.
    EXPECT_EQ(blocks[3].averageText(), QString::fromUtf8("Average: 8.00 (m/s\u00b2)"));

    const auto page = sprintIntervalPage(records, gps, 1, 2, 2, 0);
    EXPECT_EQ(textAt(page.page, {20, 660, 540, 40})->text, "Total interval time: 2.00s");
    EXPECT_EQ(textAt(page.page, {20, 640, 200, 20})->text, "Stroke rate (stroke/min)");
    EXPECT_EQ(textAt(page.page, {20, 640, 200, 20})->font.bold(), true);
    EXPECT_EQ(textAt(page.page, {300, 645, 200, 20})->text, "Speed (m/s)");
    EXPECT_NE(textAt(page.page, {20, 300, 200, 20}), nullptr);
    EXPECT_NE(textAt(page.page, {300, 305, 200, 20}), nullptr);
    ASSERT_EQ(page.charts.size(), 4u);
    // A chart's y plus its height meets the y of its title, 430 + 210 = 640 here and 95 + 210 =
    // 305 for the last one, so a chart and its title have to move together.
    EXPECT_EQ(page.charts[0].frame, (pdf::PageRect{20, 430, 250, 210}));
    EXPECT_EQ(page.charts[3].frame, (pdf::PageRect{300, 95, 250, 210}));
    // Chart 1 is the speed. std::get throws if the chart is of another kind, which fails the test.
    const auto& spec = std::get<charts::LineChartSpec>(page.charts[1].spec);
    ASSERT_EQ(spec.dataSets.size(), 1u);
    EXPECT_EQ(spec.dataSets[0].color, QColor(Qt::black));
    EXPECT_EQ(spec.dataSets[0].width, 2.5);
    EXPECT_TRUE(spec.dataSets[0].horizontalBezier);
    EXPECT_FALSE(spec.dataSets[0].rightAxis);
    EXPECT_FALSE(spec.rightAxis.enabled);
    EXPECT_EQ(spec.xAxis.granularity, 1);
    EXPECT_FALSE(spec.legend);
}

// Segment 1 appears in two runs, at 100 to 101 and at 103 to 104, and the bounds describe the
// later one.
TEST_F(SprintReport, BoundsComeFromTheLastRunAndPeaksNeverFallBelowZero) {
    const std::vector<smartBMdata_v3> records{stroke(100, 80, 1), stroke(101, 80, 1), stroke(102, 30, -1),
                                              stroke(103, 80, 1, -3, -2), stroke(104, 80, 1, -1, -4)};
    const auto bounds = intervalBounds(records, 1, 0);
    EXPECT_EQ(bounds.start, 103);
    EXPECT_EQ(bounds.end, 104);  // the list's last record ends it
    // The larger of -3 and -1 is -1, yet the peak reads 0.00 because it cannot fall below zero.
    // The average has no such floor: (-3 - 1) / 2 = -2.
    const auto blocks = intervalBlocks({stroke(103, 80, 1, -3, -2), stroke(104, 80, 1, -1, -4)}, {}, 1, 0);
    EXPECT_EQ(blocks[2].peakText(), QString::fromUtf8("Peak: 0.00 (m/s\u00b2)"));
    EXPECT_EQ(blocks[2].averageText(), QString::fromUtf8("Average: -2.00 (m/s\u00b2)"));
    EXPECT_EQ(blocks[1].averageText(), "Average: -");
}

}  // namespace
