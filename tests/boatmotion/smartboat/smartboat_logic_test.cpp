/*
 * Checks the calculations behind the smart-boat screen without opening a window: loading and
 * smoothing a session, power meter import, time and distance series, and the summaries. The tests
 * share no state; they build small sessions from strokeRecord and turnRecord, where a turn is a
 * record whose stroke rate is 0. Stroke times count seconds from 1970 but GPS and heart times
 * count from 2001, so a test that mixes them derives g0 from t0 to put both on the same instant.
 * The loading tests pass encoded bytes, while the others hand over sessions or records directly.
 */
#include <gtest/gtest.h>
#include <QDateTime>

#include "boatmotion/smartboat/distance_metrics.h"
#include "boatmotion/smartboat/power_meter_import.h"
#include "boatmotion/smartboat/session_loading.h"
#include "boatmotion/smartboat/time_series.h"
#include "smart_session_builder.h"

namespace {

using namespace gt::boatmotion;
using gt::test::smartSession;
using gt::test::strokeRecord;
using gt::test::turnRecord;

// Reads the fields in the machine's own time zone, so expected clock times hold wherever the tests
// run.
double localTime(int y, int mo, int d, int h, int mi, int s) {
    return static_cast<double>(QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch());
}

TEST(SmartSessionLoading, TheFirstRecordIsDroppedTurnsFoundAndTheTrackMeasured) {
    const double t0 = 1714557600;
    const double g0 = t0 - gt::secondsFrom1970To2001;
    // Five records go in and four must come out. The turn at t0 + 10 lies 1 s from the fix at 9 s
    // and 2 s from the one at 12 s, so it takes latitude 46.0509. The last turn is 199988 s from
    // its nearest fix, too far to match, and keeps latitude 0.
    auto session =
        smartSession({turnRecord(t0), strokeRecord(t0 + 1, 30), turnRecord(t0 + 10, 4),
                      strokeRecord(t0 + 11, 31), turnRecord(t0 + 200000, 5)},
                     {{g0, 3, 46.05, 14.5}, {g0 + 9, 3, 46.0509, 14.5}, {g0 + 12, 3, 46.0518, 14.5}});
    const auto loaded = loadSmartSessionBytes(*gt::encodeDocument(session));
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    ASSERT_EQ(loaded->data.strokesData.size(), 4u);  // the leading turn never becomes a button
    ASSERT_EQ(loaded->turns.size(), 2u);
    EXPECT_EQ(loaded->turns[0].latitude, 46.0509);  // nearest fix: 9 s against 12 s
    EXPECT_EQ(loaded->turns[0].rotinfo.rotationTime, 4);
    EXPECT_EQ(loaded->turns[1].latitude, 0);  // none within 99999 s
    // The fixes run 0.0018 degrees due north; at about 111 km a degree that is close to 200 m.
    EXPECT_NEAR(loaded->trackMeters, 200.06, 0.1);

    // Since loading drops the first record, a session of one would have no strokes left. It is
    // refused with the count in the message, and an empty session or a document of the wrong shape
    // fails too.
    const auto one = loadSmartSessionBytes(*gt::encodeDocument(smartSession({strokeRecord(t0, 30)})));
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error(), "it holds 1 stroke record");
    EXPECT_FALSE(loadSmartSessionBytes(*gt::encodeDocument(smartSession({}))));
    EXPECT_FALSE(loadSmartSessionBytes("{\"info\": 3}"));
}

TEST(SmartSessionLoading, SmoothingMixesNeighboursButNotPastATurn) {
    std::vector<gt::smartBMdata_v4> r{
        strokeRecord(0, 20, 100, 40, 210),  strokeRecord(1, 40, 200, 80, 220),
        strokeRecord(2, 60, 300, 120, 230), turnRecord(3),
        strokeRecord(4, 80, 400, 160, 240), strokeRecord(5, 100, 500, 200, 250)};
    smoothStrokes(r);
    EXPECT_EQ(r[0].stroke.strokeRate, 20);  // the first is never smoothed
    // An inner stroke takes half of itself and a quarter of each neighbour: 20 + 5 + 15 = 40.
    EXPECT_EQ(r[1].stroke.strokeRate, 0.5 * 40 + 0.25 * 20 + 0.25 * 60);
    EXPECT_EQ(r[1].stroke.force, 200);                          // 0.5 200 + 0.25 100 + 0.25 300
    EXPECT_EQ(r[2].stroke.strokeRate, 60);                      // next to the turn: kept
    EXPECT_EQ(r[4].stroke.strokeRate, 80);                      // after the turn: kept
    // With one neighbour, the missing quarter goes to the stroke itself so the weights still add
    // up to 1: 75 + 20 = 95.
    EXPECT_EQ(r[5].stroke.strokeRate, 0.75 * 100 + 0.25 * 80);  // the last
    for (const auto& x : r) EXPECT_EQ(x.stroke.roll, 0.1);      // roll and hand as stored
    EXPECT_EQ(r[1].stroke.power, 220);                          // power as stored
    EXPECT_EQ(r[5].stroke.power, 250);
}

TEST(PowerMeterImport, TheMetersClockOnTheSessionsOwnDay) {
    const double start = localTime(2024, 5, 1, 11, 26, 0);
    const auto session = smartSession({strokeRecord(start, 30), strokeRecord(start + 60, 30)});
    // Rows hold hour, minute, second, power and heart rate, but no date; the day comes from the
    // session. The default offset is -33:37, so 12:00:00 becomes 11:26:23, 11:59:37 becomes
    // 11:26:00 and 12:00:37 becomes 11:27:00. 12:00:38 lands one second after the last stroke and
    // is dropped.
    const std::vector<PowerMeterRow> rows{{12, 0, 0, 250, 151},
                                          {11, 59, 37, 240, 150},
                                          {12, 0, 37, 260, 152},
                                          {10, 5, 10, 100, 100},
                                          {12, 0, 38, 1, 1}};
    const auto kept = powerMeterSamples(rows, session, defaultPowerMeterClockOffset);
    ASSERT_EQ(kept.size(), 3u);
    // Samples stay in the order of the rows, not of time: 11:26:23 comes before 11:26:00.
    EXPECT_EQ(kept[0].dateDouble, localTime(2024, 5, 1, 11, 26, 23));
    EXPECT_EQ(kept[0].hr, 151);
    EXPECT_EQ(kept[1].dateDouble, start);       // the first stroke: kept
    EXPECT_EQ(kept[2].dateDouble, start + 60);  // the last stroke: kept
    // 10:05:10 reads 09:31:33 of that day.
    const auto early = smartSession({strokeRecord(localTime(2024, 5, 1, 9, 31, 33), 30),
                                     strokeRecord(localTime(2024, 5, 1, 9, 31, 33), 30)});
    // Both strokes share one second, so the range is a single instant; as both ends are inclusive,
    // the matching sample is still found.
    ASSERT_EQ(powerMeterSamples(rows, early, defaultPowerMeterClockOffset).size(), 1u);
    // Strokes stored newest first give the same range; another day finds its own samples.
    const double other = localTime(2023, 8, 19, 11, 26, 0);
    EXPECT_EQ(powerMeterSamples(rows, smartSession({strokeRecord(other + 60, 30), strokeRecord(other, 30)}),
                                defaultPowerMeterClockOffset)
                  .size(),
              3u);
    // Another offset moves the clock.
    EXPECT_EQ(powerMeterSamples(rows, session, 0).size(), 0u);
}

TEST(PowerMeterImport, AFileImportedAgainReplacesItsSamples) {
    PowerMeterSamples samples;
    // The return value is the total held over all files, not the number just added.
    EXPECT_EQ(samples.replaceFrom("/a.csv", {{1, 100, 1}, {2, 110, 1}}), 2u);
    EXPECT_EQ(samples.replaceFrom("/b.csv", {{3, 120, 1}}), 3u);
    EXPECT_EQ(samples.replaceFrom("/a.csv", {{1, 100, 1}, {2, 110, 1}}), 3u);
    // Samples already held for the path are removed and the new ones appended, so the sample of
    // /b.csv moves to the front.
    EXPECT_EQ(samples.samples().front().dateDouble, 3);
}

TEST(PowerMeterImport, ClockOffsetsAsMinutesAndSeconds) {
    // The sign covers minutes and seconds together: -(33 * 60 + 37) = -2017.
    EXPECT_EQ(parseClockOffset("-33:37"), -2017);
    // The typographic minus counts as a minus just like the ASCII hyphen.
    EXPECT_EQ(parseClockOffset("−33:37"), -2017);
    EXPECT_EQ(parseClockOffset("5:00"), 300);
    EXPECT_EQ(parseClockOffset("+0:07"), 7);
    // Seconds must stay below 60 and the colon is required, so a bare "-33" is refused instead of
    // being taken as minutes or seconds.
    EXPECT_FALSE(parseClockOffset("33:60"));
    EXPECT_FALSE(parseClockOffset("abc"));
    EXPECT_FALSE(parseClockOffset("-33"));
    EXPECT_EQ(clockOffsetText(-2017), "-33:37");
    // Seconds are padded to two digits, minutes are not, and a positive offset gets no plus sign.
    EXPECT_EQ(clockOffsetText(7), "0:07");
}

TEST(TimeSeries, ReadoutsRoundHalvesAwayFromZero) {
    EXPECT_EQ(timeReadout("Force", 123.456), "Force: 123.46 N");
    // 0.125 is exact in binary, so this is a true tie; rounding halves to even would show 0.12.
    EXPECT_EQ(timeReadout("Strokerate", 0.125), "Strokerate: 0.13 strokes/min");
    EXPECT_EQ(timeReadout("Water", -0.125), "Water Phase: -0.13 s");
    EXPECT_EQ(timeReadout("HR", 150), "HR: 150.00 BPM");
    // "Power 2" has a legend text but no readout, so callers must handle the empty result.
    EXPECT_FALSE(timeReadout("Power 2", 1));
    EXPECT_EQ(timeLegendText("Power 2"), "Power (W)");
    EXPECT_EQ(sessionRowText("Lake_3", 1523.456), "Lake_3 1523.46m");
}

TEST(TimeSeries, EverySeriesCountsFromTheFirstStroke) {
    const double t0 = 1714557600;
    const double g0 = t0 - gt::secondsFrom1970To2001;
    const auto session = smartSession(
        {strokeRecord(t0, 30, 100, 50, 200), turnRecord(t0 + 2), strokeRecord(t0 + 4, 32, 110, 52, 210)},
        {{g0 + 5, 3.5, 46, 14}, {g0 + 6, 3.6, 46, 14}}, {{g0 + 1, 140}});
    // Time on the x axis is the record's timestamp less that of the first stroke, so the stroke at
    // t0 + 4 lies at x = 4.
    const auto power = timeSeriesPoints("Power", session, {});
    ASSERT_EQ(power.size(), 2);  // the turn's zero power is left out
    EXPECT_EQ(power[1], QPointF(4, 210));
    EXPECT_EQ(timeSeriesPoints("Force", session, {}).size(), 2);  // a turn is no stroke
    EXPECT_EQ(timeSeriesPoints("Strokerate", session, {}).size(), 2);
    // The heart sample at g0 + 1 is converted to the strokes' clock before the start is taken off,
    // giving x = 1.
    EXPECT_EQ(timeSeriesPoints("HR", session, {}).front(), QPointF(1, 140));
    EXPECT_EQ(timeSeriesPoints("Speed", session, {}).front(), QPointF(0, 3.5));  // from its own first fix
    EXPECT_EQ(timeSeriesPoints("Drag", session, {}).front().y(), 16);            // -(-0.2 x 80)
    EXPECT_EQ(timeSeriesPoints("STRI", session, {}).front().y(), 25);
    // "Power 2" from the first stroke, not from its own first sample.
    const auto meter = timeSeriesPoints("Power 2", session, {{t0 + 3, 250, 150}, {t0 + 4, 260, 151}});
    EXPECT_EQ(meter.front(), QPointF(3, 250));
    // The cursor takes the nearest point. Force has points at 0 and 4 s, so 3.1 s reads the later
    // one; speed has them at 0 and 1 s, so 0.4 s reads the earlier.
    EXPECT_EQ(valueAtCursor("Force", session, 3.1), 110);
    EXPECT_EQ(valueAtCursor("Speed", session, 0.4), 3.5);
    EXPECT_FALSE(valueAtCursor("HR", smartSession({}), 1));
}

TEST(TimeSeries, TheCursorWindowStaysInsideTheSession) {
    struct Case {
        bool cursor;
        double s;
        TimeWindow expected;
    };
    // With the cursor on, the window reaches 20 s to either side and shifts at the ends without
    // shrinking: at 5 s it is 0 to 40, at 290 s it is 260 to 300. With the cursor off it spans the
    // whole session.
    for (const Case& c : {Case{true, 5, {0, 40}}, Case{true, 290, {260, 300}}, Case{true, 100, {80, 120}},
                          Case{false, 100, {0, 300}}}) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(timeWindow(c.cursor, c.s, 20, 300), c.expected);
    }
}

TEST(DistanceMetrics, StrokesAlongTheTrack) {
    const double t0 = 1714557600;
    const double g0 = t0 - gt::secondsFrom1970To2001;
    // The fixes are about 100 m and 10 s apart, so the stroke at 5 s interpolates to 50 m. The
    // turn at that same second has rate 0 and gets no entry of its own.
    const auto session = smartSession({strokeRecord(t0, 30), turnRecord(t0 + 5), strokeRecord(t0 + 5, 32),
                                       strokeRecord(t0 + 10, 34), strokeRecord(t0 + 30, 36)},
                                      {{g0, 3, 46.05, 14.5}, {g0 + 10, 4, 46.0509, 14.5}});
    const auto m = distanceMetrics(session);
    ASSERT_EQ(m.size(), 4u);  // strokes of non-zero rate
    EXPECT_EQ(m[0].distance, 0);
    EXPECT_NEAR(m[1].distance, 50.0, 0.05);  // half way between the fixes
    EXPECT_NEAR(m[1].mstr, 50.0, 0.05);
    EXPECT_NEAR(m[3].distance, m[2].distance, 1e-9);  // held at the track's end
    // Distance per stroke is the gap to the previous stroke. The stroke at 30 s comes after the
    // last fix, so it stays at the same distance as the one before and its gap is 0.
    EXPECT_EQ(m[3].mstr, 0);
    EXPECT_EQ(m[0].speed, 3);
    EXPECT_EQ(m[3].speed, 4);
    EXPECT_EQ(m[0].drag, 16);
    // Without GPS fixes there is no track to place strokes on, so the result is empty.
    EXPECT_TRUE(distanceMetrics(smartSession({strokeRecord(t0, 30)})).empty());
}

TEST(SegmentSummary, DropsPerSegmentAndADashBelowTwoStrokes) {
    const auto session =
        smartSession({strokeRecord(0, 40, 100, 50, 200, 0), strokeRecord(10, 30, 100, 50, 100, 0),
                      turnRecord(11), strokeRecord(20, 30, 100, 50, 200, 2)});
    const auto summary = segmentSummary(session);
    ASSERT_EQ(summary.size(), 2u);  // the turn has no rate
    EXPECT_EQ(summary[0].segment, 0);
    ASSERT_TRUE(summary[0].strokerate);
    EXPECT_DOUBLE_EQ(*summary[0].strokerate, -25);
    EXPECT_DOUBLE_EQ(*summary[0].power, -50);
    EXPECT_DOUBLE_EQ(*summary[0].force, 0);
    EXPECT_FALSE(summary[1].strokerate);
    EXPECT_EQ(dropText(summary[0].strokerate), "-25.00%");
    EXPECT_EQ(dropText(summary[1].power), "-");
    // The lookup goes by segment number, not index, and returns a pointer into the summary itself,
    // so the summary must outlive it.
    EXPECT_EQ(findSegment(summary, 2), &summary[1]);
    EXPECT_EQ(findSegment(summary, 7), nullptr);
}

TEST(SummaryGrid, MaximumAndMeanOverEveryRecordTurnsIncluded) {
    const auto session =
        smartSession({strokeRecord(0, 30, 100, 40), strokeRecord(1, 30, 200, 60), turnRecord(2)});
    const auto force = gridValues(session, GridMetric::force);
    EXPECT_EQ(force.max, 200);
    // The mean divides by all three records: (100 + 200 + 0) / 3 = 100. Over the strokes alone it
    // would be 150.
    EXPECT_EQ(force.ave, 100);  // the turn pulls it down
    EXPECT_EQ(gridText(gridValues(session, GridMetric::drag).max), "16.00");
    // An empty session has no mean to show, and the grid prints a dash for it.
    EXPECT_EQ(gridText(gridValues(smartSession({}), GridMetric::impulse).ave), "-");
}

}  // namespace
