#pragma once
// Run codes (the video's name on the media service) and download names. Every way of making
// rows has its own rules, kept apart on purpose: the manual add and change, the phase change,
// the start-list CSV, the download-list file and the athletes of interest each build their
// codes slightly differently, and the media service's names follow them exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "downloader/download_rows.h"

namespace gt::downloader {

// A phase code as folders and files name it: nht1 "H1", nht2 "H2", fi (any case) "FL", any
// other code upper-cased.
std::string phaseLabel(const std::string& phaseCode);

// The entry fields of the screen as the manual add and change read them.
struct RunEntry {
    std::string categoryTitle;  // "MK1", "MK1 U23", "WC1 j", "DEMO", ...
    std::string phaseTitle;     // "H1", "H2", "SF", "FL", "TEAMS", "EXTREME", "EXTREME FL"
    std::string bibText;        // as typed
    std::string name;
    std::string event;           // "Olympic Games" adds rounds to the kayak-cross elimination
    bool olympicNaming = false;  // the mode control's third segment
};

// The manual add. For "EXTREME FL" every kayak-cross race of the category; otherwise one row.
// Nothing when the bib is not a whole number (outside "EXTREME FL").
struct AddRunResult {
    bool bibRefused = false;
    std::vector<downloaderStruct> rows;
};
AddRunResult addRun(const RunEntry& entry);

// True when `rows` already holds a row with the new row's bib, category code and phase code.
bool isDuplicateRun(const std::vector<downloaderStruct>& rows, const downloaderStruct& row);

// The change of a selected row: new category, phase, names and status "Waiting"; the bib only
// when the text is a whole number (the names still carry the text as typed).
void changeSelectedRun(downloaderStruct& row, const RunEntry& entry);

// The kayak-cross race names of a category, in order ("men's kayak cross heat 3").
struct CrossRace {
    std::string round;
    std::int64_t number;
    std::string raceName;
};
std::vector<CrossRace> kayakCrossRaces(const std::string& categoryTitle, const std::string& event);

// Codes of a row made from a start-list CSV line.
struct StartListCodes {
    std::string categoryCode;
    std::string phaseCode;
    std::string runCode(std::int64_t bib) const;
    std::string downloadName(std::int64_t bib, const std::string& name) const;
    std::string categoryTitle, phaseTitle, phaseWord;
    int runNumber = 1;
};
StartListCodes startListCodes(const std::string& categoryTitle, const std::string& phaseTitle);

// Codes of a row made from a download-list file: the file's category, the pop-ups' phase.
struct DownloadListCodes {
    std::string categoryCode;
    std::string phaseCode;
    std::string runCode(std::int64_t bib) const;
    std::string downloadName(std::int64_t bib, const std::string& name) const;
    std::string categoryTitle, phaseTitle, phaseWord;
    int runNumber = 1;
};
DownloadListCodes downloadListCodes(const std::string& fileCategory, const std::string& categoryTitle,
                                    const std::string& phaseTitle);

// Codes of a row made from the athletes of interest (bib 0 until a start list gives one).
struct InterestCodes {
    std::string categoryCode;
    std::string phaseCode;
    std::string runCode;
    std::string downloadName(const std::string& name) const;
};
InterestCodes interestCodes(const std::string& categoryTitle, const std::string& phaseTitle, int dayOfMonth,
                            const std::string& bibText);

// The phase rebuild of selected rows and of rows given bibs by fetched start lists.
struct RephaseCodes {
    std::string phaseCode;
    std::string phaseWord;
    int runNumber = 1;
    std::string runCode(const std::string& cat, std::int64_t bib) const;
    std::string downloadName(const std::string& cat, std::int64_t bib, const std::string& name) const;
};
RephaseCodes rephaseCodes(const std::string& phaseTitle);      // the phase pop-up's change
RephaseCodes fetchedListCodes(const std::string& phaseTitle);  // start lists fetched by code

}  // namespace gt::downloader
