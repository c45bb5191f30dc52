/*
 * Checks the calculations behind the boat-motion charts against small hand-computed tables, with
 * no widgets involved. Recordings become columns with known extremes, windows and cursor times are
 * turned into sample indices, extremes into axis bounds, and accelerations into speed. Lookups
 * that can use either a binary search or a scan are run both ways on ascending times, since the
 * two must agree. Several rules depend on the order of the samples or on which of two equals wins,
 * so the tables hold duplicates, ties and empty input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_integrals.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/sample_lookup.h"

namespace {

using namespace gt::boatmotion;

TEST(WindowRange, AscendingTimesBySearchOthersByScan) {
    const std::vector<double> t{0, 1, 2, 3, 4, 5};
    struct Case {
        double from, to;
        std::size_t begin, end;
    };
    // Both edges of the window count as inside, while the index range is half open: 1..3 takes
    // samples 1, 2 and 3 and gives 1 to 4. A window past the data, or one with its edges swapped,
    // gives an empty range.
    for (const Case& c : {Case{1, 3, 1, 4}, Case{1.5, 3.5, 2, 4}, Case{-5, 0, 0, 1}, Case{6, 9, 0, 0},
                          Case{3, 2, 0, 0}, Case{-1, 99, 0, 6}}) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        const IndexRange r = windowRange(t, c.from, c.to, true);
        EXPECT_EQ(r.size(), c.end - c.begin);
        // Where an empty range lies is left open; its size is what counts.
        if (!r.empty()) {
            EXPECT_EQ(r.begin, c.begin);
            EXPECT_EQ(r.end, c.end);
        }
        const IndexRange scanned = windowRange(t, c.from, c.to, false);
        EXPECT_EQ(scanned.size(), r.size());
    }
    // Out of order: the span from the first to the last sample inside the window.
    const std::vector<double> odd{0, 5, 1, 2, 9, 3};
    // Samples 2, 3 and 5 lie inside 1..3, so the range runs from 2 to 6 and takes along the 9 at
    // index 4. A caller can't assume that each sample of such a range is inside the window.
    const IndexRange r = windowRange(odd, 1, 3, ascends(odd));
    EXPECT_EQ(r.begin, 2u);
    EXPECT_EQ(r.end, 6u);
}

TEST(MotionSeries, ColumnsAreBuiltOnceWithTheirExtremes) {
    gt::bmrawdata_v5 rec{};
    for (int i = 0; i < 5; ++i) {
        gt::boatmotionrawdata_v5 s{};
        // Steps of an eighth are exact in binary, which lets the times below be compared without a
        // tolerance.
        s.timestamp = 1000 + i * 0.125;
        s.acceleration = {0, -0.1 * i, 1};
        s.attitude = {0, i % 2 ? 0.3 : -0.2, 0};
        rec.boatmotion.push_back(s);
    }
    const MotionSeries series = boatMotionSeries(rec);
    ASSERT_EQ(series.size(), 5u);
    EXPECT_TRUE(series.timesAscend());
    // Times count from the first sample: 1000.5 - 1000 = 0.5.
    EXPECT_EQ((*series.times())[4], 0.5);
    // "y acce" is the second acceleration component, -0.1 x i, so sample 4 gives the lowest value.
    EXPECT_DOUBLE_EQ(series.extremes("y acce").min, -0.4);
    EXPECT_DOUBLE_EQ(series.extremes("y acce").max, 0);
    EXPECT_DOUBLE_EQ(series.extremes("roll").max, 0.3);
    EXPECT_EQ(series.column("roll").get(), series.column("roll").get());  // shared, not rebuilt
    // An unknown name gives an empty column, not a null pointer, so the result can be
    // dereferenced.
    EXPECT_TRUE(series.column("no such")->empty());
    EXPECT_FALSE(series.extremes("no such").any);
    EXPECT_EQ(series.window(0.125, 0.375).size(), 3u);
    EXPECT_EQ(boatMotionSeries(gt::bmrawdata_v5{}).size(), 0u);
}

TEST(AxisRanges, PointByPointWidensInTheOrderOfThePoints) {
    struct Case {
        const char* name;
        std::vector<double> values;
        AxisBounds expected;
    };
    // Bounds start at -1 to 1, and a value outside them moves that bound to 1.1 times the value.
    // 10, 20, 30 move the top to 11, 22 and 33. After 30 the top is already 33, so 32 changes
    // nothing, though 32 on its own would give 35.2.
    for (const Case& c :
         {Case{"10, 20, 30", {10, 20, 30}, {-1, 33}}, Case{"30 then 32 stays", {30, 32}, {-1, 33}},
          Case{"-2", {-2}, {-2.2, 1}}, Case{"inside", {0.5, -0.5}, {-1, 1}},
          Case{"position line to 4", {0, 4}, {-1, 4.4}}}) {
        SCOPED_TRACE(c.name);
        AxisBounds b;
        widenPointByPoint(b, c.values);
        EXPECT_DOUBLE_EQ(b.min, c.expected.min);
        EXPECT_DOUBLE_EQ(b.max, c.expected.max);
    }
}

TEST(AxisRanges, PerSetAndSymmetricRules) {
    struct Case {
        const char* name;
        Extremes set;
        AxisBounds perSet;
        AxisBounds symmetric;
    };
    // Per set, the same tenth is added, but to the set's extremes alone, so the order of its
    // values has no say: 45 gives 49.5. The symmetric rule adds no margin and takes the larger
    // distance from zero on both sides: -50 to -5 gives -50 to 50. With no values both stay at -1
    // to 1.
    for (const Case& c :
         {Case{"rates 30-45", {30, 45, true}, {-1, 49.5}, {-45, 45}},
          Case{"drag -50 to -5", {-50, -5, true}, {-55, 1}, {-50, 50}},
          Case{"-2 to 3", {-2, 3, true}, {-2.2, 3.3}, {-3, 3}}, Case{"no values", {}, {-1, 1}, {-1, 1}}}) {
        SCOPED_TRACE(c.name);
        AxisBounds b;
        widenBySet(b, c.set);
        EXPECT_DOUBLE_EQ(b.min, c.perSet.min);
        EXPECT_DOUBLE_EQ(b.max, c.perSet.max);
        EXPECT_EQ(symmetricBounds(c.set), c.symmetric);
    }
}

TEST(AxisRanges, TheCacheComputesAgainOnlyForNewSeriesOrData) {
    AxisRangeCache cache;
    const std::vector<double> v{10, 20, 30};
    auto compute = [&] {
        AxisBounds b;
        widenPointByPoint(b, v);
        return b;
    };
    // The result is kept under the axis text together with the data number; a change in either one
    // calls compute again.
    EXPECT_DOUBLE_EQ(cache.pointByPoint("left:strokerate", 1, compute).max, 33);
    cache.pointByPoint("left:strokerate", 1, compute);
    EXPECT_EQ(cache.computations(), 1u);
    cache.pointByPoint("left:strokerate,HR", 1, compute);  // another series on the axis
    cache.pointByPoint("left:strokerate", 2, compute);     // new data
    EXPECT_EQ(cache.computations(), 3u);
}

TEST(SampleLookup, NearestStartsFromItsStartValueAndKeepsTheEarliestOfEquals) {
    const std::vector<double> t{0, 1, 2, 2, 3, 5};
    struct Case {
        double target, startBest;
        std::optional<std::size_t> expected;
    };
    // The last argument is the distance a sample must beat. From 2.5 the nearest samples are 0.5
    // away, so 0.4 finds none and 0.6 finds index 2, the first of the two 2s and ahead of the
    // equally distant 3. For 200000 even the last sample is farther than 100000.
    for (const Case& c : {Case{2.2, 100000, 2}, Case{1.5, 100000, 1}, Case{4, 100000, 4},
                          Case{-10, 100000, 0}, Case{99, 100000, 5}, Case{200000, 100000, std::nullopt},
                          Case{2.5, 0.4, std::nullopt}, Case{2.5, 0.6, 2}}) {
        SCOPED_TRACE(testing::Message() << c.target << " from " << c.startBest);
        EXPECT_EQ(nearestIndex(t, c.target, c.startBest), c.expected);
        EXPECT_EQ(nearestIndex(t, c.target, c.startBest, true), c.expected);
    }
    EXPECT_EQ(nearestIndex(std::vector<double>{}, 1, 100000), std::nullopt);

    // The binary search agrees with the scan on a long recording.
    std::mt19937 random(7);
    std::vector<double> times;
    double now = 0;
    // Steps are 0, 0.005 or 0.01 s, so repeated times occur and the search must also land on the
    // earliest of them.
    for (int i = 0; i < 5000; ++i) times.push_back(now += (random() % 3) * 0.005);
    for (int k = 0; k < 500; ++k) {
        // Targets run from -1 to just under 29 s, so some fall before the first sample.
        const double target = (random() % 30000) / 1000.0 - 1;
        ASSERT_EQ(nearestIndex(times, target, 100000, true), nearestIndex(times, target, 100000)) << target;
    }
}

TEST(SampleLookup, MatchingIndexIsTheLastSampleOfTheSameHundredth) {
    const std::vector<double> t{0.001, 0.004, 0.012, 0.014, 0.016};
    EXPECT_EQ(matchingIndex(t, 0.0), 1u);       // 0.001 and 0.004 both read 0.00: the last
    EXPECT_EQ(matchingIndex(t, 0.011), 3u);     // 0.01: samples 2 and 3
    EXPECT_EQ(matchingIndex(t, 0.016), 4u);     // 0.02
    EXPECT_EQ(matchingIndex(t, 0.5), 0u);       // none: sample 0
    EXPECT_EQ(matchingIndex(t, 0.012, 3), 2u);  // thousandths
    EXPECT_EQ(matchingIndex(std::vector<double>{0.125}, 0.13), 0u);
    // Halves round away from zero, on either side of it.
    EXPECT_DOUBLE_EQ(roundTo(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(roundTo(-0.125, 2), -0.13);
}

TEST(MotionIntegrals, SprintSamplesIntegrateToSpeed) {
    // 0.1 g at 0, 0.1 and 0.2 s, as the viewer integrates it: a = -9.81 x value, speed = -(sum).
    const std::vector<double> t{0, 0.1, 0.2};
    std::vector<double> a;
    for (double g : {0.1, 0.1, 0.1}) a.push_back(-9.81 * g);
    // Each increment weighs its neighbours 1, 4, 1 over 6, and the first is 0. Here a is -0.981,
    // so sample 1 adds 0.981 x 0.1 = 0.0981; the last has no right neighbour and adds 5/6 of that,
    // 0.08175, for 0.17985 in all. The sums come out negative, hence the change of sign.
    std::vector<double> v = runningSums(oneFourOneIncrements(t, a));
    for (double& x : v) x = -x;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0], 0, 1e-12);
    EXPECT_NEAR(v[1], 0.0981, 1e-12);
    EXPECT_NEAR(v[2], 0.17985, 1e-12);
}

TEST(MotionIntegrals, OnlyTheChosenStretchContributesAndShortListsGiveZeros) {
    const std::vector<double> t{0, 1, 2, 3, 4};
    const std::vector<double> a{1, 1, 1, 1, 1};
    // Both ends of the stretch are included. Sample 2 still gets its full 1 because its right
    // neighbour is read although it lies outside the stretch. The sums then hold their last value.
    const auto d = oneFourOneIncrements(t, a, 1, 2);
    EXPECT_EQ(d, (std::vector<double>{0, 1, 1, 0, 0}));
    const auto sums = runningSums(d);
    EXPECT_EQ(sums, (std::vector<double>{0, 1, 2, 2, 2}));
    // The result is as long as the input, so one sample gives a single 0 and none gives an empty
    // list.
    EXPECT_EQ(oneFourOneIncrements(std::vector<double>{3}, std::vector<double>{2}), std::vector<double>{0});
    EXPECT_TRUE(oneFourOneIncrements(std::vector<double>{}, std::vector<double>{}).empty());
    // The last sample weighs (1, 4).
    EXPECT_DOUBLE_EQ(oneFourOneIncrements(t, a).back(), 5.0 / 6);
}

}  // namespace
