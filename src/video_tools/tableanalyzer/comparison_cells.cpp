// The comparison table's cells: each compared run's values of a column, and for two runs the
// difference, green below and red above.
#include "video_tools/tableanalyzer/split_cells.h"
#include "video_tools/tableanalyzer/split_columns.h"

namespace gt::video_tools {

namespace {

// Returns the signed difference and sets colour to match. The minus sign comes with the number and
// the plus is added here. 60.10 against 60.50 gives "-0.40", while equal times take the second
// branch and get "+0.00".
QString differenceText(double first, double second, QColor& colour) {
    const double d = first - second;
    if (d < 0) {
        colour = differenceBelowColour();
        return numberText(d);
    }
    colour = differenceAboveColour();
    return QStringLiteral("+") + numberText(d);
}

}  // namespace

// Two runs get a third row for their difference. With one run there is nothing to subtract, so
// there is one row, and with none the table is empty.
int comparisonRowCount(const TableAnalyzerState& st) {
    const int runs = int(st.comparison.runs());
    return runs == 2 ? 3 : runs;
}

TableCell comparisonCell(const TableAnalyzerState& st, int row, const QString& columnId) {
    TableCell cell;
    const ComparisonLists& c = st.comparison;
    // Rows outside the table give a blank cell, which also keeps the name and phase lookups below
    // from indexing past the runs.
    if (row < 0 || row >= comparisonRowCount(st)) return cell;
    const bool difference = row == 2;
    const std::size_t r = std::size_t(row);
    const ColumnKey key = columnKeyOf(columnId);
    switch (key.kind) {
        case ColumnKey::name:
            cell.text = difference ? QStringLiteral("Difference") : QString::fromStdString(c.compnames[r]);
            return cell;
        case ColumnKey::phase:
            if (!difference) cell.text = QString::fromStdString(c.crun[r]);
            return cell;
        case ColumnKey::split:
        case ColumnKey::total:
        case ColumnKey::sprint:
        case ColumnKey::real:
            break;
        default:
            return cell;
    }
    // The two values of the column, none where a run has none.
    std::optional<double> values[2];
    for (std::size_t k = 0; k < c.runs() && k < 2; ++k) {
        switch (key.kind) {
            case ColumnKey::split: {
                const std::size_t at = std::size_t(key.section) - 1;
                // Sections count from 1 and the lists from 0. Both lengths are checked, since the
                // section may have no list, or its list may have no entry for this run.
                if (at < c.compsplits.size() && k < c.compsplits[at].size()) values[k] = c.compsplits[at][k];
                break;
            }
            case ColumnKey::total:
                values[k] = c.compTotal[k];
                break;
            case ColumnKey::sprint:
                // A sprint time counts when the run also has a real time. Below 0 it means none,
                // but 0 itself is shown.
                if (c.compRealTime[k] > 0 && c.compSprint[k] >= 0) values[k] = c.compSprint[k];
                break;
            default:
                if (c.compRealTime[k] > 0) values[k] = c.compRealTime[k];
                break;
        }
    }
    if (!difference) {
        if (values[r]) cell.text = numberText(*values[r]);
    } else if (values[0] && values[1]) {
        // The difference needs both values, so one missing time leaves the cell blank. The colour
        // is written straight into the cell through the reference.
        cell.text = differenceText(*values[0], *values[1], cell.textColour);
    }
    return cell;
}

}  // namespace gt::video_tools
