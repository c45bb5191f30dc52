#pragma once
// The colour scales of the run tables, on the shared report rules: the race scale of a
// percentage against its column's largest, the training bands of a time among its column,
// the deviation scale and the micro-split boxes. An invalid QColor is no colour (clear).
#include <QColor>
#include <array>
#include <vector>

#include "records/analysis/analyzerdata.h"
#include "reports/report_values.h"

namespace gt::analyzer {

// The race scale of a percentage c with the column's top m; -1 (a section without a time) is
// clear, anything else outside 0..m red.
QColor raceScaleColour(double c, double m);
// Title colour of the fastest run's cell (percentage 0) in the race scale.
QColor fastestTitleColour();

// A deviation of d seconds: green at 0, white from 2 to 3, red from 5 on.
QColor deviationColour(double d);

// A micro-split box of value v against the gate's limit m.
QColor microSplitColor(double v, double m);

// The values the training bands compare a cell with, built once per reload: lists 0-9 the
// section times (with penalties when they count), 10 the total of the runs whose first
// `totalsplits` sections are timed, 11 the sprint, 12 the official time; and 10 lists of the
// accumulated section times.
struct TrainingColumns {
    std::array<std::vector<double>, 13> sections;
    std::array<std::vector<double>, 10> accumulated;
    // Their bands, worked out once.
    std::array<ValueBands, 13> sectionBands;
    std::array<ValueBands, 10> accumulatedBands;
    std::array<bool, 13> sectionHeldZero{};
};
std::array<std::vector<double>, 13> sectionTimeColumns(const std::vector<analyzerdata>& runs,
                                                       std::int64_t totalsplits, bool penaltiesIncluded);
std::array<std::vector<double>, 10> accumulatedTimeColumns(const std::vector<analyzerdata>& runs);
TrainingColumns trainingColumns(const std::vector<analyzerdata>& runs, std::int64_t totalsplits,
                                bool penaltiesIncluded);

// The training band of the shown value v in column 1-13 for the data type.
QColor trainingCellColour(const TrainingColumns& columns, double v, int column, int datatype,
                          std::int64_t totalsplits);

}  // namespace gt::analyzer
