#pragma once
// The legacy archives, each read once into a typed record by one reader: "gkw" (one phase of a
// race or a timed test), "gke" (a training session timed run by run), "gkp" (a training session
// athlete by athlete) and "gkb" (a boat-motion recording). The positions of these layouts are
// known here and nowhere else.
//
// The tools take different parts of one archive (the report editor every position, the season
// statistics a few, the figure-eight import the splits and videos), and each refuses a file for
// a fault in what it takes, never for one elsewhere. So a record keeps each value or why the
// file breaks it there ("position 25: expected a list of reals", "position 26: 2 entries for 3
// runs", "position 39 entry 8: missing"), and a tool takes the values it uses, in its order,
// refusing the file whole at the first fault. Only the archive itself (no keyed archive, a
// root that is no list) is refused by the reader.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "formats/legacy/legacy_split_archive.h"

namespace gt::legacy {

template <class T>
using ArchiveRead = Expected<T, ArchiveError>;

// A list found at a named place, every entry decoded once as T (text, real with integers
// accepted, integer, media time, or a list of texts).
template <class T>
class ArchiveList {
public:
    ArchiveList() = default;
    explicit ArchiveList(ArchiveRead<ArchivePlace> at);

    // "position 25"; empty when the place itself is missing.
    std::string place() const { return at_ ? at_->place() : std::string(); }
    // Every entry ("position 25: expected a list of reals", "position 25 entry 3: expected a real").
    ArchiveRead<std::vector<T>> all() const;
    // The first `runs` entries ("position 26: 2 entries for 3 runs"); entries past them are not
    // looked at.
    ArchiveRead<std::vector<T>> perRun(std::size_t runs) const;

private:
    ArchiveRead<ArchivePlace> at_ = Unexpected(ArchiveError{"not read"});
    std::vector<T> values_;              // the entries before the first fault
    std::optional<ArchiveError> fault_;  // the list's own fault, or its first entry's
    std::size_t faultAt_ = 0;            // that entry's index (0 for the list's own)
};

extern template class ArchiveList<std::string>;
extern template class ArchiveList<double>;
extern template class ArchiveList<std::int64_t>;
extern template class ArchiveList<CMTime>;
extern template class ArchiveList<std::vector<std::string>>;

inline constexpr std::size_t legacySplitCount = 10;

// --- "gkw": one phase of one race or one timed test (39 to 42 positions and more) ---

// Position 39.
struct GkwSessionInfo {
    std::string place;                           // "position 39"
    std::size_t entries = 0;                     // how many the list holds
    ArchiveRead<double> date;                    // entry 0, seconds since 2001
    std::optional<ArchivedLocation> location;    // entry 1 when it is a location
    ArchiveRead<std::string> venue;              // entry 2
    ArchiveRead<std::string> comment;            // entry 4
    ArchiveRead<std::vector<std::string>> tags;  // entry 5
    ArchiveRead<std::string> event;              // entry 6
    ArchiveRead<std::int64_t> gates;             // entry 7
    ArchiveRead<std::string> category;           // entry 8
};

// Every position before 39 is there in every generation of the layout; 39, 40 and 41 came later.
inline constexpr std::size_t gkwRunPositions = 39;

struct GkwArchive {
    std::size_t rootSize = 0;
    ArchiveList<std::string> splitTitles;                                    // 0
    ArchiveList<std::string> runLabels;                                      // 1: one per run
    ArchiveList<std::string> phases;                                         // 2
    std::array<ArchiveList<double>, legacySplitCount> splitTimes;            // 3, 5, ..., 21
    std::array<ArchiveList<std::int64_t>, legacySplitCount> splitPenalties;  // 4, 6, ..., 22
    ArchiveList<double> totalTimes;                                          // 23
    ArchiveList<std::int64_t> totalPenalties;                                // 24
    ArchiveList<double> realTimes;                                           // 25
    ArchiveList<std::int64_t> realPenalties;                                 // 26
    ArchiveList<double> sprintTimes;                                         // 27
    ArchiveList<std::string> videoNames;                                     // 28
    std::array<ArchiveList<CMTime>, legacySplitCount> videoTimes;            // 29 to 38: the split marks
    ArchiveRead<GkwSessionInfo> info;                                        // 39
    ArchiveList<std::int64_t> positions;                                     // 40: each run's place
    ArchiveList<std::vector<std::string>> sectionComments;                   // 41: 11 texts per run
    bool hasInfo() const { return rootSize > 39; }
    bool hasPositions() const { return rootSize > 40; }
    bool hasSectionComments() const { return rootSize > 41; }
};

// --- "gke": one training session timed run by run (26 positions) ---

// The four lists of position 25 entry 3.
struct GkeGateLists {
    std::string place;  // "position 25 entry 3"
    std::size_t entries = 0;
    ArchiveList<std::int64_t> gates;    // entry 1
    ArchiveList<std::int64_t> touches;  // entry 2
    ArchiveList<std::int64_t> fifties;  // entry 3
};

// Position 25; entries 7 to 10 came later.
struct GkeSessionInfo {
    std::string place;  // "position 25"
    std::size_t entries = 0;
    ArchiveRead<double> date;                    // entry 0
    ArchiveRead<std::string> venue;              // entry 1
    ArchiveRead<std::string> event;              // entry 2: the session type
    ArchiveRead<GkeGateLists> gateLists;         // entry 3
    ArchiveRead<std::vector<std::string>> tags;  // entry 4
    ArchiveRead<std::string> comment;            // entry 5
    ArchiveRead<std::int64_t> splitCount;        // entry 6
    ArchiveRead<std::string> water;              // entry 7
    ArchiveRead<std::string> version;            // entry 8
    ArchiveRead<std::string> folder;             // entry 9
    ArchiveRead<std::string> technique;          // entry 10
};

inline constexpr std::size_t gkePositions = 26;

struct GkeArchive {
    std::size_t rootSize = 0;
    ArchiveList<std::string> splitTitles;                                    // 0
    ArchiveList<std::string> runNames;                                       // 1: one per run
    ArchiveList<std::int64_t> runNumbers;                                    // 2
    std::array<ArchiveList<double>, legacySplitCount> splitTimes;            // 3, 5, ..., 21
    std::array<ArchiveList<std::int64_t>, legacySplitCount> splitPenalties;  // 4, 6, ..., 22
    ArchiveList<double> totalTimes;                                          // 23
    ArchiveList<std::int64_t> totalPenalties;                                // 24: penalty seconds
    ArchiveRead<GkeSessionInfo> info;                                        // 25
};

// --- "gkp": one training session, athlete by athlete (position 0) ---

struct GkpArchive {
    ArchiveRead<double> date;              // position 0 entry 0
    ArchiveRead<std::string> venue;        // entry 1
    ArchiveRead<std::string> sessionType;  // entry 2
    // Entry 3: four parallel lists.
    ArchiveList<std::string> names;     // entry 3 entry 0
    ArchiveList<std::int64_t> gates;    // entry 3 entry 1
    ArchiveList<std::int64_t> touches;  // entry 3 entry 2
    ArchiveList<std::int64_t> fifties;  // entry 3 entry 3
};

// --- "gkb": a boat-motion recording (root entry 0: 13 parallel lists) ---

struct GkbArchive {
    std::vector<double> dates;  // seconds since 2001
    // x, y, z acceleration; x, y, z rotation rate; pitch, roll, yaw; x, y, z gravity.
    std::array<std::vector<double>, 12> series;
};

GkwArchive readGkwArchive(const LegacySplitArchive& archive);
GkeArchive readGkeArchive(const LegacySplitArchive& archive);
GkpArchive readGkpArchive(const LegacySplitArchive& archive);
// Refused whole at the first fault: the recording is only of use complete.
ArchiveRead<GkbArchive> readGkbArchive(const LegacySplitArchive& archive);

}  // namespace gt::legacy
