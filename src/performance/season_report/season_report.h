#pragma once
// The season review ("Season review": the chosen season against the others) and the career
// summary ("Career summary": the career seasons): a title page, then one section page per
// chosen title in order. A title no page knows gives the frame alone; the Overview's results
// table may continue on pages of its own.
#include <QString>
#include <QStringList>
#include <vector>

#include "performance/season_report/season_report_input.h"
#include "reports/report_charts.h"
#include "reports/report_saving.h"

namespace gt::season_reports {

std::vector<reports::ChartedPage> seasonReviewPages(const SeasonReportInput& input,
                                                    const QStringList& titles);
std::vector<reports::ChartedPage> careerSummaryPages(const SeasonReportInput& input,
                                                     const QStringList& titles);

// The page (or pages) of one section title: the frame alone for a title the report lacks.
std::vector<reports::ChartedPage> sectionPages(const SeasonReportInput& input, const QString& title,
                                               ReportKind kind);

// "Mid season report_" or "Season report_", the athlete's own name (also when anonymous),
// "_" and the category unless it is "All", ".pdf".
QString seasonReportFileName(const SeasonReportInput& input, ReportKind kind);

// Builds the report of input.includedToReport and saves it: straight into a "Downloads"
// folder, otherwise through the save panel opened in the folder's parent.
reports::SaveOutcome makeMidSeasonReport(const SeasonReportInput& input, const QString& folder);
reports::SaveOutcome makeSeasonReport(const SeasonReportInput& input, const QString& folder);

}  // namespace gt::season_reports
