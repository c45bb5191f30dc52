/*
 * Builds two reports by walking the team categories and, within each, the roster in its stored
 * order. In both, y is a cursor that starts near the top of the page and falls with each block;
 * the helpers for tables and count lines return the height at which to go on. A page short of room
 * is stored and a new one begun, and a category's last page is stored after its athletes. Entries
 * and seasons are pointers into the roster, which must not change while a report is built.
 */
#include "team/reports/categorization_report.h"

#include "team/reports/team_report_kit.h"

namespace gt::team_reports {

namespace {
constexpr double H = pdf::pageHeight;

// Gives null for a retired athlete, which is what keeps them out of the full results. Of several
// entries of one category the last one counts.
const mtCatsStruct* lastEntry(const myTeamStruct& athlete, const std::string& category) {
    if (athlete.isretired) return nullptr;
    const mtCatsStruct* entry = nullptr;
    for (const auto& c : athlete.cats)
        if (c.cat == category) entry = &c;
    return entry;
}

// Takes seasons in stored order, which the athlete editor keeps newest first, so a count of 3
// means the latest three. An entry with fewer gives what it has.
std::vector<const mtSeasonStruct*> firstSeasons(const mtCatsStruct& entry, std::size_t count) {
    std::vector<const mtSeasonStruct*> out;
    for (std::size_t i = 0; i < entry.seasons.size() && i < count; ++i) out.push_back(&entry.seasons[i]);
    return out;
}
}  // namespace

std::vector<pdf::Page> makeCategorizationReport(const std::vector<myTeamStruct>& roster,
                                                const TeamReportYears& years,
                                                const QString& federationLabel) {
    std::vector<pdf::Page> pages;
    pages.push_back(makeTeamTitlePage(
        QStringLiteral("TEAM"), QStringLiteral("CATEGORIZATION"),
        federationLabel + QStringLiteral(" - ") + QString::number(years.runYear), "logo2025_base"));
    for (auto code : teamCategories) {
        const std::string category(code);
        // Begun before any athlete is looked at, so a category without athletes still gets a page
        // with its title.
        pdf::Page page = makeTeamReportPage();
        double y = H - 120;
        addSectionTitle(page, QString::fromStdString(category), y);
        for (const myTeamStruct& athlete : roster) {
            const mtCatsStruct* entry = categorizationEntry(athlete, category);
            if (!entry) continue;
            y -= 50;
            // Keeps an athlete's block on one page by asking for 300 units below the heading plus
            // a margin of 30: a heading at 330 stays, one at 329 moves on. The new page carries no
            // category title.
            if (y - 300 < 30) {
                pages.push_back(std::move(page));
                page = makeTeamReportPage();
                y = H - 100;
            }
            addAthleteHeading(page, QString::fromStdString(athlete.name), y, 500);
            y -= 30;
            // The verdict and the counts rest on the first two seasons, while the table below
            // shows up to three.
            const TeamResultCounts counts = teamResultCounts(*entry, 2);
            const CategorizationVerdict verdict = categorizationVerdict(counts);
            addText(page, {30, y, 200, 20}, verdict.verdict, 10);
            addRankingLine(page, *entry, y, 10);
            y -= 30;
            y = addResultTable(page, firstSeasons(*entry, 3), y);
            const bool crossCategory = category.find('X') != std::string::npos;
            y = addCountLines(page, counts,
                              crossCategory ? QStringLiteral("Top 8: ") : QStringLiteral("Top 6: "), y);
            // y is already below the count lines, so the notes climb back beside them: the first
            // at y + 60, the second at y + 40, and so on.
            for (std::size_t k = 0; k < verdict.notes.size(); ++k)
                addText(page, {300, y + 60 - 20.0 * static_cast<double>(k), 180, 20}, verdict.notes[k], 9);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

std::vector<pdf::Page> makeFullResultsReport(const std::vector<myTeamStruct>& roster,
                                             const TeamReportYears& years, const QString& federationLabel) {
    std::vector<pdf::Page> pages;
    pages.push_back(makeTeamTitlePage(QStringLiteral("FULL RESULTS"), federationLabel,
                                      fullResultsSpan(roster, years.reportSeason()), "logo2025_base"));
    for (auto code : teamCategories) {
        const std::string category(code);
        pdf::Page page = makeTeamReportPage();
        double y = H - 80;
        addSectionTitle(page, QString::fromStdString(category), y);
        y -= 100;
        for (const myTeamStruct& athlete : roster) {
            const mtCatsStruct* entry = lastEntry(athlete, category);
            if (!entry) continue;
            // Tested before anything is drawn for the athlete, with a margin of 10: at 310 the
            // block stays, at 309 it goes to a new page.
            if (y - 300 < 10) {
                pages.push_back(std::move(page));
                page = makeTeamReportPage();
                y = H - 200;
            }
            addAthleteHeading(page, QString::fromStdString(athlete.name), y, 480);
            y -= 30;
            addRankingLine(page, *entry, y, 7);
            y -= 30;
            y = addResultTable(page, firstSeasons(*entry, entry->seasons.size()), y);
            TeamResultCounts counts = teamResultCounts(*entry, entry->seasons.size());
            // The other counts cover all stored seasons; international events are replaced by the
            // number from the first three.
            counts.internationalEvents = teamResultCounts(*entry, 3).internationalEvents;
            y = addCountLines(page, counts, QStringLiteral("Top 6: "), y);
            y -= 50;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace gt::team_reports
