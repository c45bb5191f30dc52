/*
 * Builds and edits a selection-race series in memory while keeping the race list and the athletes'
 * results in step. The two are tied only by index: entry r of racedata belongs to race r, which is
 * why addRace and removeRace take both lists and change them in one call. newAthlete needs the
 * present race count for the same reason. applyGroupFilter works on a copy, so a change to the
 * view does not reach the complete series.
 */
#include "selection/series_edits.h"

#include <algorithm>

namespace gt::selection {

bool isJunior(std::int64_t year) {
    return std::ranges::find(juniors, year) != juniors.end();
}
bool isU23(std::int64_t year) {
    return std::ranges::find(u23, year) != u23.end();
}

std::vector<std::string> ageGroupsForYear(std::int64_t year) {
    std::vector<std::string> groups{ageGroups[0]};
    if (isU23(year)) groups.push_back(ageGroups[1]);
    if (isJunior(year)) groups.push_back(ageGroups[2]);
    return groups;
}

saRaceStruct emptyRaceResult() {
    return {0, 999.9, 0, 999.9, 999.0, 999.0, -1};
}

selectionracesStruct_v3 newSeries(std::int64_t year) {
    selectionracesStruct_v3 series{year, "", {}, {}};
    for (const std::string& code : categoryCodes) series.categories.push_back({code, {}});
    return series;
}

selectionracesStruct_v3 applyGroupFilter(const selectionracesStruct_v3& complete, int group) {
    selectionracesStruct_v3 view = complete;
    // With 2001 as the smallest listed year, group 1 drops 2000 and keeps 2001, and it keeps the
    // juniors as well, so it is wider than isU23.
    const std::int64_t oldestU23 = *std::ranges::min_element(u23);
    for (srCategoryStruct_v3& category : view.categories) {
        std::erase_if(category.athletes, [&](const srAthleteStruct_v3& a) {
            if (group == 1) return a.year < oldestU23;
            if (group == 2) return !isJunior(a.year);
            return false;
        });
    }
    return view;
}

void addRace(std::vector<sRaceStruct>& races, std::vector<srCategoryStruct_v3>& categories,
             const std::string& location) {
    // A series with more categories than the starting four gets a slot for each of them; one with
    // fewer still gets four.
    const std::size_t slots = std::max<std::size_t>(categories.size(), categoryCodes.size());
    races.push_back({location, std::vector<double>(slots, 999.0), std::vector<double>(slots, 999.0)});
    for (srCategoryStruct_v3& category : categories)
        for (srAthleteStruct_v3& athlete : category.athletes) {
            // A hand-written file may hold fewer results than races: fill up to the new race.
            athlete.racedata.resize(races.size() - 1, emptyRaceResult());
            // The new race is already in the list: with two races before it, the resize brings the
            // athlete to two entries, cutting any surplus, and this adds the third.
            athlete.racedata.push_back(emptyRaceResult());
        }
}

void removeRace(std::vector<sRaceStruct>& races, std::vector<srCategoryStruct_v3>& categories,
                std::size_t r) {
    if (r >= races.size()) return;
    races.erase(races.begin() + static_cast<std::ptrdiff_t>(r));
    // An athlete may hold fewer results than there were races, so each list is checked against r
    // by itself.
    for (srCategoryStruct_v3& category : categories)
        for (srAthleteStruct_v3& athlete : category.athletes)
            if (r < athlete.racedata.size())
                athlete.racedata.erase(athlete.racedata.begin() + static_cast<std::ptrdiff_t>(r));
}

srAthleteStruct_v3 newAthlete(const std::string& name, std::int64_t year, const std::string& club,
                              std::size_t raceCount, std::vector<bool> preselected) {
    return {name,
            year,
            club,
            std::vector<saRaceStruct>(raceCount, emptyRaceResult()),
            std::move(preselected),
            999.0,
            {-1.0, -1.0, -1.0}};
}

}  // namespace gt::selection
