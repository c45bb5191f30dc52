#pragma once
// The columns of the splits and comparison tables for the chosen data type and the session in
// hand, and the width each column is shown at.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "analyzer/analyzer_state.h"

namespace gt::analyzer {

struct SplitsColumnLayout {
    std::vector<ColumnSpec> columns;  // in table order, widths as built (tableWidths)
    bool reload = true;               // false: "Upstreams" without runs leaves the tables as they are
};

// The columns for the data type titled `dataType`: three leading ones, then the layout of the
// type ("Race info", "Upstreams", "Details", "Fix cameras", else the splits layout).
SplitsColumnLayout splitsTableColumns(const QString& dataType, std::int64_t totalsplits,
                                      const std::vector<QString>& titles,
                                      const std::vector<analyzerdata>& runs, int upstreamRun,
                                      const std::optional<splittakerdata031>& file);

// The width a column is shown at: the value columns widen for penalties, a Consistency
// session's sections are wider, the name, hand and phase columns have widths of their own;
// all scaled by the zoom.
double shownColumnWidth(const ColumnSpec& column, const QString& dataType, bool penaltiesVisible,
                        bool consistency, double zoom);

// The column number of a value column: n for "idS<n>", 11 "idTotal", 12 "idSprint", 13
// "idRealTime"; 0 for any other identifier.
int valueColumnNumber(const QString& id);
// n of "<prefix><n>" (decimal, no sign, no leading zero), -1 otherwise.
int numberAfter(const QString& id, const QString& prefix);

// What a click on a run cell of the splits table chooses.
struct RunClick {
    int section = 1;      // the section to show, from 1
    int commentSlot = 0;  // index into the run's section comments
    int clipSlot = 0;     // index into its team-radio clips
};
RunClick runClickOf(const QString& columnId);
// The click of the run code (run + 1) * 1000 + column the sessions hand over (1011: the
// first run, total column).
RunClick runClickOfColumn(int column);

}  // namespace gt::analyzer
