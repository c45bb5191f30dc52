#pragma once
// The rows of the comparison table: the main run, the compared run and their "Difference".
#include <vector>

#include "records/analysis/analyzerdata.h"
#include "records/rankings/comparison_records.h"

namespace gt::analyzer {

// A run's row: name, phase as the run, section times, totals, sprint and upstream times.
compStruct comparisonRowOf(const analyzerdata& run);

// "Difference": main minus compared in every field, so a faster main run reads negative
// everywhere (10.0 against 11.5 gives -1.5). Splits for the sections both rows have; upstreams
// only when both have the same number of them, at least one.
compStruct differenceRow(const compStruct& main, const compStruct& compared);

// After a compared run is chosen: the first row stays, the compared run's row and the
// difference follow (any rows after the first are replaced). An empty list gets the compared
// run as its first row too.
void replaceComparedRun(std::vector<compStruct>& rows, const analyzerdata& compared);

}  // namespace gt::analyzer
