#pragma once
// The six pies of the training analysis: the chosen athlete's touches (fifties never count) by
// gate kind, touching part, pole, moment, direction and stroke style. A slice chosen in one pie
// filters the other five; each pie ignores its own filter. Pure functions over the gathered
// penalty details.
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "sessions/training_data.h"

namespace gt {

enum class TrainingChart { gateKind, penaltyKind, pole, movement, direction, style };
inline constexpr std::array<TrainingChart, 6> trainingCharts{
    TrainingChart::gateKind, TrainingChart::penaltyKind, TrainingChart::pole,
    TrainingChart::movement, TrainingChart::direction,   TrainingChart::style};

struct TrainingSlice {
    std::int64_t code;
    const char* label;
    int r, g, b;
};

// The slices of a pie, in drawing order.
const std::vector<TrainingSlice>& trainingSlices(TrainingChart chart);

// One filter per pie; 0: none.
struct TrainingFilters {
    std::int64_t selectedGateMode = 0, selectedPenKindMode = 0, selectedPoleMode = 0, selectedMomeMode = 0,
                 selectedDireMode = 0, selectedStyleMode = 0;
    std::int64_t& of(TrainingChart chart);
    std::int64_t of(TrainingChart chart) const;
};

// The counts of the pie's slices (in slice order) over the athlete's touches of ticked rows
// (`ticked[row]`; a row past the list counts), under the other pies' filters.
std::vector<std::int64_t> trainingCounts(const trainingperformanceStruct& athlete, TrainingChart chart,
                                         const TrainingFilters& filters, const std::vector<bool>& ticked);

struct TrainingPieEntry {
    double value = 0;  // percent
    QString label;
    QColor color;
};

// The entries of the pie from its counts: the gate-kind and pole pies keep both slices, the
// others only slices with touches; with no touch at all, no entry.
std::vector<TrainingPieEntry> trainingEntries(TrainingChart chart, const std::vector<std::int64_t>& counts);

// The filter value a chosen slice's label sets; none for "Undetermined", "Crossbow" and any
// label the pie does not filter by.
std::optional<std::int64_t> trainingFilterOfLabel(TrainingChart chart, const QString& label);

// The label of the slice a filter value stands for (empty for 0 or a value without a slice).
QString trainingLabelOfFilter(TrainingChart chart, std::int64_t value);

}  // namespace gt
