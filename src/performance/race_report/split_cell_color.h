#pragma once
// The background of a time cell in the race report's runs table: the column's best time green,
// times near the middle of the column's spread white, the slowest red.
#include <QColor>
#include <vector>

#include "records/analysis/athletedata031.h"

namespace gt::race_reports {

// Column 0 the shown total (realtime), 1 to `splits` the sections, splits + 1 the sprint. A
// header row (-1), a name column (< 0), a column beyond the sprint, a section the run has no
// time for or a time of 0: white. A time of 0 is never a column's best or worst either.
using RunRows = std::vector<const athletedata031*>;
QColor splitCellColor(int row, int column, const RunRows& runs, int splits);

}  // namespace gt::race_reports
