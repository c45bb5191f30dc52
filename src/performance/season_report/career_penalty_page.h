#pragma once
// "Penalty Analysis" of the career summary: where the career seasons' touches fell by section,
// and pies of the gate kind, the touched part and the pole, with the touch rate.
#include <QList>
#include <QPointF>
#include <QString>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

struct CareerPenaltyData {
    QList<QPointF> distribution;
    std::vector<charts::PieSlice> gates, causes, poles;  // no slices without touches
    std::int64_t totalGates = 0;
    std::int64_t totalPenalties = 0;
};
CareerPenaltyData careerPenaltyData(const SeasonReportInput& input);

// "Total penalties: 18 (7.50%)"; a rate over no gates reads 0.00.
QString totalPenaltiesText(std::int64_t penalties, std::int64_t gates);

void layoutCareerPenalty(ChartedPage& page, const CareerPenaltyData& data);

}  // namespace gt::season_reports
