#pragma once
// The race ranking: every athlete run of the dropped analysis files becomes one race of its
// athlete's row in the file's category, and a category's athletes are ranked by how far their
// best sections lie behind each race's best. Everything lives in memory for as long as the
// screen is open; nothing is written.
//
//   RaceRankingState state;
//   RaceImportResult r = importRaceFiles(files, state);   // the shared reader of many files
//   computeRaceRanking(state, "MK1", 5);                  // state.tabledata, best first
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/analysis/analysis.h"
#include "formats/upgrade_note.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// One athlete run of one analysis file.
struct racedata {
    std::string raceName;  // the file's event
    std::string phase;
    std::int64_t pos = 0;
    std::vector<double> splits;        // the run's section times, as stored
    std::vector<double> splitsper;     // per section: % behind the file's best; -1 when there is no best
    std::vector<double> splitspoints;  // the same values as splitsper
    std::string sourceFile;            // canonical path of the file: a file dropped again replaces its races
};

// One athlete in one category; `races` in import order.
struct reportdata {
    std::string name;
    std::string category;
    std::vector<racedata> races;
};

// One line of the ranking; lower totals are better. A row without any scored race has no
// total and no rank: it is listed after every ranked row.
struct tableracedata {
    std::string name;
    double totalpoints = 0;
    std::int64_t totalraces = 0;
    bool ranked = true;
};

// Ranked rows first by total, then the unranked; equal rows keep their order.
bool ranksBefore(const tableracedata& a, const tableracedata& b);

// One imported file in the races list: "<event>, <category> - <file name>".
struct importedracesdata {
    std::string name;
    std::string sourceFile;  // canonical path: a file dropped again keeps its one line
};

struct RaceRankingState {
    std::vector<reportdata> alldata;              // every row of every category, in order of creation
    std::vector<tableracedata> tabledata;         // the ranking of the chosen category, best first
    std::vector<importedracesdata> importeddata;  // the races table's rows: each imported file once
    std::vector<std::string> categories;          // the category pop-up's titles, in order of first import
};

// Section j's best time in the file: the smallest non-zero j-th time of its runs, never above
// 200 s. An untimed run (0) does not make the best 0.
std::vector<double> bestRankingTimes(const splittakerdata031& file);

// Per section: (time / best - 1) * 100; a section without a time scores -100 and one without a
// positive best -1, and neither counts. addRaceFile gives a section that fewer than two runs of
// the file timed no best: a lone time lies behind nothing, and its 0 % would rank it first.
std::vector<double> sectionPercentages(const std::vector<double>& splits, const std::vector<double>& best);

// A race's score over its valid percentages (above -1): the mean of the n smallest, or of all
// when fewer are valid. A race without any valid percentage has no score (-1).
double raceScore(const std::vector<double>& splitsper, int n);

// Merges the runs of one decoded file into the state: runs without a name are skipped; the
// races the same file brought before (by canonical path) are replaced; the file's category is
// added to `categories` when new and the file to `importeddata`. Does not rank.
void addRaceFile(RaceRankingState& state, const std::filesystem::path& file, const splittakerdata031& record);

// Rebuilds `tabledata` for the category with n counted sections (3 to 7). An empty category
// ranks nothing. Each row's total is the mean of its races' scores; races without a score do not
// count, and a row without a scored race is listed unranked after the ranked rows. Equal totals
// keep the order of creation.
void computeRaceRanking(RaceRankingState& state, const std::string& category, int n);

// The category to show after an import: `current` when it has rows, else the first category
// (in order of first import) that has any; `current` when none has.
std::string categoryWithRows(const RaceRankingState& state, const std::string& current);

struct RaceImportResult {
    std::vector<std::filesystem::path> unreadable;  // no layout decodes them: they add nothing
    UpgradeNotes upgraded;                          // files upgraded on the way
};

// Reads one file (upgrading an older layout in place) and merges it; a file that stays
// unreadable is reported and adds nothing.
RaceImportResult importRaceFile(const std::filesystem::path& file, RaceRankingState& state);

// Many files through the shared reader of analysis files, merged in list order.
RaceImportResult importRaceFiles(const std::vector<std::filesystem::path>& files, RaceRankingState& state);

// The alert for files that could not be read, naming them; empty when there are none.
std::string unreadableRaceFilesText(const std::vector<std::filesystem::path>& unreadable);

}  // namespace gt
