#pragma once
// The derived values of the table's runs, computed afresh over every loaded run: running sums,
// and each time's percentage behind the best of its column ((value / best - 1) x 100, so the
// best run has 0 and a time of 0 -100), with and without penalties, and the largest percentage
// of each column, the end of its colour scale.
//
// A time of 0 is no time and never the best, nor is a time below 0 (a race without a sprint). A column
// without any time keeps the reference 999.9 (sections) or 999.99 (total, sprint, real time). Runs may hold
// any number of entries: the best lists and the scale ends have one place per entry of the longest run.
#include <vector>

#include "video_tools/tableanalyzer/table_state.h"

namespace gt::video_tools {

void computeTableDerived(std::vector<analyzerdata>& runs, ColourScaleEnds& ends);

}  // namespace gt::video_tools
