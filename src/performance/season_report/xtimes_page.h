#pragma once
// "xTimes": each counted run's xTime difference as a bar, grouped by competition, and the
// average per phase; the season review adds a chart of the four phase averages.
#include <array>
#include <string>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"
#include "performance/xtimes_section.h"

namespace gt::season_reports {

struct XTimesPageData {
    bool hasSeasons = true;            // false: the page shows its title only
    std::vector<XTimeDataSet> groups;  // the data sets of the competition chart, in order
    double xMaximum = 3;
    std::array<std::vector<double>, 4> phaseValues;  // H1, H2, SF, FL
};
XTimesPageData xTimesData(const SeasonReportInput& input, ReportKind kind);

// "Heats 1: +1.50%", "Final:  - ".
std::array<QString, 4> xTimeLabelTexts(const XTimesPageData& data);

void layoutXTimes(ChartedPage& page, const XTimesPageData& data, ReportKind kind);

}  // namespace gt::season_reports
