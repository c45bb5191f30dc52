#pragma once
// Where a session puts each run: <download folder>/<event location>/<phase>/<CATEGORY>/, the
// video named after the run's download name, and one analysis file per category and phase.
// Every component comes from outside text (typed names, lists, bases), so each one goes through
// sanitizeFileName and the result is checked to stay under the download folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "downloader/download_rows.h"
#include "records/analysis/layouts_028_030.h"

namespace gt::downloader {

struct SessionPlace {
    std::string event;     // the event text
    std::string location;  // the location text
    bool u23 = false;      // the mode control's second segment: " U23" in the event folder
};

std::string eventFolderName(const SessionPlace& place);

// The category folder of a row, relative to the download folder; nothing when the row's phase
// label or category code is empty (no folder or analysis file can be named for it).
struct RowFolder {
    std::filesystem::path relative;  // event/phase/CAT
    std::string phaseFolder;         // "H1"
    std::string categoryFolder;      // "MK1"
};
std::optional<RowFolder> rowFolder(const downloaderStruct& row, const SessionPlace& place);

// The video's file name: the download name, made safe, with ".mp4".
std::string videoFileName(const downloaderStruct& row);

// "splits_MK1_H2.gkx"
std::string categoryFileName(const RowFolder& folder);

// True when `path` lies inside `root` once both are made lexically normal.
bool isUnder(const std::filesystem::path& path, const std::filesystem::path& root);

// The analysis file of a new category folder: session defaults, or the base's course when its
// totalsplits is not 0, one entry per row.
splittakerdata029 newCategoryRecord(const infodata027& base, const SessionPlace& place,
                                    const RowFolder& folder, const std::string& siwicode,
                                    const std::vector<const downloaderStruct*>& rows, double now);
athletedata029 newAthleteEntry(const downloaderStruct& row, const RowFolder& folder);

// The empty base: 25 gates, no sections, totalsplits 0 (no base applies).
splittakerdata029 emptyBase(double now);

// Seconds since 1 January 2001 now.
double nowSince2001();

// What Start prepares: every row's downloadURL set, the category folders made and their
// analysis files written or extended. Problems go to the console; `unreadable` names the
// existing analysis files that could not be read (left untouched, for one alert), `notWritten`
// the category files that could not be written, each "<file>: <reason>"; `written` the category
// files written, new or extended, for the session library to take in.
struct SessionPreparation {
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> written;
    std::vector<std::string> unreadable;
    std::vector<std::string> notWritten;
    std::vector<std::string> notMade;  // race folders that could not be made: "<folder>: <why>"
    std::vector<std::string> console;
};
SessionPreparation prepareSession(std::vector<downloaderStruct>& rows,
                                  const std::filesystem::path& downloadFolder, const SessionPlace& place,
                                  const std::string& siwicode, const infodata027& base,
                                  bool writeCategoryFiles);

// Appends `clips` to the fixcameras of the entries for `row` (first name and phase label) in
// its category file, in the current layout. False (with the console text) when the file
// cannot be read or written.
bool recordGateClips(const std::filesystem::path& categoryFile, const downloaderStruct& row,
                     const std::vector<std::string>& clips, std::string* console);

}  // namespace gt::downloader
