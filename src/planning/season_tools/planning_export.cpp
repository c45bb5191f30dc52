/*
 * Builds a reduced copy of a planning and passes it to the planning file writer, leaving the
 * source planning unchanged. The chosen index serves only to find a name; athletes are then
 * matched by that name. An index that names no athlete still gives a planning, with coach and
 * favourites but no athletes.
 */
#include "planning/season_tools/planning_export.h"

#include "core/file_names.h"
#include "planning/season_view.h"

namespace gt::planning {

planningdatac_v6 exportedPlanning(const planningdatac_v6& planning, int chosenAthlete,
                                  const SeasonTicks& ticked) {
    planningdatac_v6 out;
    out.coach = planning.coach;
    out.favintses = planning.favintses;
    const athletesplanning_v6* chosen = athleteAt(planning, chosenAthlete);
    if (!chosen) return out;
    const std::string name = chosen->name;
    for (std::size_t a = 0; a < planning.athletes.size(); ++a) {
        const athletesplanning_v6& athlete = planning.athletes[a];
        if (athlete.name != name) continue;
        athletesplanning_v6 copy = athlete;
        // The whole athlete is copied first so its other fields come along; only the seasons are
        // chosen anew.
        copy.year.clear();
        for (std::size_t s = 0; s < athlete.year.size(); ++s) {
            // With ticks {{true, false}}, athlete 0 keeps season 0, loses season 1 and keeps a
            // season 2 that has no entry. Athlete 1 has no row and keeps all seasons.
            const bool on = a >= ticked.size() || s >= ticked[a].size() || ticked[a][s];
            if (on) copy.year.push_back(athlete.year[s]);
        }
        out.athletes.push_back(std::move(copy));
    }
    return out;
}

std::string exportFileStem(const planningdatac_v6& planning, int chosenAthlete) {
    const athletesplanning_v6* chosen = athleteAt(planning, chosenAthlete);
    if (!chosen || chosen->name.empty()) return "planning";
    return sanitizeFileName(chosen->name);
}

Expected<void, PlanningFileError> writeExportedPlanning(const ChosenFile& file,
                                                        const planningdatac_v6& planning, int chosenAthlete,
                                                        const SeasonTicks& ticked) {
    return writePlanningFile(file, exportedPlanning(planning, chosenAthlete, ticked));
}

}  // namespace gt::planning
