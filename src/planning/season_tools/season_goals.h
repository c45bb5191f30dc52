#pragma once
// A season's goals: named groups, each with goals of a status, a title and a description, kept
// in four lists that run in step. Lists found out of step are padded in memory ("Pending",
// empty texts, empty group names) so that nothing is dropped and nothing is read or written
// out of range.
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

inline constexpr const char* pendingGoalStatus = "Pending";

struct GoalRow {
    std::string status;
    std::string title;
    std::string description;
    bool operator==(const GoalRow&) const = default;
};

// Brings the four lists in step: every outer list as long as the longest, every group's three
// goal lists as long as its longest. True when something was added.
bool padSeasonGoals(yearsplannings_v6& season);

int goalGroupCount(const yearsplannings_v6& season);

// Adds a group at the end; an empty name adds nothing. The new group's index, else -1.
int addGoalGroup(yearsplannings_v6& season, const std::string& name);

// Removes group g from the four lists. False for an index outside them.
bool deleteGoalGroup(yearsplannings_v6& season, int group);

// Appends a "Pending" goal with empty texts to group g. False without such a group.
bool addGoal(yearsplannings_v6& season, int group);

// The goals of group g (none for an index outside the groups).
std::vector<GoalRow> goalRows(const yearsplannings_v6& season, int group);

// Writes row i over goal i of group g (the group grows to the rows; later goals are kept).
bool writeGoalRows(yearsplannings_v6& season, int group, const std::vector<GoalRow>& rows);

}  // namespace gt::planning
