// The race report the split taker writes beside a saved analysis, audited with the largest race:
// every split heading, name and phase whole in its cell and on the page.
#include <gtest/gtest.h>

#include <cmath>

#include "page_audit.h"
#include "reports/analysis_reports.h"
#include "splittaker/splits_pdf.h"
#include "support/largest_race.h"

namespace {

TEST(SplitsReport, EveryPageReadsWholeWithTheLargestRace) {
    // Four sections give the splits wide columns, seven and ten narrow ones; fifty runs go on
    // to a second page.
    for (const std::int64_t sections : {4, 7, 10}) {
        SCOPED_TRACE(sections);
        auto race = gt::test::largestRace();
        race.info.totalsplits = sections;
        for (int s = 8; s <= 10; ++s) race.info.splitTitles.push_back("Split " + std::to_string(s));
        const auto ten = race.athletes;
        for (int copy = 0; copy < 4; ++copy)
            race.athletes.insert(race.athletes.end(), ten.begin(), ten.end());
        const auto pages = gt::splittaker::raceReportPages(race);
        ASSERT_EQ(pages.size(), 2u);
        ASSERT_NE(pages[0].findText(QStringLiteral("Split %1").arg(sections)), nullptr);
        ASSERT_NE(pages[1].findText(QStringLiteral("Potential")), nullptr);
        const auto findings = gt::test::auditPages(pages);
        EXPECT_TRUE(findings.empty()) << gt::test::findingLines(findings).join('\n').toStdString();
    }
}

// The text of the cell in the "Potential" row under the column headed `column`.
QString potentialUnder(const std::vector<gt::pdf::Page>& pages, const QString& column) {
    for (const gt::pdf::Page& page : pages) {
        const gt::pdf::TextItem* label = page.findText(QStringLiteral("Potential"));
        const gt::pdf::TextItem* heading = page.findText(column);
        if (!label || !heading) continue;
        for (const gt::pdf::TextItem* t : page.texts())
            if (std::abs(t->frame.y - label->frame.y) < 1 &&
                std::abs(t->frame.x + t->frame.width / 2 - (heading->frame.x + heading->frame.width / 2)) < 1)
                return t->text;
    }
    return QStringLiteral("<none>");
}

// Two runs whose best sections add up to 119.70 while the screen's perfect time, the best
// time with the sprint, is 121.42: both race reports of the file print the sum of the best.
TEST(SplitsReport, ThePotentialIsTheSumOfTheBestSectionsAsInTheRunAnalysisReport) {
    auto race = gt::test::makeAnalysis(
        "Race", 4,
        {gt::test::makeRun("Ana Lopez", "FL", "WK1", gt::test::tenSlots({30.00, 29.50, 30.40, 30.00})),
         gt::test::makeRun("Bo Lind", "FL", "WK1", gt::test::tenSlots({29.90, 29.70, 30.30, 30.00}))});
    race.info.perfectRun = 121.42;
    EXPECT_EQ(potentialUnder(gt::splittaker::raceReportPages(race), QStringLiteral("Total")),
              QStringLiteral("119.70"));
    EXPECT_EQ(potentialUnder(gt::raceReportPages(race), QStringLiteral("Total")), QStringLiteral("119.70"));
}

}  // namespace
