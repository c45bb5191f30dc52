#pragma once
// The table analyzer's selection and comparison, state to state. A run and a section are chosen
// by a click on a cell or by the arrows; C starts a comparison with the selected run, the up and
// down arrows then choose the second run, and C ends it. The screen then shows the result: the
// tables, the section header, the players.
#include <QString>

#include "video_tools/tableanalyzer/table_state.h"

namespace gt::video_tools {

// A click on the split table's cell of `row` in the column `columnId`: that run, and section k
// for the split column "idS<k>", section 1 for any other column. False (nothing changes) for a
// row that is no run.
bool clickCell(TableAnalyzerState& st, int row, const QString& columnId);

// A click on the split table outside its cells: no run selected. False when no run is loaded.
bool clearRunSelection(TableAnalyzerState& st);

// Up (-1) or down (+1): the next run, stopping at the first and the last; with none selected
// either arrow selects the first run. While comparing, the run becomes the second compared run.
// False when no run is loaded.
bool moveSelectedRun(TableAnalyzerState& st, int step);

// Left (-1) or right (+1): the next section of the selected run, from 1 to the sections laid
// out. False when no run is selected.
bool moveSelectedSection(TableAnalyzerState& st, int step);

// Starts a comparison with the selected run, or ends the one under way. False when no run is
// selected (neither happens then).
bool toggleComparison(TableAnalyzerState& st);

// The comparison lists again from compIndex1 and compIndex2.
void rebuildComparison(TableAnalyzerState& st);

// The section whose header is marked: the selected section while a run is selected, else none
// (-1).
int markedSection(const TableAnalyzerState& st);

// The number of section columns the selection moves over.
int sectionCount(const TableAnalyzerState& st);

}  // namespace gt::video_tools
