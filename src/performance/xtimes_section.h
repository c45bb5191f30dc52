#pragma once
// The xTimes section: one bar per counted run at its xTimeDiff, grouped by (season, race row),
// and the average per phase. A run without a realtime has no finite xTimeDiff: no bar and no
// part in an average.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "performance/race_selection.h"

namespace gt {

inline const std::array<std::string, 4> xTimePhases{"H1", "H2", "SF", "FL"};
std::array<int, 3> xTimePhaseRgb(const std::string& phase);  // black for another phase

struct XTimeDataSet {
    std::string label;                            // the race row's event
    std::vector<std::pair<double, double>> bars;  // (x, xTimeDiff)
    std::vector<std::string> colourPhases;        // of H1, H2, SF, FL those the set holds, in that order
};

struct XTimesOverview {
    std::vector<XTimeDataSet> sets;  // one per (season, race row), also when empty
    double xMinimum = -3;
    double xMaximum = 3;
    std::array<std::string, 4> averages;  // H1, H2, SF, FL
};

XTimesOverview xTimesOverview(const performanceStruct& athlete, const std::vector<raceStruct>& races,
                              const std::string& yearTitle, const std::string& category,
                              const PhaseFilter& phases);

// "+2.50%", "-1.00%", " - " for none; "+" whenever the sum is above 0 (0.004 gives "+0.00%").
std::string xTimeAverageText(const std::vector<double>& diffs);

}  // namespace gt
