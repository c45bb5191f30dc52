#pragma once
// Season rules the planning group editor keeps: a season numbered Y starts on the chosen day
// and month of the year Y - 1, and an athlete's seasons are listed highest year first.
#include <QDate>
#include <QDateTime>
#include <optional>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

// The start day's day and month in the year seasonYear - 1; 29 February becomes 28 February
// in a year without it. A Monday stays a Monday: the Monday nearest that day (the Monday of its
// week, Friday to Sunday the next one), so stepping a year on and back returns to the same day.
// An invalid start day gives an invalid date.
QDate seasonStartDay(int seasonYear, QDate startDay);

// The same day at local midnight (the first instant of the day where midnight is skipped).
QDateTime seasonStart(int seasonYear, QDate startDay);

// The first Monday the planning already holds for season `seasonYear` (week 1 of the first
// athlete's season of that number, local date); none when no athlete has that season.
std::optional<QDate> storedSeasonStartDay(const planningdatac_v6& planning, int seasonYear);

// Highest `year` first; seasons of equal year keep their order.
void sortSeasonsByYear(std::vector<yearsplannings_v6>& seasons);

}  // namespace gt::planning
