/*
 * Fixes the JSON form of the motion, heart rate and position samples. A shared helper encodes a
 * record, compares the text with a literal, decodes that text and encodes it once more. The second
 * test feeds one set of vectors under two time keys to show that the key alone decides which
 * layout accepts a sample.
 */
#include "records/sensors/sensor_samples.h"

#include <gtest/gtest.h>

namespace {

// The expected text pins key order and number format as well as values. Comparing text again after
// decoding spares the record types an equality operator.
template <class T>
void expectRoundTrip(const T& record, const std::string& expected) {
    const auto doc = gt::encodeDocument(record);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
    // record.
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, expected);
    const auto back = gt::decodeDocument<T>(*doc);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(*gt::encodeDocument(*back), expected);
}

TEST(SensorSamples, EveryRecordRoundTripsInItsKeyOrder) {
    expectRoundTrip(
        gt::boatmotionrawdata_v5{1714557600.125, {0.1, -0.2, 1}, {2, 3, 4}, {0.5, 0.25, -1}, {0, 0, -1}},
        R"({"timestamp":1714557600.125,"acceleration":{"x":0.1,"y":-0.2,"z":1},)"
        R"("rotationRate":{"x":2,"y":3,"z":4},"attitude":{"pitch":0.5,"roll":0.25,"yaw":-1},)"
        R"("gravity":{"x":0,"y":0,"z":-1}})");
    expectRoundTrip(
        gt::watchmotiondata_v5{1.5, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
        R"({"timestamp":1.5,"acceleration":{"x":1,"y":2,"z":3},"rotationRate":{"x":4,"y":5,"z":6},)"
        R"("attitude":{"pitch":7,"roll":8,"yaw":9},"gravity":{"x":10,"y":11,"z":12}})");
    expectRoundTrip(gt::boatmotionrawdata{-2.5, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
                    R"({"date":-2.5,"acceleration":{"x":1,"y":2,"z":3},"rotationRate":{"x":4,"y":5,"z":6},)"
                    R"("attitude":{"pitch":7,"roll":8,"yaw":9},"gravity":{"x":10,"y":11,"z":12}})");
    // Zeros must be written out like other values: a key left out for a zero would change this
    // text.
    expectRoundTrip(gt::watchmotiondata{0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                    R"({"date":0,"acceleration":{"x":0,"y":0,"z":0},"rotationRate":{"x":0,"y":0,"z":0},)"
                    R"("attitude":{"pitch":0,"roll":0,"yaw":0},"gravity":{"x":0,"y":0,"z":0}})");
    expectRoundTrip(gt::heartmotiondata{736214400.5, 172}, R"({"date":736214400.5,"hr":172})");
    expectRoundTrip(gt::heartmotiondata_v5{1714557600.5, 150, 3.25},
                    R"({"timestamp":1714557600.5,"hr":150,"speed":3.25})");
    expectRoundTrip(gt::gpsrawdata{736214400, 4.5, 50.0875, 14.4213},
                    R"({"date":736214400,"speed":4.5,"latitude":50.0875,"longitude":14.4213})");
    expectRoundTrip(gt::locationCodable{50.1, 14.4, 200, 5, 3, 4.25, 90, 736214400},
                    R"({"latitude":50.1,"longitude":14.4,"altitude":200,"horizontalAccuracy":5,)"
                    R"("verticalAccuracy":3,"speed":4.25,"course":90,"timestamp":736214400})");
    // A list without samples is still a document of its own, written as an empty array.
    expectRoundTrip(std::vector<gt::heartmotiondata>{}, "[]");
}

TEST(SensorSamples, TheTwoClocksTellTheLayoutsApart) {
    const std::string vectors =
        R"("acceleration":{"x":1,"y":2,"z":3},"rotationRate":{"x":4,"y":5,"z":6},)"
        R"("attitude":{"pitch":7,"roll":8,"yaw":9},"gravity":{"x":10,"y":11,"z":12}})";
    // Both times name the same instant, counted from 2001 under "date" and from 1970 under
    // "timestamp".
    const std::string withDate = R"({"date":736214400,)" + vectors;
    const std::string withTimestamp = R"({"timestamp":1714521600,)" + vectors;
    EXPECT_FALSE(gt::decodeDocument<gt::boatmotionrawdata_v5>(withDate));
    EXPECT_TRUE(gt::decodeDocument<gt::boatmotionrawdata>(withDate));
    EXPECT_TRUE(gt::decodeDocument<gt::boatmotionrawdata_v5>(withTimestamp));
    EXPECT_FALSE(gt::decodeDocument<gt::boatmotionrawdata>(withTimestamp));
    // The difference is 978307200 seconds, the distance between the two epochs.
    EXPECT_EQ(1714521600.0 - 736214400.0, gt::secondsFrom1970To2001);

    // A vector that lacks one of its keys fails the whole sample.
    std::string broken = withTimestamp;
    // The searched text is 8 characters long, comma included, so what remains is still valid JSON
    // and only the key is absent.
    broken.replace(broken.find(R"(,"yaw":9)"), 8, "");
    const auto r =
        gt::decodeDocument<std::vector<gt::boatmotionrawdata_v5>>("[" + withTimestamp + "," + broken + "]");
    ASSERT_FALSE(r);
    // The index counts from 0: the whole sample at [0] does not rescue the list, and the path
    // leads to the missing key in the second one.
    EXPECT_EQ(r.error().path, "[1].attitude.yaw");
}

}  // namespace
