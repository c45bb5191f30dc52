// The writer's exact output: the document form every stored file has.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "probe_records.h"
#include "records/coding/list_splice.h"

namespace {

using gt::test::one;

// A failed encode comes back as a text that no expected document equals, so the comparison fails
// and prints the reason with it.
template <class T>
std::string written(const T& v) {
    const auto r = gt::encodeDocument(one<T>{v});
    return r ? *r : "<failed: " + r.error().message() + ">";
}

TEST(EncodeRules, NumbersAsTheRuleWritesThem) {
    struct Case {
        double in;
        const char* out;
    };
    // Whole values lose their fraction, so 12.0 is written as 12. The change of form falls at
    // 2^53: 9007199254740991 is written in plain digits, and 9007199254740992 already gets an
    // exponent. Exponents carry a sign and at least two digits, as in 1e-07.
    const Case reals[] = {{12.0, "12"},
                          {-3.0, "-3"},
                          {0.0, "0"},
                          {1.25, "1.25"},
                          {0.1, "0.1"},
                          {1e21, "1e+21"},
                          {123456789.125, "123456789.125"},
                          {1e-7, "1e-07"},
                          {9007199254740991.0, "9007199254740991"},
                          {9007199254740992.0, "9.007199254740992e+15"},
                          {1.5e20, "1.5e+20"},
                          {-1e300, "-1e+300"}};
    for (const auto& c : reals) EXPECT_EQ(written(c.in), std::string(R"({"v":)") + c.out + "}") << c.in;
    EXPECT_EQ(written(0.1f), R"({"v":0.1})");  // the shortest digits of the 32-bit value
    EXPECT_EQ(written(3e38f), R"({"v":3e+38})");
    EXPECT_EQ(gt::decodeDocument<one<float>>(written(3e38f))->v, 3e38f);
    // The lowest 64-bit integer is built by a subtraction because C++ reads the minus sign
    // separately, and 9223372036854775808 alone does not fit the signed type.
    EXPECT_EQ(written(std::int64_t{-9223372036854775807 - 1}), R"({"v":-9223372036854775808})");
    EXPECT_EQ(written(true), R"({"v":true})");

    // Every real reads back exactly.
    for (double d : {0.1, 1.0 / 3.0, 6.02214076e23, -2.2250738585072014e-308, 978307200.123456,
                     7.777777777777778e19, 1.8446744073709552e19, 1.7976931348623157e308}) {
        // Equality is exact, with no tolerance. The list includes the smallest normal magnitude
        // and the largest finite double, where too few written digits would show.
        const auto back = gt::decodeDocument<one<double>>(written(d));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->v, d);
    }
    // The sign of a negative zero is kept, so it differs in the output from 0.0, which is written
    // as 0.
    EXPECT_EQ(written(-0.0), R"({"v":-0})");
}

TEST(EncodeRules, TextEscapes) {
    EXPECT_EQ(written(std::string("a/b")), R"({"v":"a\/b"})");
    EXPECT_EQ(written(std::string("Čeněk Öl")), "{\"v\":\"Čeněk Öl\"}");  // raw UTF-8
    EXPECT_EQ(written(std::string("q\"b\\\n\t\x01")), R"({"v":"q\"b\\\n\t\u0001"})");
    const auto back = gt::decodeDocument<one<std::string>>(written(std::string("x/y\x1f")));
    EXPECT_EQ(back->v, "x/y\x1f");
    EXPECT_EQ(gt::decodeDocument<one<std::string>>(R"({"v":"x/y"})")->v, "x/y");  // plain slashes read too
}

TEST(EncodeRules, BytesListsAndEmptyValues) {
    EXPECT_EQ(written(gt::Bytes{}), R"({"v":""})");
    // The bits of 0xfb 0xff split into 62, 63 and 60, which are "+", "/" and "8", and one "="
    // fills the group. The slash is then escaped like one in any other text.
    EXPECT_EQ(written(gt::Bytes{0xfb, 0xff}), R"({"v":"+\/8="})");
    EXPECT_EQ(written(std::vector<double>{}), R"({"v":[]})");
    // A list that holds one empty list must not shrink to an empty list. The size check after
    // reading back tells the two apart.
    EXPECT_EQ(written(std::vector<std::vector<double>>{{}}), R"({"v":[[]]})");
    const auto back = gt::decodeDocument<one<std::vector<std::vector<double>>>>(R"({"v":[[]]})");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->v.size(), 1u);
    EXPECT_TRUE(back->v[0].empty());
}

TEST(EncodeRules, EveryFieldInFieldOrderCompact) {
    // The values are given in field order, so the expected text below can be compared member by
    // member with this list.
    gt::test::probe p{"a/b",
                      3,
                      1.25,
                      0.5f,
                      true,
                      -3.5,
                      gt::Bytes{1, 2},
                      gt::Url{"file:///x.mov"},
                      gt::CMTime{600, 600, 1, 0},
                      {{1, "x"}, {2, "y"}},
                      {{}, {1.5}}};
    const auto out = gt::encodeDocument(p);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out,
              R"({"text":"a\/b","integer":3,"real":1.25,"real32":0.5,"flag":true,"date":-3.5,"data":"AQI=",)"
              R"("url":"file:\/\/\/x.mov","time":{"value":600,"timescale":600,"flags":1,"epoch":0},)"
              R"("items":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"grid":[[],[1.5]]})");
    // And it round-trips to the same bytes.
    const auto again = gt::decodeDocument<gt::test::probe>(*out);
    ASSERT_TRUE(again);
    EXPECT_EQ(*gt::encodeDocument(*again), *out);
}

TEST(EncodeRules, NonFiniteAnywhereFailsWithNoOutput) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double b : bad) {
        EXPECT_FALSE(gt::encodeDocument(one<double>{b}));
        // The conversion to 32 bits keeps NaN and both infinities, so the real32 writer meets the
        // same three cases.
        EXPECT_FALSE(gt::encodeDocument(one<float>{static_cast<float>(b)}));
        // Only the second item holds the bad number, so the path has to carry the right index and
        // not just the list's name.
        gt::test::probe p{"", 0, 0, 0, false, 0, {}, {"file:///x"}, gt::CMTime::zero(), {{1, ""}, {b, ""}},
                          {}};
        const auto r = gt::encodeDocument(p);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().path, "items[1].a");
        // Mends the first fault so that the encoder gets past the items and reports the one in the
        // grid.
        p.items[1].a = 0;
        p.grid = {{1}, {2, b}};
        EXPECT_EQ(gt::encodeDocument(p).error().path, "grid[1][1]");
    }
}

}  // namespace

namespace {
TEST(RecordEquality, ComparesEveryFieldDeeply) {
    gt::test::probe a{"a",        1,    1, 1, true, 0, gt::Bytes{1}, gt::Url{"file:///x"}, gt::CMTime::zero(),
                      {{1, "x"}}, {{1}}};
    // Each step changes one nested place in a fresh copy: a text in a list item, the length of an
    // inner list, one number of the media time. A comparison that stopped at the outer fields or
    // at list sizes would miss some of them.
    gt::test::probe b = a;
    EXPECT_TRUE(gt::sameRecord(a, b));
    b.items[0].b = "y";
    EXPECT_FALSE(gt::sameRecord(a, b));
    b = a;
    b.grid[0].push_back(2);
    EXPECT_FALSE(gt::sameRecord(a, b));
    b = a;
    b.time.epoch = 1;
    EXPECT_FALSE(gt::sameRecord(a, b));
}
}  // namespace

namespace {

TEST(EncodeRules, TextThatIsNotUTF8FailsWithItsPathSoNoUnreadableFileIsWritten) {
    // What the reader refuses, the writer refuses: a Latin-1 name taken from an old file name.
    EXPECT_FALSE(gt::decodeDocument<one<std::string>>("{\"v\":\"caf\xe9\"}"));
    // In UTF-8 the byte 0xe9 opens a three-byte sequence, so ending the text after it leaves the
    // sequence incomplete.
    const auto r = gt::encodeDocument(one<std::string>{"caf\xe9"});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "v");
    EXPECT_EQ(r.error().reason, "not valid UTF-8");

    // 0xff occurs nowhere in valid UTF-8. The first item is good, so the failure must be reported
    // at index 1.
    gt::test::probe p{
        "ok", 0, 0, 0, false, 0, {}, {"file:///x"}, gt::CMTime::zero(), {{1, "fine"}, {2, "\xff"}}, {}};
    EXPECT_EQ(gt::encodeDocument(p).error().path, "items[1].b");
    // The bytes c3 a9 are the UTF-8 form of the same letter, which clears the item's fault before
    // the URL is spoiled in its place.
    p.items[1].b = "caf\xc3\xa9";
    p.url.text = "file:///caf\xe9.mov";
    EXPECT_EQ(gt::encodeDocument(p).error().path, "url");
    p.url.text = "file:///caf%E9.mov";  // the percent-encoded form is the one to store
    const auto written = gt::encodeDocument(p);
    ASSERT_TRUE(written);
    // With a start position of 0, rfind can match only at the very beginning, so this checks the
    // first character of the output.
    EXPECT_EQ(written->rfind("{", 0), 0u);  // no byte-order mark in front
    EXPECT_TRUE(gt::decodeDocument<gt::test::probe>(*written));
}

// The list's elements go between the brackets of its empty form; a shell without it gives nothing,
// so the caller encodes the whole document instead.
TEST(EncodeRules, EncodedElementsAreSplicedIntoTheEmptyList) {
    using gt::coding::spliceEncodedList;
    // The elements arrive already encoded and are joined by commas without being parsed; the
    // members before and after the list stay as they were.
    EXPECT_EQ(spliceEncodedList(R"({"a":"x","runs":[],"b":1})", "runs", {"{\"n\":1}", "{\"n\":2}"}),
              std::optional<std::string>(R"({"a":"x","runs":[{"n":1},{"n":2}],"b":1})"));
    // With no elements to insert, the shell comes back unchanged, which is still a result and
    // differs from nullopt.
    EXPECT_EQ(spliceEncodedList(R"({"runs":[]})", "runs", {}), std::optional<std::string>(R"({"runs":[]})"));
    // The marker's text inside a string value is escaped, so it is not taken for the list.
    EXPECT_EQ(spliceEncodedList(R"({"a":"\"runs\":[]","runs":[]})", "runs", {"1"}),
              std::optional<std::string>(R"({"a":"\"runs\":[]","runs":[1]})"));
    // A list that already has an element is not the empty form, so nothing is appended to it and
    // the result is nullopt, just as for a missing member.
    EXPECT_EQ(spliceEncodedList(R"({"runs":[1]})", "runs", {"2"}), std::nullopt);
    EXPECT_EQ(spliceEncodedList(R"({"other":[]})", "runs", {"2"}), std::nullopt);
}

}  // namespace
