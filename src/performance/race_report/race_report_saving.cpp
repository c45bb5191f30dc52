/*
 * Names, builds and saves the race report as a PDF. The context is worked out first and decides
 * the path: without one the user gets a message and no page is built, with one the pages go to the
 * shared report saver under a name made from that same context.
 */
#include "performance/race_report/race_report_saving.h"

#include <QDir>
#include <QFileInfo>

#include "app/app_state.h"

namespace gt::race_reports {

QString raceReportFileName(const RaceReportContext& c) {
    return QString::fromStdString(c.eventTitleWithAgeGroup) + QStringLiteral("_report_") +
           QString::fromStdString(c.request->athlete.athlete) + QLatin1Char('_') +
           QString::fromStdString(c.request->category) + QStringLiteral(".pdf");
}

QString nothingToReportText(const RaceReportRequest& r) {
    return QStringLiteral("Nothing to report: no race of %1 in %2 in %3.")
        .arg(QString::fromStdString(r.eventTitle), QString::fromStdString(r.category))
        .arg(r.season);
}

reports::SaveOutcome makeRaceReport(const RaceReportRequest& request, const QString& folder) {
    const std::optional<RaceReportContext> context = raceReportContext(request);
    if (!context) {
        const QString text = nothingToReportText(request);
        appState().dialogs().message(text);
        return {reports::SaveOutcome::cancelled, {}, text};
    }
    std::vector<ChartedPage> pages = raceReportPages(request);
    // Cleaning drops a trailing slash first; otherwise "/home/a/Downloads/" would give
    // "/home/a/Downloads" as its parent instead of "/home/a".
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    return reports::saveReport(reports::pagesOf(std::move(pages)), folder, raceReportFileName(*context),
                               parent);
}

}  // namespace gt::race_reports
