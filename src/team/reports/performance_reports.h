#pragma once
// The two chart reports of the team run: the team's results, progression and penalties season
// by season per group, and each active athlete's per category. Page models with their charts;
// the chain writes them.
#include <QString>
#include <vector>

#include "records/lists/team_lists.h"
#include "reports/report_charts.h"
#include "team/team_report_values.h"

namespace gt::team_reports {

// `extraResultAthlete`: the roster name whose 2021 season counts one result more over seven
// races; empty for nobody. In the team report it corrects the groups that athlete is in.
std::vector<reports::ChartedPage> makeTeamPerformanceReport(const std::vector<myTeamStruct>& roster,
                                                            const TeamReportYears& years,
                                                            const QString& federationLabel,
                                                            const QString& extraResultAthlete = {});
std::vector<reports::ChartedPage> makeAthletePerformanceReport(const std::vector<myTeamStruct>& roster,
                                                               const TeamReportYears& years,
                                                               const QString& federationLabel,
                                                               const QString& extraResultAthlete);

}  // namespace gt::team_reports
