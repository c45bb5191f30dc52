/*
 * Checks the layouts of boat motion sessions and of test sessions made of several attempts. Shared
 * JSON fragments are joined into one document per layout; sessionLayout reports which type accepts
 * a document first, and other tests compare single fields, the written text or the path of an
 * error. Layouts 3 and 4 are checked for writing as well as reading, the others for reading only.
 * Bad values are made by editing copies of the constant documents.
 */
#include "records/sensors/boat_motion_session.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "layout_detection.h"
#include "records/sensors/test_session.h"

namespace {

using gt::test::firstDecodingLayout;

// Layouts 3, 4 and 5 share this info, so they can be told apart only by their stroke and heart
// records.
const std::string kInfo =
    R"("info":{"date":736250400,"location":"Troja","name":"Jan Novak","sessionKind":"Brantel Test",)"
    R"("weight":68.5,"paddleLength":2.02,"bladeArea":0.6,"bladeHeight":0.45,"handPosition":0.28})";
const std::string kNoRotation =
    R"("rotation":{"rotationTime":0,"rotSpeedPeak":0,"aveRotSpeed":0,"pushOutPeak":0,"pushOutAve":0,)"
    R"("aveRoll":0,"avePitch":0})";
const std::string kStroke =
    R"("stroke":{"strokeRate":62.5,"aveAcce":1.25,"maxAcce":6.5,"force":310.5,"impulse":155.25,"power":420,)"
    R"("aveDecce":-2.5,"waterPhase":0.5,"aerealPhase":0.46,"roll":4.5,"hand":-1})";
const std::string kHeart = R"("heart":[{"date":736250400.5,"hr":172}])";
const std::string kGps = R"("gps":[{"date":736250400,"speed":4.5,"latitude":50.0875,"longitude":14.4213}])";

// The stroke record uses timestamp while the heart record still uses date, so both clocks appear
// in one document: 736250400.25 + 978307200 = 1714557600.25.
const std::string kLayout4 = "{" + kInfo + R"(,"strokesData":[{"timestamp":1714557600.25,)" + kNoRotation +
                             "," + kStroke + R"(,"segment":1}],)" + kHeart + "," + kGps + "}";
// Apart from the segment number, this differs from layout 4 only in the key and clock of the
// stroke time.
const std::string kLayout3 = "{" + kInfo + R"(,"strokesData":[{"date":736250400.25,)" + kNoRotation + "," +
                             kStroke + R"(,"segment":2}],)" + kHeart + "," + kGps + "}";
// The stroke list is empty and gives no hint, so the heart entry decides: it has timestamp instead
// of date, which layouts 4 and 3 refuse.
const std::string kLayout5 = "{" + kInfo +
                             R"(,"strokesData":[],"heart":[{"timestamp":1714557600.5,"hr":150,)"
                             R"("speed":3.25}],)" +
                             kGps + "}";
// Boat entries hold a list of values, which may be empty, while a sprint entry holds a single
// number under the same key.
const std::string kFirstLayout = R"({"info":{"date":736250400},"boatdata":[)"
                                 R"({"date":736250400.5,"kind":"Stroke","values":[61,2.5],"hr":170},)"
                                 R"({"date":736250401.5,"kind":"Turn","values":[],"hr":171}],)"
                                 R"("sprintdata":[{"date":736250400.25,"values":0.75,"hr":169}]})";

// Current layout first, then the sprint-test creator's, then the two that nothing uses.
int sessionLayout(const std::string& json) {
    // The result is a position in this list, not a layout number: layout 5 gives 2 because it is
    // tried third. Reordering the types changes the numbers expected in the table below.
    return firstDecodingLayout<gt::smartAlldata_v4, gt::smartAlldata_v3, gt::smartAlldata_v5,
                               gt::smartAlldata>(json);
}

TEST(BoatMotionSession, EveryLayoutIsToldByTheFirstLayoutThatDecodesIt) {
    struct Row {
        const char* what;
        std::string json;
        int layout;
    } rows[] = {
        {"layout 4", kLayout4, 0},
        {"layout 3", kLayout3, 1},
        {"layout 5", kLayout5, 2},
        {"first layout", kFirstLayout, 3},
        // Without records the time key cannot tell layouts 4 and 3 apart: the current one wins,
        // which reads the same (empty) session.
        {"no records", "{" + kInfo + R"(,"strokesData":[],"heart":[],"gps":[]})", 0},
        {"no info", R"({"strokesData":[],"heart":[],"gps":[]})", -1},
    };
    for (const Row& r : rows) EXPECT_EQ(sessionLayout(r.json), r.layout) << r.what;
    // The time key alone tells the records apart.
    EXPECT_FALSE(gt::decodeDocument<gt::smartAlldata_v4>(kLayout3));
    // Checked in both directions, so neither type accepts the other's records and the order of
    // trying them matters only for sessions without records.
    EXPECT_FALSE(gt::decodeDocument<gt::smartAlldata_v3>(kLayout4));
}

// Each document is decoded, checked by field and then written back to exactly the same text.
// Layout 3 keeps its dates on the old clock, with no conversion during decoding.
TEST(BoatMotionSession, WrittenLayoutsRoundTripInKeyOrder) {
    const auto v4 = gt::decodeDocument<gt::smartAlldata_v4>(kLayout4);
    ASSERT_TRUE(v4) << v4.error().message();
    // hand is a signed whole number, so -1 must come through as it is.
    EXPECT_EQ(v4->strokesData[0].stroke.hand, -1);
    EXPECT_EQ(v4->strokesData[0].stroke.aerealPhase, 0.46);
    gt::test::expectRoundTrip(*v4, kLayout4);

    const auto v3 = gt::decodeDocument<gt::smartAlldata_v3>(kLayout3);
    ASSERT_TRUE(v3) << v3.error().message();
    EXPECT_EQ(v3->strokesData[0].date, 736250400.25);
    EXPECT_EQ(v3->strokesData[0].segment, 2);
    gt::test::expectRoundTrip(*v3, kLayout3);
}

// Only reading is covered here. The second boat entry has no values, which is valid and gives an
// empty list instead of an error.
TEST(BoatMotionSession, UnusedLayoutsStillDecode) {
    const auto v5 = gt::decodeDocument<gt::smartAlldata_v5>(kLayout5);
    ASSERT_TRUE(v5) << v5.error().message();
    EXPECT_EQ(v5->heart[0].speed, 3.25);

    const auto first = gt::decodeDocument<gt::smartAlldata>(kFirstLayout);
    ASSERT_TRUE(first) << first.error().message();
    // The size is asserted first because the next lines index both entries, and indexing past the
    // end of a vector is undefined.
    ASSERT_EQ(first->boatdata.size(), 2u);
    EXPECT_EQ(first->boatdata[0].kind, "Stroke");
    EXPECT_EQ(first->boatdata[0].values, (std::vector<double>{61, 2.5}));
    EXPECT_TRUE(first->boatdata[1].values.empty());
    EXPECT_EQ(first->sprintdata[0].values, 0.75);
    EXPECT_EQ(first->sprintdata[0].hr, 169);
}

// A single number is not wrapped into a list and a one-element list is not unwrapped, so the two
// shapes of values cannot be mixed up without an error. Fractions in whole-number members are
// refused, not rounded.
TEST(BoatMotionSession, ValueShapesAreStrict) {
    struct Row {
        const char* what;
        std::string from, to, path;
    } rows[] = {
        {"one stroke value as a list", R"("values":[61,2.5])", R"("values":61)", "boatdata[0].values"},
        {"sprint value as a list", R"("values":0.75)", R"("values":[0.75])", "sprintdata[0].values"},
        {"fractional heart rate", R"("hr":169)", R"("hr":169.5)", "sprintdata[0].hr"},
    };
    for (const Row& r : rows) {
        std::string json = kFirstLayout;
        // The from text must be present, or replace throws. The value 169 belongs to the sprint
        // entry alone, so the edit cannot reach the boat entries with 170 and 171.
        json.replace(json.find(r.from), r.from.size(), r.to);
        const auto result = gt::decodeDocument<gt::smartAlldata>(json);
        ASSERT_FALSE(result) << r.what;
        EXPECT_EQ(result.error().path, r.path) << r.what;
    }
    std::string fractionalHand = kLayout4;
    // The 9 is the length of the text searched for, "hand":-1 with its quotes, and must change
    // along with it.
    fractionalHand.replace(fractionalHand.find(R"("hand":-1)"), 9, R"("hand":-0.5)");
    const auto hand = gt::decodeDocument<gt::smartAlldata_v4>(fractionalHand);
    ASSERT_FALSE(hand);
    EXPECT_EQ(hand.error().path, "strokesData[0].stroke.hand");
}

TEST(TestSession, AttemptsDecodeWithTheirStrokesAndSprintSamples) {
    // These are checked at compile time: each pair must name one and the same type, so giving
    // either name its own struct stops the build.
    static_assert(std::is_same_v<gt::infoGTsession, gt::infoVTsession>);
    static_assert(std::is_same_v<gt::differentGTdata, gt::differentVTdata>);
    const auto t = gt::decodeDocument<gt::vorlanTestAlldata>(
        R"({"info":{"date":736250400,"name":"Jan Novak","testkind":"8 test"},"test":[)"
        R"({"attempt":1,"boatdata":[{"date":736250400.5,"kind":"Turn","values":[1.5,90],"hr":150}],)"
        R"("sprintdata":[{"date":736250400.25,"values":0.5,"hr":149}]},)"
        R"({"attempt":2,"boatdata":[],"sprintdata":[]}]})");
    ASSERT_TRUE(t) << t.error().message();
    EXPECT_EQ(t->info.testkind, "8 test");
    ASSERT_EQ(t->test.size(), 2u);
    EXPECT_EQ(t->test[0].boatdata[0].values[1], 90);
    EXPECT_EQ(t->test[1].attempt, 2);

    // A session without attempts is valid, and so are empty texts and a zero date.
    EXPECT_TRUE(gt::decodeDocument<gt::vorlanTestAlldata>(
        R"({"info":{"date":0,"name":"","testkind":""},"test":[]})"));
    // An attempt must carry its number even when both of its lists are empty. The number is not
    // derived from the position in the list, though the path reports that position.
    const auto noAttempt = gt::decodeDocument<gt::vorlanTestAlldata>(
        R"({"info":{"date":0,"name":"","testkind":""},"test":[{"boatdata":[],"sprintdata":[]}]})");
    ASSERT_FALSE(noAttempt);
    EXPECT_EQ(noAttempt.error().path, "test[0].attempt");
}

}  // namespace
