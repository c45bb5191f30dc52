/*
 * Copies one week's sessions over another's within the same planning data, shifting each start by
 * the days between the Mondays and then recomputing the target's totals.
 */
#include "planning/week/week_copy.h"

#include "core/log.h"
#include "planning/season_view.h"
#include "planning/week/week_sessions.h"
#include "planning/week/week_totals.h"

namespace gt::planning {

int mondayDaysBetween(const microsplanning_v5& source, const microsplanning_v5& target) {
    // Counts calendar dates rather than elapsed hours, so a 23-hour day still counts as one.
    return static_cast<int>(localDateTime(source.monday).date().daysTo(localDateTime(target.monday).date()));
}

std::optional<int> copyWeek(planningdatac_v6& planning, const WeekPlace& source, const WeekPlace& target) {
    const microsplanning_v5* from = weekAt(planning, source.athlete, source.season, source.week);
    microsplanning_v5* to = weekAt(planning, target.athlete, target.season, target.week);
    if (!from || !to) return std::nullopt;
    const int days = mondayDaysBetween(*from, *to);
    // The shift works on this separate list, so the source week keeps its own start times.
    std::vector<sessioninmicro_v5> sessions = from->sessions;
    if (days != 0)
        for (sessioninmicro_v5& s : sessions) shiftSessionDays(s, days);
    log("the old monday " + localDateTime(to->monday).toString(Qt::ISODate).toStdString());
    log(std::to_string(days));
    to->sessions = std::move(sessions);
    recomputeWeekTotals(*to);
    return days;
}

}  // namespace gt::planning
