#include <gtest/gtest.h>

#include "team/reports/categorization_report.h"
#include "team/reports/team_report_kit.h"
#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;
using namespace gt::team_reports;

std::vector<const pdf::BoxItem*> boxesAt(const pdf::Page& page, double x, double y) {
    std::vector<const pdf::BoxItem*> out;
    for (const auto& item : page.items())
        if (const auto* box = std::get_if<pdf::BoxItem>(&item); box && box->frame.y == y && box->frame.x <= x &&
                                                                 box->frame.x + box->frame.width >= x)
            out.push_back(box);
    return out;
}

// Three athletes with c0 = c1 = c2 = 3 over the two latest seasons, ranked 12, 16 and 0.
std::vector<myTeamStruct> medalists() {
    std::vector<myTeamStruct> roster;
    const std::int64_t rankings[] = {12, 16, 0};
    for (int i = 0; i < 3; ++i) {
        auto latest = seasonOf(2024, {mtRaceStruct{"", "WC1", 1, {}}, mtRaceStruct{"", "WC2", 2, {}}});
        latest.icfrankingpos = rankings[i];
        roster.push_back(athleteOf("Athlete " + std::to_string(i),
                                   {categoryOf("WK1", {latest, seasonOf(2023, {mtRaceStruct{"", "WC3", 3, {}}})})}));
    }
    return roster;
}

// The page of a report holding `text`, and that text.
std::pair<const pdf::Page*, const pdf::TextItem*> find(const std::vector<pdf::Page>& pages, const QString& text) {
    for (const auto& page : pages)
        if (const auto* t = page.findText(text)) return {&page, t};
    return {nullptr, nullptr};
}

TEST(CategorizationReport, VerdictNotesAndRankingBadges) {
    const auto pages = makeCategorizationReport(medalists(), TeamReportYears{2025}, "Team");
    ASSERT_EQ(pages.size(), 1u + 6u + 1u) << "title, a page per category, the third athlete on a second WK1 page";
    EXPECT_NE(pages[0].findText("Team - 2025"), nullptr);
    EXPECT_NE(pages[0].findText("CATEGORIZATION"), nullptr);
    EXPECT_NE(pages[2].findText("WK1"), nullptr);
    EXPECT_NE(pages[3].findText("Athlete 2"), nullptr);
    int verdicts = 0, notes = 0;
    for (const auto& page : pages)
        for (const auto* t : page.texts()) {
            if (t->text == "Categorization: Medalist *") ++verdicts;
            if (t->text == "* One result missing for Final ready") ++notes;
        }
    EXPECT_EQ(verdicts, 3);
    EXPECT_EQ(notes, 3);

    const auto [page12, ranked] = find(pages, "ICF Ranking: 12");
    ASSERT_NE(ranked, nullptr);
    const auto badges = boxesAt(*page12, 490, ranked->frame.y + 8);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->frame, (pdf::PageRect{485, ranked->frame.y + 8, 15, 10}));
    EXPECT_EQ(badges[0]->fill.rgb(), QColor(12, 155, 200).rgb());
    EXPECT_EQ(badges[0]->cornerRadius, 3);
    const auto [page16, sixteen] = find(pages, "ICF Ranking: 16");
    ASSERT_NE(sixteen, nullptr);
    EXPECT_TRUE(boxesAt(*page16, 490, sixteen->frame.y + 8).empty());
    const auto [page0, none] = find(pages, "ICF Ranking: -");
    ASSERT_NE(none, nullptr) << "ranking 0 is no ranking";
    EXPECT_TRUE(boxesAt(*page0, 490, none->frame.y + 8).empty());
    EXPECT_EQ(pages[1].texts().size(), 2u) << "MK1: footer and section title only";
}

TEST(FullResultsReport, ListsEveryActiveAthleteWithAllSeasons) {
    auto roster = medalists();
    roster[1].isretired = true;
    roster[2].cats[0].seasons.push_back(seasonOf(2022, {mtRaceStruct{"", "WCH", 1, {}}}));
    roster[2].cats[0].seasons.push_back(seasonOf(2021, {mtRaceStruct{"", "EUROS", 2, {}}}));
    const auto pages = makeFullResultsReport(roster, TeamReportYears{2027}, "Team");
    EXPECT_NE(pages[0].findText("2018 - 2026"), nullptr);
    const pdf::Page& wk1 = pages[2];
    EXPECT_NE(wk1.findText("Athlete 0"), nullptr);
    EXPECT_EQ(wk1.findText("Athlete 1"), nullptr) << "retired";
    EXPECT_NE(wk1.findText("2021"), nullptr);
    EXPECT_NE(wk1.findText("Medals: 5 (with 2 in EP or SP)"), nullptr);
    EXPECT_NE(wk1.findText("International events: 4"), nullptr) << "over the first three seasons only";
}

}  // namespace
}  // namespace gt
