#pragma once
// The downloader's list of runs to fetch: one row per run, in the list order the coach sees.
#include <cstdint>
#include <string>
#include <vector>

namespace gt::downloader {

struct downloaderStruct {
    std::string name;            // the athlete (or, for a kayak-cross race, the round)
    std::string cat;             // category code: mk1, wk1u23, frh, mk1team3...
    std::string phase;           // phase code: nht1, nht2, sf, fi, tfi, xt, ...
    std::int64_t bib = 0;        // 0: no bib yet
    std::string downloadString;  // run code: the video's name on the media service, without ".mp4"
    std::string nametodownload;  // download name: the stem of the run's saved files
    std::string downloadURL;     // local path of the run's video; empty until a session starts
    bool fix = false;            // also fetch the run's gate-camera clips
    std::string status = "Waiting";
};

inline constexpr const char* statusWaiting = "Waiting";
inline constexpr const char* statusDownloaded = "Downloaded";

// Bib ascending, then category code descending, both stable: grouped by category (greatest
// code first) with ascending bibs inside each group.
void sortIntoListOrder(std::vector<downloaderStruct>& rows);

// Removes the rows at `indexes` (any order, duplicates ignored); the others keep their order.
void removeRows(std::vector<downloaderStruct>& rows, std::vector<int> indexes);

// The phase pop-up moved while rows were selected: each selected row gets the phase's code and
// its names rebuilt from its own category and bib (16 dashes whatever the category).
void changePhaseOfRows(std::vector<downloaderStruct>& rows, const std::vector<int>& selected,
                       const std::string& phaseTitle);

struct bibsData {
    std::int64_t bib = 0;
    std::string name;
};
struct allBibsData {
    std::string cat;  // "MK1", "WK1", "MC1", "WC1"
    std::vector<bibsData> bibs;
};

// Applies the start lists of one fetch (made for `phaseTitle`) to the rows of that fetch's
// phase: a listed athlete takes the bib and names of the list, an athlete missing from a
// non-empty list of the row's category is removed. An empty list (a scanned document, a list
// not yet published) changes nothing. Returns the removed rows' names.
std::vector<std::string> reconcileRowsWithStartLists(std::vector<downloaderStruct>& rows,
                                                     const std::vector<allBibsData>& lists,
                                                     const std::string& phaseTitle);

}  // namespace gt::downloader
