/*
 * Asks for a folder, lays out four team reports and writes them there as PDF files, then tells
 * which were written and which were not. The questions and the layout run on the calling thread,
 * the writing runs in the background, and a watcher brings the result back to the screen's thread.
 * The file names come from a single TeamReportYears value, so the check for existing files and the
 * writing agree on them.
 */
#include "team/ui/team_report_chain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

#include <cmath>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "app/installation/installation_settings.h"
#include "core/log.h"
#include "platform/pdf/pdf_document.h"
#include "team/reports/categorization_report.h"
#include "team/reports/performance_reports.h"
#include "team/team_report_values.h"
#include "team/team_selection.h"
#include "team/ui/myTeamVC.h"

namespace gt {

namespace {

// The reports read every category's seasons newest first, whatever order the roster keeps.
std::vector<myTeamStruct> seasonsNewestFirst(std::vector<myTeamStruct> roster) {
    // The roster is passed by value, so the sorting touches a copy and the stored order of the
    // seasons stays.
    for (myTeamStruct& athlete : roster)
        for (mtCatsStruct& category : athlete.cats) sortSeasonsNewestFirst(category.seasons);
    return roster;
}
}  // namespace

std::vector<TeamReport> layOutTeamReports(const std::vector<myTeamStruct>& stored,
                                          const TeamReportYears& years,
                                          const InstallationSettings& installation) {
    const std::vector<myTeamStruct> roster = seasonsNewestFirst(stored);
    const QString& label = installation.reportFederationLabel;
    std::vector<TeamReport> reports;
    reports.push_back(
        {years.categorizationFile(), team_reports::makeCategorizationReport(roster, years, label)});
    reports.push_back({years.fullResultsFile(), team_reports::makeFullResultsReport(roster, years, label)});
    reports.push_back(
        {years.teamPerformanceFile(), reports::pagesOf(team_reports::makeTeamPerformanceReport(
                                          roster, years, label, installation.extraResultAthlete))});
    reports.push_back(
        {years.athletePerformanceFile(), reports::pagesOf(team_reports::makeAthletePerformanceReport(
                                             roster, years, label, installation.extraResultAthlete))});
    return reports;
}

// Runs on a background thread and so works only from its arguments and shows no dialogs. A file
// that fails is noted with its reason, and the remaining ones are still written.
TeamReportRunResult writeTeamReports(const std::vector<TeamReport>& reports, const QDir& folder) {
    TeamReportRunResult result;
    for (const TeamReport& r : reports) {
        const QString path = folder.filePath(r.fileName);
        auto written = pdf::writePdfFile(r.pages, std::filesystem::path(path.toStdString()));
        if (written)
            result.written << path;
        else
            result.failed << r.fileName + QStringLiteral(": ") + written.error().reason;
    }
    return result;
}

QString totalTimeLine(double seconds) {
    // Cut off, not rounded: 12.349 becomes 12.34.
    const double truncated = std::trunc(seconds * 100) / 100;
    // Two decimals are printed, then closing zeros are dropped down to one digit after the point:
    // 12.50 becomes 12.5 and 12.00 becomes 12.0.
    QString number = QString::number(truncated, 'f', 2);
    while (number.endsWith(QLatin1Char('0')) && !number.endsWith(QLatin1String(".0"))) number.chop(1);
    return QStringLiteral("Total time:  ") + number + QStringLiteral(" s");
}

// `done` is called only after the writing has run, even if some files failed. An empty roster, a
// cancelled panel or a "No" returns without calling it.
void chooseReportFolder(myTeamVC& screen, std::function<void(const TeamReportRunResult&)> done) {
    AppState& state = appState();
    if (state.myTeamList.empty()) return;
    OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to save the reports");
    request.message = QStringLiteral(
        "Select the folder where your videos are. If you save this file into a different folder, Gate Tracer "
        "would not "
        "be able to find the videos.");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = state.dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QDir folder(chosen->first());
    // The total time is counted from here, so it includes the wait for the replace question as
    // well as layout and writing. The year of this moment also goes into the choice of report
    // years.
    screen.exportstartdate = QDateTime::currentDateTime();
    const TeamReportYears years =
        TeamReportYears::forRoster(screen.exportstartdate.date().year(), state.myTeamList);

    // Asked before the pages are laid out: "No" costs nothing.
    QStringList existing;
    for (const QString& name : {years.categorizationFile(), years.fullResultsFile(),
                                years.teamPerformanceFile(), years.athletePerformanceFile()})
        if (QFileInfo::exists(folder.filePath(name))) existing << name;
    if (!existing.isEmpty()) {
        const int answer = state.dialogs().alert(
            {QStringLiteral("Replace the team reports?"),
             QStringLiteral("These reports are already in the folder:\n") + existing.join(QLatin1Char('\n')),
             {QStringLiteral("Replace"), QStringLiteral("No")}});
        // 0 is the position of "Replace"; any other answer stops before anything is laid out or
        // written.
        if (answer != 0) return;
    }

    // Laid out here, while nothing else can change the roster. The background thread receives
    // finished pages, so edits made during the writing cannot reach them.
    std::vector<TeamReport> reports = layOutTeamReports(state.myTeamList, years, loadInstallationSettings());

    using Watcher = QFutureWatcher<TeamReportRunResult>;
    // The screen owns the watcher and is the receiver of its signal: if the screen is destroyed
    // first, neither the messages nor `done` follow.
    auto* watcher = new Watcher(&screen);
    // A copy, because another run on the same screen would overwrite exportstartdate before this
    // one finishes.
    const QDateTime started = screen.exportstartdate;
    QObject::connect(watcher, &Watcher::finished, &screen, [watcher, started, done = std::move(done)] {
        watcher->deleteLater();
        const TeamReportRunResult result = watcher->result();
        log(totalTimeLine(static_cast<double>(started.msecsTo(QDateTime::currentDateTime())) / 1000.0));
        // What went where, then what did not.
        std::vector<std::filesystem::path> written;
        for (const QString& path : result.written)
            written.emplace_back(QFile::encodeName(path).toStdString());
        tellFilesWritten(written.size() == 1 ? QStringLiteral("1 team report")
                                             : QStringLiteral("%1 team reports").arg(written.size()),
                         written);
        if (!result.failed.isEmpty())
            appState().dialogs().message(QStringLiteral("Some team reports could not be written."),
                                         result.failed.join(QLatin1Char('\n')));
        // The callback is optional, and calling an empty std::function would throw.
        if (done) done(result);
    });
    // Started only after the signal is connected, so that the end of a short run is not missed.
    // The pages are moved, not copied, into the task, and it keeps its own folder value because
    // this function returns at once.
    watcher->setFuture(QtConcurrent::run(
        [reports = std::move(reports), folder] { return writeTeamReports(reports, folder); }));
}

}  // namespace gt
