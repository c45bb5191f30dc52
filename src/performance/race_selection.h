#pragma once
// What the performance analysis's left column chooses: the athletes listed, the boat kind
// analysed, and the races counted. Every section and the penalty statistics take their races
// from checkedRaces, so they all count the same ones.
#include <string>
#include <vector>

#include "performance/performance_records.h"
#include "records/lists/team_lists.h"

namespace gt {

// The boat kinds by segment of the kind control; a higher segment means every kind.
inline const std::vector<std::string> cati{"K1", "C1"};

// The category the sections analyse: "All" for a segment above 1; an athlete of one category
// that one; otherwise the last category holding the segment's kind, else the first.
std::string selectedCategory(const performanceStruct& athlete, int segment);

struct AthleteFilter {
    std::string name;              // substring, case-sensitive; "" lets all through
    std::string category = "All";  // one of the athlete's ranking categories
    std::string country = "All";
};
// Narrows in place, keeping the order.
void filterAthleteList(std::vector<performanceStruct>& athletes, const AthleteFilter& filter);

// "My team": for each member in team order, every known athlete of that exact name.
std::vector<performanceStruct> myTeamAthletes(const std::vector<performanceStruct>& savathletes,
                                              const std::vector<myTeamStruct>& myTeamList);

// The members "My team" leaves out, in team order: no loaded file and no ranking entry has their name.
std::vector<std::string> teamMembersWithoutEntries(const std::vector<performanceStruct>& savathletes,
                                                   const std::vector<myTeamStruct>& myTeamList);
// What the team's list says below it: why it is empty, or who is left out; empty when every
// member is listed.
std::string teamListNote(const std::vector<performanceStruct>& savathletes,
                         const std::vector<myTeamStruct>& myTeamList);

// Ticks every race for "All", otherwise only the races of that year.
void selectRaceYear(std::vector<raceStruct>& races, const std::string& yearTitle);

// A season counts for the year pop-up's title ("All" or the year).
bool yearTaken(const std::string& yearTitle, std::int64_t year);
// A run counts for the analysed category ("All" or a substring of the run's category).
bool categoryTaken(const std::string& category, const std::string& analysed);

// The athlete's counted races, newest season first, each season oldest first: its season is
// taken, its category too, and the race row of its own event and year is ticked. A race counts
// once, whatever other years list the same event.
std::vector<const performanceracesstatisticStruct*> checkedRaces(const performanceStruct& athlete,
                                                                 const std::vector<raceStruct>& races,
                                                                 const std::string& yearTitle,
                                                                 const std::string& category);

// The phase check boxes of the sections.
struct PhaseFilter {
    bool h1 = true, h2 = true, sf = true, fl = true;
    bool takes(const std::string& phase) const;
};

}  // namespace gt
