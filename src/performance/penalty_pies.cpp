// The penalty pies: the gate kinds, the fifty reasons or touched parts, and the pole, moment,
// direction and style family, each a share of what the chosen races and phases counted.
#include "performance/penalty_statistics.h"

namespace gt {

namespace {

// Counts per code, then one entry per code whose share is above 0 (or every code).
PenaltyPie pieOf(const std::vector<PenaltyCode>& codes, const std::vector<std::int64_t>& counts,
                 bool everySlice) {
    // codes and counts run in parallel, one count per code. Counts of 3, 1 and 0 give shares of 75
    // and 25; the third code gets an entry of 0 only with everySlice.
    PenaltyPie pie;
    std::int64_t total = 0;
    for (std::int64_t c : counts) total += c;
    if (total == 0) return pie;  // no shares of nothing: an empty pie, never 0 / 0
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double share = double(counts[i]) * 100.0 / double(total);
        if (everySlice || share > 0) pie.entries.push_back({codes[i].word, share, codes[i].rgb});
    }
    return pie;
}

// Gives the position in the list, not the code, because the lists need not start at code 0. A code
// that is not listed gives none, and the callers then leave the penalty out of the counts and so
// out of the total.
std::optional<std::size_t> slotOf(const std::vector<PenaltyCode>& codes, std::int64_t code) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (codes[i].code == code) return i;
    return std::nullopt;
}

}  // namespace

PenaltyPie gateKindPie(const std::vector<const performanceracesstatisticStruct*>& races,
                       const PhaseFilter& phases, const PenaltyModes& modes) {
    const std::vector<PenaltyCode> codes(gateKindCodes.begin(), gateKindCodes.end());
    std::vector<std::int64_t> counts(codes.size(), 0);
    // These filters leave out the gate mode, so choosing one gate kind does not empty the other
    // slices.
    const unsigned filters = penaltyChartFilters(PenaltyChart::gateKind);
    forEachPenalty(races, phases, [&](const auto&, std::size_t, const Penalty& p) {
        if (!passes(p, modes, filters)) return;
        if (auto slot = slotOf(codes, p.gatekind)) ++counts[*slot];
    });
    // Gate kinds without a penalty keep a slice of 0, but with no penalty counted at all the pie
    // is still empty.
    return pieOf(codes, counts, true);
}

std::optional<PenaltyPie> penaltyKindPie(const std::vector<const performanceracesstatisticStruct*>& races,
                                         const PhaseFilter& phases, const PenaltyModes& modes) {
    // penway is read against one list for fifties and another for touches, so a mode that mixes
    // both has no pie.
    if (modes.pen != 50 && modes.pen != 2) return std::nullopt;
    const bool fifties = modes.pen == 50;
    const std::vector<PenaltyCode> codes =
        fifties ? std::vector<PenaltyCode>(fiftyReasonCodes.begin(), fiftyReasonCodes.end())
                : std::vector<PenaltyCode>(touchPartCodes.begin(), touchPartCodes.end());
    // With 0 as filters, passes lets every penalty through, so the gate, pole and other modes do
    // not narrow the fifties. Touches do follow them, apart from the two modes their chart leaves
    // out.
    const unsigned filters = fifties ? 0u : penaltyChartFilters(PenaltyChart::touchParts);
    std::vector<std::int64_t> counts(codes.size(), 0);
    forEachPenalty(races, phases, [&](const auto&, std::size_t, const Penalty& p) {
        // The mode is given in seconds and the penalty by kind: mode 50 goes with penkind 2, mode
        // 2 with penkind 1.
        if (p.penkind != (fifties ? 2 : 1) || !passes(p, modes, filters)) return;
        if (auto slot = slotOf(codes, p.penway)) ++counts[*slot];
    });
    return pieOf(codes, counts, false);
}

// Describes a detail pie as data: the chart whose filters apply, the Penalty member to read, the
// codes with their words and colours, and whether empty slices stay. detailPie can then count
// every detail with the same loop. A new detail needs a case here and one in penaltyChartFilters.
DetailPieKind detailPieKind(PenaltyDetail detail, int gateMode) {
    const std::vector<PenaltyCode> undetermined{{0, "Undetermined", {128, 162, 255}}};
    auto with = [&](std::initializer_list<PenaltyCode> rest) {
        std::vector<PenaltyCode> v = undetermined;
        v.insert(v.end(), rest);
        return v;
    };
    switch (detail) {
        case PenaltyDetail::pole:
            // Pole has no slice for code 0, so penalties with an undetermined pole drop out of the
            // total: 2 inner, 1 outer and 1 undetermined give about 66.7 and 33.3, not 50 and 25.
            return {PenaltyChart::pole,
                    &Penalty::polekind,
                    {{1, "Inner pole", {204, 204, 10}}, {2, "Outer pole", {255, 153, 51}}},
                    true};
        case PenaltyDetail::moment:
            // Only the word for code 2 depends on the gate mode: "Crossing" for mode 1 and
            // "Rotation" for every other mode, 0 included.
            return {PenaltyChart::moment, &Penalty::moment,
                    with({{1, "Entry", {58, 98, 206}},
                          {2, gateMode == 1 ? "Crossing" : "Rotation", {120, 120, 120}},
                          {3, "Exit", {178, 102, 255}}}),
                    false};
        case PenaltyDetail::direction:
            return {PenaltyChart::direction, &Penalty::direction,
                    with({{1, "Right", {58, 98, 206}},
                          {2, "Left", {120, 120, 120}},
                          {3, "Right spin", {178, 102, 255}},
                          {4, "Left spin", {255, 102, 189}}}),
                    false};
        case PenaltyDetail::style:
            return {PenaltyChart::style, &Penalty::style,
                    with({{1, "Draw", {58, 98, 206}},
                          {2, "Sweep", {120, 120, 120}},
                          {3, "Backstroke", {178, 102, 255}},
                          {4, "Punt", {255, 102, 189}},
                          {5, "Crossbow", {255, 102, 189}}}),
                    false};
    }
    return {};
}

PenaltyPie detailPie(PenaltyDetail detail, const std::vector<const performanceracesstatisticStruct*>& races,
                     const PhaseFilter& phases, const PenaltyModes& modes) {
    const DetailPieKind kind = detailPieKind(detail, modes.gate);
    const unsigned filters = penaltyChartFilters(kind.chart);
    std::vector<std::int64_t> counts(kind.codes.size(), 0);
    std::vector<std::string> console;
    forEachPenalty(races, phases,
                   [&](const performanceracesstatisticStruct& race, std::size_t, const Penalty& p) {
                       if (!passes(p, modes, filters)) return;
                       // Reads whichever member detailPieKind chose, through the member pointer.
                       const auto slot = slotOf(kind.codes, p.*kind.field);
                       if (!slot) return;
                       ++counts[*slot];
                       // Each counted penalty with an undetermined direction adds two lines, so a
                       // race with three of them appears three times.
                       if (detail == PenaltyDetail::direction && p.direction == 0) {
                           console.emplace_back("This one:");
                           console.push_back(race.locationplace + " " + race.phase);
                       }
                   });
    PenaltyPie pie = pieOf(kind.codes, counts, kind.everySlice);
    // pieOf returns a fresh pie that knows nothing of these lines, so they are attached
    // afterwards.
    pie.console = std::move(console);
    return pie;
}

}  // namespace gt
