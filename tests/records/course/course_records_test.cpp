/*
 * Checks how course files are read, using documents put together from text so that one part at a
 * time can be changed or left out. gateJson makes a gate, courseJson wraps gates in a course, and
 * decodeDocument turns the result into a record or an error whose path is compared. One test also
 * encodes the record and reads it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/course/course_records.h"

namespace {

// Both arguments are raw JSON, not values: a string must bring its own quotes, which also lets a
// test pass a wrong type such as 7 for the image.
std::string gateJson(const std::string& point = "[120,340.5]", const std::string& image = "\"iVBORw==\"") {
    return R"({"cross":false,"tar":3,"gatePoint":)" + point +
           R"(,"gateNumPoint":[1,2],"gateRotation":0.5,"gateScaledWidth":30,"gateDirection":0,"imageData":)" +
           image + R"(,"numPoint":[90,340]})";
}

// extra lands right before the closing brace, behind the event member, so it must start with its
// own comma, as in ,"version":"2.1". With logos false the key is left out altogether, which
// differs from an empty list.
std::string courseJson(const std::string& gates, const std::string& extra = {}, bool logos = true) {
    std::string s = R"({"course":"Pau","pdfData":"","raceName":"WC 2","designersNames":["A","B"],"gates":[)" +
                    gates + "]";
    if (logos) s += R"(,"logoImagesData":[])";
    s += R"(,"phase":"Heats","event":"World Cup 2")" + extra + "}";
    return s;
}

TEST(CourseFileRecord, TopLevelKeys) {
    const auto empty = gt::decodeDocument<gt::courseDataStruct>(courseJson(""));
    ASSERT_TRUE(empty) << empty.error().message();
    EXPECT_TRUE(empty->gates.empty());
    EXPECT_EQ(empty->course, "Pau");
    EXPECT_EQ(empty->designersNames, (std::vector<std::string>{"A", "B"}));

    // An empty logo list is accepted above, but a missing key is a failure whose path is the key's
    // own name.
    const auto noLogos = gt::decodeDocument<gt::courseDataStruct>(courseJson("", {}, false));
    ASSERT_FALSE(noLogos);
    EXPECT_EQ(noLogos.error().path, "logoImagesData");

    const auto extra =
        gt::decodeDocument<gt::courseDataStruct>(courseJson(gateJson(), R"(,"version":"2.1")"));
    ASSERT_TRUE(extra) << extra.error().message();
    EXPECT_EQ(extra->gates.size(), 1u);
}

TEST(CourseFileRecord, GateFields) {
    // The second gate has an empty image string, which must decode to zero bytes rather than be
    // refused.
    const auto c =
        gt::decodeDocument<gt::courseDataStruct>(courseJson(gateJson() + "," + gateJson("[1,2]", "\"\"")));
    ASSERT_TRUE(c) << c.error().message();
    ASSERT_EQ(c->gates.size(), 2u);
    const auto& g = c->gates[0];
    EXPECT_EQ(g.gatePoint, (gt::CGPoint{120, 340.5}));
    EXPECT_EQ(g.numPoint, (gt::CGPoint{90, 340}));
    EXPECT_EQ(g.gateRotation, 0.5);
    EXPECT_EQ(g.gateScaledWidth, 30);
    EXPECT_EQ(g.gateDirection, 0);
    EXPECT_EQ(g.tar, 3);
    EXPECT_EQ(g.imageData.size(), 4u);  // "iVBORw==" is the first four bytes of a PNG signature
    EXPECT_TRUE(c->gates[1].imageData.empty());

    // Re-encoded and read again: the same record.
    const auto doc = gt::encodeDocument(*c);
    ASSERT_TRUE(doc);
    const auto again = gt::decodeDocument<gt::courseDataStruct>(*doc);
    ASSERT_TRUE(again);
    EXPECT_TRUE(gt::sameRecord(*again, *c));
}

TEST(CourseFileRecord, RefusedGatesNameTheirPath) {
    struct Case {
        std::string gates;
        const char* path;
    };
    // The third case puts a good gate first, so its path must carry index 1. Text that isn't
    // base64 and a value that isn't a string both stop at imageData.
    const Case cases[] = {
        {gateJson(R"({"x":120,"y":340.5})"), "gates[0].gatePoint"},
        {gateJson("[1,2,3]"), "gates[0].gatePoint"},
        {gateJson() + "," + gateJson("[1,2]", "\"not base64!\""), "gates[1].imageData"},
        {gateJson("[1,2]", "7"), "gates[0].imageData"},
    };
    for (const auto& c : cases) {
        const auto r = gt::decodeDocument<gt::courseDataStruct>(courseJson(c.gates));
        ASSERT_FALSE(r) << c.gates;
        EXPECT_EQ(r.error().path, c.path) << r.error().message();
    }
}

}  // namespace
