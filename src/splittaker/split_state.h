#pragma once
// What the split taker holds: the session (its stored runs and course description) and the
// run being timed. The screen keeps one of each and shows them; every rule that changes them
// lives in the logic files beside this one, so it can be tested without a window.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt::splittaker {

inline constexpr std::int64_t maxSections = 10;
inline constexpr std::int64_t defaultSections = 7;
inline constexpr std::int64_t minGates = 18;
inline constexpr std::int64_t maxGates = 25;
inline constexpr std::int64_t defaultGates = 23;

// One row of the custom export list: ticked or not, the athlete and position as stored.
struct ExportRow {
    bool checked = false;
    std::string name;
    std::int64_t pos = 0;
};

// Penalty seconds as the labels read: ten sections, their sum, and what the sum means.
struct SectionPenalties {
    std::array<std::int64_t, 10> pens{};
    std::int64_t ptot = 0;
    std::int64_t touches = 0;
    std::int64_t fifties = 0;
    bool arepenalties = false;
};

// The run being timed. `sections` holds ten slots of times, penalty seconds, penalty details,
// media-time marks, team radio and eleven comments; its totaltime and totalpen are the run's
// total time and penalty seconds.
struct CurrentRun {
    sectiondata030 sections;
    std::array<std::string, 10> penaltyLabels;  // what each section's penalty label shows
    SectionPenalties penalties;                 // the last recount of the labels
    std::int64_t curSection = 0;                // 0: the start is due; n: the end of section n
    double currentTime = 0;
    double previousTime = 0;
    double splitTime = 0;
    std::vector<std::string> videonames = std::vector<std::string>(10);
    std::vector<std::string> fixvideos;
    std::vector<customData020> customData;
    std::vector<strategy001> strategies;
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::int64_t curcommentSec = 1;  // 1..10 a section, 11 the whole run
    std::int64_t curpenSectionIndex = 0;

    CurrentRun();
};

// The session being timed and saved.
struct Session {
    std::vector<athletedata031> athletesdata;
    std::vector<ExportRow> customExport;  // one per stored run, same index
    std::int64_t totalsplits = defaultSections;
    std::vector<std::vector<std::int64_t>> sectiondefined;
    std::vector<std::string> splitTitles;
    std::vector<std::int64_t> upGates;  // ascending
    Bytes coursedesign;
    Bytes officialresults;
    Bytes officialanalysis;
    std::vector<allresultsdata030> resultsCSV;
    double perfectTime = 0;
    std::string category;
    std::optional<QString> splitsfile;  // the analysis file's path
    std::optional<QString> folderURL;   // the folder of the session's videos
    std::int64_t selectedAthlete = -1;

    Session();
};

// What the session header controls hold when the session is collected for writing.
struct SessionHeader {
    double date = 0;  // seconds since 2001
    std::string place;
    std::string sessionTitle;  // "Race" or "Training"
    std::string event;
    std::string category;
    std::string gatesText;
    std::string siwicode;
    // The four results of interest: the text of each field, none when the field is hidden.
    std::array<std::optional<std::string>, 4> resultsOfInterest;
};

// What the run controls hold when a run is stored or changed.
struct RunInputs {
    std::string name;
    std::string hand;
    std::string phase;
    std::string category;
    std::string posText;
    std::string realtimeText;
    std::string realpenText;
};

}  // namespace gt::splittaker
