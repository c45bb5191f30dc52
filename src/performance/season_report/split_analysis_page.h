#pragma once
// "Split Analysis": the athlete's time loss against the fastest run of each race, section by
// section, overall and per phase. The season review sets the chosen season against all other
// seasons and drops the largest loss of a group of more than five runs; the career summary
// draws one line over the career seasons' ticked races.
#include <QList>
#include <QPointF>
#include <array>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

// One chart's lines: the chosen season (or the career) and, in the season review, the others.
struct SectionLines {
    QList<QPointF> current;  // a point at every section
    QList<QPointF> past;     // only where other seasons have runs
};
using PhaseLines = std::array<SectionLines, 5>;  // overall, H1, H2, SF, FL

// The mean of the points' y, 0 without points.
double meanOf(const QList<QPointF>& points);

PhaseLines splitAnalysisData(const SeasonReportInput& input, ReportKind kind);
void layoutSplitAnalysis(ChartedPage& page, const PhaseLines& lines, ReportKind kind);

}  // namespace gt::season_reports
