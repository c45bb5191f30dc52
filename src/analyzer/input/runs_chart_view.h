#pragma once
// The runs chart as the screen draws it: each run's line as a level-ended curve (or straight
// segments), 2.5 wide, no markers, no legend and no right axis, on a clear background, sections
// labelled "S1" ... along the bottom and " %" on the left.
#include <cstdint>
#include <vector>

#include "analyzer/input/runs_chart_data.h"

class QChart;

namespace gt::analyzer {

// A new chart, owned by the caller. `dark`: white axis labels.
QChart* makeRunsChart(const std::vector<RunsChartLine>& lines, std::int64_t totalsplits, bool dark,
                      bool smooth = true);

}  // namespace gt::analyzer
