#include "planning/season_tools/season_copy.h"

#include "planning/season_view.h"

namespace gt::planning {

bool canCopySeason(const planningdatac_v6& planning, SeasonRef from, SeasonRef to) {
    return seasonAt(planning, from.athlete, from.season) && seasonAt(planning, to.athlete, to.season);
}

bool copySeason(planningdatac_v6& planning, SeasonRef from, SeasonRef to) {
    if (!canCopySeason(planning, from, to)) return false;
    // Copied first, so a copy onto itself or onto a season of the same list stays sound.
    yearsplannings_v6 copy = planning.athletes[std::size_t(from.athlete)].year[std::size_t(from.season)];
    planning.athletes[std::size_t(to.athlete)].year[std::size_t(to.season)] = std::move(copy);
    return true;
}

}  // namespace gt::planning
