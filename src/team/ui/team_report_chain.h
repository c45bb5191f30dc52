#pragma once
// The team reports run from the team screen: a folder is chosen, the reports are laid out on the
// main thread, then rendered and written one after the other off it.
#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/pdf/page.h"
#include "records/lists/team_lists.h"
#include "team/team_report_values.h"

namespace gt {

class myTeamVC;
struct InstallationSettings;

struct TeamReport {
    QString fileName;
    std::vector<pdf::Page> pages;
};
// The four reports of a run in chain order, laid out from a copy of the roster whose seasons are
// newest first, with the installation's federation label and corrected athlete.
std::vector<TeamReport> layOutTeamReports(const std::vector<myTeamStruct>& roster,
                                          const TeamReportYears& years,
                                          const InstallationSettings& installation);

struct TeamReportRunResult {
    QStringList written;  // file paths, in chain order
    QStringList failed;   // "name: reason"
};
// Renders and writes the reports into the folder one after the other (atomically, each as a
// whole); a failure does not stop the others. Blocking: the chain calls it off the main thread.
TeamReportRunResult writeTeamReports(const std::vector<TeamReport>& reports, const QDir& folder);

// "Total time:  12.34 s": the run's seconds cut after the hundredths.
QString totalTimeLine(double seconds);

// Asks for the folder (nothing with an empty roster or a cancelled panel), then one question
// when a report of this run already exists there ("No" writes nothing). `done` gets the result
// on the main thread after the last file; failures were already said in one alert.
void chooseReportFolder(myTeamVC& screen, std::function<void(const TeamReportRunResult&)> done = {});

}  // namespace gt
