// The figure-eight lap analysis: cleaning, straights and turns counted into laps, and the
// per-lap measures.
#include "physical_tests/testimport/eight_test_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_samples.h"

namespace gt {
namespace {

using test::addStraight;
using test::fullStroke;
using test::rateOnly;
using test::turnReading;

std::vector<double> datesOf(const std::vector<smartBMdata>& samples) {
    std::vector<double> d;
    for (const auto& s : samples) d.push_back(s.date);
    return d;
}

TEST(EightTestCleaning, DropsOutOfOrderSamplesAndStrokeOutliers) {
    EXPECT_EQ(
        datesOf(cleanEightTestSamples({rateOnly(1, 60), rateOnly(5, 60), rateOnly(3, 60), rateOnly(4, 60)})),
        (std::vector<double>{1, 3, 4}));

    std::vector<smartBMdata> tenAndOne;
    for (int i = 0; i < 10; ++i) tenAndOne.push_back(rateOnly(i, 60));
    tenAndOne.push_back(rateOnly(10, 900));  // mean 136.4: 900 is above four times it
    EXPECT_EQ(cleanEightTestSamples(tenAndOne).size(), 10u);

    std::vector<smartBMdata> fourAndOne{rateOnly(0, 60), rateOnly(1, 60), rateOnly(2, 60), rateOnly(3, 60),
                                        rateOnly(4, 900)};  // mean 228: 912 is the limit
    EXPECT_EQ(cleanEightTestSamples(fourAndOne).size(), 5u);

    // Turns are never outliers, and a list without strokes loses nothing to the mean.
    EXPECT_EQ(cleanEightTestSamples({turnReading(0, 900), turnReading(1, -900)}).size(), 2u);
}

// A straight of `n` full strokes (measures 0 .. n-1), then a right turn and a closing stroke.
EightTestLaps firstStraightOf(int n) {
    std::vector<smartBMdata> s;
    addStraight(s, 0, n);
    s.push_back(turnReading(n + 0.5, -1));
    s.push_back(rateOnly(n + 1, 60));
    return analyzeEightTest(s, 20, 5);
}

TEST(EightTestAnalysis, MiddleStrokesAreTwoWindowsOfFiveAroundTheQuarters) {
    // 11 strokes: windows 0-4 (mean 2) and 5-9 (mean 7); 9 strokes: 0-4 and 4-8 (2 and 6).
    const struct {
        int strokes;
        double middle;
    } cases[] = {{11, 4.5}, {9, 4.0}, {8, 0.0}};
    for (const auto& c : cases) {
        const EightTestLaps laps = firstStraightOf(c.strokes);
        EXPECT_DOUBLE_EQ(laps.maxAcce[0], c.middle * 9.81) << c.strokes;
        EXPECT_DOUBLE_EQ(laps.pow[0], c.middle) << c.strokes;  // unscaled
        EXPECT_DOUBLE_EQ(laps.airPhase[0], c.middle) << c.strokes;
        EXPECT_DOUBLE_EQ(laps.strokeRate[0], 60) << c.strokes;
    }
}

TEST(EightTestAnalysis, ALapOfTwoStraightsSumsTermsBuiltFromTheLapSoFar) {
    std::vector<smartBMdata> s;
    addStraight(s, 0, 6, 2);  // 0 .. 10 s
    s.push_back(turnReading(11, -1.5));
    s.push_back(turnReading(12, -2.5));
    for (int i = 0; i < 5; ++i) s.push_back(fullStroke(13 + i * 2.25, 60, 6 + i));  // 13 .. 22 s
    s.push_back(turnReading(23, 3.0));
    s.push_back(rateOnly(24, 60));
    const EightTestLaps laps = analyzeEightTest(s, 20, 3);

    EXPECT_DOUBLE_EQ(laps.straightTime[0], 19);
    EXPECT_DOUBLE_EQ(laps.strokeEfficiency[0], 20.0 / 6 + 20.0 / 11);
    EXPECT_DOUBLE_EQ(laps.aveSpeed[0], 20.0 / 10 + 20.0 / 19);
    EXPECT_DOUBLE_EQ(laps.maxAcce[0], 4.5 * 9.81);  // the 11 strokes of both straights
    EXPECT_DOUBLE_EQ(laps.rightRotations[0], 2.5);
    EXPECT_DOUBLE_EQ(laps.rightRotationsTime[0], 1);
    EXPECT_DOUBLE_EQ(laps.leftRotations[0], 3.0);
    EXPECT_DOUBLE_EQ(laps.leftRotationsTime[0], 0);  // one reading, straight into a stroke
    for (const auto* list : {&laps.straightTime, &laps.maxAcce, &laps.leftRotations})
        EXPECT_EQ((*list)[1], 0) << "lap 2 has no data yet";

    // After the first straight alone, the six strokes are too few for middle values.
    const std::vector<smartBMdata> firstOnly(s.begin(), s.begin() + 8);
    EXPECT_EQ(analyzeEightTest(firstOnly, 20, 3).maxAcce[0], 0);
}

TEST(EightTestAnalysis, AStraightWithoutTimeAddsNoInfiniteSpeed) {
    // One stroke, then the turn: 0 s of straight, 20 / 0 would be infinite.
    const std::vector<smartBMdata> s{rateOnly(0, 60), turnReading(1, -1), rateOnly(2, 60)};
    const EightTestLaps laps = analyzeEightTest(s, 20, 2);
    EXPECT_EQ(laps.straightTime[0], 0);
    EXPECT_EQ(laps.aveSpeed[0], 0);
    EXPECT_DOUBLE_EQ(laps.strokeEfficiency[0], 20);
    for (const auto* list : {&laps.aveSpeed, &laps.strokeEfficiency, &laps.strokeRate, &laps.rightRotations})
        for (double v : *list) EXPECT_TRUE(std::isfinite(v));
}

// `laps` laps of: straight, turn one way, straight, turn the other way.
std::vector<smartBMdata> alternatingLaps(int laps, double firstTurn) {
    std::vector<smartBMdata> s;
    double t = 0;
    for (int lap = 0; lap < laps; ++lap)
        for (double turn : {firstTurn, -firstTurn}) {
            addStraight(s, t, 3);
            s.push_back(turnReading(t + 3, turn * (lap + 1)));
            t += 4;
        }
    s.push_back(rateOnly(t, 60));
    return s;
}

TEST(EightTestAnalysis, TurnsCloseLapsWhicheverSideComesFirstAndLapsBeyondTheLimitAreSkipped) {
    for (double first : {-1.0, 1.0}) {
        const EightTestLaps laps = analyzeEightTest(alternatingLaps(5, first), 20, 2);
        ASSERT_EQ(laps.straightTime.size(), 2u);
        ASSERT_EQ(laps.leftRotations.size(), 2u);
        for (int lap = 0; lap < 2; ++lap) {
            EXPECT_DOUBLE_EQ(laps.straightTime[lap], 4) << first << " lap " << lap;  // two straights of 2 s
            EXPECT_DOUBLE_EQ(laps.leftRotations[lap], lap + 1) << first;
            EXPECT_DOUBLE_EQ(laps.rightRotations[lap], lap + 1) << first;
        }
    }
}

TEST(EightTestAnalysis, AStillTurnReadingEndsTheStraightButStartsNoTurn) {
    const std::vector<smartBMdata> s{rateOnly(0, 50), rateOnly(2, 70), turnReading(3, 0), rateOnly(4, 60)};
    const EightTestLaps laps = analyzeEightTest(s, 20, 1);
    EXPECT_DOUBLE_EQ(laps.strokeRate[0], 60);
    EXPECT_DOUBLE_EQ(laps.straightTime[0], 2);
    EXPECT_EQ(laps.leftRotations[0], 0);
    EXPECT_EQ(laps.rightRotations[0], 0);
}

TEST(EightTestAnalysis, WithoutStrokesOrWithoutTurnsEveryListStaysZero) {
    std::vector<smartBMdata> strokes;
    addStraight(strokes, 0, 12);
    for (const auto& samples : {strokes, std::vector<smartBMdata>{turnReading(0, 1), turnReading(1, -1)}}) {
        const EightTestLaps laps = analyzeEightTest(samples, 20, 3);
        for (const auto* list :
             {&laps.strokeRate, &laps.straightTime, &laps.leftRotations, &laps.rightRotations}) {
            ASSERT_EQ(list->size(), 3u);
            for (double v : *list) EXPECT_EQ(v, 0);
        }
    }
}

}  // namespace
}  // namespace gt
