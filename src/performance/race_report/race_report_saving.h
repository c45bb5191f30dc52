#pragma once
// The race report's file, "<event with age group>_report_<athlete>_<category>.pdf", written
// straight into a "Downloads" folder or through the save panel opened in the folder's parent.
#include <QString>

#include "performance/race_report/race_report_frame.h"
#include "reports/report_saving.h"

namespace gt::race_reports {

QString raceReportFileName(const RaceReportContext& context);

// "Nothing to report: no race of WC1 in All in 2024."
QString nothingToReportText(const RaceReportRequest& request);

// Builds and saves the report. With no race of the event in the category nothing is written:
// the coach is told so in an alert, and the outcome is cancelled with that text as its reason.
reports::SaveOutcome makeRaceReport(const RaceReportRequest& request, const QString& folder);

}  // namespace gt::race_reports
