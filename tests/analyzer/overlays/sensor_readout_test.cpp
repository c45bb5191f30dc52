// The sensor read-out on the one time rule: searches, chart series, axis scales, rows and the
// full-screen texts and gauge values.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

#include "analyzer/overlays/sensor_readout.h"

namespace gt::analyzer {
namespace {

constexpr double start = 1.7e9;  // the video's recording start, seconds since 1970

boatmotionrawdata_v5 boat(double at, double ax = 0, double rz = 0) {
    boatmotionrawdata_v5 s{};
    s.timestamp = start + at;
    s.acceleration.x = ax;
    s.rotationRate.z = rz;
    return s;
}

watchmotiondata_v5 watchAt(double at, double gx = 0) {
    watchmotiondata_v5 s{};
    s.timestamp = start + at;
    s.gravity.x = gx;
    return s;
}

SensorClock clock(double sync = 0, double tag = 0) {
    return {start, true, sync, tag};
}

TEST(SensorSearches, NearestSampleOnTheVideosTimeFirstOfEqualDistances) {
    const std::vector<boatmotionrawdata_v5> bm{boat(1.0), boat(1.5), boat(2.0)};
    // Drawn at 1.5 + 0.25: the one read at 1.75.
    EXPECT_EQ(nearestBoatSample(bm, clock(0.25), 1.75), 1u);
    EXPECT_EQ(clock(0.25).videoTimeOf(bm[1].timestamp), 1.75);
    // 2.0 lies as far from 1.75 as 1.5 does without the correction: the earlier wins.
    EXPECT_EQ(nearestBoatSample(bm, clock(), 1.75), 1u);
    EXPECT_EQ(nearestBoatSample(bm, clock(), 0.0), 0u);
}

TEST(SensorSearches, NoSampleWithoutAStartOrWithinTheLimitGivesNone) {
    const std::vector<boatmotionrawdata_v5> bm{boat(1.0)};
    // A video of unknown start: nothing has a time, so no earlier run's index leaks through.
    EXPECT_FALSE(nearestBoatSample(bm, SensorClock{}, 1.0));
    // A start far off (a video taken another day): nothing within 100000 s.
    EXPECT_FALSE(nearestBoatSample(bm, {start - 200000, true, 0, 0}, 1.0));
    EXPECT_FALSE(nearestBoatSample({}, clock(), 1.0));
    EXPECT_FALSE(nearestWatchSample({}, clock(), 1.0));
    EXPECT_FALSE(nearestHeartSample({}, clock(), 1.0));
    EXPECT_FALSE(nearestStroke({}, clock(), 1.0));
    EXPECT_FALSE(nearestGPSPoint({}, clock(), 1.0));
}

TEST(SensorSearches, EveryStreamTakesTheSyncCorrectionAndTheTagDifference) {
    // Heart and GPS dates count from 2001, the others from 1970.
    const double since2001 = start - seconds1970To2001;
    const SensorClock c = clock(0.25, 1.0);  // a sample at 2.0 shows at 3.25
    const std::vector<heartmotiondata> heart{{since2001 + 1.0, 100}, {since2001 + 2.0, 120}};
    const std::vector<gpsrawdata> gps{{since2001 + 1.0, 0, 45, 7}, {since2001 + 2.0, 0, 45.1, 7.1}};
    std::vector<smartBMdata_v4> strokes(2);
    strokes[0].timestamp = start + 1.0;
    strokes[1].timestamp = start + 2.0;
    const std::vector<watchmotiondata_v5> watch{watchAt(1.0), watchAt(2.0)};
    const std::vector<boatmotionrawdata_v5> bm{boat(1.0), boat(2.0)};
    EXPECT_EQ(nearestHeartSample(heart, c, 3.25), 1u);
    EXPECT_EQ(nearestGPSPoint(gps, c, 3.25), 1u);
    EXPECT_EQ(nearestStroke(strokes, c, 3.25), 1u);
    EXPECT_EQ(nearestWatchSample(watch, c, 3.25), 1u);
    EXPECT_EQ(nearestBoatSample(bm, c, 3.25), 1u);
    // Without the corrections 3.25 would read the second too, but 2.3 tells them apart.
    EXPECT_EQ(nearestHeartSample(heart, c, 2.3), 0u);
    EXPECT_EQ(nearestHeartSample(heart, clock(), 2.3), 1u);
}

TEST(SensorTexts, RowsByKeyAndStream) {
    boatmotionrawdata_v5 b{};
    b.acceleration.x = -2.0;
    b.rotationRate.x = 21.0 * std::numbers::pi / 180;
    watchmotiondata_v5 w{};
    w.rotationRate.x = b.rotationRate.x;
    w.gravity.x = 0.5;
    EXPECT_EQ(boatReadoutText(b, 1), QStringLiteral("  X acceleration: 2.0 m/s²"));
    EXPECT_EQ(boatReadoutText(b, 4), QStringLiteral("  x rotation: 21.0 º/s"));
    EXPECT_EQ(watchReadoutText(w, 4), QStringLiteral("  X rotation: 21.0 º/s"));
    EXPECT_EQ(boatReadoutText(b, 10), QString());  // sbm
    EXPECT_EQ(watchReadoutText(w, 10), QString());
    EXPECT_EQ(boatReadoutText(b, 13), QString());  // Gx: watch only
    EXPECT_EQ(watchReadoutText(w, 13), QStringLiteral("  G x: 0.5 m/s²"));
    // |v| reads degrees per second while its chart series stays in radians per second.
    EXPECT_EQ(boatReadoutText(b, 12), QStringLiteral("  |v|: 21.0 º/s"));
    EXPECT_NEAR(chartValue(b, 12), b.rotationRate.x, 1e-12);
    EXPECT_NEAR(chartValue(b, 4), 21.0, 1e-9);

    const struct {
        double value;
        const char* text;
    } numbers[] = {{-0.001, "-0.0"}, {0.001, "0.0"},  {3, "3.0"},        {-0.35, "-0.35"},
                   {12.5, "12.5"},   {0.125, "0.13"}, {-0.125, "-0.13"}, {2.004999, "2.0"}};
    for (const auto& n : numbers) EXPECT_EQ(readoutNumber(n.value), QString::fromUtf8(n.text)) << n.value;
}

TEST(SensorTexts, FullScreenAnglesHeartTargetAndGauges) {
    for (double roll : {0.123, -0.123}) {
        boatmotionrawdata_v5 s{};
        s.attitude.roll = roll;
        EXPECT_EQ(rollText(s), QStringLiteral("7.05º"));
    }
    boatmotionrawdata_v5 s{};
    s.attitude.pitch = -0.123;
    EXPECT_EQ(pitchText(s), QStringLiteral("-7.05º"));
    watchmotiondata_v5 w{};
    w.attitude.pitch = 0.123;
    EXPECT_EQ(handText(w), QStringLiteral("7.05º"));
    EXPECT_EQ(heartRateText(142.7), QStringLiteral("142"));
    EXPECT_EQ(heartRateText(-3.9), QStringLiteral("-3"));
    EXPECT_FALSE(heartRateText(std::nan("")));
    EXPECT_FALSE(heartRateText(1e12));
    s.acceleration.x = 0.3;
    s.acceleration.y = -0.2;
    EXPECT_EQ(accelerationTargetPoint(s), QPointF(-0.3, 0.2));
    smartBMdata_v4 stroke{};
    stroke.stroke.impulse = 48.5;
    EXPECT_EQ(impulseGaugeValue(stroke), 48.5);
    for (double z : {-1.0, 1.0}) EXPECT_NEAR(rotationGaugeValue(boat(0, 0, z)), 57.2958, 1e-4);
}

analyzerdata runWith(std::vector<boatmotionrawdata_v5> bm, std::vector<watchmotiondata_v5> watch = {}) {
    analyzerdata r{};
    r.bm = std::move(bm);
    r.watch = std::move(watch);
    return r;
}

SensorChartRequest request(int choice, std::vector<int> states, std::optional<double> t) {
    SensorChartRequest r;
    r.choice = choice;
    r.states = std::move(states);
    r.states.resize(13, 0);
    r.maxima = {0.5, 0.5, 0.5, 2.1, 2.1, 2.1, 0.35, 0.79, 0.79};
    r.clock = clock(0.25);
    r.t = t;
    return r;
}

TEST(SensorChart, OnlyTheWindowAroundTheTimeOneMoreEachSideAndTheCursorFirst) {
    std::vector<boatmotionrawdata_v5> bm;
    for (int i = 0; i < 100; ++i) bm.push_back(boat(i * 0.1, -1.0));  // 10 Hz for 10 s
    const auto series = sensorChartSeries(runWith(bm), request(1, {1}, 5.0));
    ASSERT_EQ(series.main.size(), 2u);
    EXPECT_EQ(series.main[0].k, 0);
    EXPECT_EQ(series.main[0].points, (QList<QPointF>{{5.0, -100}, {5.0001, 100}}));
    const QList<QPointF>& x = series.main[1].points;
    // Shown from 3 to 7: samples 28..67 (x = s + 0.25), one more each side.
    ASSERT_FALSE(x.isEmpty());
    // Times since 1970 carry about 1e-7 s of rounding.
    EXPECT_NEAR(x.front().x(), 2.95, 1e-6);
    EXPECT_NEAR(x.back().x(), 7.05, 1e-6);
    EXPECT_EQ(x.size(), 42);
    EXPECT_EQ(x.front().y(), 1.0);  // −acceleration.x
    // Without a player all of them, the cursor at 0.
    const auto all = sensorChartSeries(runWith(bm), request(1, {1}, std::nullopt));
    EXPECT_EQ(all.main[1].points.size(), 100);
    EXPECT_EQ(all.main[0].points.front(), QPointF(0, -100));
    // A hidden key is not drawn; with an unknown start nothing but the cursor.
    EXPECT_EQ(sensorChartSeries(runWith(bm), request(1, {0}, 5.0)).main.size(), 1u);
    auto unknown = request(1, {1}, 5.0);
    unknown.clock.startKnown = false;
    EXPECT_EQ(sensorChartSeries(runWith(bm), unknown).main.size(), 1u);
}

TEST(SensorChart, StrokeSpikesNormalisedValuesAndTheRightAxis) {
    analyzerdata run = runWith({boat(1.5)});
    run.bm[0].rotationRate.x = 21.0 * std::numbers::pi / 180;
    run.sbm.strokesData.resize(2);
    run.sbm.strokesData[0].timestamp = start + 1.0;
    run.sbm.strokesData[0].stroke.hand = -1;
    run.sbm.strokesData[1].timestamp = start + 2.0;
    run.sbm.strokesData[1].stroke.hand = 1;
    std::vector<int> states(13, 0);
    states[3] = 2;  // xrot on the right axis
    states[9] = 1;  // sbm
    auto r = request(1, states, 1.75);
    r.normalized = true;
    const auto s = sensorChartSeries(run, r);
    ASSERT_EQ(s.main.size(), 3u);
    EXPECT_EQ(s.main[1].k, 4);
    EXPECT_TRUE(s.main[1].rightAxis);
    EXPECT_NEAR(s.main[1].points.front().x(), 1.75, 1e-6);
    EXPECT_NEAR(s.main[1].points.front().y(), 10.0, 1e-9);  // 21 º/s over 2.1
    EXPECT_EQ(s.main[2].k, 10);
    ASSERT_EQ(s.main[2].points.size(), 6);
    EXPECT_NEAR(s.main[2].points[1].x(), 1.25, 1e-6);
    EXPECT_EQ(s.main[2].points[1].y(), -1.0);  // hand −1 down
    EXPECT_EQ(s.main[2].points[4].y(), 1.0);
    EXPECT_EQ(s.main[2].points[3].y(), 0.0);
}

TEST(SensorChart, ScalesFollowTheWholeRunInTheOrderEntriesAreMade) {
    // Left: −1.05 widens the minimum to −1.155; the later −1.1 lies above it and changes nothing.
    std::vector<boatmotionrawdata_v5> bm{boat(0, 1.05), boat(0.1, 1.1), boat(100, -3.0)};
    const auto e = sensorAxisExtremes(runWith(bm), request(1, {1}, 0.0));
    EXPECT_NEAR(e.leftMin, -1.155, 1e-12);
    EXPECT_NEAR(e.leftMax, 3.3, 1e-12);  // from the sample at 100 s, far outside the window
    EXPECT_EQ(e.rightMin, -1);
    EXPECT_NEAR(e.leftLimit(), 3.3, 1e-12);
    EXPECT_EQ(e.rightLimit(), 1);
    // The cache gives the same, and works again when the states change.
    SensorExtremesCache cache;
    const analyzerdata run = runWith(bm);
    EXPECT_EQ(cache.extremes(run, request(1, {1}, 0.0)), e);
    EXPECT_EQ(cache.extremes(run, request(1, {2}, 0.0)).rightMax, e.leftMax);
}

TEST(SensorChart, BothChartsBoatRowsFirstWatchRowsSecond) {
    boatmotionrawdata_v5 b = boat(1.0, -2.0);
    const analyzerdata run = runWith({b}, {watchAt(1.0, 0.5)});
    const auto rows = sensorRows(run, request(3, {}, 1.25));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->main.size(), 13u);
    ASSERT_EQ(rows->second.size(), 13u);
    EXPECT_EQ(rows->main[0], QStringLiteral("  X acceleration: 2.0 m/s²"));
    EXPECT_EQ(rows->second[0], QStringLiteral("  X acceleration: -0.0 m/s²"));
    EXPECT_EQ(rows->main[12], QString());  // Gx of the boat
    EXPECT_EQ(rows->second[12], QStringLiteral("  G x: 0.5 m/s²"));
    EXPECT_EQ(rows->main[9], QString());  // sbm
    // Watch only: the watch text in the main chart.
    EXPECT_EQ(sensorRows(run, request(2, {}, 1.25))->main[12], QStringLiteral("  G x: 0.5 m/s²"));
    // Neither stream: no rows; a boat stream without a time: empty rows.
    EXPECT_FALSE(sensorRows(analyzerdata{}, request(1, {}, 1.0)));
    auto unknown = request(1, {}, 1.0);
    unknown.clock.startKnown = false;
    EXPECT_EQ(sensorRows(run, unknown)->main[0], QString());
}

}  // namespace
}  // namespace gt::analyzer
