#pragma once
// The standings of a selection-race series: every result as a percentage behind the best total
// of its race and category, and an athlete's score from the best of these (and a bonus).
#include "records/selection/selection_records.h"

namespace gt::selection {

// The screen's options at the moment the standings are computed.
struct ScoringOptions {
    int group = 0;                  // age group: 0 "Senior", 1 "U23", 2 "Junior"
    bool countPreselected = false;  // preselected athletes may set a race's best first time
    bool countBonuses = false;      // the group's bonus competes with the race percentages
    bool overview = true;           // the whole series is shown, not one race
    bool sortByClub = false;
    bool hideJuniors = false;       // juniors leave the U23 standings (after scoring)
};

// A time that counts as no result: 999.9 (never run) and 0 (nothing recorded).
bool isMissingTime(double time);
inline constexpr double missingPercentage = 999.99;

// Best times, percentages and scores in place, then the order, then the junior removal.
// Entries a hand-written file lacks count as missing results and are never read.
void computeStandings(selectionracesStruct_v3& series, const ScoringOptions& options);

// The order of the standings: in the overview by score, preselected athletes first; then by
// club (code points after NFC) when asked. Every sort is stable.
void sortStandings(selectionracesStruct_v3& series, const ScoringOptions& options);

// The race whose percentage is the largest (the first of equal ones; race 0 when none is above
// 0): the one struck through in the overview. Nothing without results.
int worstRace(const srAthleteStruct_v3& athlete);

}  // namespace gt::selection
