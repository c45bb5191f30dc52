/*
 * Turns a stored race into the texts of the four editor slots and back, and settles a season after
 * a save. Showing and saving both place phases through slotsOfPhases, which is how a typed text
 * finds the stored phase it came from. Saving works on a copy and returns either the whole new
 * race or an error. The returned race still carries its old finalPos until applySeasonRules has
 * run on its season.
 */
#include "team/phase_editor.h"

#include <QString>
#include <cmath>

#include "core/numbers.h"
#include "team/race_import.h"

namespace gt {

std::vector<int> slotsOfPhases(const mtRaceStruct& race) {
    std::vector<int> placed;
    int previous = -1;
    // Only the second phase's code is looked at. "H1", "SF", "FL" give 0, 2, 3; "H1", "H2", "SF",
    // "FL" and a fifth phase give 0, 1, 2, 3, -1. Once a phase gets -1, previous stays negative
    // and so do all later ones.
    for (std::size_t i = 0; i < race.phases.size(); ++i) {
        int slot;
        if (i == 0)
            slot = 0;
        else if (i == 1)
            slot = race.phases[i].phase == "SF" ? 2 : 1;
        else
            slot = previous < 0 || previous >= 3 ? -1 : previous + 1;
        placed.push_back(slot);
        previous = slot;
    }
    return placed;
}

RaceEditorTexts showRacePhases(const mtRaceStruct& race) {
    RaceEditorTexts texts;
    texts.event = race.event;
    texts.location = race.location;
    const std::vector<int> placed = slotsOfPhases(race);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // A phase without a slot is not shown; its -1 would index far outside the array.
        if (placed[i] < 0) continue;
        const mtPhaseStruct& phase = race.phases[i];
        RaceSlotTexts& slot = texts.phaseSlots[static_cast<std::size_t>(placed[i])];
        slot.time = QString::asprintf("%.02f", roundToHundredths(phase.time)).toStdString();
        slot.pen = std::to_string(phase.pen);
        slot.pos = std::to_string(phase.pos);
        slot.date = phase.date;
    }
    return texts;
}

namespace {
std::string trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

std::string fieldName(std::size_t slot, const char* what) {
    return std::string(raceSlotCodes[slot]) + " " + what;
}
}  // namespace

Expected<mtRaceStruct, PhaseSaveError> racePhasesFromEditor(const mtRaceStruct& shown,
                                                            const RaceEditorTexts& typed,
                                                            const std::array<double, 4>& dates) {
    mtRaceStruct race = shown;
    race.event = typed.event;
    race.location = typed.location;
    const std::vector<int> placed = slotsOfPhases(shown);
    // Points into shown, which stays unchanged here; null marks a slot that showed no stored
    // phase.
    std::array<const mtPhaseStruct*, 4> storedInSlot{};
    std::vector<mtPhaseStruct> beyond;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (placed[i] < 0)
            beyond.push_back(shown.phases[i]);
        else
            storedInSlot[static_cast<std::size_t>(placed[i])] = &shown.phases[i];
    }
    std::vector<mtPhaseStruct> phases;
    for (std::size_t s = 0; s < 4; ++s) {
        const RaceSlotTexts& slot = typed.phaseSlots[s];
        const std::string timeText = trimmed(slot.time);
        // Clearing the time removes the phase, stored or not; the slot's penalty and position are
        // then not even checked.
        if (timeText.empty()) continue;
        std::string dotted = timeText;
        for (char& c : dotted)
            if (c == ',') c = '.';
        const auto time = parseDecimalNumber(dotted);
        if (!time)
            return Unexpected(PhaseSaveError{"The time of " + std::string(raceSlotCodes[s]) +
                                             " is not a number: \"" + timeText + "\""});
        std::int64_t whole[2] = {0, 0};
        const std::string* texts[2] = {&slot.pen, &slot.pos};
        const char* names[2] = {"penalty", "position"};
        for (int k = 0; k < 2; ++k) {
            const std::string text = trimmed(*texts[k]);
            // An empty penalty or position counts as 0 and does not refuse the save.
            if (text.empty()) continue;
            const auto value = parseWholeNumber(text);
            if (!value)
                return Unexpected(PhaseSaveError{"The " + fieldName(s, names[k]) +
                                                 " is not a whole number: \"" + text + "\""});
            whole[k] = *value;
        }
        mtPhaseStruct phase;
        // The stored code wins over the slot's: with "H1", "H2", "FL" stored, the third phase is
        // shown in the "SF" slot and still saved as "FL".
        if (const mtPhaseStruct* stored = storedInSlot[s])
            phase = *stored;
        else
            phase.phase = raceSlotCodes[s];
        phase.time = *time;
        phase.pen = whole[0];
        phase.pos = whole[1];
        phase.date = dates[s];
        phases.push_back(std::move(phase));
    }
    // They go back behind the slots' phases, because finalPositionOf reads the last phase of the
    // race.
    for (auto& p : beyond) phases.push_back(std::move(p));
    race.phases = std::move(phases);
    return race;
}

void applySeasonRules(mtSeasonStruct& season, const std::string& category) {
    // The phases are taken in the order they have; they are not sorted by date here.
    for (mtRaceStruct& race : season.races) race.finalPos = finalPositionOf(race, category, season.year);
    sortRacesInRaceOrder(season.races);
}

}  // namespace gt
