/*
 * Prepares an athlete for editing and puts the finished edit into the roster. Categories and
 * seasons are added to the edited copy, each refused if its code or year is already there. Saving
 * either replaces the entry at a given index or looks for one of the same name to merge into,
 * adding a new entry if there is none. The roster is then sorted by category, and the caller gets
 * the entry's new index.
 */
#include "team/athlete_editor.h"

#include <algorithm>
#include <numeric>

#include "core/log.h"
#include "team/team_selection.h"

namespace gt {

myTeamStruct newEditedAthlete() {
    return myTeamStruct{"", 1991, {}, false};
}

// Runs from next year down to 2005: for 2024 it gives 2025 to 2005, 21 years. A current year
// before 2004 gives an empty list.
std::vector<std::int64_t> offeredSeasonYears(int currentYear) {
    std::vector<std::int64_t> years;
    for (std::int64_t y = currentYear + 1; y >= 2005; --y) years.push_back(y);
    return years;
}

bool addCategoryToAthlete(myTeamStruct& athlete, const std::string& code) {
    for (const auto& c : athlete.cats)
        if (c.cat == code) {
            log("It has!!!");
            return false;
        }
    athlete.cats.push_back(mtCatsStruct{code, {}, newPhaseAverages()});
    return true;
}

bool addSeasonToCategory(mtCatsStruct& category, std::int64_t year) {
    for (const auto& s : category.seasons)
        if (s.year == year) {
            log("It has!!!");
            return false;
        }
    category.seasons.push_back(mtSeasonStruct{year, 0, 99.99, {}, newPhaseAverages()});
    sortSeasonsNewestFirst(category.seasons);
    return true;
}

namespace {
// Returns how many categories had to be sorted. Two seasons of the same year count as ordered.
int newestFirstFixes(std::vector<mtCatsStruct>& cats) {
    int fixed = 0;
    for (auto& category : cats) {
        const bool ordered =
            std::is_sorted(category.seasons.begin(), category.seasons.end(),
                           [](const mtSeasonStruct& a, const mtSeasonStruct& b) { return a.year > b.year; });
        if (ordered) continue;
        log("I need to change this!");
        sortSeasonsNewestFirst(category.seasons);
        ++fixed;
    }
    return fixed;
}

// The best position among the athlete's categories: positions 3 and 1 give 1. An athlete with no
// listed category gets the list's size and so sorts last.
std::size_t categoryRank(const myTeamStruct& athlete) {
    std::size_t best = teamCategories.size();
    for (const auto& c : athlete.cats)
        for (std::size_t i = 0; i < teamCategories.size(); ++i)
            if (c.cat == teamCategories[i]) best = std::min(best, i);
    return best;
}
}  // namespace

// The stable sort keeps athletes of equal rank in the order they had.
void orderRosterByCategory(std::vector<myTeamStruct>& roster) {
    std::stable_sort(roster.begin(), roster.end(), [](const myTeamStruct& a, const myTeamStruct& b) {
        return categoryRank(a) < categoryRank(b);
    });
}

AthleteSaveResult saveEditedAthlete(std::vector<myTeamStruct>& roster, myTeamStruct edited,
                                    std::optional<int> editedIndex) {
    AthleteSaveResult result;
    result.seasonListsReordered = newestFirstFixes(edited.cats);
    // The size serves as "not found" and is also the position a push_back will fill, so target is
    // right for a new entry too.
    std::size_t target = roster.size();
    if (editedIndex && *editedIndex >= 0 && static_cast<std::size_t>(*editedIndex) < roster.size()) {
        target = static_cast<std::size_t>(*editedIndex);
        myTeamStruct& entry = roster[target];
        entry.name = std::move(edited.name);
        entry.birthYear = edited.birthYear;
        entry.isretired = edited.isretired;
        entry.cats = std::move(edited.cats);
    } else {
        // Searches from the end, so among entries of the same name the last one takes the merge.
        for (std::size_t i = roster.size(); i-- > 0;)
            if (roster[i].name == edited.name) {
                target = i;
                break;
            }
        if (target == roster.size()) {
            roster.push_back(std::move(edited));
        } else {
            // A merge keeps the entry's birth year and the seasons it already holds. If it has
            // 2023 and 2022 and the edit brings 2024 and 2023, only 2024 is added.
            myTeamStruct& entry = roster[target];
            entry.isretired = edited.isretired;
            for (auto& category : edited.cats) {
                auto held = std::find_if(entry.cats.begin(), entry.cats.end(),
                                         [&](const mtCatsStruct& c) { return c.cat == category.cat; });
                if (held == entry.cats.end()) {
                    entry.cats.push_back(std::move(category));
                    continue;
                }
                for (auto& season : category.seasons) {
                    const bool has =
                        std::any_of(held->seasons.begin(), held->seasons.end(),
                                    [&](const mtSeasonStruct& s) { return s.year == season.year; });
                    if (!has) held->seasons.push_back(std::move(season));
                }
                sortSeasonsNewestFirst(held->seasons);
            }
        }
    }
    // Follow the entry through the reordering by its position, not its name: names may repeat.
    std::vector<std::size_t> order(roster.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return categoryRank(roster[a]) < categoryRank(roster[b]);
    });
    std::vector<myTeamStruct> sorted;
    sorted.reserve(roster.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // order[i] is the old position of the entry now at i: if target is 4 and order[0] is 4,
        // the index returned is 0.
        if (order[i] == target) result.index = static_cast<int>(i);
        // Entries are moved out only after the sort has finished, since its comparison reads their
        // categories from roster.
        sorted.push_back(std::move(roster[order[i]]));
    }
    roster = std::move(sorted);
    return result;
}

}  // namespace gt
