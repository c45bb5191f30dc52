#pragma once
// The races section: split percentages behind each race's best section times, how far the
// athlete got in each event, and the results table with its estimated ICF points. Everything is
// computed from the counted races (checkedRaces) on every redraw.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "performance/race_selection.h"

namespace gt {

using CheckedRaces = std::vector<const performanceracesstatisticStruct*>;

// Value of split s (index s-1) for s = 1..totalsplits: mean of (time / best - 1) x 100 over the
// counted races of a ticked phase that timed the split; 0 when none did. A race whose lists
// are shorter than the split takes no part there.
std::vector<double> timePercentages(const CheckedRaces& races, std::int64_t totalsplits,
                                    const PhaseFilter& phases);
// "Average: 4.57%": the mean of every split's value, zeros included.
std::string averagePercentageText(const std::vector<double>& values);

// The counted races by event text, in order of first appearance; one event over two seasons is
// one group.
struct EventGroup {
    std::string event;
    std::string locationplace;
    std::vector<std::pair<std::string, std::int64_t>> phases;  // (phase, pos) in order
};
std::vector<EventGroup> eventGroups(const CheckedRaces& races);

struct ProgressionSlice {
    std::string label;  // "Heats", "Semifinal", "Final", "Medal"
    double value = 0;   // per cent of all groups
    std::array<int, 3> rgb{};
};
// By each group's last phase: "H2" heats, "SF" semifinal, "FL" final (a medal for places 1-3).
std::vector<ProgressionSlice> raceProgressionSlices(const std::vector<EventGroup>& groups);
inline constexpr const char* raceProgressionCentreText = "Performance analysis\nby Gate Tracer";

// One row per group: event, last position, last phase.
std::vector<std::vector<std::string>> raceResultRows(const std::vector<EventGroup>& groups);

// The estimated ICF points of a results row from the counted races of its event: 150 x (time /
// reference - 1) plus 10 after a semifinal, 20 after a heat, the smaller of the last two races'
// figures when that one is not negative. " - " without a candidate or a reference.
std::string icfPointsText(const std::vector<std::string>& row, const CheckedRaces& races);

// Rounded half away from zero to hundredths, written "%.02f".
std::string twoDecimalText(double value);

}  // namespace gt
