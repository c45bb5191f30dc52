#pragma once
// The athlete list dropped on the editor: a title row, then "Cat;Name;Surname;year;club" lines.
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "records/selection/selection_records.h"

namespace gt::selection {

// A list of a few thousand athletes is a few hundred kilobytes.
inline constexpr FileKind athleteListFileKind{"athlete list", std::uint64_t{64} << 20};

struct AthleteListOutcome {
    int added = 0;
    std::vector<std::string> skipped;  // lines of a known category without five fields or a whole year
    int otherCategory = 0;             // lines whose code is no category of the series
};

// Appends one athlete ("Surname Name", one empty result per race) per line whose code is a
// category's `cat` exactly. Lines of no known category are passed over and counted; a line of a
// known category that lacks a field or a whole-number year adds nothing and is named on the
// console. Trailing carriage returns are stripped.
AthleteListOutcome importAthleteListText(std::vector<srCategoryStruct_v3>& categories, std::size_t raceCount,
                                         const std::string& bytes);

}  // namespace gt::selection
