/*
 * Takes a filled sprint test through encoding and decoding, then damages it to see what is
 * refused. One builder supplies the record for these tests, so a field added to the type needs a
 * value there to be covered. Records are compared field by field with sameRecord and as encoded
 * text.
 */
#include "records/sensors/sprint_test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "records/coding/equality.h"

namespace {

gt::sprinttestcodable fullTest() {
    const gt::boatmotiondata sample{736250400.125,   {0.5, -0.25, 1},
                                    {0.1, 0.2, 0.3}, {0.01, -0.02, 1.5},
                                    {0, 0.1, -0.99}, {50.1, 14.4, 200, 5, 3, 4.25, 90, 736250400}};
    // The three lists hold three entries each and the numbers after them all differ, so exchanged
    // fields change the result.
    gt::athlsprinttestcodable a{"Mara Lindqvist", 2023, {736250401.5}, {0, 0.5, 1.25}, {0, 2.5, 3.75},
                                {0, 0.75, 0},     1.5,  2.25,          0.375,          0.0625,
                                {sample, sample}};
    return {{a, a}, 736250000.5, "Troja"};
}

TEST(SprintTestRecords, EveryFieldSurvivesARoundTrip) {
    const gt::sprinttestcodable test = fullTest();
    const auto bytes = gt::encodeDocument(test);
    ASSERT_TRUE(bytes) << bytes.error().message();
    // The 24 characters end right after the first athlete's first key, which fixes the opening key
    // at both levels.
    EXPECT_EQ(bytes->substr(0, 24), R"({"athletes":[{"athlete":)");
    const auto back = gt::decodeDocument<gt::sprinttestcodable>(*bytes);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, test));
    EXPECT_EQ(*gt::encodeDocument(*back), *bytes);

    // Value initialisation must give an empty test, with no athletes and no place.
    const gt::sprinttestcodable fresh{};
    EXPECT_TRUE(fresh.athletes.empty());
    EXPECT_TRUE(fresh.location.empty());
}

TEST(SprintTestRecords, AMissingKeyFailsTheWholeDocument) {
    const std::string bytes = *gt::encodeDocument(fullTest().athletes[0]);
    for (const char* key : {"athlete", "season", "time", "distance", "speed", "strokerate", "speedAt2",
                            "speedAt4", "timeToMax", "avRoll", "bmAll"}) {
        SCOPED_TRACE(key);
        // Renaming the key leaves the document whole but without it.
        std::string renamed = bytes;
        // The quotes and the colon belong to the search text, so "speed" cannot match inside
        // "speedAt2", nor "time" inside "timeToMax".
        const std::string quoted = std::string("\"") + key + "\":";
        const auto at = renamed.find(quoted);
        // Without this check a key that is never written would reach replace with npos, which
        // throws.
        ASSERT_NE(at, std::string::npos);
        renamed.replace(at, quoted.size(), std::string("\"x") + key + "\":");
        EXPECT_FALSE(gt::decodeDocument<gt::athlsprinttestcodable>(renamed));
    }
    for (const char* doc :
         {R"({"athletes":[],"date":1})", R"({"athletes":[],"location":""})", R"({"date":1,"location":""})"}) {
        SCOPED_TRACE(doc);
        EXPECT_FALSE(gt::decodeDocument<gt::sprinttestcodable>(doc));
    }
    // An extra key is tolerated, and an empty list or text counts as present.
    EXPECT_TRUE(gt::decodeDocument<gt::sprinttestcodable>(R"({"athletes":[],"date":1,"location":"","x":2})"));
}

TEST(SprintTestRecords, ANumberThatIsNotFiniteCannotBeEncoded) {
    gt::sprinttestcodable test = fullTest();
    // JSON has no form for NaN. The second athlete carries it, so a failure deep in the list must
    // fail the whole document.
    test.athletes[1].avRoll = std::nan("");
    EXPECT_FALSE(gt::encodeDocument(test));
}

}  // namespace
