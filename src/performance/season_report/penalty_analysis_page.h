#pragma once
// "Penalty Analysis" of the season review: in which sections the touches fell, as a share of
// all touches, overall and per phase, the chosen season against the other seasons. The career
// summary's page of that title reuses the distribution and its points.
#include <QList>
#include <QPointF>
#include <array>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

// The touches (penalty kind 1) of each penalty record, by record index.
void addTouches(const performanceracesstatisticStruct& race, std::vector<int>& row);
// The number of sections the counts span: the largest record count of the races.
std::size_t touchSections(const RaceList& races);
// Each count in percent of their sum; all 0 without touches.
std::vector<double> penaltyDistribution(const std::vector<int>& row);
// (1, d0), (2, d1) ... up to the smaller of the distribution's size and totalsplits, at least
// one point ((1, 0) without any section).
QList<QPointF> distributionPoints(const std::vector<double>& distribution, std::int64_t totalsplits);

struct PenaltyAnalysisData {
    std::array<QList<QPointF>, 5> current;  // overall, H1, H2, SF, FL
    std::array<QList<QPointF>, 5> past;     // empty where the other seasons have no touch
};
PenaltyAnalysisData penaltyAnalysisData(const SeasonReportInput& input);
void layoutPenaltyAnalysis(ChartedPage& page, const PenaltyAnalysisData& data);

// The line chart of a distribution: 0 at the bottom, percentages, "S1" ... below.
charts::LineChartSpec distributionChart(bool small = false);

}  // namespace gt::season_reports
