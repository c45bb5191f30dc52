// The race report the split taker writes beside a saved analysis, audited with the largest race:
// every split heading, name and phase whole in its cell and on the page.
#include <gtest/gtest.h>

#include "page_audit.h"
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

}  // namespace
