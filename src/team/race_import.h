#pragma once
// Race results from analysis files into the roster, and the orders and final-position rule that
// the race editor shares. Reading happens wherever the caller likes (a worker); adding to the
// roster happens where the roster lives (the main thread).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/expected.h"
#include "formats/analysis/analysis.h"
#include "records/lists/team_lists.h"

namespace gt {

// Races ascending by event code, byte by byte, equal codes in their stored order.
void sortRacesInRaceOrder(std::vector<mtRaceStruct>& races);
// Phases ascending by date, equal dates in their stored order.
void sortPhasesInPhaseOrder(std::vector<mtPhaseStruct>& phases);

// The final position of a race that has phases: the last phase's position, plus the heat offset
// when that phase is "H2" (MK1: 20 at "EUROS", else 30; other categories 15 and 20), except in
// the 2023 season at "WC5", where a last "H2" gives the first phase's position. 0 without phases.
std::int64_t finalPositionOf(const mtRaceStruct& race, std::string_view category, std::int64_t seasonYear);

// The year of an analysis-file date (seconds since 2001) in the local calendar.
std::int64_t calendarYearOf(double secondsSince2001);

// One race file's results added to the roster. Only "Race" sessions count; for every athlete
// with the file's category and a season of the file's year, each of the athlete's runs adds a
// phase to the season's last race of the file's event (a new race when there is none), unless
// that race already holds a phase of the same code and date (a file imported again). Runs
// without names are passed over. Returns the number of phases added.
int addRaceFileToRoster(std::vector<myTeamStruct>& roster, const splittakerdata031& file);

// After an import: every season's races in race order, every race's phases in phase order, and
// every race with phases given its final position (a race without phases keeps its own).
void orderRosterAfterImport(std::vector<myTeamStruct>& roster);

struct RaceFileRead {
    std::filesystem::path file;
    Expected<splittakerdata031, AnalysisReadError> record = Unexpected(AnalysisReadError{});
    UpgradeNote note;  // of an older layout? and why it stays so on disk
};

// Reads the files in parallel, the results in the files' order (older files upgraded as every
// reader does). Blocking: call it off the main thread.
std::vector<RaceFileRead> readRaceFiles(const std::vector<std::filesystem::path>& files);

struct RaceImportReport {
    int filesRead = 0;
    int phasesAdded = 0;
    int filesAdding = 0;                            // files that added a phase
    std::vector<std::filesystem::path> unreadable;  // skipped, in list order
    // Read files that added nothing, with why ("not a race session"), in list order.
    std::vector<std::pair<std::filesystem::path, std::string>> addedNothing;
};

// Why a read file added no phase to the roster.
std::string whyNothingAdded(const std::vector<myTeamStruct>& roster, const splittakerdata031& file);

// Adds every readable file, skips the rest, and orders the roster once at the end.
RaceImportReport importRaceFiles(std::vector<myTeamStruct>& roster, std::vector<RaceFileRead>& reads);

// The alert naming the files that could not be read; empty when every file was read.
std::string unreadableFilesMessage(const RaceImportReport& report);

}  // namespace gt
