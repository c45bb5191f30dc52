#pragma once
// The run tables' key columns: the name, sprint and total kept in view whatever the table's
// width, and the least width that still holds them. The columns come from the table's model;
// their widths follow the data type, the penalties and the zoom.
#include "app/preferences/preferences.h"

class QTableView;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

struct ColumnSpec;

class KeyColumnFit {
public:
    explicit KeyColumnFit(const mainAnalyzerVC& screen) : screen_(screen) {}

    // Name, phase, sprint and total end inside the table; what gives way where room is short is
    // said at the definition.
    void keepTotalInView(QTableView* table) const;
    // The narrowest table (its frame and scroll bar included) in which keepTotalInView still
    // shows the key columns whole: what it gives way to, given up.
    int leastWidth(const QTableView* table) const;
    // A run column's width as the table shows it: by the data type, penalties and zoom.
    double shownWidth(const ColumnSpec& column) const;

private:
    const mainAnalyzerVC& screen_;
    Preferences prefs_;
};

}  // namespace gt::analyzer
