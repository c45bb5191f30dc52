#pragma once
// The team's results out of the screen: one athlete's seasons as ";"-separated text, the medal
// counts of a category, and the roster's stored form in the preferences.
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

class QSettings;

namespace gt {

// A line feed, then for every athlete of that exact name, every category and season in stored
// order: "Season;<year>", one line per race ("dd/MM/yyyy;event;finalPos;" then
// "phase;time+pen;pos;" per phase, a semi-final starting a new line), an empty line per season.
// A race without phases has an empty date.
std::string teamCSVText(const std::vector<myTeamStruct>& roster, const std::string& athleteName);

// Time plus penalty in the shortest form that reads back the same, with at least one decimal.
std::string csvSecondsText(double seconds);

struct MedalCounts {
    int championshipMedals = 0;  // medals at "EUROS" or "WCH"
    int medals = 0;
    int top6 = 0;
    int top15 = 0;
};
MedalCounts medalCounts(const mtCatsStruct& category);
// The seven console lines of the medal summary.
std::vector<std::string> medalSummaryLines(const std::string& athleteName, const MedalCounts& counts);

struct TeamSaveOutcome {
    bool saved = false;
    std::string message;  // for the alert when not saved
};

// Writes the roster under "mt" and checks that it reached the settings file. A stored roster
// that could not be read at start-up is kept unless the team was changed since.
TeamSaveOutcome saveTeamRoster(QSettings& settings, const std::vector<myTeamStruct>& roster,
                               bool storedRosterUnreadable, bool teamChanged);

}  // namespace gt
