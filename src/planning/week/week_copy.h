#pragma once
// Filling a week with copies of another week's sessions.
#include <optional>

#include "records/planning/planning_records.h"

namespace gt::planning {

struct WeekPlace {
    int athlete = 0, season = 0, week = 0;
};

// Local calendar days from the source week's Monday to the target week's Monday.
int mondayDaysBetween(const microsplanning_v5& source, const microsplanning_v5& target);

// The target week's sessions become copies of the source week's, each start moved by the days
// between the two Mondays (7 x (target - source) within one season; the wall-clock time stays
// across a daylight-saving change), their date and time lists recomputed, then the target's
// totals. The source is read first, so a week copied onto itself stays as it was. Returns the
// days moved; none, and nothing changed, when either place names no week.
std::optional<int> copyWeek(planningdatac_v6& planning, const WeekPlace& source, const WeekPlace& target);

}  // namespace gt::planning
