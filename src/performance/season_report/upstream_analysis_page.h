#pragma once
// "Upstream Analysis" of the season review: the styles of the chosen season's upstream
// passages, and the time they lost against the podium of the same race, category and phase:
// overall (whole, entry, exit), per direction and per style.
#include <QStringList>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

struct BarsWithLabels {
    QList<QPointF> bars;
    QList<QColor> colours;
    QStringList labels;
};

struct UpstreamAnalysisData {
    std::vector<charts::PieSlice> styles;
    BarsWithLabels overall, directions, styleLoss;
};
UpstreamAnalysisData upstreamAnalysisData(const SeasonReportInput& input);

// The passage's loss (whole, entry, exit) against the podium's passage at the same position.
struct PassageLoss {
    double time = 0, entry = 0, exit = 0;
};
PassageLoss passageLoss(const performanceracesstatisticStruct& race, std::size_t position);

void layoutUpstreamAnalysis(ChartedPage& page, const UpstreamAnalysisData& data);

}  // namespace gt::season_reports
