/*
 * Runs the sprint calculations on made-up recordings whose answers can be worked out by hand.
 * samplesOf turns plain acceleration lists into dated samples, which go with a pair of marks into
 * computeSprint, while the stroke detector and the chart series get hand-filled arrays. Exact
 * expectations subtract the samples' own stored dates instead of counting steps, because dates
 * this large are rounded. The tests share only constants and the sample builder, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <vector>

#include "boatmotion/sprinttest/results_series.h"
#include "boatmotion/sprinttest/sprint_computation.h"
#include "records/coding/equality.h"
#include "records/sensors/sensor_samples.h"

namespace {

using namespace gt::boatmotion;

// Near 7.1e8 s neighbouring doubles lie about 1.2e-7 s apart, so two stored dates one step apart
// differ by only roughly this value.
constexpr double kDt = 0.01;
// 15 June 2023, 10:00 UTC, seconds since 2001: mid-year, the same year in every zone.
const double kStart =
    static_cast<double>(QDateTime(QDate(2023, 6, 15), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()) -
    gt::secondsFrom1970To2001;

// Samples 0.01 s apart with the given acceleration y (g) and roll.
std::vector<gt::boatmotiondata> samplesOf(const std::vector<double>& ay,
                                          const std::vector<double>& roll = {}) {
    std::vector<gt::boatmotiondata> s(ay.size());
    for (std::size_t i = 0; i < ay.size(); ++i) {
        s[i].date = kStart + kDt * static_cast<double>(i);
        s[i].acceleration = {0, ay[i], 1};
        // A roll list shorter than ay is filled up with 0, so leaving it out gives a boat that
        // doesn't roll.
        s[i].attitude = {0, i < roll.size() ? roll[i] : 0.0, 0};
    }
    return s;
}

TEST(SprintMarks, AreOrderedAndHeldOffTheFirstAndLastSample) {
    struct Case {
        std::size_t a, b, n;
        std::size_t start, end;
    };
    // Both marks are held within 1 to n - 2 and returned in ascending order. Of 10 samples, 9 and
    // 0 give 1 and 8, while 40 and 70 both land on 8. With 3 samples only index 1 is left.
    for (const Case& c :
         {Case{2, 5, 10, 2, 5}, Case{5, 2, 10, 2, 5}, Case{0, 9, 10, 1, 8}, Case{9, 0, 10, 1, 8},
          Case{3, 3, 10, 3, 3}, Case{0, 0, 3, 1, 1}, Case{40, 70, 10, 8, 8}}) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << " of " << c.n);
        const auto m = orderedMarks(c.a, c.b, c.n);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->start, c.start);
        EXPECT_EQ(m->end, c.end);
    }
    // Fewer than three samples leave no index with a neighbour on each side, so there is no
    // result. The count is unsigned: n - 2 would wrap to a huge limit for n = 0.
    EXPECT_FALSE(orderedMarks(0, 1, 2));
    EXPECT_FALSE(orderedMarks(0, 0, 0));
}

TEST(SprintComputation, SpeedAndDistanceLieBetweenTheMarks) {
    // A steady push: acceleration y of -0.1 g is 0.981 m/s^2 forwards.
    const auto samples = samplesOf(std::vector<double>(100, -0.1));
    // The marks are inclusive at both ends: sample 20 already has speed, and sample 60 is the last
    // that does.
    const auto r = computeSprint(samples, {20, 60}, "Mara");
    ASSERT_EQ(r.speed.size(), 100u);
    ASSERT_EQ(r.distance.size(), 100u);
    for (std::size_t j = 0; j < 100; ++j) {
        SCOPED_TRACE(j);
        if (j < 20 || j > 60) {
            EXPECT_EQ(r.speed[j], 0);
        } else {
            // The first step runs from sample 19 to 20, so time counts from the sample before the
            // start mark. Sample 20 has about 0.0098 m/s, and sample 60, after 41 steps, about
            // 0.402 m/s.
            EXPECT_NEAR(r.speed[j], 0.981 * (samples[j].date - samples[19].date), 1e-12);
        }
        if (j < 20) {
            EXPECT_EQ(r.distance[j], 0);
        } else if (j > 60) {
            // Past the end mark the speed drops to 0, but the distance holds its last value.
            EXPECT_EQ(r.distance[j], r.distance[60]);
        }
    }
    EXPECT_GT(r.distance[60], 0);
    EXPECT_EQ(r.timeToMax,
              samples[60].date - samples[20].date);  // the top speed is the last sample of the push
    EXPECT_EQ(r.season, 2023);
    EXPECT_EQ(r.athlete, "Mara");
    // The record holds the whole recording, not just the 41 marked samples, so its indices match
    // those of speed and distance.
    EXPECT_EQ(r.bmAll.size(), 100u);
    EXPECT_TRUE(r.time.empty());
    EXPECT_EQ(r.speedAt2, 0);
    EXPECT_EQ(r.speedAt4, 0);

    // Start and end on one sample: the speed only there, the distance's one step there.
    const auto one = computeSprint(samples, {30, 30}, "Mara");
    for (std::size_t j = 0; j < 100; ++j) {
        if (j != 30) {
            EXPECT_EQ(one.speed[j], 0) << j;
        }
        EXPECT_EQ(one.distance[j], j < 30 ? 0.0 : one.distance[30]) << j;
    }
    EXPECT_NEAR(one.speed[30], 0.981 * (samples[30].date - samples[29].date), 1e-12);
    // With zero speed on both sides, only the middle term of a 1-4-1 weighting over 6 is left: 4 *
    // 0.00981 * 0.01 / 6, about 6.5e-5 m.
    EXPECT_NEAR(one.distance[30], 4 * one.speed[30] * (samples[30].date - samples[29].date) / 6, 1e-15);
    EXPECT_EQ(one.timeToMax, 0);
}

TEST(SprintComputation, ReversedOrOutlyingMarksAreTakenInOrder) {
    std::vector<double> ay(50);
    // The sine changes sign several times between samples 10 and 40, so the speed both rises and
    // falls and the two results have more to agree on than a steady push would give.
    for (std::size_t i = 0; i < ay.size(); ++i) ay[i] = -0.2 * std::sin(0.3 * static_cast<double>(i));
    const auto samples = samplesOf(ay);
    const auto forward = computeSprint(samples, *orderedMarks(10, 40, 50), "A");
    const auto reversed = computeSprint(samples, *orderedMarks(40, 10, 50), "A");
    EXPECT_TRUE(gt::sameRecord(forward, reversed));
    EXPECT_GE(forward.timeToMax, 0);

    // Marks on the first and last sample read no sample outside the recording.
    const auto whole = computeSprint(samples, *orderedMarks(0, 49, 50), "A");
    // Marks 0 and 49 are moved to 1 and 48, which leaves the outermost samples without speed and
    // makes 48 the last one with any.
    EXPECT_EQ(whole.speed[0], 0);
    EXPECT_EQ(whole.speed[49], 0);
    EXPECT_NE(whole.speed[48], 0);
    for (double v : whole.speed) EXPECT_TRUE(std::isfinite(v));
}

TEST(StrokeDetector, PeaksWithinTheLockAreOneStrokeAtTheHigher) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, double>> peaks;         // sample, A
        std::vector<std::pair<std::size_t, std::size_t>> strokes;  // value index, stroke sample
    };
    // Between peaks A is -1, so the lock opens 20 samples after a stroke.
    for (const Case& c : {Case{"one peak", {{30, 4}}, {{11, 30}}},
                          Case{"15 apart, the later higher", {{30, 4}, {45, 6}}, {{11, 45}}},
                          Case{"15 apart, the earlier higher", {{30, 6}, {45, 4}}, {{11, 30}}},
                          Case{"25 apart", {{30, 4}, {55, 4}}, {{11, 30}, {12, 55}}},
                          Case{"at most the threshold", {{30, 2.5}}, {}}}) {
        SCOPED_TRACE(c.name);
        std::vector<double> A(100, -1.0);
        for (auto [at, a] : c.peaks) A[at] = a;
        std::vector<double> t(100);
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = 0.5 * static_cast<double>(i);
        const auto rates = strokeRates(t, A, {10, 80});
        // 11 zeros (samples 0 to 10), one value per stroke, 19 zeros after the end.
        ASSERT_EQ(rates.size(), 11 + c.strokes.size() + 19);
        double previous = t[10];
        for (auto [index, sample] : c.strokes) {
            // The first stroke is timed from the start mark, later ones from the stroke before.
            // For peaks at 30 and 55 with samples 0.5 s apart, that is 1 / (15 - 5) = 0.1 and then
            // 1 / (27.5 - 15) = 0.08.
            EXPECT_DOUBLE_EQ(rates[index], 1 / (t[sample] - previous));
            previous = t[sample];
        }
        for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(rates[i], 0);
    }
}

TEST(StrokeDetector, ASampleAfterTheEndDoesNotTakeTheStrokeOver) {
    std::vector<double> A(60, -1.0);
    A[38] = 4;
    A[41] = 9;  // higher, within the lock, but after the end mark
    std::vector<double> t(60);
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = 0.1 * static_cast<double>(i);
    const auto rates = strokeRates(t, A, {10, 40});
    ASSERT_EQ(rates.size(), 11u + 1 + 19);
    // The stroke stays at sample 38, giving 1 / 2.8, about 0.357; moved to sample 41 it would be 1
    // / 3.1, about 0.323.
    EXPECT_DOUBLE_EQ(rates[11], 1 / (t[38] - t[10]));
    for (std::size_t i = 12; i < rates.size(); ++i) EXPECT_EQ(rates[i], 0) << i;
}

TEST(SprintComputation, RollIsTheMeanWhereItRisesAndZeroWhereItNeverDoes) {
    const std::vector<double> ay(20, -0.1);
    std::vector<double> roll(20, 0.1);
    // A constant roll has no rising sample, so there is nothing to average; dividing by that count
    // of 0 would give NaN.
    EXPECT_EQ(computeSprint(samplesOf(ay, roll), {2, 17}, "A").avRoll, 0);
    // |roll| rises through 4 (0.1 < 0.2 < |-0.3|), 5 (0.2 < 0.3 < 0.4) and 11 (0.1 < 0.5 < 0.6).
    roll[4] = 0.2, roll[5] = -0.3, roll[6] = 0.4;
    roll[10] = 0.1, roll[11] = 0.5, roll[12] = -0.6;
    const auto r = computeSprint(samplesOf(ay, roll), {2, 17}, "A");
    // A sample counts only if it lies strictly between its neighbours in size. The peaks at 6 and
    // 12 are larger than the samples after them and stay out, so the mean is 1.0 / 3.
    EXPECT_DOUBLE_EQ(r.avRoll, (0.2 + 0.3 + 0.5) / 3);
    EXPECT_TRUE(gt::encodeDocument(r));  // a record every coder can write
}

TEST(SprintComputation, TheSeasonIsTheYearOfTheFirstSample) {
    auto samples = samplesOf(std::vector<double>(5, 0));
    EXPECT_EQ(computeSprint(samples, {1, 3}, "A").season, 2023);
    const double in2019 =
        static_cast<double>(QDateTime(QDate(2019, 7, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()) -
        gt::secondsFrom1970To2001;
    // Only the dates change between the two calls, so the season must come from the recording and
    // not from the clock.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i].date = in2019 + static_cast<double>(i);
    EXPECT_EQ(computeSprint(samples, {1, 3}, "A").season, 2019);
}

TEST(ResultsSeries, ThreeKindsOverTheSamplesOfNonZeroSpeed) {
    gt::athlsprinttestcodable a;
    a.speed = {0, 0, 1.5, 0, 2.5, 0};
    a.distance = {0, 0, 0.25, 0.25, 0.75, 0.75};
    a.bmAll = samplesOf(std::vector<double>(6, 0));
    struct Case {
        int kind;
        const char* label;
        std::vector<double> x, y;
    };
    // Samples 2 and 4 are kept; sample 3 is dropped for its zero speed although it has a distance.
    // Time counts from the first kept sample, hence 0 and 0.02 s. Kinds outside 1 to 3 give no
    // points but still the label Speed.
    for (const Case& c :
         {Case{1, "Speed", {0, 2 * kDt}, {1.5, 2.5}}, Case{2, "distance", {0, 2 * kDt}, {0.25, 0.75}},
          Case{3, "Speed vs dis", {0.25, 0.75}, {1.5, 2.5}}, Case{4, "Speed", {}, {}},
          Case{0, "Speed", {}, {}}}) {
        SCOPED_TRACE(c.kind);
        const ResultsSeries s = resultsSeries(a, c.kind);
        EXPECT_EQ(s.label, c.label);
        ASSERT_EQ(s.x.size(), c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(s.x[i], c.x[i], 1e-6);  // dates of 2023 carry about 1e-7 s
        EXPECT_EQ(s.y, c.y);
    }
    // An empty record has no first date to count from and must still give an empty series.
    EXPECT_TRUE(resultsSeries(gt::athlsprinttestcodable{}, 1).x.empty());
}

}  // namespace
