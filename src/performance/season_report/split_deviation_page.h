#pragma once
// "Split Analysis 2" (titled "Split Analysis - SD"): how steady the athlete is per section, the
// sample standard deviation of the section losses of the chosen season against the other
// seasons; a list of more than five losses drops its largest first.
#include <vector>

#include "performance/season_report/split_analysis_page.h"

namespace gt::season_reports {

// The values of one list after the outlier rule: more than five lose the first largest value.
std::vector<double> withoutOutlier(std::vector<double> values);

PhaseLines splitDeviationData(const SeasonReportInput& input);
void layoutSplitDeviation(ChartedPage& page, const PhaseLines& lines);

}  // namespace gt::season_reports
