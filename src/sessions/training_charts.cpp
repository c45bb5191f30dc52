/*
 * Counts an athlete's touches for the slices of a pie, turns the counts into percentages with
 * labels and colours, and translates between slice labels and filter values. Each pie reads one
 * list of a penalty detail, and those lists run in parallel: the same index means the same penalty
 * in each. That is how a filter from one pie can narrow the counts of another.
 */
#include "sessions/training_charts.h"

namespace gt {

namespace {

using List = std::vector<std::int64_t> pendata023::*;

// Returns a pointer to a member, not a list, so one lookup per pie can be applied to each penalty
// detail in turn.
List listOf(TrainingChart chart) {
    switch (chart) {
        case TrainingChart::gateKind:
            return &pendata023::gatekind;
        case TrainingChart::penaltyKind:
            return &pendata023::penway;
        case TrainingChart::pole:
            return &pendata023::polekind;
        case TrainingChart::movement:
            return &pendata023::moment;
        case TrainingChart::direction:
            return &pendata023::direction;
        case TrainingChart::style:
            return &pendata023::style;
    }
    return &pendata023::gatekind;
}

}  // namespace

// The tables are built once and live until the program ends, so the returned reference may be
// kept. Counts refer to slices by position, not by code: in the gate pie position 0 is code 2.
// Labels also serve as lookup keys, so a renamed one must be changed in trainingFilterOfLabel
// wherever that names it.
const std::vector<TrainingSlice>& trainingSlices(TrainingChart chart) {
    static const std::vector<TrainingSlice> gate{{2, "Ups", 213, 33, 33}, {1, "Downs", 49, 151, 18}};
    static const std::vector<TrainingSlice> part{
        {1, "Front boat", 128, 162, 255}, {2, "Middle boat", 58, 98, 206}, {3, "Paddle", 120, 120, 120},
        {4, "Head", 178, 102, 255},       {5, "Body", 255, 102, 189},      {6, "Arm", 255, 122, 122},
        {7, "Tail", 255, 22, 122}};
    static const std::vector<TrainingSlice> pole{{2, "Outer pole", 204, 204, 10},
                                                 {1, "Inner pole", 255, 153, 51}};
    // Code 0 is a real slice in the moment, direction and style pies: it is counted and drawn, but
    // it cannot serve as a filter, where 0 means none.
    static const std::vector<TrainingSlice> moment{{0, "Undetermined", 128, 162, 255},
                                                   {1, "Entry", 58, 98, 206},
                                                   {2, "Crossing", 120, 120, 120},
                                                   {3, "Exit", 178, 102, 255}};
    static const std::vector<TrainingSlice> direction{{0, "Undetermined", 128, 162, 255},
                                                      {1, "Right", 58, 98, 206},
                                                      {2, "Left", 120, 120, 120},
                                                      {3, "Right spin", 178, 102, 255},
                                                      {4, "Left spin", 255, 102, 189}};
    static const std::vector<TrainingSlice> style{
        {0, "Undetermined", 128, 162, 255}, {1, "Draw", 58, 98, 206},   {2, "Sweep", 120, 120, 120},
        {3, "Backstroke", 178, 102, 255},   {4, "Punt", 255, 102, 189}, {5, "Crossbow", 255, 102, 189}};
    switch (chart) {
        case TrainingChart::gateKind:
            return gate;
        case TrainingChart::penaltyKind:
            return part;
        case TrainingChart::pole:
            return pole;
        case TrainingChart::movement:
            return moment;
        case TrainingChart::direction:
            return direction;
        case TrainingChart::style:
            return style;
    }
    return gate;
}

// Returns a reference so that a caller can set the filter of a pie as well as read it.
std::int64_t& TrainingFilters::of(TrainingChart chart) {
    switch (chart) {
        case TrainingChart::gateKind:
            return selectedGateMode;
        case TrainingChart::penaltyKind:
            return selectedPenKindMode;
        case TrainingChart::pole:
            return selectedPoleMode;
        case TrainingChart::movement:
            return selectedMomeMode;
        case TrainingChart::direction:
            return selectedDireMode;
        case TrainingChart::style:
            return selectedStyleMode;
    }
    return selectedGateMode;
}

std::int64_t TrainingFilters::of(TrainingChart chart) const {
    // Reuses the switch of the other overload. Dropping const here only reads, and the result is a
    // copy, so no writable reference gets out.
    return const_cast<TrainingFilters*>(this)->of(chart);
}

// Take a touch with gate code 2 and pole code 1. With the pole filter at 1 the gate pie counts it
// under "Ups"; with the filter at 2 the gate pie drops it. The pole pie ignores that filter and
// counts it under "Inner pole" both times.
std::vector<std::int64_t> trainingCounts(const trainingperformanceStruct& athlete, TrainingChart chart,
                                         const TrainingFilters& filters, const std::vector<bool>& ticked) {
    const std::vector<TrainingSlice>& slices = trainingSlices(chart);
    std::vector<std::int64_t> counts(slices.size(), 0);
    // The other pies' filters that are set, with their lists.
    std::vector<std::pair<List, std::int64_t>> active;
    // A pie's own filter is left out so that its other slices stay visible after one is chosen.
    for (TrainingChart other : trainingCharts)
        if (other != chart && filters.of(other) != 0) active.emplace_back(listOf(other), filters.of(other));
    const List own = listOf(chart);
    for (std::size_t k = 0; k < athlete.pendetail.size(); ++k) {
        // A detail without a row entry is taken as row 0 and follows that row's tick. With ticks
        // true, false, a detail of row 1 is skipped, while one of row 5 counts.
        const std::size_t row = k < athlete.pendetailRow.size() ? athlete.pendetailRow[k] : 0;
        if (row < ticked.size() && !ticked[row]) continue;
        const pendata023& d = athlete.pendetail[k];
        const std::vector<std::int64_t>& values = d.*own;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Only penalties of kind 1 are counted; one whose kind is missing is left out too.
            if (i >= d.penkind.size() || d.penkind[i] != 1) continue;
            bool passes = true;
            for (const auto& [list, value] : active) {
                const std::vector<std::int64_t>& v = d.*list;
                // A detail whose list is too short for this index fails the filter instead of
                // being read past its end.
                if (i >= v.size() || v[i] != value) {
                    passes = false;
                    break;
                }
            }
            if (!passes) continue;
            // Codes are unique within a pie, so the first match ends the search. A value without a
            // slice is counted nowhere and so does not weigh in the percentages.
            for (std::size_t s = 0; s < slices.size(); ++s)
                if (slices[s].code == values[i]) {
                    ++counts[s];
                    break;
                }
        }
    }
    return counts;
}

std::vector<TrainingPieEntry> trainingEntries(TrainingChart chart, const std::vector<std::int64_t>& counts) {
    std::int64_t total = 0;
    for (std::int64_t c : counts) total += c;
    std::vector<TrainingPieEntry> out;
    // Avoids dividing by zero, and leaves even the two pies that keep empty slices without
    // entries.
    if (total == 0) return out;
    const bool keepAll = chart == TrainingChart::gateKind || chart == TrainingChart::pole;
    const std::vector<TrainingSlice>& slices = trainingSlices(chart);
    for (std::size_t s = 0; s < slices.size() && s < counts.size(); ++s) {
        const double value = static_cast<double>(counts[s]) * 100.0 / static_cast<double>(total);
        // Counts 4, 0 give the gate pie entries of 100 and 0 percent, while the style pie would
        // drop its empty slices. An entry's position therefore need not be its slice's position;
        // the label identifies it.
        if (!keepAll && !(value > 0)) continue;
        out.push_back(
            {value, QString::fromLatin1(slices[s].label), QColor(slices[s].r, slices[s].g, slices[s].b)});
    }
    return out;
}

std::optional<std::int64_t> trainingFilterOfLabel(TrainingChart chart, const QString& label) {
    // "Crossbow" has a code of its own, so the test for code 0 below would not hold it back; it
    // has to be refused by name.
    if (label == QLatin1String("Undetermined") || label == QLatin1String("Crossbow")) return std::nullopt;
    for (const TrainingSlice& s : trainingSlices(chart))
        if (label == QLatin1String(s.label) && s.code != 0) return s.code;
    // No value also covers a label belonging to another pie, so callers must test the result
    // before using it.
    return std::nullopt;
}

QString trainingLabelOfFilter(TrainingChart chart, std::int64_t value) {
    // Without this test, 0 would come back as "Undetermined" in the pies that have such a slice,
    // although no filter is set.
    if (value == 0) return {};
    // Not an exact inverse of trainingFilterOfLabel: style code 5 gives "Crossbow" here, while
    // that label yields no filter there.
    for (const TrainingSlice& s : trainingSlices(chart))
        if (s.code == value) return QString::fromLatin1(s.label);
    return {};
}

}  // namespace gt
