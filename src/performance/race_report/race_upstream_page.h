#pragma once
// "Upstream Analysis" of the race report: the styles of the event's upstream passages, their
// time loss against the podium of the same race, category and phase, and the loss per
// direction and per style over the seasons of the screen's race year.
#include "performance/race_report/race_report_frame.h"
#include "performance/season_report/upstream_analysis_page.h"

namespace gt::race_reports {

using season_reports::BarsWithLabels;

struct RaceUpstreamData {
    std::vector<charts::PieSlice> styles;
    BarsWithLabels overall;
    BarsWithLabels directions;  // bars at x = the direction's code; labels indexed by x
    BarsWithLabels styleLoss;   // bars at 0, 1, 2 ... in style order
};
RaceUpstreamData raceUpstreamData(const RaceReportContext& context);

ChartedPage raceUpstreamPage(const RaceReportContext& context);

}  // namespace gt::race_reports
