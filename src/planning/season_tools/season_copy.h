#pragma once
// Copying one whole season over another, in memory. Indexes that name no athlete or season
// make no copy, so nothing is read or written out of range.
#include "records/planning/planning_records.h"

namespace gt::planning {

struct SeasonRef {
    int athlete = -1;
    int season = -1;
};

// True when both the source and the target name an existing season.
bool canCopySeason(const planningdatac_v6& planning, SeasonRef from, SeasonRef to);

// Replaces the target season by a copy of the source's weeks, data and goals; the target
// athlete keeps its number and order of seasons. The copy keeps the target's year number, and
// its weeks and sessions move by the whole weeks between the two seasons' first Mondays (local
// wall-clock times kept), so the copied plan lies in the target's calendar. False: nothing changed.
bool copySeason(planningdatac_v6& planning, SeasonRef from, SeasonRef to);

}  // namespace gt::planning
