/*
 * Pins the JSON form of a point, an array of two numbers, through a small record that holds one
 * point directly and a list of more. The first two tests decode tables of documents and compare
 * coordinates or the error path; the last encodes a record, reads its own text back, and checks
 * where a non-finite coordinate is reported.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "records/coding/coding.h"

namespace {

struct placed {
    gt::CGPoint at;
    std::vector<gt::CGPoint> path;
};
GT_RECORD(placed, at, path)

TEST(CGPointCoding, ReadsExactlyTwoNumbers) {
    struct Case {
        const char* json;
        double x, y;
    };
    const Case cases[] = {
        {R"({"at":[120,340.5],"path":[]})", 120, 340.5},
        {R"({"at":[-1e2,0.25],"path":[]})", -100, 0.25},
        {R"({"at":[0,18446744073709551615],"path":[]})", 0, 18446744073709551615.0},
    };
    for (const auto& c : cases) {
        const auto r = gt::decodeDocument<placed>(c.json);
        ASSERT_TRUE(r) << c.json << ": " << r.error().message();
        // Exact comparison holds for the big integer too: 18446744073709551615 is 2^64 - 1, which
        // a double can't represent, so the reader must round it to 2^64 just as the literal does.
        EXPECT_EQ(r->at.x, c.x) << c.json;
        EXPECT_EQ(r->at.y, c.y) << c.json;
    }
}

TEST(CGPointCoding, RefusesOtherFormsWithTheirPath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // A wrong shape or length is reported at the point itself, "at"; a pair with a bad element
    // goes one index deeper, so [1,"2"] gives "at[1]".
    const Case cases[] = {
        {R"({"at":{"x":1,"y":2},"path":[]})", "at"},
        {R"({"at":[1,2,3],"path":[]})", "at"},
        {R"({"at":[1],"path":[]})", "at"},
        {R"({"at":[],"path":[]})", "at"},
        {R"({"at":null,"path":[]})", "at"},
        {R"({"at":"1,2","path":[]})", "at"},
        {R"({"at":[1,"2"],"path":[]})", "at[1]"},
        {R"({"at":[null,2],"path":[]})", "at[0]"},
        {R"({"at":[1,2],"path":[[0,0],[1,true]]})", "path[1][1]"},
        {R"({"at":[1,2],"path":[[0,0],[1,2,3]]})", "path[1]"},
    };
    for (const auto& c : cases) {
        const auto r = gt::decodeDocument<placed>(c.json);
        ASSERT_FALSE(r) << c.json;
        EXPECT_EQ(r.error().path, c.path) << c.json << ": " << r.error().message();
    }
}

TEST(CGPointCoding, WritesAnArrayAndRefusesNonFiniteCoordinates) {
    const placed p{{120, 340.5}, {{0, -0.1}, {1e300, 2}}};
    const auto doc = gt::encodeDocument(p);
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, R"({"at":[120,340.5],"path":[[0,-0.1],[1e+300,2]]})");
    const auto back = gt::decodeDocument<placed>(*doc);
    ASSERT_TRUE(back);
    EXPECT_TRUE(gt::sameRecord(*back, p));

    // The 5 before the NaN is fine, so the path has to name coordinate 1 of point 1.
    const auto nan = gt::encodeDocument(placed{{1, 2}, {{3, 4}, {5, std::nan("")}}});
    ASSERT_FALSE(nan);
    EXPECT_EQ(nan.error().path, "path[1][1]");
    const auto inf = gt::encodeDocument(placed{{INFINITY, 2}, {}});
    ASSERT_FALSE(inf);
    EXPECT_EQ(inf.error().path, "at[0]");
}

}  // namespace
