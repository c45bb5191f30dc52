#pragma once
// The team screen's selection: athlete, category, season and race addressed by position in the
// roster, as the screen's pop-ups and race table list them; and what the screen does to the
// selected season (ranking fields) and to the whole roster (the zero-position listing).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lists/team_lists.h"
#include "records/rankings/ranking_records.h"

namespace gt {

struct TeamSelection {
    int athlete = -1;
    int category = -1;
    int season = -1;
    int race = -1;
};

myTeamStruct* selectedAthlete(std::vector<myTeamStruct>& roster, const TeamSelection& s);
mtCatsStruct* selectedCategory(std::vector<myTeamStruct>& roster, const TeamSelection& s);
mtSeasonStruct* selectedSeason(std::vector<myTeamStruct>& roster, const TeamSelection& s);
mtRaceStruct* selectedRace(std::vector<myTeamStruct>& roster, const TeamSelection& s);

// By year, highest first, equal years in stored order.
void sortSeasonsNewestFirst(std::vector<mtSeasonStruct>& seasons);
// By release, highest first, equal releases in list order.
std::vector<const allRankingsDataCodable*> sortReleasesNewestFirst(
    std::vector<const allRankingsDataCodable*> releases);

// The season's ranking from the newest release of its year and the category: the last row of
// the athlete's exact name. False when no release or no row matched (nothing changed).
bool updateICFRanking(mtSeasonStruct& season, const std::string& category, const std::string& athleteName,
                      const std::vector<allRankingsDataCodable>& history);

// The two ranking fields typed by hand, each taken only when it is a number (a whole number for
// the position, a decimal with a dot for the points); the other is left as it was.
void storeICFRankFields(mtSeasonStruct& season, const std::string& positionText,
                        const std::string& pointsText);

// The ranking points as the field shows them: "%.02f", halves away from zero.
std::string rankingPointsText(double points);

// "name category year event phase" for every phase result at position 0, in roster order.
std::vector<std::string> listZeroPositions(const std::vector<myTeamStruct>& roster);

}  // namespace gt
