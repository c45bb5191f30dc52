/*
 * Puts the race report's own wording on the shared title page: the heading, the event line and the
 * version note, then the athlete's lines. The request and the season are read through the
 * context's pointers, so the context must already be filled.
 */
#include "performance/race_report/race_title_page.h"

#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"
#include "reports/title_page.h"

namespace gt::race_reports {

QString raceEventLine(const RaceReportContext& c) {
    return QString::fromStdString(c.eventTitleWithAgeGroup) + QLatin1Char(' ') +
           QString::number(c.season->year) + QStringLiteral("   -   ") +
           QString::fromStdString(c.reportLocation);
}

pdf::Page raceTitlePage(const RaceReportContext& c) {
    using season_reports::label;
    pdf::Page page = reports::makeTitlePageView();
    page.add(label({100, 500, 400, 200}, QStringLiteral("RACE REPORT"), fonts::systemFont(60)));
    page.add(label({100, 450, 400, 100}, raceEventLine(c), fonts::systemFont(30)));
    // Above the picture's lower rule, which ran through the line's foot.
    page.add(label({100, 325, 400, 100}, QStringLiteral(" Beta version"), fonts::systemFont(30)));
    // The real name and country are handed over even for an anonymous report; addAthleteLines gets
    // the flag with them and settles what is printed.
    reports::addAthleteLines(page, QString::fromStdString(c.request->athlete.athlete),
                             QString::fromStdString(c.request->athlete.country), c.request->anonymous);
    return page;
}

}  // namespace gt::race_reports
