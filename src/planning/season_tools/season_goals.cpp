/*
 * Keeps a season's goals in four parallel lists: group names, titles, descriptions and statuses.
 * The same group index, and within a group the same goal index, must mean the same thing in each
 * list. The functions that change a season therefore call padSeasonGoals() first and then apply
 * the same step to all four lists, while goalRows() only reads and copes with uneven goal lists
 * itself.
 */
#include "planning/season_tools/season_goals.h"

#include <algorithm>

namespace gt::planning {

namespace {

template <class List>
bool growTo(List& list, std::size_t size, const typename List::value_type& fill) {
    if (list.size() >= size) return false;
    list.resize(size, fill);
    return true;
}

bool validGroup(const yearsplannings_v6& season, int group) {
    return group >= 0 && group < goalGroupCount(season);
}

template <class List>
void eraseAt(List& list, int index) {
    if (index >= 0 && std::size_t(index) < list.size()) list.erase(list.begin() + index);
}

}  // namespace

bool padSeasonGoals(yearsplannings_v6& season) {
    const std::size_t groups = std::max({season.seasongoalgroups.size(), season.seasongoals.size(),
                                         season.seasonsubgoals.size(), season.seasonsubgoalsstatus.size()});
    bool changed = growTo(season.seasongoalgroups, groups, std::string());
    // The |= form still calls growTo() when changed is already true; a short-circuiting || would
    // skip the remaining lists.
    changed |= growTo(season.seasongoals, groups, {});
    changed |= growTo(season.seasonsubgoals, groups, {});
    changed |= growTo(season.seasonsubgoalsstatus, groups, {});
    for (std::size_t g = 0; g < groups; ++g) {
        // Each group is evened out on its own. Two titles, one description and no status become
        // two of each, with the added statuses set to pending.
        const std::size_t goals = std::max({season.seasongoals[g].size(), season.seasonsubgoals[g].size(),
                                            season.seasonsubgoalsstatus[g].size()});
        changed |= growTo(season.seasongoals[g], goals, std::string());
        changed |= growTo(season.seasonsubgoals[g], goals, std::string());
        changed |= growTo(season.seasonsubgoalsstatus[g], goals, std::string(pendingGoalStatus));
    }
    return changed;
}

int goalGroupCount(const yearsplannings_v6& season) {
    // The shortest list decides, so an index below the count is valid in all four.
    return int(std::min({season.seasongoalgroups.size(), season.seasongoals.size(),
                         season.seasonsubgoals.size(), season.seasonsubgoalsstatus.size()}));
}

int addGoalGroup(yearsplannings_v6& season, const std::string& name) {
    if (name.empty()) return -1;
    // Without padding first, the four push-backs could land at different indexes and the new name
    // would be tied to another group's goals.
    padSeasonGoals(season);
    season.seasongoalgroups.push_back(name);
    season.seasongoals.emplace_back();
    season.seasonsubgoals.emplace_back();
    season.seasonsubgoalsstatus.emplace_back();
    return goalGroupCount(season) - 1;
}

bool deleteGoalGroup(yearsplannings_v6& season, int group) {
    // The padding stays even when the group turns out not to exist and false is returned.
    padSeasonGoals(season);
    if (!validGroup(season, group)) return false;
    eraseAt(season.seasongoalgroups, group);
    eraseAt(season.seasongoals, group);
    eraseAt(season.seasonsubgoals, group);
    eraseAt(season.seasonsubgoalsstatus, group);
    return true;
}

bool addGoal(yearsplannings_v6& season, int group) {
    padSeasonGoals(season);
    if (!validGroup(season, group)) return false;
    const auto g = std::size_t(group);
    season.seasonsubgoalsstatus[g].emplace_back(pendingGoalStatus);
    season.seasongoals[g].emplace_back();
    season.seasonsubgoals[g].emplace_back();
    return true;
}

std::vector<GoalRow> goalRows(const yearsplannings_v6& season, int group) {
    std::vector<GoalRow> rows;
    if (!validGroup(season, group)) return rows;
    const auto g = std::size_t(group);
    const auto& titles = season.seasongoals[g];
    const auto& descriptions = season.seasonsubgoals[g];
    const auto& statuses = season.seasonsubgoalsstatus[g];
    // The season is const here and cannot be padded, so the longest list sets the row count and
    // missing parts get the same defaults padding would use.
    const std::size_t n = std::max({titles.size(), descriptions.size(), statuses.size()});
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back({i < statuses.size() ? statuses[i] : std::string(pendingGoalStatus),
                        i < titles.size() ? titles[i] : std::string(),
                        i < descriptions.size() ? descriptions[i] : std::string()});
    return rows;
}

bool writeGoalRows(yearsplannings_v6& season, int group, const std::vector<GoalRow>& rows) {
    padSeasonGoals(season);
    if (!validGroup(season, group)) return false;
    const auto g = std::size_t(group);
    auto& titles = season.seasongoals[g];
    auto& descriptions = season.seasonsubgoals[g];
    auto& statuses = season.seasonsubgoalsstatus[g];
    // Padding has made the three lists equally long, so checking the titles is enough. With fewer
    // rows than stored goals, the goals beyond the last row stay as they were.
    if (titles.size() < rows.size()) {
        titles.resize(rows.size());
        descriptions.resize(rows.size());
        statuses.resize(rows.size(), pendingGoalStatus);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        statuses[i] = rows[i].status;
        titles[i] = rows[i].title;
        descriptions[i] = rows[i].description;
    }
    return true;
}

}  // namespace gt::planning
