/*
 * Resolves the positions in a TeamSelection to the roster's own records, and reads or updates such
 * records for the screen. The resolvers form a chain, each calling the one above it, so a bad
 * index at one level gives null for that level and those below. The pointers lead into the
 * roster's vectors and hold only until those are resized or reordered.
 */
#include "team/team_selection.h"

#include <QString>
#include <algorithm>

#include "core/numbers.h"

namespace gt {

namespace {
// Both the default -1 and an index past the end give null, which is how an absent choice travels
// through the resolvers.
template <class T>
T* at(std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}
}  // namespace

myTeamStruct* selectedAthlete(std::vector<myTeamStruct>& roster, const TeamSelection& s) {
    return at(roster, s.athlete);
}

mtCatsStruct* selectedCategory(std::vector<myTeamStruct>& roster, const TeamSelection& s) {
    myTeamStruct* athlete = selectedAthlete(roster, s);
    return athlete ? at(athlete->cats, s.category) : nullptr;
}

// For a selection of athlete 0, category 2, season -1 the category is found but the season is
// null, and selectedRace then returns null as well.
mtSeasonStruct* selectedSeason(std::vector<myTeamStruct>& roster, const TeamSelection& s) {
    mtCatsStruct* category = selectedCategory(roster, s);
    return category ? at(category->seasons, s.season) : nullptr;
}

mtRaceStruct* selectedRace(std::vector<myTeamStruct>& roster, const TeamSelection& s) {
    mtSeasonStruct* season = selectedSeason(roster, s);
    return season ? at(season->races, s.race) : nullptr;
}

void sortSeasonsNewestFirst(std::vector<mtSeasonStruct>& seasons) {
    // The comparison has to stay a strict "greater than": with "greater or equal", equal years
    // would break the ordering that std::stable_sort requires.
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const mtSeasonStruct& a, const mtSeasonStruct& b) { return a.year > b.year; });
}

// The list is taken by value and holds pointers, so sorting leaves both the caller's list and the
// releases themselves in place.
std::vector<const allRankingsDataCodable*> sortReleasesNewestFirst(
    std::vector<const allRankingsDataCodable*> releases) {
    std::stable_sort(releases.begin(), releases.end(),
                     [](const allRankingsDataCodable* a, const allRankingsDataCodable* b) {
                         return a->release > b->release;
                     });
    return releases;
}

bool updateICFRanking(mtSeasonStruct& season, const std::string& category, const std::string& athleteName,
                      const std::vector<allRankingsDataCodable>& history) {
    std::vector<const allRankingsDataCodable*> releases;
    // The loop variable must be a reference: the pointers collected here have to lead into
    // history, not to a copy that ends with each pass.
    for (const auto& release : history)
        if (release.year == season.year && release.category == category) releases.push_back(&release);
    if (releases.empty()) return false;
    // front() needs at least one element, which the check before it guarantees.
    const allRankingsDataCodable* newest = sortReleasesNewestFirst(std::move(releases)).front();
    bool found = false;
    for (const allRankingsCodable& row : newest->ranking) {
        if (row.name != athleteName) continue;
        season.icfrankingpos = row.pos;
        season.icfrankingpoints = static_cast<double>(row.points);
        found = true;
    }
    return found;
}

void storeICFRankFields(mtSeasonStruct& season, const std::string& positionText,
                        const std::string& pointsText) {
    // Each text is parsed separately, so an unreadable position does not stop valid points from
    // being stored.
    if (auto pos = parseWholeNumber(positionText)) season.icfrankingpos = *pos;
    if (auto points = parseDecimalNumber(pointsText)) season.icfrankingpoints = *points;
}

std::string rankingPointsText(double points) {
    // Rounding comes before formatting, so that roundToHundredths decides how halves go and not
    // the formatter.
    return QString::asprintf("%.02f", roundToHundredths(points)).toStdString();
}

// Retired athletes are included, and each phase has its own line: a race with three phases at 0
// adds three lines.
std::vector<std::string> listZeroPositions(const std::vector<myTeamStruct>& roster) {
    std::vector<std::string> lines;
    for (const auto& athlete : roster)
        for (const auto& category : athlete.cats)
            for (const auto& season : category.seasons)
                for (const auto& race : season.races)
                    for (const auto& phase : race.phases)
                        if (phase.pos == 0)
                            lines.push_back(athlete.name + " " + category.cat + " " +
                                            std::to_string(season.year) + " " + race.event + " " +
                                            phase.phase);
    return lines;
}

}  // namespace gt
