/*
 * Checks how a list of boat motion samples is turned into strokes, turns and break markers. A test
 * appends samples in time order with SprintSamples, detect() passes the whole list to
 * detectStrokesAndTurns, and strokesOf picks the strokes out of the mixed records. Negative
 * accelerations build a water phase and a positive one closes it, so a stroke is recorded only
 * when a positive sample follows its water samples. Most expected values are worked out from the
 * dates of the samples, which is why the tests keep the indices that the building calls return.
 * The last test checks the integral behind the impulse by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "boatmotion/sprintcreator/sprint_detection.h"
#include "formats/sensors/stroke_integral.h"
#include "log_capture.h"
#include "sprint_samples.h"

namespace {

using namespace gt;
using namespace gt::boatmotion;
using gt::test::SprintSamples;
using gt::test::strokesOf;

constexpr SprintWindow all{-1e18, 1e18};

// Takes the settings ahead of the GPS track and the window, the other way round from
// detectStrokesAndTurns. Without a track the strokes get speed 0 and therefore power 0.
SprintDetection detect(const SprintSamples& s, const SprintDetectionSettings& settings = {},
                       const std::vector<gpsrawdata>& gps = {}, SprintWindow window = all) {
    return detectStrokesAndTurns(s.list, gps, window, settings);
}

// Five water samples are too few for a stroke, but the aerial sample after them does not discard
// them: they wait and are judged with the next three, 5 + 3 = 8. The weak phase in the next test
// is long enough to be judged, and is then cleared.
TEST(SprintStrokes, AShortWaterPhaseIsJudgedWithTheNextFromItsFirstSample) {
    SprintSamples s;
    s.aerial(3);
    s.water(5);  // 3..7: too few
    s.aerial(1);
    s.water(3);  // 9..11
    const std::size_t end = s.add(0.2);
    const auto found = detect(s);
    const auto strokes = strokesOf(found.records);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].date, s.date(end));
    EXPECT_DOUBLE_EQ(strokes[0].stroke.strokeRate,
                     60.0 / (s.date(end) - s.date(0)));  // from the first sample
    EXPECT_DOUBLE_EQ(strokes[0].stroke.aveAcce, 0.5 * 9.81);
    // Eight magnitudes from the first of the five to the last of the three.
    const std::vector<double> w(8, 0.5);
    // The time runs from sample 3 to sample 11 and so includes the aerial sample 8, which adds no
    // magnitude. 80 is the weight when the settings name none.
    EXPECT_DOUBLE_EQ(strokes[0].stroke.impulse, strokeIntegral(w, s.date(11) - s.date(3)) * 9.81 * 80);
}

TEST(SprintStrokes, AWeakPhaseOfSixIsClearedAndTheRateCountsFromTheLastStroke) {
    SprintSamples s;
    s.water(6, 0.05);  // never above the sensitivity of 0.1
    s.aerial(1);
    const std::size_t end = s.stroke(6, 1, 0.5);
    const auto strokes = strokesOf(detect(s).records);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_DOUBLE_EQ(strokes[0].stroke.aveAcce, 0.5 * 9.81);  // the weak magnitudes are gone
    EXPECT_DOUBLE_EQ(strokes[0].stroke.strokeRate, 60.0 / (s.date(end) - s.date(0)));

    // With a lower sensitivity the weak phase is a stroke of its own.
    SprintDetectionSettings sensitive;
    // 0.05 is above 0.04, so the first phase now passes as well.
    sensitive.strokeSensitivity = 0.04;
    EXPECT_EQ(strokesOf(detect(s, sensitive).records).size(), 2u);
}

// A zero acceleration neither closes the water phase nor adds a magnitude to it, so 3 + 3 = 6
// samples make one stroke. Two in a row are no break here either: a break would have emptied the
// first three, as the tests with zero() show.
TEST(SprintStrokes, AnExactZeroBelongsToNoPhase) {
    SprintSamples s;
    s.water(3);
    s.add(0);
    s.add(0);
    s.water(3);  // 5..7
    s.add(0.2);
    const auto strokes = strokesOf(detect(s).records);
    ASSERT_EQ(strokes.size(), 1u);
    const std::vector<double> w(6, 0.5);
    EXPECT_DOUBLE_EQ(strokes[0].stroke.impulse, strokeIntegral(w, s.date(7) - s.date(0)) * 9.81 * 80);
}

TEST(SprintStrokes, EveryValueOfAStrokeRecord) {
    SprintSamples s;
    // The magnitudes add up to 2.6, so the mean is 2.6 / 6 = 0.433 while the peak is 0.8, and a
    // mix-up of the two would show.
    const double m[] = {0.2, 0.4, 0.6, 0.8, 0.4, 0.2};
    // The roll of -0.3 is the largest by magnitude; the record gives it without its sign and in
    // degrees.
    for (int i = 0; i < 6; ++i) s.add(-m[i], 0.05, i == 2 ? -0.3 : 0.1);
    // Closes the first stroke and also begins the aerial phase 0.2, 0.3, whose mean of 0.25 comes
    // back negated in the second stroke.
    const std::size_t end = s.add(0.2);
    s.add(0.3);
    s.water(6);
    s.add(0.2);
    SprintDetectionSettings settings;
    settings.weight = 61;
    const std::vector<gpsrawdata> gps{{s.date(end), 4.0, 0, 0}};
    const auto strokes = strokesOf(detect(s, settings, gps).records);
    ASSERT_EQ(strokes.size(), 2u);
    const smartStraight_v3& a = strokes[0].stroke;
    const double mean = 2.6 / 6;
    EXPECT_DOUBLE_EQ(a.aveAcce, mean * 9.81);
    EXPECT_DOUBLE_EQ(a.maxAcce, 0.8 * 9.81);
    EXPECT_DOUBLE_EQ(a.force, mean * 9.81 * 61);
    // The impulse ends at the last water sample, 5, whereas the water phase lasts until the
    // closing sample, 6.
    EXPECT_DOUBLE_EQ(a.impulse, strokeIntegral(m, s.date(5) - s.date(0)) * 9.81 * 61);
    EXPECT_DOUBLE_EQ(a.power, 4.0 * mean * 61 * 9.81);
    EXPECT_EQ(a.aveDecce, 0);  // no aerial phase before the first water sample
    EXPECT_DOUBLE_EQ(a.waterPhase, s.date(end) - s.date(0));
    EXPECT_DOUBLE_EQ(a.roll, 0.3 * 180 / std::numbers::pi);
    EXPECT_EQ(a.hand, 0);
    EXPECT_EQ(strokes[0].segment, 0);
    EXPECT_EQ(strokes[0].rotation.rotationTime, 0);
    // The second stroke follows an aerial phase: its deceleration is the phase's mean.
    EXPECT_DOUBLE_EQ(strokes[1].stroke.aveDecce, -0.25 * 9.81);
    EXPECT_DOUBLE_EQ(strokes[1].stroke.roll, 0.1 * 180 / std::numbers::pi);  // the largest roll starts again
}

// Samples before the window make no records, yet the first rate is timed from sample 0. The
// stroke's closing sample lies exactly on the window's end, so that end belongs to the window.
TEST(SprintStrokes, OnlyTheWindowCountsButTheFirstRateStartsAtTheRecording) {
    SprintSamples s;
    s.stroke();  // 0..7, before the window
    const std::size_t from = s.list.size();
    s.aerial(2);
    const std::size_t end = s.stroke();
    const auto strokes = strokesOf(detect(s, {}, {}, {s.date(from), s.date(end)}).records);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].date, s.date(end));
    EXPECT_DOUBLE_EQ(strokes[0].stroke.strokeRate, 60.0 / (s.date(end) - s.date(0)));
    EXPECT_TRUE(detect(s, {}, {}, {s.now(), s.now() + 10}).records.empty());
}

// The GPS sample nearest to the stroke's date counts, before or after it, if it is less than 990 s
// away; otherwise the speed is 0. A tie goes to the sample listed first, whatever its date.
TEST(SprintStrokes, SpeedOfTheNearestGpsSampleWithinTheLimit) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> gps;  // seconds from the stroke, speed
        double speed;
    };
    const std::vector<Case> cases{
        {"no GPS", {}, 0},
        {"too far", {{1000, 3}}, 0},
        {"exactly at the limit", {{990, 3}}, 0},
        {"within it", {{989, 3}}, 3},
        {"nearest", {{-5, 1}, {0.2, 2}, {50, 3}}, 2},
        {"equally near in time order: the earlier", {{-1, 1}, {1, 2}}, 1},
        {"equally near out of order: the first listed", {{1, 2}, {-1, 1}}, 2},
        {"out of order, nearest", {{50, 3}, {0.2, 2}, {-5, 1}}, 2},
    };
    SprintSamples s;
    const std::size_t end = s.stroke();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<gpsrawdata> gps;
        for (auto [offset, speed] : c.gps) gps.push_back({s.date(end) + offset, speed, 46, 14});
        const auto strokes = strokesOf(detect(s, {}, gps).records);
        ASSERT_EQ(strokes.size(), 1u);
        // The speed is read back through the power: 3 m/s with a mean of 0.5 and a weight of 80
        // gives 3 * 0.5 * 80 * 9.81 = 1177.2.
        EXPECT_DOUBLE_EQ(strokes[0].stroke.power, c.speed * 0.5 * 80 * 9.81);
    }
}

// The mean rate is taken before the strokes above the limit are removed, so it still contains
// them: (5 * 60 + 1097.14) / 6 = 232.86, although five strokes of 60 are left.
TEST(SprintStrokes, TooFastStrokesGoAfterwardsButTurnsAndMarkersStay) {
    // 1/128 is exact in binary, so 128 steps make exactly one second and the limit can be tested
    // on the boundary itself.
    SprintSamples s(700000000, 1.0 / 128);  // 128 samples a second, exact times
    // With the 6 water samples that follow, the first stroke closes at sample 128, one second
    // after the start, and already has the rate 60.
    s.aerial(122);
    for (int i = 0; i < 4; ++i) s.stroke(6, 122);  // 60 a minute
    s.stroke(6, 1);                                // 60 again
    s.stroke(6, 122);                              // 7 samples after the last: 1097 a minute
    s.zero();
    s.zero();
    for (int i = 0; i < 6; ++i) s.add(0.2, 3);
    s.add(0.2, -3);  // a turn
    const auto found = detect(s);
    const auto strokes = strokesOf(found.records);
    ASSERT_EQ(strokes.size(), 5u);
    for (const auto& r : strokes) EXPECT_DOUBLE_EQ(r.stroke.strokeRate, 60);
    EXPECT_NEAR(found.meanStrokeRate, (5 * 60 + 60.0 / (7.0 / 128)) / 6, 1e-9);
    EXPECT_EQ(found.records.size(), 5u + 2 + 1);

    SprintDetectionSettings limited;
    limited.upperLimit = 60;  // only faster strokes go
    EXPECT_EQ(strokesOf(detect(s, limited).records).size(), 5u);
    // Turns and markers carry the rate 0, which is not above 0, so they stay even with this limit.
    limited.upperLimit = 0;
    const auto none = detect(s, limited);
    EXPECT_TRUE(strokesOf(none.records).empty());
    EXPECT_EQ(none.records.size(), 3u);  // the two markers and the turn
}

TEST(SprintStrokes, WithoutStrokesTheMeanIsNotANumberAndNothingGoes) {
    SprintSamples s;
    s.aerial(10);
    const auto found = detect(s);
    // NaN is unequal to everything, itself included, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(found.meanStrokeRate));
    EXPECT_TRUE(found.records.empty());
    EXPECT_EQ(found.turnCount, 0);
}

// A run of one rotation sign ends with the first sample of the other sign, and that sample counts
// towards the six needed. The sample above the sensitivity, judged by magnitude, may stand
// anywhere in the run.
TEST(SprintTurns, ATurnNeedsMoreThanFiveSamplesAndOneAboveTheSensitivity) {
    struct Case {
        const char* name;
        std::vector<double> z;
        double sensitivity;
        std::int64_t turns;
        std::size_t turnSamples;
    };
    // It compares equal to 0.0 but has its sign bit set. The two zero cases differ in that bit
    // alone and give different results.
    const double negativeZero = -0.0;
    const std::vector<Case> cases{
        {"five samples with the new sign", {3, 3, 3, 3, -3}, 1.5, 0, 0},
        {"six with the new sign: the new sample completes it", {3, 3, 3, 3, 3, -3}, 1.5, 1, 6},
        {"a fast sample late in the run", {0.05, 0.05, 0.05, 0.05, 0.05, 3, -0.05}, 1.5, 1, 7},
        {"positive zero is no change of sign", {3, 3, 3, 3, 3, 3, 0.0}, 1.5, 0, 0},
        {"negative zero is one", {3, 3, 3, 3, 3, 3, negativeZero}, 1.5, 1, 7},
        {"the sign-changing sample ends its run only",
         {3, 3, 3, 3, 3, -3, -3, -3, -3, -3, -3, 3},
         1.5,
         2,
         12},
        {"below the sensitivity", {1.4, 1.4, 1.4, 1.4, 1.4, 1.4, -1.4}, 1.5, 0, 0},
        {"above a lower one", {1.4, 1.4, 1.4, 1.4, 1.4, 1.4, -1.4}, 1.3, 1, 7},
    };
    // In the case with two turns the first run is 3 3 3 3 3 -3 and the second starts after it, -3
    // -3 -3 -3 -3 3, so 6 + 6 = 12 samples. If the closing sample were shared between the runs
    // there would be 13.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SprintSamples s;
        for (double z : c.z) s.add(0.2, z);
        SprintDetectionSettings settings;
        settings.turnSensitivity = c.sensitivity;
        const auto found = detect(s, settings);
        EXPECT_EQ(found.turnCount, c.turns);
        EXPECT_EQ(found.turnSamples.size(), c.turnSamples);
        EXPECT_EQ(found.records.size(), static_cast<std::size_t>(c.turns));
    }
}

// The closing sample counts in the means: rotation (5 * 3 - 3) / 6 = 2, roll (5 * 0.1 + 0.4) / 6 =
// 0.15, pitch (5 * 0.02 + 0.08) / 6 = 0.03.
TEST(SprintTurns, TheTurnRecordAndItsSamples) {
    SprintSamples s;
    for (int i = 0; i < 5; ++i) s.add(0.2, 3, 0.1, 0.02);
    const std::size_t last = s.add(0.2, -3, 0.4, 0.08);
    const auto found = detect(s);
    ASSERT_EQ(found.records.size(), 1u);
    const smartBMdata_v3& turn = found.records[0];
    EXPECT_EQ(turn.date, s.date(last));
    EXPECT_DOUBLE_EQ(turn.rotation.rotationTime, 5 * s.dt());
    EXPECT_EQ(turn.rotation.rotSpeedPeak, 3);
    EXPECT_DOUBLE_EQ(turn.rotation.aveRotSpeed, 2);
    EXPECT_DOUBLE_EQ(turn.rotation.aveRoll, 0.15);
    EXPECT_DOUBLE_EQ(turn.rotation.avePitch, 0.03);
    EXPECT_EQ(turn.rotation.pushOutPeak, 0);
    EXPECT_EQ(turn.stroke.strokeRate, 0);
    ASSERT_EQ(found.turnSamples.size(), 6u);
    EXPECT_EQ(found.turnSamples[5].kind, "Turn");
    EXPECT_EQ(found.turnSamples[5].values, (std::vector<double>{-3, 0.4, 0.08}));
    EXPECT_EQ(found.turnSamples[5].date, s.date(last));
    EXPECT_EQ(found.turnSamples[5].hr, 0);

    // Turning the other way, the peak is the largest signed value: the one nearest zero and up.
    SprintSamples back;
    // The closing 0.3 belongs to the run and is its maximum, although the fastest rotation by
    // magnitude was 3.0.
    for (double z : {-3.0, -2.0, -2.5, -3.0, -1.6, -2.0, 0.3}) back.add(0.2, z);
    const auto negative = detect(back);
    ASSERT_EQ(negative.records.size(), 1u);
    EXPECT_EQ(negative.records[0].rotation.rotSpeedPeak, 0.3);
}

// After a break (the recorder paused 30 s) the first stroke has no rate of its own: it makes no
// record, and the next is timed from it.
TEST(SprintBreaks, EveryZeroSampleAfterAZeroSampleRaisesTheSegment) {
    struct Case {
        const char* name;
        int zeros;
        std::int64_t lastSegment;
        std::size_t strokes;
    };
    // A row of n zero samples holds n - 1 overlapping pairs. Each pair raises the segment by one
    // and adds two markers, so three zeros lead to segment 2 and four markers.
    for (const Case& c : {Case{"a lone zero sample", 1, 0, 3}, Case{"a pair", 2, 1, 2},
                          Case{"three", 3, 2, 2}, Case{"four, overlapping", 4, 3, 2}}) {
        SCOPED_TRACE(c.name);
        SprintSamples s;
        s.stroke();
        std::vector<std::size_t> zeros;
        for (int i = 0; i < c.zeros; ++i) zeros.push_back(s.zero());
        s.pause(30);
        s.stroke();
        s.stroke();
        const auto found = detect(s);
        const auto strokes = strokesOf(found.records);
        ASSERT_EQ(strokes.size(), c.strokes);
        EXPECT_EQ(strokes[0].segment, 0);
        EXPECT_EQ(strokes.back().segment, c.lastSegment);
        if (c.lastSegment >= 1) {
            EXPECT_DOUBLE_EQ(strokes.back().stroke.strokeRate, 60);  // a stroke a second
        }
        ASSERT_EQ(found.records.size(), c.strokes + 2 * static_cast<std::size_t>(c.lastSegment));
        // Record 0 is the stroke before the break, so the first pair's markers are records 1 and
        // 2; with a lone zero sample there is no zeros[1] to compare with.
        if (c.lastSegment >= 1) {
            // The pair's markers: just after the first zero sample with the old number, just
            // before the second with the new one.
            const smartBMdata_v3& before = found.records[1];
            const smartBMdata_v3& after = found.records[2];
            EXPECT_DOUBLE_EQ(before.date, s.date(zeros[0]) + 0.01);
            EXPECT_EQ(before.segment, 0);
            EXPECT_DOUBLE_EQ(after.date, s.date(zeros[1]) - 0.01);
            EXPECT_EQ(after.segment, 1);
            EXPECT_EQ(after.stroke.strokeRate, 0);
        }
    }
}

// Five water samples before the break and three after it would be enough for a stroke, as in the
// first test, if the break did not empty the phase.
TEST(SprintBreaks, ABreakEmptiesTheWaterPhaseAndTheFirstWindowSampleIsNoBreak) {
    SprintSamples s;
    s.water(5);
    s.zero();
    s.zero();
    s.water(3);
    s.add(0.2);
    EXPECT_TRUE(strokesOf(detect(s).records).empty());  // three after the break are too few

    // The first zero sample lies before the window, so the second has no predecessor inside it: no
    // markers appear and the stroke is kept in segment 0.
    SprintSamples edge;
    edge.zero();
    const std::size_t second = edge.zero();
    edge.stroke();
    const auto found = detect(edge, {}, {}, {edge.date(second), 1e18});
    ASSERT_EQ(found.records.size(), 1u);
    EXPECT_EQ(found.records[0].segment, 0);
}

TEST(SprintDetection, TellsItsStartAndEndAndDetectsNothingInNothing) {
    // The capture has to exist before detect() runs. The 8 in the message is the number of samples
    // that stroke() adds by default.
    gt::test::LogCapture log;
    SprintSamples s;
    s.stroke();
    detect(s);
    EXPECT_TRUE(log.contains("Starting conversion 8"));
    EXPECT_TRUE(log.contains("Ending conversion"));
    const auto none = detectStrokesAndTurns({}, {}, all, {});
    EXPECT_TRUE(none.records.empty());
    EXPECT_TRUE(none.turnSamples.empty());
}

// The ends weigh 1 and the inner values 2, 4, 2, 4 in turn. Powers of ten make each weight a digit
// of the sum: 1 + 20 + 400 + 2000 + 10000 = 12421. An empty list gives 0, although three times its
// count would be a divisor of 0.
TEST(StrokeIntegral, WeighsOneTwoFourTwoAndOneOverThreeTimesTheSamples) {
    struct Case {
        std::vector<double> values;
        double seconds;
        double expected;
    };
    const std::vector<Case> cases{
        {{}, 1, 0},
        {{2}, 3, 2 * 3 / 3.0},
        {{1, 1}, 6, 2 * 6 / 6.0},
        {{1, 10, 100, 1000, 10000}, 15, (1 + 20 + 400 + 2000 + 10000) * 15 / 15.0},
        {{1, 1, 1, 1, 1, 1}, 18, 14 * 18 / 18.0},  // 1 2 4 2 4 1: not Simpson's 1 4 2 4 ... 1
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(strokeIntegral(c.values, c.seconds), c.expected);
}

}  // namespace
