#pragma once
// The time-loss analysis: the time-loss marks of the selected athlete's counted races, the mean
// share of the section time lost per marked action, and how the marks divide among gate
// combinations and gate details. Each figure applies every filter except its own chart's
// (-1: no filter). A mark whose combination or detail has no word is skipped.
#include <array>
#include <string>
#include <vector>

#include "performance/penalty_statistics.h"

namespace gt {

inline const std::array<std::string, 3> timeLossGateCombinations{"Upstream", "Downstreams", "No gates"};
// The words of a gate detail under each combination, as the run analysis offers them.
const std::vector<std::string>& timeLossGateDetails(std::int64_t gateCombination);
// Slice colours by category (a combination's or a detail's number).
inline constexpr std::array<Rgb, 4> timeLossPalette{
    {{128, 162, 255}, {58, 98, 206}, {120, 120, 120}, {178, 102, 255}}};

struct TimeLossFilters {
    int gatecom = -1, gatedet = -1, water = -1, style = -1;
};

std::vector<const timeloss031*> timeLossSelection(
    const std::vector<const performanceracesstatisticStruct*>& races, const PhaseFilter& phases);

// "Time lost per action: 13.13 %" (the mean rounded to hundredths, halves away from zero);
// "Time lost per action: -" without a mark.
std::string timeLostPerActionText(const std::vector<const timeloss031*>& marks,
                                  const TimeLossFilters& filters);
std::vector<PieEntry> timeLossGateCombinationPie(const std::vector<const timeloss031*>& marks,
                                                 const TimeLossFilters& filters);
// One slice per (combination, detail), each in its own words, coloured by the detail.
std::vector<PieEntry> timeLossGateDetailPie(const std::vector<const timeloss031*>& marks,
                                            const TimeLossFilters& filters);

}  // namespace gt
