#pragma once
// The legacy race and training files as the season statistics read them, through the checked
// positions of the shared reader. A file that breaks its layout anywhere these readers look
// (a short root, a value of another kind, a per-athlete list shorter than the names) is refused
// whole with the place of the fault, so a reader never takes half a file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "formats/legacy/legacy_split_archive.h"

namespace gt::season {

using legacy::ArchiveError;

// "gkw": one phase of one race.
struct GkwRace {
    std::size_t rootSize = 0;
    std::vector<std::string> athletes;                          // position 1
    std::string phase;                                          // first entry of position 2
    std::array<std::vector<double>, 10> sectionTimes;           // positions 3, 5, ..., 21
    std::array<std::vector<std::int64_t>, 10> sectionPenalties; // positions 4, 6, ..., 22
    std::vector<double> realtimes;                              // position 25
    std::optional<std::vector<std::int64_t>> positions;         // position 40, when the root has it
    // The information list (position 39).
    double date = 0;  // seconds since 2001
    std::string place;
    std::string comments;
    std::vector<std::string> tags;
    std::string event;
    std::int64_t gates = 0;
    std::string category;
};

// "gkp": one training session, athlete by athlete.
struct GkpSession {
    double date = 0;
    std::string place;
    std::string sessionType;
    std::vector<std::string> names;
    std::vector<std::int64_t> gates, touches, fifties;  // as long as names
};

// "gke": one training session, run by run.
struct GkeSession {
    double date = 0;
    std::string place;
    std::string sessionType;  // the session's event text
    std::vector<std::string> runNames;
    std::vector<std::int64_t> penaltySeconds;  // at least one per run name
    std::int64_t firstGates = 0;               // the first of the session's gates
};

Expected<GkwRace, ArchiveError> readGkw(const legacy::LegacySplitArchive& archive);
Expected<GkpSession, ArchiveError> readGkp(const legacy::LegacySplitArchive& archive);
Expected<GkeSession, ArchiveError> readGke(const legacy::LegacySplitArchive& archive);

// A file read whole and taken apart by its extension ("gkw", "gkp", "gke", exactly).
struct LegacyFile {
    std::filesystem::path path;
    std::optional<GkwRace> race;
    std::optional<GkpSession> training;
    std::optional<GkeSession> runs;
    std::string error;  // empty when one of the three is set
    bool ok() const { return error.empty(); }
};
LegacyFile readLegacyFile(const std::filesystem::path& path);
// The same from bytes already read; `extension` decides the layout.
LegacyFile readLegacyBytes(const std::filesystem::path& path, std::string_view bytes);

// The console line of a refused file.
std::string skipMessage(const LegacyFile& file);

// The number of sections, from section 1 on, that hold a time for the first athlete; none when
// all ten do (the caller keeps its count then).
std::optional<int> timedSections(const GkwRace& race);

}  // namespace gt::season
