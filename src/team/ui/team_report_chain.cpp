#include "team/ui/team_report_chain.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

#include "app/app_state.h"
#include "platform/pdf/pdf_document.h"
#include "team/reports/categorization_report.h"
#include "team/team_report_values.h"
#include "team/ui/myTeamVC.h"

namespace gt {

namespace {
struct LaidOutReport {
    QString path;
    std::vector<pdf::Page> pages;
};
}  // namespace

void chooseReportFolder(myTeamVC& screen, std::function<void(const TeamReportRunResult&)> done) {
    AppState& state = appState();
    if (state.myTeamList.empty()) return;
    OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to save the reports");
    request.message = QStringLiteral(
        "Select the folder where your videos are. If you save this file into a different folder, Gate Tracer would not "
        "be able to find the videos.");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = state.dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QDir folder(chosen->first());
    screen.exportstartdate = QDateTime::currentDateTime();
    const TeamReportYears years{screen.exportstartdate.date().year()};
    const QString label = QStringLiteral("Team");

    std::vector<LaidOutReport> reports;
    reports.push_back({folder.filePath(years.categorizationFile()),
                       team_reports::makeCategorizationReport(state.myTeamList, years, label)});
    reports.push_back({folder.filePath(years.fullResultsFile()),
                       team_reports::makeFullResultsReport(state.myTeamList, years, label)});

    QStringList existing;
    for (const auto& r : reports)
        if (QFileInfo::exists(r.path)) existing << QFileInfo(r.path).fileName();
    if (!existing.isEmpty()) {
        const int answer = state.dialogs().alert(
            {QStringLiteral("Replace the team reports?"),
             QStringLiteral("These reports are already in the folder:\n") + existing.join(QLatin1Char('\n')),
             {QStringLiteral("Replace"), QStringLiteral("No")}});
        if (answer != 0) return;
    }

    using Watcher = QFutureWatcher<TeamReportRunResult>;
    auto* watcher = new Watcher(&screen);
    QObject::connect(watcher, &Watcher::finished, &screen, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        const TeamReportRunResult result = watcher->result();
        if (!result.failed.isEmpty())
            appState().dialogs().message(QStringLiteral("Some team reports could not be written."),
                                         result.failed.join(QLatin1Char('\n')));
        if (done) done(result);
    });
    watcher->setFuture(QtConcurrent::run([reports = std::move(reports)] {
        TeamReportRunResult result;
        for (const auto& r : reports) {
            auto written = pdf::writePdfFile(r.pages, std::filesystem::path(r.path.toStdString()));
            if (written) result.written << r.path;
            else result.failed << QFileInfo(r.path).fileName() + QStringLiteral(": ") +
                                     written.error().reason;
        }
        return result;
    }));
}

}  // namespace gt
