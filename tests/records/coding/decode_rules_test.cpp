// What the reader accepts and refuses, per type word. Version detection in the readers of
// older files rests on every one of these refusals.
#include <gtest/gtest.h>

#include "probe_records.h"

namespace {

using gt::test::one;

// Wraps the value as the single member "v" and reports only success. A text that is not JSON and a
// value of the wrong kind both give false, so a row that expects a refusal needs a well-formed
// value to test the type rule.
template <class T>
bool decodes(const std::string& member) {
    return gt::decodeDocument<one<T>>(R"({"v":)" + member + "}").has_value();
}

struct Row {
    const char* json;
    bool accepted;
};

// T selects the reader under test, while the word appears only in the failure message. EXPECT lets
// the remaining rows run after a mismatch.
template <class T>
void checkTable(const char* word, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(decodes<T>(r.json), r.accepted) << word << " " << r.json;
}

TEST(DecodeRules, AcceptsAndRefusesByTypeWord) {
    checkTable<std::string>("text", {{R"("abc")", true},
                                     {R"("a\/b")", true},
                                     {R"("")", true},
                                     {"1", false},
                                     {"null", false},
                                     {"true", false},
                                     {"[]", false},
                                     {"{}", false}});
    // The value counts, not its spelling: 12.0 and 1e2 are whole and pass, 1.5 is not. The range
    // is exactly that of 64 signed bits, so 9223372036854775807 passes and the next number up
    // fails, as does 1e19, which is whole but too large.
    checkTable<std::int64_t>("integer", {{"12", true},
                                         {"-12", true},
                                         {"12.0", true},
                                         {"1e2", true},
                                         {"9223372036854775807", true},
                                         {"-9223372036854775808", true},
                                         {"9223372036854775808", false},
                                         {"1.5", false},
                                         {"1e19", false},
                                         {R"("12")", false},
                                         {"null", false},
                                         {"true", false}});
    // 18446744073709551615 is 2^64 - 1, too large for the integer reader but accepted here,
    // because a real only has to be representable after rounding.
    checkTable<double>("real", {{"12", true},
                                {"-0.5", true},
                                {"1e-300", true},
                                {"18446744073709551615", true},
                                {R"("1")", false},
                                {"null", false},
                                {"false", false}});
    // The largest finite 32-bit real is about 3.4028e38, so 3.4e38 fits. 3.5e38 is refused instead
    // of turning into infinity.
    checkTable<float>(
        "real32", {{"1.5", true}, {"3.4e38", true}, {"3.5e38", false}, {"-3.5e38", false}, {"null", false}});
    // Numbers are not taken as truth values, so 1 and 0 are refused along with the quoted word.
    checkTable<bool>(
        "boolean",
        {{"true", true}, {"false", true}, {"1", false}, {"0", false}, {R"("true")", false}, {"null", false}});
    // Padding is required and must be exact: one byte needs "AQ==", so "AQ" and "AQ=" fail, and
    // "A===" carries only six bits, less than a byte. Line breaks, spaces and the URL-safe
    // characters "-" and "_" are refused, not skipped. Empty text is a valid value of no bytes.
    checkTable<gt::Bytes>("bytes", {{R"("")", true},
                                    {R"("AQID")", true},
                                    {R"("AQ==")", true},
                                    {R"("AQI=")", true},
                                    {R"("AQ")", false},
                                    {R"("AQ=")", false},
                                    {R"("A===")", false},
                                    {R"("AQ\nID")", false},
                                    {R"("AQ-_")", false},
                                    {R"("A Q==")", false},
                                    {R"("=AQI")", false},
                                    {"null", false},
                                    {"[1,2]", false}});
    // A URL needs a scheme, so a relative path fails even though it is good text. The address with
    // an opening bracket that is never closed shows that the host is checked as well.
    checkTable<gt::Url>("URL", {{R"("file:\/\/\/Users\/coach\/run.mov")", true},
                                {R"("https://example.org/a%20b")", true},
                                {R"("")", false},
                                {R"("relative/path.mov")", false},
                                {R"("http://[::1")", false},
                                {"null", false},
                                {"3", false}});
    // One bad item fails the whole list; it is neither dropped nor replaced by a default. An empty
    // list is a value, but null is not.
    checkTable<std::vector<std::int64_t>>("list", {{"[]", true},
                                                   {"[1,2,3]", true},
                                                   {"[1,null]", false},
                                                   {"[1,1.5]", false},
                                                   {"null", false},
                                                   {"{}", false}});
    // The item rule applies again at each depth, so a bare number where an inner list belongs is
    // refused.
    checkTable<std::vector<std::vector<double>>>(
        "list of list", {{"[[]]", true}, {"[[1],[2,3]]", true}, {"[1]", false}, {"[[null]]", false}});
    checkTable<gt::test::inner>("record", {{R"({"a":1,"b":""})", true},
                                           {R"({"b":"","a":1})", true},
                                           {R"({"a":1})", false},
                                           {R"({"a":1,"b":null})", false},
                                           {"[]", false},
                                           {"null", false}});
}

TEST(DecodeRules, WholeValuesAndRounding) {
    // Checks the values that come out, since the tables above see only whether a document is
    // accepted.
    EXPECT_EQ(gt::decodeDocument<one<std::int64_t>>(R"({"v":1e2})")->v, 100);
    EXPECT_EQ(gt::decodeDocument<one<double>>(R"({"v":12})")->v, 12.0);
    // real32 is rounded to the nearest 32-bit value.
    EXPECT_EQ(gt::decodeDocument<one<float>>(R"({"v":0.1})")->v, 0.1f);
    // The JSON escape is undone before the Base64 is read: the text becomes "AQID/w==", where
    // "AQID" gives 1, 2, 3 and "/w==" gives the single byte 0xff.
    const auto bytes = gt::decodeDocument<one<gt::Bytes>>(R"({"v":"AQID\/w=="})");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->v, (gt::Bytes{1, 2, 3, 0xff}));
    EXPECT_EQ(gt::decodeDocument<one<gt::Url>>(R"({"v":"file:\/\/\/a\/b.mov"})")->v.text, "file:///a/b.mov");
}

// A complete probe document; the tests below take one member away or spoil it.
const char* kProbe =
    R"({"text":"a\/b","integer":3,"real":1.25,"real32":0.5,"flag":true,"date":-3.5,"data":"AQI=",)"
    R"("url":"file:\/\/\/x.mov","time":{"value":600,"timescale":600,"flags":1,"epoch":0},)"
    R"("items":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"grid":[[],[1.5]]})";

TEST(DecodeRules, MissingOrNullMemberFailsTheWholeDocument) {
    const char* members[] = {"text", "integer", "real", "real32", "flag", "date",
                             "data", "url",     "time", "items",  "grid"};
    // The untouched document must pass first, or the refusals in the loop would prove nothing
    // about the renamed member.
    ASSERT_TRUE(gt::decodeDocument<gt::test::probe>(kProbe));
    for (const char* m : members) {
        // Rename the member away: the record lacks it.
        std::string lacking = kProbe;
        // Both quotes and the colon belong to the key, so "time" does not match "timescale", nor
        // "real" match "real32", nor "flag" match "flags". Renaming keeps the JSON well formed
        // without having to find where the value ends, and the new name is ignored as unknown.
        const std::string key = std::string("\"") + m + "\":";
        lacking.replace(lacking.find(key), key.size(), std::string("\"") + m + "_gone\":");
        const auto r = gt::decodeDocument<gt::test::probe>(lacking);
        ASSERT_FALSE(r) << m;
        // The path names the absent member itself, not the record that lacks it.
        EXPECT_EQ(r.error().path, m);
        EXPECT_EQ(r.error().reason, "missing member");
    }
}

// Null never stands for a default such as zero, empty text or an empty list, whichever type is
// asked for.
TEST(DecodeRules, NullFailsForEveryTypeWord) {
    EXPECT_FALSE(decodes<std::string>("null"));
    EXPECT_FALSE(decodes<std::int64_t>("null"));
    EXPECT_FALSE(decodes<double>("null"));
    EXPECT_FALSE(decodes<float>("null"));
    EXPECT_FALSE(decodes<bool>("null"));
    EXPECT_FALSE(decodes<gt::Bytes>("null"));
    EXPECT_FALSE(decodes<gt::Url>("null"));
    EXPECT_FALSE(decodes<gt::CMTime>("null"));
    EXPECT_FALSE(decodes<std::vector<double>>("null"));
    EXPECT_FALSE(decodes<gt::test::inner>("null"));
}

TEST(DecodeRules, UnknownMembersAreIgnoredAndOrderDoesNotMatter) {
    // A null does no harm inside a member that the record does not have, even nested in a list.
    const auto r =
        gt::decodeDocument<gt::test::inner>(R"({"zz":[1,{"q":null}],"b":"text","extra":null,"a":7})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->a, 7);
    EXPECT_EQ(r->b, "text");
}

TEST(DecodeRules, FailureCarriesTheCodingPath) {
    std::string doc = kProbe;
    // The 7 is the length of "b":"y" with its quotes. Indexes in a path count from zero, so the
    // second item is items[1].
    doc.replace(doc.find(R"("b":"y")"), 7, R"("b":5)");
    auto r = gt::decodeDocument<gt::test::probe>(doc);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "items[1].b");
    EXPECT_EQ(r.error().reason, "expected a string");

    // Starts again from the good text so that the document holds only the one fault looked for
    // next.
    doc = kProbe;
    // The list [1.5] is the second in the grid, after an empty one, and the null becomes its
    // second item, hence grid[1][1].
    doc.replace(doc.find("[1.5]"), 5, "[1.5,null]");
    r = gt::decodeDocument<gt::test::probe>(doc);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "grid[1][1]");

    // A text that cannot be parsed has no member to blame, so the path stays empty. Only part of
    // the reason is compared, which leaves room for the parser's own detail.
    r = gt::decodeDocument<gt::test::probe>("{\"text\":");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "");
    EXPECT_NE(r.error().reason.find("not valid JSON"), std::string::npos);
}

TEST(DecodeRules, TopLevelListsAndWrongTopTypes) {
    // The outermost value may be a list as well as a record; the type asked for decides, so "[]"
    // is refused below where a record is wanted.
    const auto list = gt::decodeDocument<std::vector<gt::test::inner>>(R"([{"a":1,"b":"x"}])");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_FALSE(gt::decodeDocument<gt::test::inner>("[]"));
    EXPECT_FALSE(gt::decodeDocument<gt::test::inner>(""));
    EXPECT_FALSE(gt::decodeDocument<gt::test::inner>("{\"a\":1,\"b\":\"x\"} trailing"));
}

}  // namespace

namespace {

TEST(DecodeRules, OneLeadingByteOrderMarkIsSkipped) {
    const std::string doc = R"({"a":1,"b":"x"})";
    EXPECT_TRUE(gt::decodeDocument<gt::test::inner>("\xEF\xBB\xBF" + doc));
    EXPECT_TRUE(gt::decodeDocument<std::vector<gt::test::inner>>("\xEF\xBB\xBF[" + doc + "]"));
    // Only one mark is dropped; a second one is then the start of the text and is not JSON. The
    // two bytes in the next check are an incomplete mark and are not skipped either.
    EXPECT_FALSE(gt::decodeDocument<gt::test::inner>("\xEF\xBB\xBF\xEF\xBB\xBF" + doc));
    EXPECT_FALSE(gt::decodeDocument<gt::test::inner>("\xEF\xBB" + doc));
    // Calls the parser directly to show that the mark is dealt with while parsing, before any
    // record type comes into play.
    gt::coding::FailureTrail trail;
    gt::coding::TapeValue root;
    EXPECT_TRUE(gt::coding::parseDocument("\xEF\xBB\xBF" + doc, root, trail));
}

TEST(DecodeRules, NothingMayFollowTheDocument) {
    // A stray brace, a second document and a comma each follow a complete record, so stopping at
    // the end of the first value would wrongly accept them.
    for (const char* doc : {R"({"a":1,"b":"x"}})", R"({"a":1,"b":"x"} {})", R"({"a":1,"b":"x"},)"})
        EXPECT_FALSE(gt::decodeDocument<gt::test::inner>(doc)) << doc;
    // White space after the document is allowed, so a file that ends in a line break still reads.
    EXPECT_TRUE(gt::decodeDocument<gt::test::inner>("{\"a\":1,\"b\":\"x\"}\n  "));
}

}  // namespace
