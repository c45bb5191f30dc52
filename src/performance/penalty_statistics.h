#pragma once
// The penalty statistics: which of the selected athlete's penalties count, and what each chart
// of the section makes of them. Every chart applies the filters of the other charts, never its
// own dimension; which ones is the table `penaltyChartFilters`. A mode of 0 lets everything
// through.
//
//   const auto races = checkedRaces(athlete, rows, yearTitle, category);
//   PenaltyTotals t = penaltyTotals(races, phases, modes);
//   PenaltyPie pie = detailPie(PenaltyDetail::direction, races, phases, modes);
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "performance/race_selection.h"

namespace gt {

using Rgb = std::array<int, 3>;

// A code of a penalty detail with its word and colour.
struct PenaltyCode {
    std::int64_t code;
    const char* word;
    Rgb rgb;
};

// Gate kinds in slice order ("Ups" first).
inline constexpr std::array<PenaltyCode, 2> gateKindCodes{
    {{2, "Ups", {213, 33, 33}}, {1, "Downs", {49, 151, 18}}}};
// penway of a touch: the part that touched the pole.
inline constexpr std::array<PenaltyCode, 7> touchPartCodes{{{1, "Front boat", {128, 162, 255}},
                                                            {2, "Middle boat", {58, 98, 206}},
                                                            {3, "Paddle", {120, 120, 120}},
                                                            {4, "Head", {178, 102, 255}},
                                                            {5, "Body", {255, 102, 189}},
                                                            {6, "Arm", {255, 122, 122}},
                                                            {7, "Tail", {255, 22, 122}}}};
// penway of a fifty: its reason.
inline constexpr std::array<PenaltyCode, 4> fiftyReasonCodes{{{1, "Give up", {128, 162, 255}},
                                                              {2, "No head", {58, 98, 206}},
                                                              {3, "No boat", {120, 120, 120}},
                                                              {4, "Wrong way", {178, 102, 255}}}};

// The modes the section's controls and pie clicks set.
struct PenaltyModes {
    int pen = 0;      // 0 all, 2 touches, 50 fifties; another value passes none
    int gate = 0;     // a gatekind code
    int pole = 0;     // a polekind code
    int penKind = 0;  // a penway code, compared whatever the penalty's kind
    int moment = 0;
    int direction = 0;
    int style = 0;
};

// The penalty-mode value of the pen-mode control's segment; nullopt for another segment.
std::optional<int> penModeOfSegment(int segment);

// One penalty: element i of one section's penalty details.
struct Penalty {
    std::int64_t gatekind = 0, penkind = 0, polekind = 0, penway = 0, moment = 0, direction = 0, style = 0;
};

enum PenaltyFilter : unsigned {
    penModeFilter = 1u << 0,
    gateFilter = 1u << 1,
    poleFilter = 1u << 2,
    penKindFilter = 1u << 3,
    momentFilter = 1u << 4,
    directionFilter = 1u << 5,
    styleFilter = 1u << 6,
};
bool passes(const Penalty& p, const PenaltyModes& modes, unsigned filters);

enum class PenaltyChart { totals, probability, gateKind, touchParts, pole, moment, direction, style };
// The filters each chart applies (the fifty reasons apply none but their kind).
unsigned penaltyChartFilters(PenaltyChart chart);

// Visits every penalty of the counted races whose phase the buttons take, in race, section and
// list order. Penalty lists shorter than the record's gate list end the section there.
template <class F>
void forEachPenalty(const std::vector<const performanceracesstatisticStruct*>& races,
                    const PhaseFilter& phases, F&& f) {
    for (const performanceracesstatisticStruct* race : races) {
        if (!phases.takes(race->phase)) continue;
        for (std::size_t k = 0; k < race->pendetail.size(); ++k) {
            const pendata030& d = race->pendetail[k];
            const std::size_t n =
                std::min({d.gatekind.size(), d.penkind.size(), d.polekind.size(), d.penway.size(),
                          d.moment.size(), d.direction.size(), d.style.size()});
            for (std::size_t i = 0; i < n; ++i)
                f(*race, k,
                  Penalty{d.gatekind[i], d.penkind[i], d.polekind[i], d.penway[i], d.moment[i],
                          d.direction[i], d.style[i]});
        }
    }
}

struct PenaltyTotals {
    std::int64_t gates = 0, upGates = 0, downGates = 0;
    std::int64_t penaltiesUp = 0, penaltiesDown = 0, touchesUp = 0, touchesDown = 0, fiftiesUp = 0,
                 fiftiesDown = 0;
    std::int64_t penalties() const { return penaltiesUp + penaltiesDown; }
    std::int64_t touches() const { return touchesUp + touchesDown; }
    std::int64_t fifties() const { return fiftiesUp + fiftiesDown; }
};
PenaltyTotals penaltyTotals(const std::vector<const performanceracesstatisticStruct*>& races,
                            const PhaseFilter& phases, const PenaltyModes& modes);

// Share of the counted penalties per section. One counter per section of the counted race
// with the most sections; points (k + 1, share) stop at `totalsplits`, the total counts all.
struct PenaltyProbability {
    std::vector<std::pair<double, double>> points;
    std::int64_t total = 0;
};
PenaltyProbability penaltyProbability(const std::vector<const performanceracesstatisticStruct*>& races,
                                      const PhaseFilter& phases, const PenaltyModes& modes,
                                      std::int64_t totalsplits);

struct PieEntry {
    std::string label;
    double value = 0;  // percent of the pie's total
    Rgb rgb{};
};
struct PenaltyPie {
    std::vector<PieEntry> entries;
    std::vector<std::string> console;  // lines to print while it is drawn
};

// "Ups" and "Downs", both, or none when nothing is counted.
PenaltyPie gateKindPie(const std::vector<const performanceracesstatisticStruct*>& races,
                       const PhaseFilter& phases, const PenaltyModes& modes);
// The fifty reasons (pen mode 50) or the touched parts (pen mode 2), shares above 0 only;
// nullopt in the other modes, where the pie is hidden.
std::optional<PenaltyPie> penaltyKindPie(const std::vector<const performanceracesstatisticStruct*>& races,
                                         const PhaseFilter& phases, const PenaltyModes& modes);

// The pole, moment, direction and style pies: one family that differs by the table below.
enum class PenaltyDetail { pole, moment, direction, style };
struct DetailPieKind {
    PenaltyChart chart;
    std::int64_t Penalty::*field;
    std::vector<PenaltyCode> codes;  // slice order
    bool everySlice;                 // true: every code has its entry (the pole pie)
};
// The family's table; the moment pie's code 2 reads "Crossing" at downstream gates (gate mode
// 1), "Rotation" otherwise.
DetailPieKind detailPieKind(PenaltyDetail detail, int gateMode);
// The pole pie has its two entries only when something was counted. The direction pie prints
// "This one:" and the race's place and phase for each undetermined direction it counts.
PenaltyPie detailPie(PenaltyDetail detail, const std::vector<const performanceracesstatisticStruct*>& races,
                     const PhaseFilter& phases, const PenaltyModes& modes);

// The gate marker: which gate label it sits by (0 all, 1 ups, 2 downs) and its colour.
struct GateMarker {
    int label = 0;
    Rgb rgb{};
    double alpha = 0.6;
};
GateMarker gateMarkerFor(int gateMode);

}  // namespace gt
