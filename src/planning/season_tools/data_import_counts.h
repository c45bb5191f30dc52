#pragma once
// What the data import's table counts for a season: row 0 resting heart rates, row 1 race and
// penalty statistics, row 2 health records, row 3 ranking releases.
#include <optional>

#include "records/planning/planning_records.h"

namespace gt::planning {

inline constexpr int dataImportRows = 4;

// The count of `row` for the season; none for a row outside the four or no season.
std::optional<std::size_t> dataImportCount(const yearsplannings_v6* season, int row);

}  // namespace gt::planning
