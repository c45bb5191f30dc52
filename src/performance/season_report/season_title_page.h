#pragma once
// Page 1 of the season review ("MID-SEASON REPORT" / "SEASON REPORT" and the season) and of the
// career summary ("CAREER SUMARY").
#include <QString>

#include "performance/season_report/season_report_input.h"
#include "platform/pdf/page.h"

namespace gt::season_reports {

struct SeasonTitleTexts {
    QString title, subtitle, athlete, country;
};
SeasonTitleTexts seasonTitleTexts(const SeasonReportInput& input, ReportKind kind);

pdf::Page seasonTitlePage(const SeasonReportInput& input, ReportKind kind);

}  // namespace gt::season_reports
