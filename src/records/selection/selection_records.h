#pragma once
// The selection-race series of one year ("gksr"): its races, its categories with their athletes
// and every athlete's result in every race. Indexes bind the lists together: racedata[r] belongs
// to races[r], bestTimes[c] and bestxTimes[c] to categories[c], preselected[g] and bonuses[g] to
// age group g ("Senior", "U23", "Junior"). Layouts 1 and 2 are only read, to be upgraded.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

// One race. The best totals (time plus penalty seconds) are the scoring's; 999 until scored.
struct sRaceStruct {
    std::string location;
    std::vector<double> bestTimes;
    std::vector<double> bestxTimes;
    friend bool operator==(const sRaceStruct&, const sRaceStruct&) = default;
};
GT_RECORD(sRaceStruct, location, bestTimes, bestxTimes)

// One athlete's result in one race. A time of 999.9 is a missing time; a percentage of 999 is
// one not yet computed.
struct saRaceStruct {
    std::int64_t pos;
    double resultTime;
    std::int64_t pen;
    double xTime;
    double resultPer;
    double resultxPer;
    std::int64_t points;
    friend bool operator==(const saRaceStruct&, const saRaceStruct&) = default;
};
GT_RECORD(saRaceStruct, pos, resultTime, pen, xTime, resultPer, resultxPer, points)

struct srAthleteStruct_v3 {
    std::string name;
    std::int64_t year;  // of birth
    std::string club;
    std::vector<saRaceStruct> racedata;
    std::vector<bool> preselected;
    double result;                // the score, a percentage
    std::vector<double> bonuses;  // -1 or below: no bonus for the group
    friend bool operator==(const srAthleteStruct_v3&, const srAthleteStruct_v3&) = default;
};
GT_RECORD(srAthleteStruct_v3, name, year, club, racedata, preselected, result, bonuses)

struct srCategoryStruct_v3 {
    std::string cat;
    std::vector<srAthleteStruct_v3> athletes;
    friend bool operator==(const srCategoryStruct_v3&, const srCategoryStruct_v3&) = default;
};
GT_RECORD(srCategoryStruct_v3, cat, athletes)

struct selectionracesStruct_v3 {
    std::int64_t year;
    std::string rules;
    std::vector<sRaceStruct> races;
    std::vector<srCategoryStruct_v3> categories;
    friend bool operator==(const selectionracesStruct_v3&, const selectionracesStruct_v3&) = default;
};
GT_RECORD(selectionracesStruct_v3, year, rules, races, categories)

// Layout 2: no bonuses yet.
struct srAthleteStruct_v2 {
    std::string name;
    std::int64_t year;
    std::string club;
    std::vector<saRaceStruct> racedata;
    std::vector<bool> preselected;
    double result;
};
GT_RECORD(srAthleteStruct_v2, name, year, club, racedata, preselected, result)

struct srCategoryStruct_v2 {
    std::string cat;
    std::vector<srAthleteStruct_v2> athletes;
};
GT_RECORD(srCategoryStruct_v2, cat, athletes)

struct selectionracesStruct_v2 {
    std::int64_t year;
    std::string rules;
    std::vector<sRaceStruct> races;
    std::vector<srCategoryStruct_v2> categories;
};
GT_RECORD(selectionracesStruct_v2, year, rules, races, categories)

// Layout 1: one preselection flag, for the senior group.
struct srAthleteStruct {
    std::string name;
    std::int64_t year;
    std::string club;
    std::vector<saRaceStruct> racedata;
    bool preselected;
    double result;
};
GT_RECORD(srAthleteStruct, name, year, club, racedata, preselected, result)

struct srCategoryStruct {
    std::string cat;
    std::vector<srAthleteStruct> athletes;
};
GT_RECORD(srCategoryStruct, cat, athletes)

struct selectionracesStruct {
    std::int64_t year;
    std::string rules;
    std::vector<sRaceStruct> races;
    std::vector<srCategoryStruct> categories;
};
GT_RECORD(selectionracesStruct, year, rules, races, categories)

}  // namespace gt
