/*
 * Fills nested records from the inside out: phases into a race, races into a season, seasons into
 * a category, categories into an athlete, each moved into its parent once complete. All values
 * come from the loop counters, so the same athlete count gives the same team on every call.
 */
#pragma once
// A generated team for the team reports' benchmark and preview: 30 athletes, each in a slalom
// and a cross category, 8 seasons (2017 to 2025 without 2020) of 6 three-phase races.
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

namespace gt::bench {

inline std::vector<myTeamStruct> generatedTeam(int athletes = 30) {
    static const char* names[] = {"Anna",  "Ben",   "Clara", "David", "Eva",
                                  "Filip", "Greta", "Hugo",  "Ida",   "Jan"};
    static const char* events[] = {"WC1", "WC2", "WC3", "EUROS", "WC4", "WCH"};
    static const char* places[] = {"Pau", "Tacen", "Augsburg", "Prague", "La Seu", "Krakow"};
    std::vector<myTeamStruct> team;
    for (int a = 0; a < athletes; ++a) {
        // The last field is true for athletes 10 and 21 of the default 30.
        myTeamStruct athlete{
            std::string(names[a % 10]) + " Athlete " + std::to_string(a), 1995 + a % 10, {}, a % 11 == 10};
        // One code comes from the first four entries of teamCategories and one from the next two,
        // so that list needs at least six.
        const std::string codes[] = {std::string(teamCategories[static_cast<std::size_t>(a % 4)]),
                                     std::string(teamCategories[static_cast<std::size_t>(4 + a % 2)])};
        for (const std::string& code : codes) {
            mtCatsStruct category{code, {}, newPhaseAverages()};
            // Seasons are stored newest first.
            for (int year = 2025; year >= 2017; --year) {
                if (year == 2020) continue;
                mtSeasonStruct season{year, 1 + (a * 7 + year) % 40, 120.5, {}, newPhaseAverages()};
                for (int r = 0; r < 6; ++r) {
                    // Drives position, phases, times and penalties. Athlete 0, 2025, race 0 gives
                    // 14175: final position 16, and since 14175 divides by 3, the phases H1, SF
                    // and FL.
                    const int seed = a * 31 + year * 7 + r * 13;
                    const std::int64_t finalPos = 1 + seed % 30;
                    const double date = (year - 2001) * 365.25 * 86400 + r * 30 * 86400;
                    mtRaceStruct race{places[r], events[r], finalPos, {}};
                    // Heats and semifinal, or a heat, the semifinal and the final.
                    const char* phases[] = {"H1", seed % 3 == 0 ? "SF" : "H2", seed % 3 == 0 ? "FL" : "SF"};
                    // Positions improve by one each phase and end at finalPos, here 18, 17, 16.
                    // Penalties are even numbers from 0 to 8, with 50 added in the last phase when
                    // the seed divides by 4.
                    for (int p = 0; p < 3; ++p)
                        race.phases.push_back(
                            mtPhaseStruct{phases[p],
                                          finalPos + 2 - p,
                                          90.0 + (seed + p * 5) % 9,
                                          static_cast<std::int64_t>((seed + p) % 5 * 2 +
                                                                    (p == 2 && seed % 4 == 0 ? 50 : 0)),
                                          {10.5, 20.25},
                                          {},
                                          date});
                    season.races.push_back(std::move(race));
                }
                category.seasons.push_back(std::move(season));
            }
            athlete.cats.push_back(std::move(category));
        }
        team.push_back(std::move(athlete));
    }
    return team;
}

}  // namespace gt::bench
