#pragma once
// The readers and converters of the planning file ("planning"), and the readers of the
// planning's other files: the favourite interval templates and a season's heart data.
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "formats/stored_file.h"
#include "formats/upgrade_note.h"
#include "records/planning/planning_group.h"
#include "records/planning/planning_records.h"

namespace gt {

// Why no planning came out of a file: the description of the last failed read or decode.
struct PlanningReadError {
    std::string message;
};

// Brings a planning file of layout 5, 4, 3, 2 or 1 (tried newest first) to planningdatac_v6,
// rewrites the file atomically and returns the upgraded planning for the caller to make the
// current one. The planning is returned even when the rewrite fails (that is printed): the
// file then keeps its old layout and is upgraded again next time; `note` says so. Callers decode
// planningdatac_v6 first and call this only when that fails.
// A group's planning of many seasons is a few megabytes.
inline constexpr FileKind planningFileKind{"planning", std::uint64_t{256} << 20};

Expected<planningdatac_v6, PlanningReadError> convertPlanningtoNewVersion(
    const std::filesystem::path& planningFile, UpgradeNote* note = nullptr);

// The planning to make current at start-up: the file decoded as planningdatac_v6 with the
// dry-training goal "Maximum Strenght Capacity" corrected in memory (the file keeps it until
// the planning is next saved), or, for a file of an older layout, what the upgrade returns
// (uncorrected; the next import corrects it). A failure leaves the current planning as it is.
Expected<planningdatac_v6, PlanningReadError> importPlanning(const std::filesystem::path& planningFile,
                                                             UpgradeNote* note = nullptr);

// The file decoded in the current layout, else upgraded in place from an older one
// (convertPlanningtoNewVersion); the read's reason when the file cannot be read.
Expected<planningdatac_v6, PlanningReadError> readPlanningFile(const std::filesystem::path& planningFile);

// The favourites file (".ptr"): a few hundred templates are kilobytes.
inline constexpr FileKind favouritesFileKind{"favourites", std::uint64_t{64} << 20};
// Every key of every template is required.
Expected<planningtrainings_v1, StoredFileError> readPlanningTrainingsFile(const std::filesystem::path& file);

namespace planning {
// Years of daily heart values are a few hundred kilobytes.
inline constexpr FileKind heartCsvFileKind{"heart CSV", std::uint64_t{64} << 20};
}  // namespace planning

// A season's heart data (heartdataplanning_v2) as the data import's heart file holds it, read
// through the heart files' kind.
Expected<heartdataplanning_v2, StoredFileError> readHeartDataFile(const std::filesystem::path& file);

}  // namespace gt
