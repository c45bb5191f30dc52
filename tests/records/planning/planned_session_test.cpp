/*
 * Checks how a planned session's choices become numbers in its data list, and how the week canvas
 * maps between slots and positions. A session's environment, goal and kind are written as ones
 * among the flags at 3 to 27, with the other flags cleared and the figures around them kept. The
 * canvas tests cover 42 positions in both directions, and the last test pins the JSON of a new
 * week.
 */
#include <gtest/gtest.h>

#include "records/planning/planned_session.h"

namespace {

// Both ends are included. The list must already reach index 27, as nothing here checks its length.
std::vector<std::size_t> onesBetween3And27(const std::vector<double>& data) {
    std::vector<std::size_t> ones;
    for (std::size_t i = gt::sessionFirstFlag; i <= gt::sessionLastFlag; ++i)
        if (data[i] == 1) ones.push_back(i);
    return ones;
}

TEST(PlannedSession, SavingRewritesAllTwentyFiveFlags) {
    struct Case {
        gt::SessionFlags flags;
        std::vector<std::size_t> ones;
    };
    // For a dry session the second value sets a flag 13 places further on and the third one 24
    // places further on: goal 3 gives 16 and kind 2 gives 26. On water the second value lands 3
    // places on, so 7 gives 10, and flag 11 or 12 marks white or flat water. A value of -1 sets no
    // flag of its own, which leaves just the kind or the water flag.
    const Case cases[] = {
        // A dry "Weights" session with the goal "Explosive Strength".
        {{gt::SessionEnvironment::dry, 3, 2}, {16, 26}},
        {{gt::SessionEnvironment::dry, -1, 0}, {24}},
        {{gt::SessionEnvironment::dry, 10, 3}, {23, 27}},
        {{gt::SessionEnvironment::whiteWater, 0}, {3, 11}},
        {{gt::SessionEnvironment::flatWater, 7}, {10, 12}},
        {{gt::SessionEnvironment::flatWater, -1}, {12}},
    };
    for (const Case& c : cases) {
        // Start from a session whose every flag is set: a save leaves only its own.
        std::vector<double> data(gt::sessionDataCount, 1.0);
        data[gt::sessionVolume] = 90;
        ASSERT_TRUE(gt::writeSessionFlags(data, c.flags));
        EXPECT_EQ(onesBetween3And27(data), c.ones);
        // Index 0 lies before the flags and 41 is the last entry, so both sides of the rewritten
        // range are covered.
        EXPECT_EQ(data[0], 1);  // counters and figures stay
        EXPECT_EQ(data[gt::sessionVolume], 90);
        EXPECT_EQ(data[41], 1);
    }
    EXPECT_EQ(gt::dryGoals[3], "Explosive Strength");
    EXPECT_EQ(gt::dryKinds[2], "Weights");
    EXPECT_EQ(gt::sessionDataLabels[16], "POW");
    EXPECT_EQ(gt::sessionDataLabels[26], "WEI");
}

TEST(PlannedSession, ShortDataIsPaddedAndBadChoicesChangeNothing) {
    // Two values grow to the full length; the existing 5 survives, and choice 2 on white water
    // sets flags 5 and 11.
    std::vector<double> data{5, 6};
    ASSERT_TRUE(gt::writeSessionFlags(data, {gt::SessionEnvironment::whiteWater, 2}));
    ASSERT_EQ(data.size(), gt::sessionDataCount);
    EXPECT_EQ(data[0], 5);
    EXPECT_EQ(data[5], 1);
    EXPECT_EQ(data[11], 1);

    // Filled with 0.5, a value that is neither a set nor a cleared flag, so even a partial write
    // before the refusal would show.
    const std::vector<double> before(gt::sessionDataCount, 0.5);
    // Each choice lies one step outside its range: 7 is the last accepted on water, 10 the last
    // goal, 3 the last kind, and -1 the lowest value.
    for (const gt::SessionFlags bad : {gt::SessionFlags{gt::SessionEnvironment::whiteWater, 8},
                                       gt::SessionFlags{gt::SessionEnvironment::dry, 11, 0},
                                       gt::SessionFlags{gt::SessionEnvironment::dry, 0, 4},
                                       gt::SessionFlags{gt::SessionEnvironment::flatWater, -2}}) {
        std::vector<double> d = before;
        EXPECT_FALSE(gt::writeSessionFlags(d, bad));
        EXPECT_EQ(d, before);
    }
}

TEST(WeekCanvas, SlotsAndDayPositionsMapBothWays) {
    // The position is (first - 1) * 6 + (second - 1): {7, 6} gives 36 + 5 = 41, and {2, 1} gives
    // 6.
    EXPECT_EQ(gt::canvasDayPosition({7, 6}), 41);
    EXPECT_EQ(gt::canvasStartHour(6), 22);
    EXPECT_EQ(gt::canvasDayPosition({1, 1}), 0);
    EXPECT_EQ(gt::canvasStartHour(1), 7);
    EXPECT_EQ(gt::canvasDayPosition({2, 1}), 6);
    for (std::int64_t p = 0; p < 42; ++p) {
        const auto slot = gt::canvasSlotOf(p);
        ASSERT_TRUE(slot);
        EXPECT_EQ(gt::canvasDayPosition(*slot), p);
    }
    // Slots count from 1, up to 7 and 6, so zero is refused just like a value past the end.
    for (const gt::CanvasSlot off :
         {gt::CanvasSlot{0, 1}, gt::CanvasSlot{8, 1}, gt::CanvasSlot{1, 0}, gt::CanvasSlot{1, 7}})
        EXPECT_FALSE(gt::canvasDayPosition(off));
    EXPECT_FALSE(gt::canvasSlotOf(-1));
    EXPECT_FALSE(gt::canvasSlotOf(42));
}

TEST(WeekCanvas, ANewWeekHoldsTheDefaultsOfANewSeason) {
    const auto doc = gt::encodeDocument(gt::newWeek(52, 731203200));
    ASSERT_TRUE(doc);
    // The whole text is compared, so a changed default, a new key or a different key order fails
    // here.
    EXPECT_EQ(*doc,
              R"({"number":52,"monday":731203200,"percentaje":50,"mesocycle":"","macrocycle":"",)"
              R"("event":"Home","place":"","watertest":"","endurancetest":"","bloodtest":"","health":0,)"
              R"("injurypart":"","healthdes":"","sessions":[],"total":[0,0,0,0],"totalq":[0,0,0,0,0,0],)"
              R"("goals":["","",""],"testdata":{"blood":[],"endurance":[],"water":[]}})");
}

}  // namespace
