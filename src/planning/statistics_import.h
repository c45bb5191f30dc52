#pragma once
// Race and training statistics of a season from analysis files: every run of the athlete (by
// the first of its names, exactly) becomes one race entry, or one training entry when the
// session is "Training". A session date enters each list at most once, so importing a folder
// twice adds nothing and of two runs in one file only the first counts.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

struct StatisticsImportCount {
    std::size_t races = 0;
    std::size_t trainings = 0;
    std::size_t unreadableFiles = 0;
};

// Adds the athlete's first run of the file, if any. Sections follow the session's
// `totalsplits` (none below 1); a run with fewer times or penalties than sections reads the
// missing ones as 0.
void addSessionStatistics(statisticsplanning_v3& statistics, const splittakerdata031& file,
                          const std::string& athleteName, StatisticsImportCount& count);

// Every analysis file below the folder (in byte order of their paths), each read by the
// versioned reader, so older files count too; unreadable ones are skipped with a console line.
StatisticsImportCount importStatistics(statisticsplanning_v3& statistics, const std::filesystem::path& folder,
                                       const std::string& athleteName);

}  // namespace gt::planning
