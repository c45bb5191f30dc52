#pragma once
// Table columns sized by their texts: a name that fits the table's room reads on one line, and a
// short code column widens for the long words a coach types in its place.
class QTableView;

namespace gt {

// The width `column` takes to show its title and every cell on one line, as the view draws them.
int columnWidthForTexts(const QTableView* table, int column);

// Sets `column` to its texts' width, never narrower than `least`.
void widenColumnToItsTexts(QTableView* table, int column, int least);

// Keeps `column` taking the room the other columns leave in the view, never narrower than
// `least`: again whenever the view or another column changes size, or columns come and go. Asked
// again for the same column, it only takes the new `least`.
void keepColumnTakingTheRoom(QTableView* table, int column, int least);

}  // namespace gt
