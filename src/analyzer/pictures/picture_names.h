#pragma once
// What the run analysis's pictures and reports are called and which report a session gets,
// decided from the open analysis record alone (the share items of the screen's menus ask the
// same questions).
#include <QString>

#include "records/analysis/splittakerdata031.h"

namespace gt::analyzer {

// The chart picture written into the analysis folder for the data type at `position` of the
// data-type pop-up: "data_splits_graph.png" (1), "data_per_graph.png" (2),
// "data_accu_graph.png" (3), "data_accu_per_graph.png" (4); empty for the others.
QString chartPictureName(int position);

// A race is a session whose kind is exactly "Race" and which holds at least one run.
bool isRaceWithRuns(const splittakerdata031& record);

enum class SessionReport { Race, Training };
// The report a session gets: the race report for a race with runs, else the training report.
SessionReport sessionReportFor(const splittakerdata031& record);

enum class ReportName { Report, TrainingResults };
// The name proposed for a session's picture or report, without extension: the category, "_",
// the first run's phase and "_report" for a race with runs ("MK1_SF_report"), else
// "Training_report" ("Training_results" for the training results). The category and the phase
// are outside text, so the name is made safe for a file name.
QString defaultReportName(const splittakerdata031& record, ReportName form = ReportName::Report);

// The picture shared in place of sending it to a nearby device.
inline const QString sharedSplitsPictureName = QStringLiteral("splits.png");

}  // namespace gt::analyzer
