/*
 * Picks the races a report is about and puts its pages together. raceReportContext finds the
 * season and the event's races, and raceReportPages hands that context to the title page and then
 * to the section builders, in the order of raceReportSectionNames. The context holds pointers into
 * the request, so the request must stay alive and unchanged while the context is in use. The
 * remaining functions are small helpers shared by the report's pages.
 */
#include "performance/race_report/race_report_frame.h"

#include <algorithm>

#include "core/colors.h"
#include "performance/race_report/phase_analysis_pages.h"
#include "performance/race_report/race_overview_page.h"
#include "performance/race_report/race_title_page.h"
#include "performance/race_report/race_upstream_page.h"
#include "performance/season_report/season_page_kit.h"

namespace gt::race_reports {

std::optional<RaceReportContext> raceReportContext(const RaceReportRequest& request) {
    RaceReportContext c;
    c.request = &request;
    // If two seasons carry the same year, the later one in the list is used.
    for (const performanceyearStruct& season : request.athlete.years)
        if (season.year == request.season) c.season = &season;
    if (!c.season) return std::nullopt;
    for (const auto& race : c.season->races) {
        if (race.event != request.eventTitle) continue;
        // The event must match exactly, but the category only has to contain the requested text:
        // "MK1" also accepts "MK1 U23".
        if (race.category.find(request.category) == std::string::npos) continue;
        c.reportRaces.push_back(&race);
        // Ends up as the same race as reportRaces.back().
        c.lastMatch = &race;
    }
    // Later code reads front() and back() of the list unchecked, so a context never leaves here
    // without a race.
    if (c.reportRaces.empty()) return std::nullopt;
    c.reportLocation = c.reportRaces.front()->locationplace;
    c.eventTitleWithAgeGroup = request.eventTitle;
    if (c.lastMatch->category.find("U23") != std::string::npos)
        c.eventTitleWithAgeGroup += " U23";
    else if (c.lastMatch->category.find("JUN") != std::string::npos)
        c.eventTitleWithAgeGroup += " Junior";
    c.isMK1Category = request.category == "MK1";
    c.isEurosEvent = request.eventTitle == "EUROS";
    return c;
}

std::vector<ChartedPage> raceReportPages(const RaceReportRequest& request) {
    std::vector<ChartedPage> pages;
    const std::optional<RaceReportContext> context = raceReportContext(request);
    if (!context) return pages;
    pages.push_back({raceTitlePage(*context), {}});
    for (const char* name : raceReportSectionNames) {
        const std::string section = name;
        if (section == "Overview") {
            pages.push_back(raceOverviewPage(*context));
        } else if (section == "Phase Analysis") {
            // A race may fill several pages, so this section adds a list, not one page.
            for (ChartedPage& page : phaseAnalysisPages(*context)) pages.push_back(std::move(page));
        } else if (section == "Upstream Analysis" && !context->lastMatch->upstreamdata.empty()) {
            // The upstream page depends on the last race only; without its upstream data the
            // section is left out.
            pages.push_back(raceUpstreamPage(*context));
        }
    }
    return pages;
}

ChartedPage raceSectionPage(const QString& title) {
    ChartedPage page = season_reports::sectionPage(QString());
    page.page.add(season_reports::pageTitleLabel(815, title));
    return page;
}

void chartTitleLabel(ChartedPage& page, const pdf::PageRect& chart, const QString& text) {
    season_reports::addGoldLabel(page, {chart.x, chart.y + chart.height - 5, chart.width, 35}, text);
}

QString ordinalSuffix(std::int64_t n) {
    if (n <= 0) return {};
    // 11, 12 and 13 take "th" in every hundred, so they are caught before the last digit decides:
    // 111 gives "th", 121 "st".
    if (n % 100 >= 11 && n % 100 <= 13) return QStringLiteral("th");
    switch (n % 10) {
        case 1:
            return QStringLiteral("st");
        case 2:
            return QStringLiteral("nd");
        case 3:
            return QStringLiteral("rd");
        default:
            return QStringLiteral("th");
    }
}

int raceSections(const performanceracesstatisticStruct& race) {
    // Clamped before the cast, so a huge count can't overflow the int: -1 becomes 0 and 12 becomes
    // 10.
    return static_cast<int>(std::clamp<std::int64_t>(race.totalsplits, 0, 10));
}

}  // namespace gt::race_reports
