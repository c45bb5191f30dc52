#pragma once
// The chart block of a phase page: "Run Analysis" (every run's accumulated time against the
// race's perfect run, the athlete's in gold) and "Split percentages" (the athlete's sections
// against the race's best, the athlete's past runs of the phase in grey), with the averages
// and an explanation.
#include <QList>
#include <QPointF>
#include <optional>
#include <vector>

#include "performance/race_report/race_report_frame.h"
#include "performance/race_report/split_cell_color.h"

namespace gt::race_reports {

struct RunAnalysisData {
    std::vector<std::pair<QList<QPointF>, bool>> runLines;  // (points, the athlete's run), table order
    QList<QPointF> athleteSplits;                           // none without the athlete's run
    std::optional<double> average;
    QList<QPointF> pastSplits;
    std::optional<double> pastAverage;  // none without a past run of the phase
    int sections = 0;
};

// `runs` are the race's runs in table order; `splits` the race's own section count.
RunAnalysisData runAnalysisData(const RaceReportContext& context, const performanceracesstatisticStruct& race,
                                const RunRows& runs, int splits);
void addRunAnalysisCharts(ChartedPage& page, double y, const RunAnalysisData& data);

}  // namespace gt::race_reports
