#pragma once
// The legacy race and training files as the season statistics take them from the archives'
// records (formats/legacy/legacy_archives.h). A file that breaks its layout anywhere these readers look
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
#include "formats/legacy/legacy_archives.h"

namespace gt::season {

using legacy::ArchiveError;

// "gkw": one phase of one race.
struct GkwRace {
    std::size_t rootSize = 0;
    std::vector<std::string> athletes;
    std::string phase;  // the first of the phases
    std::array<std::vector<double>, 10> sectionTimes;
    std::array<std::vector<std::int64_t>, 10> sectionPenalties;
    std::vector<double> realtimes;
    std::optional<std::vector<std::int64_t>> positions;  // when the root has them
    // From the session information.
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

// What the season statistics take of each archive.
Expected<GkwRace, ArchiveError> takeGkw(const legacy::GkwArchive& archive);
Expected<GkpSession, ArchiveError> takeGkp(const legacy::GkpArchive& archive);
Expected<GkeSession, ArchiveError> takeGke(const legacy::GkeArchive& archive);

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
