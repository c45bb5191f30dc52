#pragma once
// Saving a planning into a planning file that another program instance or another program
// changed since it was read: base (the planning as last read from or written to the file), mine
// (the planning in use) and theirs (the file now). Athletes pair by name, seasons by year, weeks
// by their place in the season, a week's sessions by their day, slot and title; what one side
// changed takes that side's value, what each side added or removed is so, and only a value both
// changed differently is a conflict ("Ana 2026 week 1 session Monday 1"), settled one way.
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

struct PlanningMerge {
    planningdatac_v6 planning;
    std::vector<std::string> conflicts;  // "Ana 2026 week 12", each once
    bool tookFromFile = false;           // the planning holds a change of the file's own
};

PlanningMerge mergePlanning(const planningdatac_v6& base, const planningdatac_v6& mine,
                            const planningdatac_v6& theirs, bool keepMine = true);

}  // namespace gt::planning
