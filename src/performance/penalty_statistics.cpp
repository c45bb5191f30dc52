/*
 * Decides which penalties count and adds them up. penaltyChartFilters says which of the chosen
 * modes a chart follows, passes applies those modes to one penalty, and the totals and the
 * probability run both over what forEachPenalty hands them. The pies rest on the same pair, so a
 * change to either function reaches every chart. A mode of 0 sets no limit.
 */
#include "performance/penalty_statistics.h"

#include <algorithm>

namespace gt {

std::optional<int> penModeOfSegment(int segment) {
    switch (segment) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 50;
        default:
            return std::nullopt;
    }
}

// A mode counts only when its bit is in filters: with gate mode 2 but no gateFilter, a penalty at
// gate kind 1 still passes.
bool passes(const Penalty& p, const PenaltyModes& m, unsigned filters) {
    if (filters & penModeFilter) {
        if (m.pen == 2 && p.penkind != 1) return false;
        if (m.pen == 50 && p.penkind != 2) return false;
        // An unknown penalty mode matches nothing, rather than acting like 0 and matching
        // everything.
        if (m.pen != 0 && m.pen != 2 && m.pen != 50) return false;
    }
    // The penKind mode is compared with penway, the reason or touched part; the touch or fifty in
    // penkind is tested by the pen mode above.
    const std::pair<unsigned, bool> checks[] = {
        {gateFilter, m.gate == 0 || p.gatekind == m.gate},
        {poleFilter, m.pole == 0 || p.polekind == m.pole},
        {penKindFilter, m.penKind == 0 || p.penway == m.penKind},
        {momentFilter, m.moment == 0 || p.moment == m.moment},
        {directionFilter, m.direction == 0 || p.direction == m.direction},
        {styleFilter, m.style == 0 || p.style == m.style},
    };
    for (const auto& [filter, ok] : checks)
        if ((filters & filter) && !ok) return false;
    return true;
}

// A chart that splits penalties by a property leaves out that property's own filter; otherwise
// choosing one pole would reduce the pole pie to a single slice of 100.
unsigned penaltyChartFilters(PenaltyChart chart) {
    constexpr unsigned all = penModeFilter | gateFilter | poleFilter | penKindFilter | momentFilter |
                             directionFilter | styleFilter;
    switch (chart) {
        case PenaltyChart::totals:
            return penModeFilter | gateFilter;
        case PenaltyChart::probability:
            return penModeFilter | gateFilter | poleFilter | penKindFilter;
        case PenaltyChart::gateKind:
            return all & ~gateFilter;
        case PenaltyChart::touchParts:
            return all & ~penModeFilter & ~penKindFilter;  // touches only, by their kind
        case PenaltyChart::pole:
            return all & ~poleFilter;
        case PenaltyChart::moment:
            return all & ~momentFilter;
        case PenaltyChart::direction:
            return all & ~directionFilter;
        case PenaltyChart::style:
            return all & ~styleFilter;
    }
    return all;
}

PenaltyTotals penaltyTotals(const std::vector<const performanceracesstatisticStruct*>& races,
                            const PhaseFilter& phases, const PenaltyModes& modes) {
    PenaltyTotals t;
    for (const performanceracesstatisticStruct* r : races) {
        if (!phases.takes(r->phase)) continue;
        // Gate counts follow the phases alone, so they stay whole when the modes narrow the
        // penalties.
        t.gates += r->gates;
        t.upGates += r->upGates;
        t.downGates += r->downGates;
    }
    const unsigned filters = penaltyChartFilters(PenaltyChart::totals);
    forEachPenalty(races, phases, [&](const auto&, std::size_t, const Penalty& p) {
        if (!passes(p, modes, filters)) return;
        // Rows are up and down gates, columns all penalties, touches and fifties. A touch at gate
        // kind 2 therefore raises penaltiesUp and touchesUp.
        std::int64_t* counts[2][3] = {{&t.penaltiesUp, &t.touchesUp, &t.fiftiesUp},
                                      {&t.penaltiesDown, &t.touchesDown, &t.fiftiesDown}};
        if (p.gatekind != 1 && p.gatekind != 2) return;
        auto& c = counts[p.gatekind == 2 ? 0 : 1];
        ++*c[0];
        if (p.penkind == 1) ++*c[1];
        if (p.penkind == 2) ++*c[2];
    });
    return t;
}

PenaltyProbability penaltyProbability(const std::vector<const performanceracesstatisticStruct*>& races,
                                      const PhaseFilter& phases, const PenaltyModes& modes,
                                      std::int64_t totalsplits) {
    // counters[k] is used without a range check, so the list must be as long as the longest
    // pendetail among the races taken.
    std::size_t sections = 0;
    for (const performanceracesstatisticStruct* r : races)
        if (phases.takes(r->phase)) sections = std::max(sections, r->pendetail.size());
    std::vector<std::int64_t> counters(sections, 0);
    PenaltyProbability out;
    const unsigned filters = penaltyChartFilters(PenaltyChart::probability);
    forEachPenalty(races, phases, [&](const auto&, std::size_t k, const Penalty& p) {
        if (passes(p, modes, filters)) ++counters[k];
    });
    for (std::int64_t c : counters) out.total += c;
    for (std::size_t k = 0; k < counters.size(); ++k) {
        // Without any penalties the points are still made, each with share 0, whereas a pie would
        // be empty.
        const double share = out.total > 0 ? double(counters[k]) * 100.0 / double(out.total) : 0.0;
        out.points.emplace_back(double(k + 1), share);
        // The test comes after the point is added, so totalsplits 3 gives points 1 to 3 and 0
        // still gives one. The total covers all sections, so the shares of a shortened list can
        // add up to less than 100.
        if (double(k + 1) >= double(totalsplits)) break;
    }
    return out;
}

// The first value is not the mode itself: mode 1 gives 2, mode 2 gives 1, and any other mode gives
// 0 with grey.
GateMarker gateMarkerFor(int gateMode) {
    if (gateMode == 1) return {2, {49, 151, 18}, 0.6};
    if (gateMode == 2) return {1, {213, 33, 33}, 0.6};
    return {0, {213, 213, 213}, 0.6};
}

}  // namespace gt
