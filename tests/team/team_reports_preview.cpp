// Writes the four team reports of a generated team into the folder given, for a look at their
// pages (not a test).
#include <QApplication>
#include <iostream>

#include "../../bench/team_roster.h"
#include "app/installation/installation_settings.h"
#include "platform/charts/chart_picture.h"
#include "team/ui/team_report_chain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gt::charts::installChartPainter();  // as the program does at start
    if (argc < 2) {
        std::cerr << "usage: team_reports_preview FOLDER [ATHLETES]\n";
        return 2;
    }
    const auto team = gt::bench::generatedTeam(argc > 2 ? std::atoi(argv[2]) : 4);
    const auto reports = gt::layOutTeamReports(team, gt::TeamReportYears{2025}, gt::InstallationSettings{});
    const auto result = gt::writeTeamReports(reports, QDir(QString::fromLocal8Bit(argv[1])));
    for (const QString& path : result.written) std::cout << path.toStdString() << "\n";
    for (const QString& failure : result.failed) std::cerr << failure.toStdString() << "\n";
    return result.failed.isEmpty() ? 0 : 1;
}
