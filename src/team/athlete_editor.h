#pragma once
// The athlete editor's logic: the copy being edited, its categories and seasons, and how a save
// reaches the roster.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

namespace gt {

// An athlete not yet in the roster: no name, born 1991, no category, not retired.
myTeamStruct newEditedAthlete();

// The seasons offered: next year down to 2005, as of `currentYear`.
std::vector<std::int64_t> offeredSeasonYears(int currentYear);

// False ("It has!!!") when the athlete already has that category.
bool addCategoryToAthlete(myTeamStruct& athlete, const std::string& code);
// False ("It has!!!") when the category already has that season; else added, newest first.
bool addSeasonToCategory(mtCatsStruct& category, std::int64_t year);

struct AthleteSaveResult {
    int index = -1;                // the athlete's entry after the roster's reordering
    int seasonListsReordered = 0;  // seasons that were not newest first ("I need to change this!")
};

// Writes the edited copy into the roster. `editedIndex`: the entry the editor was opened on;
// its name, birth year, retired flag and categories become the copy's (the editor showed the
// stored year). Without one (added as new): an athlete of the same name gains the categories
// and seasons it lacks and keeps its own birth year, or the copy is appended. Then the roster is ordered by
// each athlete's earliest category code, athletes without one last; nobody is merged or dropped.
AthleteSaveResult saveEditedAthlete(std::vector<myTeamStruct>& roster, myTeamStruct edited,
                                    std::optional<int> editedIndex);

// Stable order by the earliest of the six category codes each athlete has; others last.
void orderRosterByCategory(std::vector<myTeamStruct>& roster);

}  // namespace gt
