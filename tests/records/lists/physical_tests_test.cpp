/*
 * Checks how a physical-test document is read from and written to JSON, using one athlete text
 * that both tests wrap in a group. The first test decodes and encodes it again and expects
 * identical text. The second damages that text, or the decoded record, at one spot and expects
 * either a failure that names the spot or, for unknown keys, silent dropping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "records/lists/physical_tests.h"

namespace {

// Kept compact and in the writer's key order, because the round trip compares text; a space or
// swapped key here would fail it.
const std::string kAthlete =
    R"({"name":"Ana","club":"KKK","email":"ana@example.org","category":"WK1","image":"aGk=","season":[)"
    R"({"year":2024,"sprintTests":[{"date":-3600.5,"location":"Tacen","strokeRate":[],"timetoMaxSpeed":4.25}],)"
    R"("eightTests":[{"date":0,"location":"Tacen","lapNumber":2,"splits":[41.5,40],"totaltime":81.5,)"
    R"("turnDurations":[3.25,3],"turnMaxSpeed":[2.5,2.75],"strokeRate":[60,62]}]}]})";

TEST(TestsFile, RoundTripsInItsKeyOrder) {
    const std::string doc = R"({"group":"Juniors","athletes":[)" + kAthlete + "]}";
    const auto r = gt::decodeDocument<gt::testsData_v1>(doc);
    ASSERT_TRUE(r) << r.error().message();
    EXPECT_EQ(r->athletes[0].image, gt::Bytes::fromString("hi"));
    EXPECT_TRUE(r->athletes[0].season[0].sprintTests[0].strokeRate.empty());
    // Dates are real numbers that may be negative and carry a fraction.
    EXPECT_EQ(r->athletes[0].season[0].sprintTests[0].date, -3600.5);
    EXPECT_EQ(*gt::encodeDocument(*r), doc);

    const std::string empty = R"({"group":"Juniors","athletes":[]})";
    EXPECT_EQ(*gt::encodeDocument(*gt::decodeDocument<gt::testsData_v1>(empty)), empty);
}

TEST(TestsFile, StrictReadingAndUnwritableNumbers) {
    std::string noImage = R"({"group":"g","athletes":[)" + kAthlete + "]}";
    // The count 15 is the exact length of the removed text, trailing comma included, so the JSON
    // stays well formed and just the key is missing.
    noImage.replace(noImage.find(R"("image":"aGk=",)"), 15, "");
    auto r = gt::decodeDocument<gt::testsData_v1>(noImage);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "athletes[0].image");

    std::string fraction = R"({"group":"g","athletes":[)" + kAthlete + "]}";
    fraction.replace(fraction.find(R"("lapNumber":2)"), 13, R"("lapNumber":2.5)");
    r = gt::decodeDocument<gt::testsData_v1>(fraction);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "athletes[0].season[0].eightTests[0].lapNumber");

    // Unknown keys at any level are read past and not written back.
    std::string extra = R"({"x":1,"group":"g","athletes":[)" + kAthlete + "]}";
    // The unknown key goes deep inside an eight test, while "x" sits at the top level.
    extra.replace(extra.find(R"("totaltime")"), 11, R"("y":[null],"totaltime")");
    const auto withExtra = gt::decodeDocument<gt::testsData_v1>(extra);
    ASSERT_TRUE(withExtra);
    EXPECT_EQ(gt::encodeDocument(*withExtra)->find(R"("y")"), std::string::npos);

    auto tests = *gt::decodeDocument<gt::testsData_v1>(R"({"group":"g","athletes":[)" + kAthlete + "]}");
    // JSON has no form for NaN, so encoding fails with the field's path.
    tests.athletes[0].season[0].sprintTests[0].timetoMaxSpeed = std::numeric_limits<double>::quiet_NaN();
    const auto out = gt::encodeDocument(tests);
    ASSERT_FALSE(out);
    EXPECT_EQ(out.error().path, "athletes[0].season[0].sprintTests[0].timetoMaxSpeed");
}

}  // namespace
