/*
 * Builds the title page of both report kinds in two steps: seasonTitleTexts picks the four strings
 * from the input and the kind, and seasonTitlePage sets them on the view from
 * reports::makeTitlePageView. The texts depend on nothing drawn, so they can be had without
 * building a page.
 */
#include "performance/season_report/season_title_page.h"

#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"
#include "reports/title_page.h"

namespace gt::season_reports {

SeasonTitleTexts seasonTitleTexts(const SeasonReportInput& input, ReportKind kind) {
    SeasonTitleTexts t;
    if (kind == ReportKind::seasonReview) {
        t.title = input.midSeason ? QStringLiteral("MID-SEASON REPORT") : QStringLiteral("SEASON REPORT");
        t.subtitle = QString::fromStdString(input.reportSeason) + QStringLiteral(" - Report - Beta version");
    } else {
        t.title = QStringLiteral("CAREER SUMARY");
        t.subtitle = QStringLiteral("Report - Beta version");
    }
    // Name and country are hidden together. An anonymous report, or one with no athlete selected,
    // reads "Athlete: UNKNOWN" and "---", whatever input.athlete still holds.
    const bool hidden = input.anonymous || !input.athleteSelected;
    t.athlete = hidden ? QStringLiteral("Athlete: UNKNOWN") : QString::fromStdString(input.athlete.athlete);
    t.country = hidden ? QStringLiteral("---") : QString::fromStdString(input.athlete.country);
    return t;
}

pdf::Page seasonTitlePage(const SeasonReportInput& input, ReportKind kind) {
    const SeasonTitleTexts t = seasonTitleTexts(input, kind);
    pdf::Page page = reports::makeTitlePageView();
    page.add(label({100, 500, 400, 200}, t.title, fonts::systemFont(60)));
    // Above the picture's lower rule, which ran through the line's foot.
    page.add(label({100, 325, 400, 100}, t.subtitle, fonts::systemFont(30)));
    reports::addAthleteLines(page, t.athlete, t.country, false);
    return page;
}

}  // namespace gt::season_reports
