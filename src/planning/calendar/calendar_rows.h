#pragma once
// The rows of the calendar export: one per planned session of a week, its start moved from the
// computer's wall clock into the session's own zone.
#include <QDateTime>
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

struct CalendarRow {
    std::string title;
    std::string description;
    QDateTime date;                  // the event's start, an instant
    std::string status = "Waiting";  // "Waiting", "Success" or "Failed"
    std::string location;
    double duration = 0;  // hours
};

// trainingtime holds the start as wall time of the computer's zone; the event starts at that
// wall time in the session's zone: trainingtime + (A - B) s, A the computer's offset, B the
// session zone's, both in force at trainingtime. An unknown zone counts as the computer's.
QDateTime sessionStart(const sessioninmicro_v5& session);

// Short lists give empty texts and a duration of 0; so does a duration that is no finite number.
CalendarRow calendarRow(const sessioninmicro_v5& session);
std::vector<CalendarRow> calendarRows(const planningdatac_v6& planning, int athlete, int season, int week);

// The event's length in whole minutes: hours × 60 truncated toward zero (1.5 is 90, 0.75 is 45).
long long durationMinutes(double hours);

}  // namespace gt::planning
