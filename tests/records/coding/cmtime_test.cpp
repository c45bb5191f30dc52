/*
 * Checks how a media time is turned into seconds and how it survives being stored. The first test
 * builds times directly and reads seconds(), while the other two go through encodeDocument and
 * decodeDocument. Decoding is strict about the width and presence of members but does not judge
 * whether the time makes sense, so an invalid time is still a readable document.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "records/coding/coding.h"

namespace {

TEST(CMTime, SecondsView) {
    struct Case {
        gt::CMTime t;
        double seconds;  // NaN where the view is not a number
    };
    const double nan = std::nan("");
    const double inf = INFINITY;
    // The flags decide before the division does: {5,1,0,0} has a usable quotient but no valid bit,
    // so it is NaN. Bits 4, 8 and 16 beside the valid bit give plus infinity, minus infinity and
    // NaN. In {-30,30,3,0} the extra bit 2 changes nothing, and -30/30 gives -1.
    const Case cases[] = {
        {{1200, 600, 1, 0}, 2.0},  {{1, 3, 1, 0}, 1.0 / 3.0},    {{-30, 30, 3, 0}, -1.0},
        {gt::CMTime::zero(), 0.0}, {gt::CMTime::invalid(), nan}, {{5, 1, 0, 0}, nan},
        {{0, 0, 1 | 4, 0}, inf},   {{0, 0, 1 | 8, 0}, -inf},     {{0, 0, 1 | 16, 0}, nan},
    };
    for (const auto& c : cases) {
        const double s = c.t.seconds();
        // NaN compares unequal even to itself, so EXPECT_EQ could not pass for these rows.
        if (std::isnan(c.seconds))
            EXPECT_TRUE(std::isnan(s)) << c.t.value << "/" << c.t.timescale << " flags " << c.t.flags;
        else
            EXPECT_EQ(s, c.seconds) << c.t.value << "/" << c.t.timescale << " flags " << c.t.flags;
    }
}

TEST(CMTime, CodingKeepsEveryValueAsRead) {
    // A zero timescale, all flag bits set and a negative epoch must come back unchanged, with no
    // tidying on either side.
    for (const gt::CMTime t : {gt::CMTime::invalid(), gt::CMTime::zero(), gt::CMTime{1, 0, 1, 0},
                               gt::CMTime{-5, 2147483647, 0xffffffffu, -7}}) {
        const auto doc = gt::encodeDocument(t);
        ASSERT_TRUE(doc);
        const auto back = gt::decodeDocument<gt::CMTime>(*doc);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, t);
        EXPECT_EQ(*gt::encodeDocument(*back), *doc);
    }
    EXPECT_EQ(*gt::encodeDocument(gt::CMTime::invalid()), R"({"value":0,"timescale":0,"flags":0,"epoch":0})");
    EXPECT_TRUE(std::isnan(
        gt::decodeDocument<gt::CMTime>(R"({"value":0,"timescale":0,"flags":0,"epoch":0})")->seconds()));
}

TEST(CMTime, RefusesOutOfWidthAndMissingMembers) {
    // 2147483648 is 2^31, one past a signed 32-bit timescale, and 4294967296 is 2^32, one past
    // unsigned 32-bit flags.
    const char* refused[] = {
        R"({"value":0,"timescale":1,"flags":-1,"epoch":0})",
        R"({"value":0,"timescale":2147483648,"flags":1,"epoch":0})",
        R"({"value":0,"timescale":1,"flags":4294967296,"epoch":0})",
        R"({"value":0.5,"timescale":1,"flags":1,"epoch":0})",
        R"({"value":0,"timescale":1,"flags":1})",
        R"({"value":0,"timescale":1,"flags":null,"epoch":0})",
    };
    for (const char* doc : refused) EXPECT_FALSE(gt::decodeDocument<gt::CMTime>(doc)) << doc;
    EXPECT_TRUE(
        gt::decodeDocument<gt::CMTime>(R"({"epoch":0,"extra":[1],"flags":1,"timescale":1,"value":0})"));
}

}  // namespace
