#pragma once
// Choosing a week of the season: by a picked date, by a step, and the instant a picked calendar
// day stands for. Dates are seconds since 2001.
#include <QDate>
#include <optional>

#include "records/planning/planning_records.h"

namespace gt::planning {

// The first week i (0..50) whose stored Monday and the next week's Monday enclose `date`, both
// ends included: a date equal to a stored Monday therefore chooses the week before it.
std::optional<int> weekForDate(const yearsplannings_v6* season, double date);

// The selection moved by `step`, held within 0..51.
int movedWeek(int selected, int step);

// A calendar day picked by the coach as its local noon, which lies inside its own week whatever
// hour the stored Mondays carry.
double pickedDayInstant(const QDate& day);

}  // namespace gt::planning
