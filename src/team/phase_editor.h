#pragma once
// The race editor beside the race table: a race shown in four slots ("H1", "H2", "SF", "FL")
// and saved back from what was typed. The screen only moves texts and dates in and out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

namespace gt {

inline constexpr std::array<const char*, 4> raceSlotCodes = {"H1", "H2", "SF", "FL"};

struct RaceSlotTexts {
    std::string time, pen, pos;
    std::optional<double> date;  // none: the picker keeps the date it showed
};

struct RaceEditorTexts {
    std::string event, location;
    std::array<RaceSlotTexts, 4> phaseSlots;
};

// Slot of each stored phase in stored order: the first in "H1", the second in "SF" when it is
// "SF" and otherwise in "H2", each further one in the slot after; -1 beyond "FL".
std::vector<int> slotsOfPhases(const mtRaceStruct& race);

// What the editor shows: time "%.02f" to the hundredth, penalty and position whole.
RaceEditorTexts showRacePhases(const mtRaceStruct& race);

struct PhaseSaveError {
    std::string message;  // names the field, for the alert
};

// The race rebuilt from the editor: a slot with a time gives a phase; a slot that showed a stored
// phase keeps that phase's code, section times and percentages; phases beyond the slots stay.
// A comma reads as the decimal point; any other text that is no number refuses the whole save,
// the race unchanged. `dates[i]` is the date of slot i's picker.
Expected<mtRaceStruct, PhaseSaveError> racePhasesFromEditor(const mtRaceStruct& shown,
                                                            const RaceEditorTexts& typed,
                                                            const std::array<double, 4>& dates);

// After a save: every race of the season given its final position (0 without phases) and the
// races put in race order.
void applySeasonRules(mtSeasonStruct& season, const std::string& category);

}  // namespace gt
