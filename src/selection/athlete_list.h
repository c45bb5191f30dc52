#pragma once
// The athlete list dropped on the editor: a title row, then "Cat;Name;Surname;year;club" lines.
#include <string>
#include <vector>

#include "records/selection/selection_records.h"

namespace gt::selection {

struct AthleteListOutcome {
    int added = 0;
    std::vector<std::string> skipped;  // lines of a known category without five fields or a whole year
};

// Appends one athlete ("Surname Name", one empty result per race) per line whose code is a
// category's `cat` exactly. Lines of no known category are passed over silently; a line of a
// known category that lacks a field or a whole-number year adds nothing and is named on the
// console. Trailing carriage returns are stripped.
AthleteListOutcome importAthleteListText(std::vector<srCategoryStruct_v3>& categories, std::size_t raceCount,
                                         const std::string& bytes);

}  // namespace gt::selection
