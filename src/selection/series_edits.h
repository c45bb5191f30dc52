#pragma once
// The edits of a selection-race series that keep its invariants: one racedata entry per race in
// every athlete, one best time per category in every race, three age-group slots per athlete.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/selection/selection_records.h"

namespace gt::selection {

// Age groups by slot; the category codes a new series starts with.
inline const std::array<std::string, 3> ageGroups{"Senior", "U23", "Junior"};
inline const std::array<std::string, 4> categoryCodes{"MK1", "WK1", "MC1", "WC1"};

// Birth years counted as junior and as under 23.
inline constexpr std::array<std::int64_t, 4> juniors{2009, 2008, 2007, 2006};
inline constexpr std::array<std::int64_t, 5> u23{2005, 2004, 2003, 2002, 2001};

bool isJunior(std::int64_t year);
bool isU23(std::int64_t year);

// "Senior", then "U23" or "Junior" when the birth year belongs to one.
std::vector<std::string> ageGroupsForYear(std::int64_t year);

// The result of an athlete in a race without a result yet: times of 999.9 mark them missing.
saRaceStruct emptyRaceResult();

// A series of the four categories without athletes and without races.
selectionracesStruct_v3 newSeries(std::int64_t year);

// The view of one age group: the complete series less the athletes outside the group
// (0 keeps everyone, 1 drops those born before 2001, 2 keeps the juniors only).
selectionracesStruct_v3 applyGroupFilter(const selectionracesStruct_v3& complete, int group);

// Appends a race with best times of 999 per category and one empty result per athlete.
void addRace(std::vector<sRaceStruct>& races, std::vector<srCategoryStruct_v3>& categories,
             const std::string& location);
// Removes race r and entry r of every athlete's results; nothing when r is out of range.
void removeRace(std::vector<sRaceStruct>& races, std::vector<srCategoryStruct_v3>& categories, std::size_t r);

// A new athlete with one empty result per race, no score and no bonus.
srAthleteStruct_v3 newAthlete(const std::string& name, std::int64_t year, const std::string& club,
                              std::size_t raceCount, std::vector<bool> preselected = {false, false, false});

}  // namespace gt::selection
