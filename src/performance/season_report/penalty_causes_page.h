#pragma once
// "Penalty Analysis 2" of the season review: six pies of the chosen season's touches (gate
// kind, touched part, pole, direction of turn, style, phase of movement) and the touch rate.
#include <array>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

struct PenaltyCausesData {
    // Gate, Penalty cause, Pole, Direction of Turn, Style, Phase of Movement.
    std::array<std::vector<charts::PieSlice>, 6> pies;
    std::int64_t totalGates = 0;
    std::int64_t totalPenalties = 0;
};
PenaltyCausesData penaltyCausesData(const SeasonReportInput& input);

// "Total gates: 120    -    Total penalties: 9 (7.50%)"; a rate over no gates reads 0.00.
QString penaltyTotalsText(std::int64_t gates, std::int64_t penalties);

void layoutPenaltyCauses(ChartedPage& page, const PenaltyCausesData& data);

}  // namespace gt::season_reports
