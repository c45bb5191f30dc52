#pragma once
// The categorization report and the full-results report: per category, the team's active
// athletes with their result tables and counts. Page models only; the chain writes them.
#include <QString>
#include <vector>

#include "platform/pdf/page.h"
#include "records/lists/team_lists.h"
#include "team/team_report_values.h"

namespace gt::team_reports {

std::vector<pdf::Page> makeCategorizationReport(const std::vector<myTeamStruct>& roster,
                                                const TeamReportYears& years, const QString& federationLabel);
std::vector<pdf::Page> makeFullResultsReport(const std::vector<myTeamStruct>& roster,
                                             const TeamReportYears& years, const QString& federationLabel);

}  // namespace gt::team_reports
