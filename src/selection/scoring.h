#pragma once
// The standings of a selection-race series: every result as a percentage behind the best total
// of its race and category, and an athlete's score from the best of these (and a bonus).
#include <QString>

#include "records/selection/selection_records.h"

namespace gt::selection {

// The screen's options at the moment the standings are computed.
struct ScoringOptions {
    int group = 0;                  // age group: 0 "Senior", 1 "U23", 2 "Junior"
    bool countPreselected = false;  // preselected athletes may set a race's best first time
    bool countBonuses = false;      // the group's bonus competes with the race percentages
    bool overview = true;           // the whole series is shown, not one race
    bool sortByClub = false;
    bool hideJuniors = false;  // juniors leave the U23 standings (after scoring)
    int race = -1;             // the race shown when not the overview
};

// A time that counts as no result: 999.9 (never run) and 0 (nothing recorded).
bool isMissingTime(double time);
inline constexpr double missingPercentage = 999.99;
// A new result's percentage until it is scored (and anything above it) is no percentage.
inline constexpr double notScoredPercentage = 999.0;

// Best times, percentages and scores in place, then the order, then the junior removal.
// Entries a hand-written file lacks count as missing results and are never read.
void computeStandings(selectionracesStruct_v3& series, const ScoringOptions& options);

// The order of the standings: in the overview by score, preselected athletes first; in one race
// by that race's total, results before missing ones (the row number is the placing shown); then
// by club (code points after NFC) when asked. Every sort is stable.
void sortStandings(selectionracesStruct_v3& series, const ScoringOptions& options);

// The race whose percentage is the largest (the first of equal ones; race 0 when none is above
// 0): the one struck through in the overview. Nothing without results.
int worstRace(const srAthleteStruct_v3& athlete);

// The texts of the standings, one for the screen and the PDFs. A missing result reads "-", so
// neither the no-result marker 999.9 (plus penalty) nor its 999.99 % is shown as a value; a
// result not yet scored has an empty percentage.
QString raceTotalText(double time, std::int64_t pen);
QString racePercentText(double time, double percent);
// "*" for an athlete preselected for group g, "-" for one without any result.
QString scoreText(const srAthleteStruct_v3& athlete, int g);

}  // namespace gt::selection
