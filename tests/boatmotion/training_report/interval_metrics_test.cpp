// The training report's numbers: intervals cut from the odd segments, the column values, the
// line fit, the nearest heart rate, and "-" wherever a value cannot be computed.
#include "boatmotion/training_report/interval_metrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "boat_motion_fixture.h"
#include "log_capture.h"

namespace gt::test {
namespace {

using namespace gt::boatmotion;

// The default weight matches the 80 kg of `boatSession`. The weight is passed apart from the
// metrics, so a test whose session has another weight must hand it over here too.
std::string cell(const IntervalMetrics& m, const char* title, double weight = 80) {
    return intervalCellText(m, title, weight);
}

// The fit is checked for its two coefficients and for its value at 10, which catches a wrong
// evaluation of a correct line.
TEST(LinearFit, TheLeastSquaresLineOverThePairs) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        double intercept, slope;
    };
    // In "scatter" the means are 1 and 1, the products of the deviations sum to 1 and the squared
    // x deviations to 2: slope 0.5, intercept 0.5. "Large x" has an intercept near a million from
    // a spread of two, where sums of raw squares would lose digits. In the last case x = 9 has no
    // partner and is dropped.
    const Case cases[] = {
        {"exact line", {0, 1, 2, 3}, {5, 7, 9, 11}, 5, 2},
        {"scatter", {0, 1, 2}, {1, 0, 2}, 0.5, 0.5},
        {"large x, small spread", {1e6, 1e6 + 1, 1e6 + 2}, {3, 2, 1}, 1e6 + 3, -1},
        {"the longer list is cut to the pairs", {0, 1, 9}, {1, 3}, 1, 2},
    };
    for (const Case& c : cases) {
        const LinearFit f = linearFit(c.x, c.y);
        ASSERT_TRUE(f.defined) << c.what;
        EXPECT_NEAR(f.slope, c.slope, 1e-9) << c.what;
        EXPECT_NEAR(f.intercept, c.intercept, 1e-6) << c.what;
        EXPECT_NEAR(f(10), c.intercept + 10 * c.slope, 1e-6) << c.what;
    }
    // One point, three points at the same x, and none at all: no slope exists, so the fit is
    // marked undefined and evaluates to NaN, not to a number that could pass for a result.
    for (const auto& [x, y] :
         {std::pair<std::vector<double>, std::vector<double>>{{4}, {7}}, {{4, 4, 4}, {1, 2, 3}}, {{}, {}}}) {
        const LinearFit f = linearFit(x, y);
        EXPECT_FALSE(f.defined);
        EXPECT_TRUE(std::isnan(f(4)));
    }
    // The product also stops at the shorter list: 1 * 4 and 2 * 5, with the 3 left out.
    EXPECT_EQ(elementwiseProduct(std::vector<double>{1, 2, 3}, std::vector<double>{4, 5}),
              (std::vector<double>{4, 10}));
}

// Strokes run from 0 to 17 s, three to a segment, so segments 1, 3 and 5 start at 3, 9 and 15 s.
// Segments 0, 2 and 4 give no metrics.
TEST(IntervalMetrics, OddSegmentsAreTheIntervalsAndTheLastStrokeOnlyCloses) {
    const smartAlldata_v4 session = sixSegmentSession();
    // Set up before the metrics are computed, so that the messages checked further down are
    // caught.
    LogCapture log;
    const auto metrics = intervalMetrics(session);
    ASSERT_EQ(metrics.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(metrics[i].segment, static_cast<std::int64_t>(2 * i + 1));
        EXPECT_EQ(metrics[i].row, static_cast<int>(i + 1));
        EXPECT_EQ(intervalTimeText(metrics[i]), "2.0")
            << "three strokes a second apart, the closing one not counted";
    }
    const IntervalMetrics& m = metrics[2];  // segment 5: rates 60, 58, 56 at 15, 16, 17 s, closed at 18 s
    EXPECT_EQ(cell(m, "Average SR"), "58.00");
    // With just three strokes the peak averages the same strokes as the average does, so both read
    // 58.00.
    EXPECT_EQ(cell(m, "Peak SR"), "58.00");
    EXPECT_EQ(cell(m, "SR Drop"), "-10.00%") << "the fit at the closing stroke (54) against the first (60)";
    EXPECT_EQ(cell(m, "Average Impulse [Ns]"), "110.00");
    // Impulses 100, 110 and 120 average 110, and 110 / 80 = 1.375 is written as 1.38. Likewise the
    // power of 205 / 80 = 2.5625 gives 2.56.
    EXPECT_EQ(cell(m, "Average Impulse [Ns/kg]"), "1.38");
    EXPECT_EQ(cell(m, "Peak Power [W]"), "205.00");
    EXPECT_EQ(cell(m, "Peak Power [W/kg]"), "2.56");
    // STRI: rate x impulse / 60 = 100, 106.33, 112.
    EXPECT_EQ(cell(m, "Average STRI [Nst]"), "106.11");
    // The mean of the three products is 106.11, and divided by 80 it is 1.326.
    EXPECT_EQ(cell(m, "Peak STRI [Nst/kg]"), "1.33");
    // Impulses 100 and 120 left, 110 right.
    EXPECT_EQ(cell(m, "L/R Asymmetry"), "0.00%");
    EXPECT_EQ(cell(m, "Start HR [BPM]"), "-") << "no heart samples";
    EXPECT_EQ(cell(m, "Best SR"), "-") << "a title that is no measure";
    // Hand -1 counts as left, 1 as right: strokes one and three are left, stroke two is right.
    EXPECT_TRUE(log.contains("Left 2 vs Right 1"));
    EXPECT_TRUE(log.contains("L/R 0.00"));

    EXPECT_EQ(intervalColumnTitles().size(), 21u);
    // The heart rate titles are left out because this session has no samples; the others must all
    // produce a value.
    for (const std::string& title : intervalColumnTitles())
        if (title.find("HR") == std::string::npos) {
            EXPECT_NE(cell(m, title.c_str()), "-") << title;
        }
}

// The strokes with rate 0 carry 999 for impulse and power, so a mean that took them in would show
// at once. They still set the interval's ends: 0 to 45.3 s.
TEST(IntervalMetrics, StrokesWithoutRateCountForTimeAndHeartRateOnly) {
    const smartAlldata_v4 session = boatSession(
        {stroke(0, 1, 0, 999, 999), stroke(10.1, 1, 40, 100, 300, -1), stroke(20.2, 1, 50, 120, 400, 1),
         stroke(45.3, 1, 0, 999, 999), stroke(50, 2, 20), stroke(51, 3, 40), stroke(111, 3, 40),
         stroke(112, 4, 10), stroke(120, 4, 10)},
        {heartAt(-5, 100), heartAt(1, 120), heartAt(44, 150), heartAt(46, 155), heartAt(200, 90)});
    const auto metrics = intervalMetrics(session);
    ASSERT_EQ(metrics.size(), 2u);
    const IntervalMetrics& m = metrics[0];
    EXPECT_EQ(intervalTimeText(m), "45.3");
    EXPECT_EQ(intervalTimeText(metrics[1]), "60.0");
    EXPECT_EQ(cell(m, "Average SR"), "45.00");
    EXPECT_EQ(cell(m, "Peak Impulse [Ns]"), "110.00") << "two strokes: their sum over the two used";
    EXPECT_EQ(cell(m, "Average Power [W]"), "350.00");
    // Left 100 against right 120: the difference of 20 is taken relative to 100. Relative to their
    // mean it would read 18.18%.
    EXPECT_EQ(cell(m, "L/R Asymmetry"), "20.00%");
    // The sample at 1 s is nearer to 0 s than the one at -5 s. For the end at 45.3 s, the sample
    // at 46 s is 0.7 s away and the one at 44 s is 1.3 s away.
    EXPECT_EQ(cell(m, "Start HR [BPM]"), "120") << "nearest to the zero-rate first stroke";
    EXPECT_EQ(cell(m, "End HR [BPM]"), "155") << "nearest to the zero-rate last stroke";
}

TEST(NearestHeartRate, TheNearestSampleOnTheMotionClock) {
    // The last sample is out of time order on purpose. At 0 s it would be the closest, 5 s away
    // against 10 s, yet 120.9 is expected: the search relies on samples in time order and does not
    // take this one.
    const std::vector<heartmotiondata> heart = {heartAt(10, 120.9), heartAt(20, 130), heartAt(30, 140),
                                                heartAt(5, 99)};
    struct Case {
        double t;
        double hr;
    };
    for (const Case c : {Case{0, 120.9}, Case{14, 120.9}, Case{16, 130}, Case{29, 140}, Case{1000, 140}})
        EXPECT_EQ(nearestHeartRate(heart, at(c.t)), c.hr) << c.t;
    // Zero stands for no heart rate, both for an empty list and for samples too far away.
    EXPECT_EQ(nearestHeartRate({}, at(0)), 0);
    EXPECT_EQ(nearestHeartRate({heartAt(2e6, 150)}, at(0)), 0) << "a million seconds away is never taken";

    // Samples only after the interval: the first one's rate, written as a whole number.
    const auto metrics = intervalMetrics(boatSession({stroke(0, 1, 40), stroke(10, 1, 40), stroke(11, 2, 40)},
                                                     {heartAt(600, 171.8), heartAt(700, 90)}));
    ASSERT_EQ(metrics.size(), 1u);
    // 171.8 is cut to 171, not rounded to 172. Both ends of the interval read the sample at 600 s,
    // the first after it.
    EXPECT_EQ(cell(metrics[0], "Start HR [BPM]"), "171");
    EXPECT_EQ(cell(metrics[0], "End HR [BPM]"), "171");
}

TEST(IntervalMetrics, UndefinedValuesReadADash) {
    // One stroke of rate in the interval: no line; all left-handed: no asymmetry; weight 0.
    const auto single = intervalMetrics(boatSession(
        {stroke(0, 1, 0), stroke(1, 1, 40, 100, 200, -1), stroke(2, 1, 0), stroke(3, 2, 10)}, {}, 0));
    ASSERT_EQ(single.size(), 1u);
    // The drops need two points for a line, the asymmetry a right-handed stroke, and the values
    // per kilogram a weight above 0. Each missing input gives a dash and not a zero.
    for (const char* title : {"SR Drop", "Impulse Drop", "STRI Drop", "Power Drop", "L/R Asymmetry",
                              "Average Impulse [Ns/kg]", "Peak Power [W/kg]"})
        EXPECT_EQ(cell(single[0], title, 0), "-") << title;
    EXPECT_EQ(cell(single[0], "Average SR", 0), "40.00");
    EXPECT_EQ(cell(single[0], "Peak SR", 0), "40.00") << "one stroke: its own value, not a third of it";

    // Every stroke without rate: only the time.
    const auto idle = intervalMetrics(boatSession({stroke(0, 1, 0), stroke(5, 1, 0), stroke(6, 2, 0)}));
    ASSERT_EQ(idle.size(), 1u);
    EXPECT_EQ(intervalTimeText(idle[0]), "5.0");
    // The heart rate columns are dashes as well, as the session has no samples.
    for (const std::string& title : intervalColumnTitles())
        EXPECT_EQ(cell(idle[0], title.c_str()), "-") << title;

    EXPECT_TRUE(intervalMetrics(boatSession({})).empty());
    EXPECT_TRUE(intervalMetrics(boatSession({stroke(0, 1, 40)})).empty()) << "the only stroke is the last";
}

TEST(IntervalRows, SizedByTheLargestSegmentAndOnlyFromSegmentOne) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> segments;
        int rows;
    };
    // The count is half the largest segment, rounded down, plus one: 5 gives 3, 6 and 7 give 4.
    // Segments below 1 still leave one row, and no strokes leave none.
    const Case cases[] = {
        {"no strokes", {}, 0},
        {"0 to 5", {0, 1, 2, 3, 4, 5}, 3},
        {"an even last segment: one row more", {1, 2, 3, 4, 5, 6}, 4},
        {"a higher segment before the last", {1, 7, 3}, 4},
        {"segments below 1 only", {-1, 0, -3}, 1},
    };
    for (const Case& c : cases) {
        std::vector<smartBMdata_v4> strokes;
        for (std::size_t i = 0; i < c.segments.size(); ++i)
            strokes.push_back(stroke(double(i), c.segments[i], 40));
        EXPECT_EQ(intervalRowCount(strokes), c.rows) << c.what;
    }
    // Being odd is not enough, the segment must also be positive.
    EXPECT_FALSE(isIntervalSegment(-1));
    EXPECT_FALSE(isIntervalSegment(0));
    EXPECT_TRUE(isIntervalSegment(7));
    EXPECT_EQ(intervalRow(7), 4);
    // A segment of -1 is no interval: its row would be the header's.
    const auto metrics = intervalMetrics(boatSession(
        {stroke(0, -1, 40), stroke(1, -1, 40), stroke(2, 1, 40), stroke(3, 1, 40), stroke(4, 2, 40)}));
    ASSERT_EQ(metrics.size(), 1u);
    EXPECT_EQ(metrics[0].row, 1);
}

}  // namespace
}  // namespace gt::test
