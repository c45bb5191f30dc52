#pragma once
// The ranking files of the planning server: "/ranking/<year>/<file>", each line
// "position;name;points". This part decides which folders and files to read and what a file's
// text gives; fetching them is the caller's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

// A folder is the season's when its whole name is a whole number (optional sign) equal to it.
bool isRankingYearFolder(std::string_view name, std::int64_t year);
// A file is read when its name holds the athlete's first category code (case-sensitive).
bool isRankingFileFor(std::string_view fileName, const athletesplanning_v6& athlete);

// The records of `text` (lines end at LF with one CR stripped, fields at every ';') whose second field is
// exactly the athlete's name, whole, in file order.
std::vector<std::vector<std::string>> rankingRecordsFor(std::string_view text,
                                                        const std::string& athleteName);

// Appends the collected records to the ranking history, numbered from 1 in collected order.
// A record without a whole-number position or a finite points value is skipped with a console
// line, so the three lists stay parallel. Returns the number appended.
std::size_t appendRankings(icfdataplanning_v1& history, const std::vector<std::vector<std::string>>& records);

}  // namespace gt::planning
