#pragma once
// The heart data CSV: one rMSSD value per day, "yyyy-MM-dd;value" per line, ';'-separated with
// empty fields dropped, ',' or '.' as the decimal separator. Lines end at LF with one CR
// stripped, so files from any system read alike.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "formats/planning/planning.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

// The accepted rows in file order: a date within the season's window (the first week's Monday
// less a day to the last week's Monday plus seven days, by the day's local midnight) and a
// finite value. A season without weeks has no window and accepts nothing.
std::vector<variabilitydataplanning_v2> heartCsvRows(std::string_view text, const yearsplannings_v6& season);

// Reads the file into the season: the accepted rows replace `variability`; `resting` is kept,
// the CSV carries none. A file that cannot be read or holds no accepted row changes nothing
// and the reason comes back. Returns the number of rows taken.
Expected<std::size_t, std::string> importHeartCsv(const std::filesystem::path& file,
                                                  yearsplannings_v6& season);

}  // namespace gt::planning
