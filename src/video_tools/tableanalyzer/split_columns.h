#pragma once
// The columns of the split and comparison tables, laid out once from the first loaded file:
// name, hand (hidden unless asked for), phase, one column per section, then the total, or for
// a race with every sprint time the sprint and real-time columns, and for every race two
// spacers. W is the width the tables and the window take.
#include <string>
#include <vector>

#include "video_tools/tableanalyzer/table_state.h"

namespace gt::video_tools {

// `record` is the first file's (its session kind and its athletes' sprint times); null lays out
// a file that is not a race. Section k is titled "S" + k, or entry k of `titles` when they are
// exactly ten; sections past the tenth keep "S" + k.
SplitLayout buildSplitColumns(int totalsplits, const std::vector<std::string>& titles, bool showHand,
                              const splittakerdata031* record);

// What a column shows, from its identifier; "idS10" is section 10, "idS12" section 12.
struct ColumnKey {
    enum Kind { name, hand, phase, split, total, sprint, real, other };
    Kind kind = other;
    int section = 0;  // from 1, for a section column
    bool operator==(const ColumnKey&) const = default;
};
ColumnKey columnKeyOf(const QString& id);

// The width of a section column: wider when each split's penalty is written beside its time.
inline int sectionColumnWidth(bool penaltiesVisible) {
    return penaltiesVisible ? 90 : 60;
}

}  // namespace gt::video_tools
