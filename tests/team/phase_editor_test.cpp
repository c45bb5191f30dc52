/*
 * Tests the race editor as a round trip: a race's phases are placed into four text slots, edited
 * as strings, then merged back with the original race and one picker date per slot. The original
 * race is passed to the save again because the slot texts carry neither splits nor phases that
 * found no slot. The last test covers the season rules separately, checking race order and final
 * positions.
 */
#include "team/phase_editor.h"

#include <gtest/gtest.h>

#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

// Adds data that the slot texts cannot show, so a save can keep it only by copying from the
// original race.
mtPhaseStruct withSplits(mtPhaseStruct p) {
    p.splits = {11.0, 22.0};
    p.pers = {0.5};
    return p;
}

// Expected values are slot indexes in phase order, with -1 for a phase that gets no slot. Three
// phases H1, SF, FL skip slot 1, while a lone SF moves to slot 0; a second FL finds slot 3 taken
// and gets -1.
TEST(PhaseEditorShow, PlacesPhasesBySlotRule) {
    struct Case {
        std::vector<std::string> codes;
        std::vector<int> placed;
    };
    const std::vector<Case> cases = {
        {{"H1", "SF", "FL"}, {0, 2, 3}},
        {{"H1", "H2", "SF", "FL"}, {0, 1, 2, 3}},
        {{"SF"}, {0}},
        {{"H1", "SF", "FL", "FL"}, {0, 2, 3, -1}},
        {{"H1", "H2", "SF", "FL", "FL"}, {0, 1, 2, 3, -1}},
    };
    for (const Case& c : cases) {
        mtRaceStruct race{"", "WC1", 0, {}};
        for (const auto& code : c.codes) race.phases.push_back(phaseOf(code, 1));
        EXPECT_EQ(slotsOfPhases(race), c.placed) << c.codes.size();
    }
}

TEST(PhaseEditorShow, RoundsTimesToHundredths) {
    // 95.125 is exact in binary, so it is a true tie: it must round up to 95.13, where
    // half-to-even formatting would give 95.12.
    const mtRaceStruct race{
        "Pau", "WC2", 0, {phaseOf("H1", 12, 95.126, 2, 100), phaseOf("SF", 4, 95.125, 0, 200)}};
    const RaceEditorTexts texts = showRacePhases(race);
    EXPECT_EQ(texts.event, "WC2");
    EXPECT_EQ(texts.location, "Pau");
    EXPECT_EQ(texts.phaseSlots[0].time, "95.13");
    EXPECT_EQ(texts.phaseSlots[0].pen, "2");
    EXPECT_EQ(texts.phaseSlots[0].pos, "12");
    EXPECT_EQ(texts.phaseSlots[0].date, 100.0);
    EXPECT_TRUE(texts.phaseSlots[1].time.empty());
    EXPECT_FALSE(texts.phaseSlots[1].date.has_value()) << "an empty slot's picker keeps its date";
    EXPECT_EQ(texts.phaseSlots[2].time, "95.13");
}

TEST(PhaseEditorSave, KeepsStoredCodeSplitsAndPhasesBeyondTheSlots) {
    const mtRaceStruct lone{"", "WC1", 0, {withSplits(phaseOf("SF", 9, 90.0, 0, 50))}};
    // The lone SF sits in slot 0, the place H1 normally takes, so its code must come from the
    // stored phase and not from the slot index.
    auto saved = racePhasesFromEditor(lone, showRacePhases(lone), {50, 0, 0, 0});
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->phases.size(), 1u);
    EXPECT_EQ(saved->phases[0].phase, "SF") << "a lone semi-final stays one";
    EXPECT_EQ(saved->phases[0].splits, (std::vector<double>{11.0, 22.0}));
    EXPECT_EQ(saved->phases[0].pers, (std::vector<double>{0.5}));

    const mtRaceStruct five{
        "",
        "WC1",
        0,
        {phaseOf("H1", 1), phaseOf("H2", 2), phaseOf("SF", 3), phaseOf("FL", 4), phaseOf("FL", 5)}};
    saved = racePhasesFromEditor(five, showRacePhases(five), {0, 0, 0, 0});
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->phases.size(), 5u);
    // The fifth phase has no slot, so it can only survive from the original race.
    EXPECT_EQ(saved->phases[4].pos, 5);
}

TEST(PhaseEditorSave, ReadsTypedValuesAndRefusesNonNumbers) {
    const mtRaceStruct race{"", "WC1", 0, {phaseOf("H1", 12, 95.0, 2, 10), phaseOf("H2", 4, 93.5, 0, 10)}};
    RaceEditorTexts typed = showRacePhases(race);
    typed.event = "WC3";
    typed.location = "Tacen";
    // A decimal comma is accepted and read as 95.12.
    typed.phaseSlots[0].time = "95,12";
    typed.phaseSlots[1].time = "";  // removes the phase
    // A filled slot with no stored phase adds one: the empty penalty becomes 0 and the date comes
    // from the picker value, 40.
    typed.phaseSlots[3] = {"101.5", "", "7", std::nullopt};
    auto saved = racePhasesFromEditor(race, typed, {10, 10, 0, 40});
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->event, "WC3");
    EXPECT_EQ(saved->location, "Tacen");
    ASSERT_EQ(saved->phases.size(), 2u);
    EXPECT_DOUBLE_EQ(saved->phases[0].time, 95.12);
    EXPECT_EQ(saved->phases[0].pen, 2);
    EXPECT_EQ(saved->phases[1].phase, "FL");
    EXPECT_EQ(saved->phases[1].pen, 0);
    EXPECT_EQ(saved->phases[1].pos, 7);
    EXPECT_EQ(saved->phases[1].date, 40.0);

    struct Bad {
        std::size_t slot;
        RaceSlotTexts texts;
        const char* named;
    };
    const std::vector<Bad> bad = {{0, {"9x", "0", "1", {}}, "H1"},
                                  {1, {"90", "two", "1", {}}, "H2 penalty"},
                                  {2, {"90", "0", "1.5", {}}, "SF position"}};
    for (const Bad& b : bad) {
        RaceEditorTexts t = showRacePhases(race);
        // Only one slot is spoiled per case, so the error must name that slot, and the field too
        // for penalty or position.
        t.phaseSlots[b.slot] = b.texts;
        auto refused = racePhasesFromEditor(race, t, {0, 0, 0, 0});
        ASSERT_FALSE(refused) << b.named;
        EXPECT_NE(refused.error().message.find(b.named), std::string::npos) << refused.error().message;
    }
}

TEST(PhaseEditorSave, SeasonRulesGiveFinalPositionsAndRaceOrder) {
    mtSeasonStruct season = seasonOf(2024, {mtRaceStruct{"", "WC1", 0, {phaseOf("H1", 30), phaseOf("H2", 7)}},
                                            mtRaceStruct{"", "", 5, {}}});
    applySeasonRules(season, "WK1");
    // The race without phases now comes first, and its old final position 5 is replaced by 0.
    EXPECT_EQ(season.races[0].event, "");
    EXPECT_EQ(season.races[0].finalPos, 0) << "a race without phases gets 0 on save";
    EXPECT_EQ(season.races[1].finalPos, 27);
}

}  // namespace
}  // namespace gt
