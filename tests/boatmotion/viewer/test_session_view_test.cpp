/*
 * Checks the steps that turn recorded boat-motion test data into a chart: reading a session
 * document, dropping bad records, building the plotted series with their axes, choosing the
 * visible window and integrating speed. Small builders supply stroke and turn records in memory,
 * so no test depends on a file or on another test. Expected numbers are worked out by hand and
 * most sit right at a limit, so a change of comparison or scaling shows up here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "boatmotion/viewer/test_session_view.h"
#include "records/sensors/boat_motion_session.h"

namespace {

using namespace gt::boatmotion;

// The value goes into a list of one element. The list may also be empty, which is why the
// empty-stroke case further down writes its record out by hand instead of calling this.
gt::smartBMdata stroke(double date, double value, std::int64_t hr = 150) {
    return {date, "Stroke", {value}, hr};
}
gt::smartBMdata turn(double date, double value) {
    return {date, "Turn", {value}, 151};
}

// Records are told apart by date alone, so the dates within one case must differ for a comparison
// to show which record went.
std::vector<double> dates(const std::vector<gt::smartBMdata>& records) {
    std::vector<double> d;
    for (const auto& r : records) d.push_back(r.date);
    return d;
}

TEST(TestSessionCleaning, ImplausibleStrokesAndOutOfOrderRecordsGo) {
    struct Case {
        const char* name;
        std::vector<gt::smartBMdata> records;
        std::vector<double> kept;
        double mean;
    };
    // The limit is three times the mean of the strokes: 130 / 4 = 32.5 gives 97.5, so 100 goes,
    // while 120 / 4 = 30 gives 90, so 90 stays. The mean returned is the one taken before the
    // removal, 32.5 and not 10. Turns neither count nor are judged: strokes 10 and 12 give 11 and
    // a limit of 33, yet the turn of 40 is kept.
    for (const Case& c : std::vector<Case>{
             {"10, 10, 10, 100: the limit is 97.5",
              {stroke(1, 10), stroke(2, 10), stroke(3, 10), stroke(4, 100)},
              {1, 2, 3},
              32.5},
             {"10, 10, 10, 90: exactly at the limit stays",
              {stroke(1, 10), stroke(2, 10), stroke(3, 10), stroke(4, 90)},
              {1, 2, 3, 4},
              30},
             {"in order: all kept", {stroke(1, 10), turn(2, 40), stroke(3, 12)}, {1, 2, 3}, 11},
             {"one record later than its successor",
              {stroke(1, 10), stroke(5, 10), stroke(3, 10), stroke(4, 10)},
              {1, 3, 4},
              10},
             {"no strokes: nothing removed by value", {turn(1, 500), turn(2, 1)}, {1, 2}, NAN},
         }) {
        SCOPED_TRACE(c.name);
        // The cleaning edits the vector it is given, and the case is const, so it works on a copy.
        auto records = c.records;
        const CleaningResult r = cleanTestRecords(records);
        EXPECT_EQ(dates(records), c.kept);
        // NaN never compares equal, not even to itself, so the case without strokes needs its own
        // check.
        if (std::isnan(c.mean))
            EXPECT_TRUE(std::isnan(r.strokeMean));
        else
            EXPECT_DOUBLE_EQ(r.strokeMean, c.mean);
    }
}

TEST(TestSessionData, RefusedWithAReasonWhenThereIsNothingToShow) {
    // Two attempts, each with a number, its records and its sprint samples. The second has a
    // different stroke and no samples, so mixing the attempts would change the sizes or the date
    // checked below.
    const auto good = *gt::encodeDocument(gt::vorlanTestAlldata{
        {0, "Ana", "Sprint"}, {{1, {stroke(1, 10)}, {{1, 0.1, 150}}}, {2, {stroke(5, 12)}, {}}}});
    const auto read = testSessionData(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->records.size(), 1u);  // the first attempt only
    EXPECT_EQ(read->records[0].date, 1);
    EXPECT_EQ(read->sprint.size(), 1u);

    const auto noAttempt = *gt::encodeDocument(gt::vorlanTestAlldata{{0, "Ana", "Sprint"}, {}});
    ASSERT_FALSE(testSessionData(noAttempt));
    EXPECT_EQ(testSessionData(noAttempt).error(), "The session holds no attempt.");

    const auto emptyStroke = *gt::encodeDocument(
        gt::vorlanTestAlldata{{0, "Ana", "Sprint"}, {{1, {stroke(1, 10), {2, "Stroke", {}, 150}}, {}}}});
    ASSERT_FALSE(testSessionData(emptyStroke));
    EXPECT_EQ(testSessionData(emptyStroke).error(), "Stroke record 2 has no value.");

    // A boat-motion session of the current layout is no test session: it has no "test".
    const auto current = *gt::encodeDocument(
        gt::smartAlldata_v4{{0, "Tacen", "Ana", "Training", 61, 2, 0.7, 0.5, 0.3}, {}, {}, {}});
    const auto refused = testSessionData(current);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains("test")) << refused.error().toStdString();
    EXPECT_FALSE(testSessionData("not json at all"));
}

TEST(SessionChart, TheSeriesWidenTheirAxesPointByPoint) {
    const std::vector<gt::smartBMdata> records{stroke(100, 10, 140), turn(101, -2), stroke(102, 20, 150),
                                               stroke(103, 30, 160), stroke(104, 32, 150)};
    // Stroke rate on the left: 11, 22, 33, and 32 leaves it at 33; the turn reads 0 there.
    auto d = sessionChartData(records, {1, 0, 0, 0}, 100, 0);
    // A value is compared with the current bound before the factor 1.1 is applied. 30 passes 22
    // and sets 33; 32 does not pass 33, although 32 x 1.1 would be 35.2. The result therefore
    // depends on the order of the records.
    EXPECT_EQ(d.left, (AxisBounds{-1, 33}));
    EXPECT_EQ(d.right, (AxisBounds{-1, 1}));
    ASSERT_EQ(d.points[0].size(), 5);
    // x is the record's date minus the start date passed in, 101 - 100 = 1. The turn still gets a
    // point, so the series has five points for four strokes.
    EXPECT_EQ(d.points[0][1], QPointF(1, 0));
    EXPECT_TRUE(d.points[1].isEmpty());
    EXPECT_TRUE(d.points[3].isEmpty());

    // Rotation: -2 lowers the minimum to -2.2.
    d = sessionChartData(records, {0, 1, 0, 0}, 100, 0);
    EXPECT_DOUBLE_EQ(d.left.min, -2.2);

    // State 2 of the stroke rate: drawn against the left axis, but it scales the right one.
    d = sessionChartData(records, {2, 0, 2, 0}, 100, 0);
    EXPECT_FALSE(d.rightAxis[0]);
    EXPECT_TRUE(d.rightAxis[2]);
    // The first heart rate, 140, sets 154; 150 and 151 stay below that, and 160 passes it and sets
    // 176. The stroke rate, at most 30, cannot widen this axis any further.
    EXPECT_DOUBLE_EQ(d.right.max, 176);  // heart rate 160 x 1.1
    EXPECT_EQ(d.left, (AxisBounds{-1, 1}));

    // The position line alone rises from 0 to 4 at the playback position.
    d = sessionChartData(records, {0, 0, 0, 1}, 100, 2.5);
    // The second point lies 0.0001 further along, so the line is not quite vertical and its x
    // values still rise.
    ASSERT_EQ(d.points[3].size(), 2);
    EXPECT_EQ(d.points[3][0], QPointF(2.5, 0));
    EXPECT_DOUBLE_EQ(d.points[3][1].x(), 2.5001);
    EXPECT_EQ(d.points[3][1].y(), 4);
    EXPECT_DOUBLE_EQ(d.left.max, 4.4);

    // All off: four empty sets, both axes -1 to 1.
    d = sessionChartData(records, {0, 0, 0, 0}, 100, 0);
    for (const auto& p : d.points) EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(d.left, (AxisBounds{-1, 1}));
    EXPECT_EQ(d.right, (AxisBounds{-1, 1}));
}

TEST(SessionChart, FocusWindowWithoutAVideoStaysInsideTheSlider) {
    struct Case {
        double value;
        XWindow window;
    };
    // The window is the value plus and minus 2. At an end it is shifted, not cut, so it stays 4
    // wide: 1 would give -1 to 3 and becomes 0 to 4. At 2 and 58 it just touches the end without a
    // shift.
    for (const Case& c : {Case{1, {0, 4}}, Case{10, {8, 12}}, Case{59, {56, 60}}, Case{2, {0, 4}},
                          Case{58, {56, 60}}, Case{30.25, {28.25, 32.25}}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(focusWindowWithoutVideo(c.value, 0, 60), c.window);
    }
    // The window counts from the first record, so dates 10 to 70 become 0 to 60. Without records
    // it is still 1 wide, never empty.
    EXPECT_EQ(fullWindow({stroke(10, 1), stroke(70, 1)}), (XWindow{0, 60}));
    EXPECT_EQ(fullWindow({}), (XWindow{0, 1}));
}

TEST(SprintSpeed, TenthsOfAGIntegrateToSpeedAndTooFewSamplesToNothing) {
    const auto v = sprintSpeed({{0, 0.1, 0}, {0.1, 0.1, 0}, {0.2, 0.1, 0}});
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 3u);
    EXPECT_NEAR((*v)[0], 0, 1e-12);
    // 0.1 g is 0.981 m/s², and over 0.1 s that gives 0.0981. The third speed is below twice this,
    // 0.1962, so the method is not a plain running sum.
    EXPECT_NEAR((*v)[1], 0.0981, 1e-12);
    EXPECT_NEAR((*v)[2], 0.17985, 1e-12);
    EXPECT_FALSE(sprintSpeed({{0, 0.1, 0}}));
    EXPECT_FALSE(sprintSpeed({}));
}

}  // namespace
