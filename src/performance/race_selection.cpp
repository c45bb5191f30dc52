/*
 * Narrows athletes and races down to what the screens' choices ask for. Athletes are picked by
 * name, category, country or team membership; races are picked by year, category and the ticked
 * entries of the race list. The year and category tests are small shared rules, so ticking the
 * list and collecting its races judge a year in the same way. "All" switches a year, category or
 * country test off.
 */
#include "performance/race_selection.h"

#include <algorithm>

namespace gt {

// The order of the checks matters: the negative segment must be caught before it is used as an
// index, which leaves only 0 and 1 for the lookup. An athlete without categories gives an empty
// text, unless the segment already asked for "All".
std::string selectedCategory(const performanceStruct& athlete, int segment) {
    if (segment > 1) return "All";
    const auto& cats = athlete.category;
    if (cats.empty()) return {};
    if (cats.size() < 2 || segment < 0) return cats.front();
    const std::string& kind = cati[static_cast<std::size_t>(segment)];
    const std::string* candidate = nullptr;
    // The search runs to the end, so the last matching category wins; with no match the athlete's
    // first one is used.
    for (const std::string& c : cats)
        if (c.find(kind) != std::string::npos) candidate = &c;
    return candidate ? *candidate : cats.front();
}

// Removes athletes from the caller's list itself, so a wider filter later needs the full list
// again. The name may match in part and is case-sensitive, while category and country must match
// exactly.
void filterAthleteList(std::vector<performanceStruct>& athletes, const AthleteFilter& filter) {
    if (!filter.name.empty())
        std::erase_if(athletes,
                      [&](const auto& a) { return a.athlete.find(filter.name) == std::string::npos; });
    if (filter.category != "All")
        std::erase_if(athletes, [&](const auto& a) {
            return std::find(a.category.begin(), a.category.end(), filter.category) == a.category.end();
        });
    if (filter.country != "All")
        std::erase_if(athletes, [&](const auto& a) { return a.country != filter.country; });
}

// The result follows the order of the team list and holds copies; a member without an entry is
// left out.
std::vector<performanceStruct> myTeamAthletes(const std::vector<performanceStruct>& savathletes,
                                              const std::vector<myTeamStruct>& myTeamList) {
    std::vector<performanceStruct> out;
    for (const myTeamStruct& member : myTeamList)
        for (const performanceStruct& a : savathletes)
            if (a.athlete == member.name) out.push_back(a);
    return out;
}

std::vector<std::string> teamMembersWithoutEntries(const std::vector<performanceStruct>& savathletes,
                                                   const std::vector<myTeamStruct>& myTeamList) {
    std::vector<std::string> out;
    for (const myTeamStruct& member : myTeamList)
        if (std::none_of(savathletes.begin(), savathletes.end(),
                         [&](const performanceStruct& a) { return a.athlete == member.name; }))
            out.push_back(member.name);
    return out;
}

std::string teamListNote(const std::vector<performanceStruct>& savathletes,
                         const std::vector<myTeamStruct>& myTeamList) {
    if (myTeamList.empty()) return "Your team has no athletes yet: add them in My team";
    const std::vector<std::string> missing = teamMembersWithoutEntries(savathletes, myTeamList);
    if (missing.empty()) return {};
    // With nobody found, one general sentence replaces a list that would repeat the whole team.
    if (missing.size() == myTeamList.size())
        return "No race files or ranking entries for your team's athletes yet";
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return "No race files or ranking entries yet for " + names;
}

bool yearTaken(const std::string& yearTitle, std::int64_t year) {
    return yearTitle == "All" || yearTitle == std::to_string(year);
}

// The race's category comes first and the chosen one second; swapped, "MK1" would no longer take
// "MK1 U23".
bool categoryTaken(const std::string& category, const std::string& analysed) {
    return analysed == "All" || category.find(analysed) != std::string::npos;
}

// Overwrites the ticks already set, including those made by hand.
void selectRaceYear(std::vector<raceStruct>& races, const std::string& yearTitle) {
    for (raceStruct& r : races) r.check = yearTaken(yearTitle, r.year);
}

// The pointers lead into the given athlete's own seasons, so they hold only while that athlete
// lives and its lists stay unchanged. The order is that of the athlete's seasons and races, not of
// the ticked list.
std::vector<const performanceracesstatisticStruct*> checkedRaces(const performanceStruct& athlete,
                                                                 const std::vector<raceStruct>& races,
                                                                 const std::string& yearTitle,
                                                                 const std::string& category) {
    std::vector<const performanceracesstatisticStruct*> out;
    for (const performanceyearStruct& y : athlete.years) {
        if (!yearTaken(yearTitle, y.year)) continue;
        for (const auto& race : y.races) {
            if (!categoryTaken(race.category, category)) continue;
            // Event and year must both fit, because the same event title can return in another
            // season. Several ticked entries for one race still add it once.
            const bool ticked = std::any_of(races.begin(), races.end(), [&](const raceStruct& r) {
                return r.check && r.event == race.event && r.year == y.year;
            });
            if (ticked) out.push_back(&race);
        }
    }
    return out;
}

// A phase other than these four is refused, whichever switches are on.
bool PhaseFilter::takes(const std::string& phase) const {
    return (phase == "H1" && h1) || (phase == "H2" && h2) || (phase == "SF" && sf) || (phase == "FL" && fl);
}

}  // namespace gt
