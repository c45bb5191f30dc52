#pragma once
// Race loading of the performance analysis: analysis files become per-race records filed under
// their athlete and calendar year, the race list and the year pop-up's titles. The state is
// plain, so the screen and the race and season reports load through the same code.
//
//   PerformanceData data;
//   seedAthletes(data, appState().icfRankingList);
//   RaceLoadResult r = loadRaceFiles(data, files, appState().icfRankingList);
//   if (!r.unreadable.empty()) ... one alert naming them
//
// The screen splits the same steps across threads: readRaceFiles and raceFileContribution run
// off the main thread; addRaceFile (in file order) and finishRaceLoad on it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/analysis/analysis.h"
#include "formats/upgrade_note.h"
#include "performance/performance_records.h"
#include "records/analysis/splittakerdata031.h"
#include "records/rankings/ranking_records.h"

namespace gt {

struct PerformanceData {
    std::vector<performanceStruct> savathletes;  // every athlete the screen knows; never emptied
    std::vector<raceStruct> races;               // year ascending, then event
    std::int64_t totalsplits = 1;                // largest split count loaded; never lowered
    std::vector<std::string> yearTitles{"All"};  // the year pop-up's items
    std::set<std::string> loadedFiles;           // canonical paths of the files filed so far
};

// One ranked athlete per ranking row, no seasons yet.
void seedAthletes(PerformanceData& data, const std::vector<rankingCodable>& icfRankingList);

// Slot i: the smallest non-zero time below 99.9 of section i over every run; 99.9 otherwise.
std::array<double, 10> bestSectionTimes(const splittakerdata031& file);
// "ups": the entries of upGates that name a gate from 1 to gates (a repeat counts again); any
// other kind: gates minus that. A course without gates has neither.
std::int64_t countGates(const infodata031& info, const std::string& kind);

// The calendar year of a date (seconds since 2001) on the local clock.
std::int64_t raceCalendarYear(double date);

// What one race file adds, built without touching the state (so off the main thread).
struct RaceFileContribution {
    std::string sourceFile;  // canonical path
    std::string place, event;
    std::int64_t year = 0;
    std::int64_t totalsplits = 0;
    std::vector<std::pair<std::string, performanceracesstatisticStruct>> records;  // (athlete, record)
};
// Nothing for a file that is not a race ("Race" exactly). A run without a name gets no record;
// a run without section times reads as first time 0. Prints "Caution! ..." for a run whose
// xTime and realtime lie more than 50 s apart.
std::optional<RaceFileContribution> raceFileContribution(const std::filesystem::path& file,
                                                         const splittakerdata031& record);
// The same, taking the file's runs instead of copying them (the shared list of timed runs).
std::optional<RaceFileContribution> raceFileContribution(const std::filesystem::path& file,
                                                         splittakerdata031&& record);

// Files the state in file order: replaces the earlier records of the same file, creates unknown
// athletes (country from the ranking), adds the race row when the (event, year) is new.
void addRaceFile(PerformanceData& data, RaceFileContribution contribution,
                 const std::vector<rankingCodable>& icfRankingList);

// After the last file: seasons newest first, races by date, new year titles newest first, the
// race list year ascending then event.
void finishRaceLoad(PerformanceData& data);

// The one way the performance analysis reads its files: the shared bounded reader of many
// analysis files (readAnalysisFiles). Each file's contribution is built by the reader that
// decoded it, so only the filing is left to the caller; results come in the order of `files`,
// on the calling thread (nullopt for a file that is not a race). A reader's "Caution! ..."
// lines join its file's console block. The note says whether a file was of an older layout and
// whether it could be rewritten.
using RaceFileReader =
    std::function<Expected<splittakerdata031, AnalysisReadError>(const std::filesystem::path&)>;
using RaceContributionRead = Expected<std::optional<RaceFileContribution>, AnalysisReadError>;
void readRaceFiles(const std::vector<std::filesystem::path>& files, const RaceFileReader& read,
                   const std::function<void(const std::filesystem::path&, RaceContributionRead&,
                                            const UpgradeNote&)>& onEach);

struct RaceLoadResult {
    std::vector<std::filesystem::path> unreadable;  // still unreadable after the upgrade: skipped
    std::size_t raceFiles = 0;
    UpgradeNotes upgraded;  // older layouts, in file order
};
// The whole load on one thread. A file that stays unreadable is skipped and the load goes on.
RaceLoadResult loadRaceFiles(PerformanceData& data, const std::vector<std::filesystem::path>& files,
                             const std::vector<rankingCodable>& icfRankingList,
                             const RaceFileReader& read = {});

// The alert text for the skipped files, or "" when none.
std::string unreadableFilesMessage(const std::vector<std::filesystem::path>& unreadable);

}  // namespace gt
