#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boatmotion/analyzer/analyzer_series.h"
#include "boatmotion/analyzer/sample_search.h"
#include "boatmotion/analyzer/velocity_estimate.h"
#include "log_capture.h"
#include "recording_builder.h"

namespace {

using namespace gt::boatmotion;
using gt::test::RecordingBuilder;

constexpr double kDegrees = 180.0 / M_PI;

// A recording of `n` samples 0.01 s apart whose acceleration y is a(i) (sensor sign).
gt::bmrawdata_v5 recordingOf(std::size_t n, double (*a)(std::size_t), double roll = 0.1) {
    gt::bmrawdata_v5 r{};
    for (std::size_t i = 0; i < n; ++i) {
        gt::boatmotionrawdata_v5 s{};
        s.timestamp = 1700000000 + 0.01 * static_cast<double>(i);
        s.acceleration = {0, a(i), 0};
        s.rotationRate = {0.5, -0.25, 0.125};
        s.attitude = {0.02, roll, 1.5};
        r.boatmotion.push_back(s);
    }
    return r;
}

TEST(AnalyzerRecording, ColumnsAreTheDrawnValuesFromTheFirstSample) {
    RecordingBuilder b;
    b.sample(0.5, 0.25, 0.1, 0.3);
    b.sample(-0.25, -0.5, -0.4, 0.6);
    const AnalyzerRecording r = analyzerRecording("/data/Lake run 3.gkb", b.recording());
    EXPECT_EQ(r.name, "Lake run 3");
    EXPECT_EQ(r.sampleCount(), 2u);
    EXPECT_EQ(r.firstTimestamp, gt::test::kStart);
    EXPECT_EQ(r.duration(), gt::test::kDt);
    EXPECT_EQ((*r.series.times())[0], 0);
    // The builder stores acceleration y = -a: "Y acce" shows minus it, that is a.
    EXPECT_EQ((*r.series.column("Y acce"))[1], -0.25);
    EXPECT_EQ((*r.series.column("X acce"))[0], -0.01);
    EXPECT_DOUBLE_EQ((*r.series.column("Z rot"))[1], -0.5 * kDegrees);
    EXPECT_DOUBLE_EQ((*r.series.column("Roll"))[1], -0.4 * kDegrees);
    EXPECT_DOUBLE_EQ((*r.series.column("Yaw"))[0], 0.3 * kDegrees);
    EXPECT_EQ((*r.series.column(rawRollColumn))[1], -0.4);  // kept exactly for the sample search
    EXPECT_FALSE(r.shows);

    const AnalyzerRecording empty = analyzerRecording("/data/none.gkb", gt::bmrawdata_v5{});
    EXPECT_EQ(empty.sampleCount(), 0u);
    EXPECT_EQ(empty.duration(), 0);
}

TEST(AnalyzerChart, EachAxisIsSymmetricAndFitsEverySetOnIt) {
    RecordingBuilder small, large;
    for (double a : {0.2, -0.3, 0.1}) small.sample(a, 0.05, 0.2);
    for (double a : {1.5, -0.5, 0.25, 0.0}) large.sample(a, 0.05, -0.6);
    auto first = analyzerRecording("/d/run3.gkb", small.recording());
    auto second = analyzerRecording("/d/run4.gkb", large.recording());
    std::vector<int> states(9, 0);
    const int yAcce = 1, xRot = 3, roll = 7;

    {  // nothing drawn
        const AnalyzerChartData d = analyzerChartData({first}, states);
        EXPECT_TRUE(d.sets.empty());
        EXPECT_EQ(d.left, (AxisBounds{-1, 1}));
        EXPECT_EQ(d.right, (AxisBounds{-1, 1}));
    }
    first.shows = true;
    states[yAcce] = 1;
    states[roll] = 2;
    {  // "Y acce" left, "Roll" right, one recording: bare titles
        const AnalyzerChartData d = analyzerChartData({first}, states);
        ASSERT_EQ(d.sets.size(), 2u);
        EXPECT_EQ(d.sets[0].label, "Y acce");
        EXPECT_FALSE(d.sets[0].rightAxis);
        EXPECT_EQ(d.sets[1].label, "Roll");
        EXPECT_TRUE(d.sets[1].rightAxis);
        EXPECT_EQ(d.left, (AxisBounds{-0.3, 0.3}));
        EXPECT_DOUBLE_EQ(d.right.max, 0.2 * kDegrees);
        EXPECT_DOUBLE_EQ(d.right.min, -0.2 * kDegrees);
        EXPECT_EQ(d.sets[0].color, analyzerSeriesColor("Y acce"));
    }
    {  // two series on the left: the earlier, larger one is not clipped by the later one
        states[xRot] = 1;
        const AnalyzerChartData d = analyzerChartData({first}, states);
        EXPECT_DOUBLE_EQ(d.left.max, 0.3);  // rotation x is 0 throughout
        states[xRot] = 0;
    }
    {  // two recordings drawn: names in the labels, both from x 0, the axis fits both
        second.shows = true;
        const AnalyzerChartData d = analyzerChartData({first, second}, states);
        ASSERT_EQ(d.sets.size(), 4u);
        EXPECT_EQ(d.sets[0].label, "Y acce run3");
        EXPECT_EQ(d.sets[2].label, "Y acce run4");
        EXPECT_EQ(d.sets[0].color, d.sets[2].color);
        EXPECT_EQ((*d.sets[0].x)[0], 0);
        EXPECT_EQ((*d.sets[2].x)[0], 0);
        EXPECT_EQ(d.left, (AxisBounds{-1.5, 1.5}));
        EXPECT_DOUBLE_EQ(d.right.max, 0.6 * kDegrees);
    }
    {  // the name is added whenever more than one is loaded, drawn or not
        second.shows = false;
        const AnalyzerChartData d = analyzerChartData({first, second}, states);
        ASSERT_EQ(d.sets.size(), 2u);
        EXPECT_EQ(d.sets[0].label, "Y acce run3");
        EXPECT_EQ(d.left, (AxisBounds{-0.3, 0.3}));
    }
}

TEST(VelocityEstimate, ReadOutsEveryTenSamplesAtTheMiddleOfTheirSpan) {
    const auto zero = [](std::size_t) { return 0.0; };
    const auto rec = analyzerRecording("/d/z.gkb", recordingOf(25, zero));
    const auto v = estimateVelocity(rec);
    ASSERT_TRUE(v);
    const auto& t = *rec.series.times();
    ASSERT_EQ(v->x.size(), 3u);  // n = 0, 10, 20
    EXPECT_EQ(v->x[0], 0);
    EXPECT_DOUBLE_EQ(v->x[1], t[5] - t[0]);
    EXPECT_DOUBLE_EQ(v->x[2], t[15] - t[0]);
    for (const auto* curve : {&v->vx, &v->vy, &v->vz, &v->total}) {
        ASSERT_EQ(curve->size(), 3u);
        for (double value : *curve) EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(v->name, "z");
}

TEST(VelocityEstimate, IsTheIntegralOfTheAccelerationLessItsMean) {
    // Pushed at 0.1 g for 5 s, then braked at 0.1 g for 5 s, over an offset of 0.3 g: the
    // offset goes with the mean, and the boat peaks at 9.81 x 0.1 x 5 m/s halfway.
    const auto pushThenBrake = [](std::size_t i) { return 0.3 + (i < 500 ? 0.1 : -0.1); };
    const auto v = estimateVelocity(analyzerRecording("/d/push.gkb", recordingOf(1000, pushThenBrake)));
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->meanAcceleration[1], 0.3, 1e-12);
    ASSERT_EQ(v->vy.size(), 100u);
    EXPECT_NEAR(v->vy[50], 9.81 * 0.1 * 5, 0.1);
    EXPECT_NEAR(v->vy.back(), 9.81 * 0.1 * 0.1, 0.05);      // read out at 9.9 s
    EXPECT_NEAR(v->total[50], std::abs(v->vy[50]), 1e-12);  // x and z are constant: nothing left
    for (double x : v->vx) EXPECT_NEAR(x, 0, 1e-9);

    // A constant acceleration is all offset.
    const auto steady =
        estimateVelocity(analyzerRecording("/d/s.gkb", recordingOf(200, [](std::size_t) { return 0.7; })));
    ASSERT_TRUE(steady);
    for (double y : steady->vy) EXPECT_NEAR(y, 0, 1e-9);
}

TEST(VelocityEstimate, FewerThanTwoReadOutsGiveNoCurve) {
    const auto one = [](std::size_t) { return 0.1; };
    EXPECT_FALSE(estimateVelocity(analyzerRecording("/d/a.gkb", recordingOf(0, one))));
    EXPECT_FALSE(estimateVelocity(analyzerRecording("/d/a.gkb", recordingOf(10, one))));
    const auto two = estimateVelocity(analyzerRecording("/d/a.gkb", recordingOf(11, one)));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->vy.size(), 2u);
}

TEST(VelocityEstimate, SmoothingUsesEachValuesSmoothedLeftNeighbour) {
    std::vector<double> v{0, 4, 0, 4};
    smoothReadouts(v);
    EXPECT_EQ(v, (std::vector<double>{1, 2.25, 1.5625, 3.390625}));
    std::vector<double> single{5};
    smoothReadouts(single);
    EXPECT_EQ(single, (std::vector<double>{5}));
}

TEST(SampleSearch, FindsEitherKnownSampleExactly) {
    RecordingBuilder b;
    b.sample(0.1);
    const std::size_t byRotation = b.sample(0.1, -0.35033273696899414);
    const std::size_t byAttitude = b.sample(0.1, 0.05, 0.08982700854539871, 0, 0.023794498294591904);
    b.sample(0.1, 0.05, 0.08982700854539871, 0, 0.02);  // roll alone is not enough
    const auto r = analyzerRecording("/d/run.gkb", b.recording());
    gt::test::LogCapture log;
    const auto lines = sampleSearchLines({r, r});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], QStringLiteral("GOT IT %1 %2")
                            .arg(b.timeOf(byRotation), 0, 'f', 6)
                            .arg(b.timeOf(byRotation) - gt::test::kStart, 0, 'f', 6)
                            .toStdString());
    EXPECT_EQ(lines[1].substr(0, 6), "GOT IT");
    EXPECT_NE(lines[1].find(QString::number(b.timeOf(byAttitude) - gt::test::kStart, 'f', 6).toStdString()),
              std::string::npos);
    EXPECT_TRUE(sampleSearchLines({}).empty());
}

}  // namespace
