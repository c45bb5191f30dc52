#pragma once
// Page 1 of the race report: "RACE REPORT", the event with its age group, season and place,
// " Beta version" and the athlete (or "Athlete: UNKNOWN" and "---").
#include <QString>

#include "performance/race_report/race_report_frame.h"
#include "platform/pdf/page.h"

namespace gt::race_reports {

// "EUROS U23 2024   -   Pau".
QString raceEventLine(const RaceReportContext& context);
pdf::Page raceTitlePage(const RaceReportContext& context);

}  // namespace gt::race_reports
