/*
 * Checks that recordings in each boat motion layout decode as the right type, and that a damaged
 * one is refused as a whole. JSON fragments are joined into one document per layout, and the tests
 * decode these directly or through recordingLayout, which reports the first type that accepts
 * them. Tests of bad input edit a copy of the layout 5 document and compare the error path. The
 * document strings are constants, so no test affects another.
 */
#include "records/sensors/boat_motion_recording.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_detection.h"

namespace {

using gt::test::firstDecodingLayout;

// The fragment has no outer braces, so it can follow a time key or precede a location in the same
// object. Strings in this file are initialised from top to bottom, so a fragment must stay above
// the documents built from it.
const std::string kVectors =
    R"("acceleration":{"x":0.5,"y":-0.25,"z":1},"rotationRate":{"x":0.1,"y":0.2,"z":0.3},)"
    R"("attitude":{"pitch":0.01,"roll":-0.02,"yaw":1.5},"gravity":{"x":0,"y":0.1,"z":-0.99})";
// Both samples show the same instant under different keys and clocks: 736250400.125 + 978307200 =
// 1714557600.125. The key is what keeps a sample of layout 5 from decoding as an older one.
const std::string kTimestampSample = R"({"timestamp":1714557600.125,)" + kVectors + "}";
const std::string kDateSample = R"({"date":736250400.125,)" + kVectors + "}";
const std::string kLocation =
    R"("location":{"latitude":50.1,"longitude":14.4,"altitude":200,"horizontalAccuracy":5,)"
    R"("verticalAccuracy":3,"speed":4.25,"course":90,"timestamp":736250400})";
const std::string kGps = R"([{"date":736250400,"speed":4.5,"latitude":50.0875,"longitude":14.4213}])";
const std::string kHeart = R"([{"date":736250400.5,"hr":172}])";
const std::string kSetUp =
    R"("weight":68.5,"paddleLength":2.02,"bladeArea":0.6,"bladeHeight":0.45,"handPosition":0.28)";

// One hand-made document per layout, each as its writer left it.
const std::string kLayout5 =
    R"({"info":{"date":736250400,"location":"Troja","sessionKind":"Brantel Test","subSessionKind":"Sprint"},)"
    R"("athleteinfo":{"name":"Jan Novak","discipline":"Slalom","boat":2,"athletesinboat":1,)" +
    kSetUp +
    "},"
    R"("boatmotion":[)" +
    kTimestampSample + R"(],"watchmotion":[)" + kTimestampSample +
    "],"
    R"("gps":)" +
    kGps + R"(,"heart":)" + kHeart + "}";
// Layout 4 keeps the athlete name and the set-up inside info. There is no athleteinfo, so the
// document cannot decode as layout 5.
const std::string kLayout4 =
    R"({"info":{"date":736250400,"location":"Troja","name":"Jan Novak","sessionKind":"Training",)" + kSetUp +
    "},"
    R"("boatmotion":[)" +
    kDateSample + R"(],"watchmotion":[)" + kDateSample +
    "],"
    R"("gps":)" +
    kGps + R"(,"heart":)" + kHeart + "}";
const std::string kLayout3 = R"({"info":{"date":736250400,"location":"Troja",)" + kSetUp +
                             "},"
                             R"("boatmotion":[)" +
                             kDateSample + R"(],"watchmotion":[],"gps":)" + kGps + R"(,"heart":)" + kHeart +
                             "}";
// heart is empty here but still present, because a document without the key matches no layout.
const std::string kLayout2 = R"({"info":{"date":736250400},"boatmotion":[)" + kDateSample +
                             R"(],"watchmotion":[],)"
                             R"("gps":)" +
                             kGps + R"(,"heart":[]})";
const std::string kLayout1 = R"({"info":{"date":736250400},"boatmotion":[)" + kDateSample +
                             R"(],"watchmotion":[],"heart":)" + kHeart + "}";
// This is a layout 1 document whose sample also carries a location. It decodes both as bmrawdata,
// which ignores the extra member, and as bmdata, which needs it.
const std::string kBmdata = R"({"info":{"date":736250400},"boatmotion":[{"date":736250400.125,)" + kVectors +
                            "," + kLocation + R"(}],"watchmotion":[],"heart":)" + kHeart + "}";

// The order the versioned reader tries them in.
int recordingLayout(const std::string& json) {
    // Newest first matters because unknown members are ignored. The layout 4 document also holds
    // all that layouts 3, 2 and 1 ask for, so trying an older type first would accept it and lose
    // the name and set-up.
    return firstDecodingLayout<gt::bmrawdata_v5, gt::bmrawdata_v4, gt::bmrawdata_v3, gt::bmrawdata_v2,
                               gt::bmrawdata>(json);
}

TEST(BoatMotionRecording, EveryLayoutIsToldByTheNewestLayoutThatDecodesIt) {
    struct Row {
        const char* what;
        std::string json;
        int layout;  // index in recordingLayout's order, -1 for none
    } rows[] = {
        {"layout 5", kLayout5, 0},
        {"layout 4", kLayout4, 1},
        {"layout 3", kLayout3, 2},
        {"layout 2", kLayout2, 3},
        {"layout 1", kLayout1, 4},
        {"layout 1 with location fixes", kBmdata, 4},
        // Layout 5 without samples still has no session name, so it is never taken for layout 4.
        {"layout 5, no samples",
         R"({"info":{"date":1,"location":"","sessionKind":"","subSessionKind":""},)"
         R"("athleteinfo":{"name":"","discipline":"","boat":1,"athletesinboat":1,)" +
             kSetUp + R"(},"boatmotion":[],"watchmotion":[],"gps":[],"heart":[]})",
         0},
        {"layout 1, no samples", R"({"info":{"date":1},"boatmotion":[],"watchmotion":[],"heart":[]})", 4},
        {"no heart", R"({"info":{"date":1},"boatmotion":[],"watchmotion":[],"gps":[]})", -1},
        {"not JSON", "{\"info\":", -1},
        {"an array", "[]", -1},
    };
    // The type is settled by decoding alone. Broken JSON and a top-level array give -1 in the same
    // way as a missing member does.
    for (const Row& r : rows) EXPECT_EQ(recordingLayout(r.json), r.layout) << r.what;
}

// Decoding does not upgrade anything: the sample date stays 736250400.125, on its own clock.
// Changing clocks and filling in defaults are separate steps.
TEST(BoatMotionRecording, OlderLayoutsDecodeWithTheirOwnFields) {
    const auto v4 = gt::decodeDocument<gt::bmrawdata_v4>(kLayout4);
    ASSERT_TRUE(v4) << v4.error().message();
    EXPECT_EQ(v4->info.name, "Jan Novak");
    EXPECT_EQ(v4->info.sessionKind, "Training");
    EXPECT_EQ(v4->info.handPosition, 0.28);
    ASSERT_EQ(v4->boatmotion.size(), 1u);
    EXPECT_EQ(v4->boatmotion[0].date, 736250400.125);
    EXPECT_EQ(v4->boatmotion[0].attitude.yaw, 1.5);

    // The GPS entry and the set-up are read from the layout 3 document itself, so no default is
    // involved in these values.
    const auto v3 = gt::decodeDocument<gt::bmrawdata_v3>(kLayout3);
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->info.location, "Troja");
    EXPECT_EQ(v3->info.weight, 68.5);
    EXPECT_EQ(v3->gps[0].longitude, 14.4213);

    const auto v2 = gt::decodeDocument<gt::bmrawdata_v2>(kLayout2);
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->info.date, 736250400);
    EXPECT_TRUE(v2->heart.empty());

    const auto v1 = gt::decodeDocument<gt::bmrawdata>(kLayout1);
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->heart[0].hr, 172);
}

// The same type accepts one layout 1 document and refuses the other, so the samples decide, not
// the top-level keys. The path points to the first sample, index 0, and to the member it lacks.
TEST(BoatMotionRecording, LocationFixReadingOnlyTakesSamplesThatCarryThem) {
    const auto withFixes = gt::decodeDocument<gt::bmdata>(kBmdata);
    ASSERT_TRUE(withFixes) << withFixes.error().message();
    EXPECT_EQ(withFixes->boatmotion[0].location.course, 90);
    EXPECT_EQ(withFixes->boatmotion[0].gravity.z, -0.99);
    const auto plain = gt::decodeDocument<gt::bmdata>(kLayout1);
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.error().path, "boatmotion[0].location");
}

// The record is checked field by field first, because a round trip alone would not notice two
// members swapped in both reading and writing.
TEST(BoatMotionRecording, CurrentLayoutRoundTripsInKeyOrder) {
    const auto r = gt::decodeDocument<gt::bmrawdata_v5>(kLayout5);
    ASSERT_TRUE(r) << r.error().message();
    EXPECT_EQ(r->info.subSessionKind, "Sprint");
    EXPECT_EQ(r->athleteinfo.boat, 2);
    EXPECT_EQ(r->boatmotion[0].timestamp, 1714557600.125);
    // Our hand-made document is already in the writer's own form.
    gt::test::expectRoundTrip(*r, kLayout5);
}

TEST(BoatMotionRecording, MembersAreFoundInAnyOrder) {
    // Another writer may order the keys differently; the record is the same.
    struct Swap {
        std::string from, to;
    } swaps[] = {
        {R"("attitude":{"pitch":0.01,"roll":-0.02,"yaw":1.5})",
         R"("attitude":{"yaw":1.5,"roll":-0.02,"pitch":0.01})"},
        {R"("info":{"date":736250400,"location":"Troja","sessionKind":"Brantel Test","subSessionKind":"Sprint"})",
         R"("info":{"subSessionKind":"Sprint","sessionKind":"Brantel Test","location":"Troja","date":736250400})"},
    };
    std::string reordered = kLayout5;
    // Each from text must occur in kLayout5 exactly as written; otherwise find returns npos and
    // replace throws. Only the first match is changed, so the attitude of the boat sample is
    // reordered and that of the watch sample is not.
    for (const Swap& s : swaps) reordered.replace(reordered.find(s.from), s.from.size(), s.to);
    const auto a = gt::decodeDocument<gt::bmrawdata_v5>(kLayout5);
    const auto b = gt::decodeDocument<gt::bmrawdata_v5>(reordered);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b) << b.error().message();
    EXPECT_TRUE(gt::sameRecord(*a, *b));
    // The output follows the key order of the record type, not that of the input, so the reordered
    // document is written back as kLayout5.
    EXPECT_EQ(*gt::encodeDocument(*b), kLayout5);
}

// The edits hit the first match in the document. For gravity that is the boat sample, hence
// boatmotion[0] in the path, and the value -0.99 keeps the edit away from the z of acceleration.
TEST(BoatMotionRecording, OneBadMemberFailsTheWholeRecording) {
    struct Row {
        const char* what;
        std::string from, to, path;
    } rows[] = {
        {"gravity without z", R"(,"z":-0.99})", "}", "boatmotion[0].gravity.z"},
        {"capitalised key", R"("sessionKind")", R"("SessionKind")", "info.sessionKind"},
        {"fractional boat code", R"("boat":2)", R"("boat":2.5)", "athleteinfo.boat"},
        {"null heart rate", R"("hr":172)", R"("hr":null)", "heart[0].hr"},
    };
    for (const Row& r : rows) {
        // A fresh copy for each row leaves one fault per document, so the reported path can only
        // come from that row.
        std::string json = kLayout5;
        json.replace(json.find(r.from), r.from.size(), r.to);
        const auto result = gt::decodeDocument<gt::bmrawdata_v5>(json);
        // error() may be read only after a failure. The assertion ends the test at the first row
        // that decodes, so later rows are then not run.
        ASSERT_FALSE(result) << r.what;
        EXPECT_EQ(result.error().path, r.path) << r.what;
    }
}

}  // namespace
