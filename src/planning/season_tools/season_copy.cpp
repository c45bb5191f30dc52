/*
 * Copies one season over another within the same planning and moves its dates to the target's
 * place in time. Both references are checked before anything is touched, and the copy is finished
 * before it replaces the target.
 */
#include "planning/season_tools/season_copy.h"

#include <cmath>

#include "planning/season_view.h"
#include "planning/week/week_copy.h"
#include "planning/week/week_sessions.h"

namespace gt::planning {

bool canCopySeason(const planningdatac_v6& planning, SeasonRef from, SeasonRef to) {
    return seasonAt(planning, from.athlete, from.season) && seasonAt(planning, to.athlete, to.season);
}

bool copySeason(planningdatac_v6& planning, SeasonRef from, SeasonRef to) {
    if (!canCopySeason(planning, from, to)) return false;
    // Copied first, so a copy onto itself or onto a season of the same list stays sound.
    yearsplannings_v6 copy = planning.athletes[std::size_t(from.athlete)].year[std::size_t(from.season)];
    yearsplannings_v6& target = planning.athletes[std::size_t(to.athlete)].year[std::size_t(to.season)];
    copy.year = target.year;
    if (!copy.micros.empty() && !target.micros.empty()) {
        const int days = mondayDaysBetween(copy.micros.front(), target.micros.front());
        // Rounded to whole weeks so each weekday is kept: 364 days give 52 weeks, and 363 would
        // give 52 as well. If either season has no weeks there is no Monday to compare, and the
        // dates stay as they are.
        const int weeks = static_cast<int>(std::lround(days / 7.0));
        if (weeks != 0) {
            for (microsplanning_v5& week : copy.micros) {
                week.monday = secondsSince2001(localDateTime(week.monday).addDays(7 * weeks));
                for (sessioninmicro_v5& session : week.sessions) shiftSessionDays(session, 7 * weeks);
            }
        }
    }
    target = std::move(copy);
    return true;
}

}  // namespace gt::planning
