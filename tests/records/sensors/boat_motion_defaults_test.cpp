#include "records/sensors/boat_motion_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_detection.h"
#include "records/sensors/sensor_file_names.h"

namespace {

// The four vectors hold different values, so a converter that put one in the place of another
// would change the result.
const gt::accelerationCodable kAcc{0.5, -0.25, 1};
const gt::rotationrateCodable kRot{0.1, 0.2, 0.3};
const gt::attitudeCodable kAtt{0.01, -0.02, 1.5};
const gt::gravityCodable kGrav{0, 0.1, -0.99};

// The dates count seconds from the start of 2001. Their fractions, 0.125 and 0.5, are exact in
// binary, which lets the upgraded times be compared with EXPECT_EQ.
std::vector<gt::boatmotionrawdata> oldBoat() {
    return {{0, kAcc, kRot, kAtt, kGrav},
            {0.125, kAcc, kRot, kAtt, kGrav},
            {736250400.5, kAcc, kRot, kAtt, kGrav}};
}
// A negative date lies before the start of 2001 and must be shifted like the others, not clamped
// to zero.
std::vector<gt::watchmotiondata> oldWatch() {
    return {{-1.25, kAcc, kRot, kAtt, kGrav}};
}
const std::vector<gt::gpsrawdata> kGps{{736250400, 4.5, 50.0875, 14.4213}};
const std::vector<gt::heartmotiondata> kHeart{{736250400.5, 172}, {736250401.5, 174}};

// Holds only what depends on the source layout. Values that come out the same for all four, such
// as discipline and boat, are written directly in expectUpgraded.
struct Expected {
    std::string location, sessionKind, name;
    double weight, paddleLength, bladeArea, bladeHeight, handPosition;
    bool hasGps;
};

// The trace adds the layout name to each failure, since all four layouts fail on the same lines.
// info.date and the heart dates must come through unchanged; only the motion samples change clock.
void expectUpgraded(const gt::bmrawdata_v5& r, const Expected& e, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(r.info.date, 736250400);
    EXPECT_EQ(r.info.location, e.location);
    EXPECT_EQ(r.info.sessionKind, e.sessionKind);
    EXPECT_EQ(r.info.subSessionKind, "Unknown");
    EXPECT_EQ(r.athleteinfo.name, e.name);
    EXPECT_EQ(r.athleteinfo.discipline, "Slalom");
    EXPECT_EQ(r.athleteinfo.boat, 1);
    EXPECT_EQ(r.athleteinfo.athletesinboat, 1);
    EXPECT_EQ(r.athleteinfo.weight, e.weight);
    EXPECT_EQ(r.athleteinfo.paddleLength, e.paddleLength);
    EXPECT_EQ(r.athleteinfo.bladeArea, e.bladeArea);
    EXPECT_EQ(r.athleteinfo.bladeHeight, e.bladeHeight);
    EXPECT_EQ(r.athleteinfo.handPosition, e.handPosition);
    EXPECT_EQ(r.gps.size(), e.hasGps ? 1u : 0u);
    EXPECT_TRUE(gt::sameRecord(r.heart, kHeart));
    // Samples keep their order and move to the 1970 clock, fractions kept.
    ASSERT_EQ(r.boatmotion.size(), 3u);
    // The shift is 978307200 seconds, the distance from 1970 to 2001: 736250400.5 + 978307200 =
    // 1714557600.5, and for the watch sample -1.25 + 978307200 = 978307198.75.
    EXPECT_EQ(r.boatmotion[0].timestamp, 978307200.0);
    EXPECT_EQ(r.boatmotion[1].timestamp, 978307200.125);
    EXPECT_EQ(r.boatmotion[2].timestamp, 1714557600.5);
    EXPECT_TRUE(gt::sameRecord(r.boatmotion[2].attitude, kAtt));
    EXPECT_TRUE(gt::sameRecord(r.boatmotion[2].gravity, kGrav));
    ASSERT_EQ(r.watchmotion.size(), 1u);
    EXPECT_EQ(r.watchmotion[0].timestamp, 978307198.75);
}

// The layouts are tried from newest to oldest, so each step has less to keep and takes more from
// the defaults. Layout 4 carries its own athlete name, which is why its overload is called without
// one.
TEST(BoatMotionUpgrade, EachOlderLayoutKeepsWhatItHasAndTakesTheDefaultsForTheRest) {
    const gt::bmrawdata_v4 v4{{736250400, "Troja", "Jan Novak", "Training", 68.5, 2.02, 0.6, 0.45, 0.28},
                              oldBoat(),
                              oldWatch(),
                              kGps,
                              kHeart};
    expectUpgraded(gt::toCurrentRecording(v4),
                   {"Troja", "Training", "Jan Novak", 68.5, 2.02, 0.6, 0.45, 0.28, true}, "layout 4");

    // Layout 3 has place and set-up but no athlete name or session kind: the name comes from the
    // second argument and the kind becomes Unknown.
    const gt::bmrawdata_v3 v3{
        {736250400, "Troja", 68.5, 2.02, 0.6, 0.45, 0.28}, oldBoat(), oldWatch(), kGps, kHeart};
    expectUpgraded(gt::toCurrentRecording(v3, "Lake run 3"),
                   {"Troja", "Unknown", "Lake run 3", 68.5, 2.02, 0.6, 0.45, 0.28, true}, "layout 3");

    // Here info holds nothing but the date, so the place and the five set-up numbers are defaults
    // as well.
    const gt::bmrawdata_v2 v2{{736250400}, oldBoat(), oldWatch(), kGps, kHeart};
    expectUpgraded(gt::toCurrentRecording(v2, "Lake run 3"),
                   {"Unknown", "Unknown", "Lake run 3", 73.0, 2.0, 0.7, 0.5, 0.3, true}, "layout 2");

    // Layout 1 has no gps list at all, and the upgrade leaves it empty instead of inventing a fix.
    const gt::bmrawdata v1{{736250400}, oldBoat(), oldWatch(), kHeart};
    expectUpgraded(gt::toCurrentRecording(v1, "Lake run 3"),
                   {"Unknown", "Unknown", "Lake run 3", 73.0, 2.0, 0.7, 0.5, 0.3, false}, "layout 1");
}

TEST(BoatMotionUpgrade, ADecodedLayoutOneFileBecomesThisCurrentDocument) {
    const auto old = gt::decodeDocument<gt::bmrawdata>(
        R"({"info":{"date":0},"boatmotion":[],"watchmotion":[],"heart":[{"date":0.5,"hr":90}]})");
    ASSERT_TRUE(old);
    // The name is taken from the file path without folder and extension: /data/Lake run 3.gkb
    // gives Lake run 3.
    const auto current = gt::toCurrentRecording(*old, gt::recordingAthleteName("/data/Lake run 3.gkb"));
    const auto doc = gt::encodeDocument(current);
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc,
              R"({"info":{"date":0,"location":"Unknown","sessionKind":"Unknown","subSessionKind":"Unknown"},)"
              R"("athleteinfo":{"name":"Lake run 3","discipline":"Slalom","boat":1,"athletesinboat":1,)"
              R"("weight":73,"paddleLength":2,"bladeArea":0.7,"bladeHeight":0.5,"handPosition":0.3},)"
              R"("boatmotion":[],"watchmotion":[],"gps":[],"heart":[{"date":0.5,"hr":90}]})");
    EXPECT_TRUE(gt::decodeDocument<gt::bmrawdata_v5>(*doc));
}

// These values are not the upgrade defaults: texts are empty instead of Unknown, and the blade and
// hand numbers are 0.5, 0.25 and 0.25 where the upgrade gives 0.7, 0.5 and 0.3. The two sets must
// not be merged.
TEST(BoatMotionPlaceholders, RunWithoutRecordingGetsThePlaceholderSetUp) {
    const gt::bmrawdata_v5 r = gt::placeholderRecording(736250400.5);
    const gt::bmrawdata_v5 expected{
        {736250400.5, "", "", ""}, {"", "", 1, 1, 73.0, 2.0, 0.5, 0.25, 0.25}, {}, {}, {}, {}};
    EXPECT_TRUE(gt::sameRecord(r, expected));
    // The optional second argument replaces the default weight of 73.
    EXPECT_EQ(gt::placeholderRecording(0, 81.5).athleteinfo.weight, 81.5);

    const gt::smartAlldata_v4 s = gt::emptySession(736250400.5);
    const gt::smartAlldata_v4 expectedSession{
        {736250400.5, "", "", "", 73.0, 2.0, 0.5, 0.25, 0.25}, {}, {}, {}};
    EXPECT_TRUE(gt::sameRecord(s, expectedSession));
    EXPECT_EQ(gt::emptySession(0, 64.0).info.weight, 64.0);

    // Both encode as the current layouts they stand in for.
    EXPECT_TRUE(gt::decodeDocument<gt::bmrawdata_v5>(*gt::encodeDocument(r)));
    EXPECT_TRUE(gt::decodeDocument<gt::smartAlldata_v4>(*gt::encodeDocument(s)));
}

}  // namespace
