// The check of a document without its records gives the strict decode's verdict: the same
// documents accepted, the same refused, with the same reason at the same path.
#include <gtest/gtest.h>

#include <string>

#include "probe_records.h"
#include "records/coding/check.h"
#include "records/sensors/sensor_samples.h"

namespace {

using gt::test::one;
using gt::test::probe;

// The strict decode serves as the reference here, so no verdict is written out by hand: a case
// only shows that both entry points agree, not that the verdict is the wanted one. An ASSERT
// failing in this helper returns from the helper alone, so the loops in the tests go on with their
// next document.
template <class T>
void expectSameVerdict(const std::string& json, const std::string& why) {
    const auto decoded = gt::decodeDocument<T>(json);
    const auto checked = gt::checkDocument<T>(json);
    // Has to stop on a mismatch, because error() below may be asked only of a result that holds no
    // value, and both are asked.
    ASSERT_EQ(checked.has_value(), decoded.has_value()) << why << ": " << json;
    if (decoded) return;
    EXPECT_EQ(checked.error().path, decoded.error().path) << why;
    EXPECT_EQ(checked.error().reason, decoded.error().reason) << why;
}

// One valid document with a member for each kind of value the probe holds. The tests spoil it by
// searching for its exact text, so a changed spelling or spacing here must be changed in their
// search strings too.
std::string probeDoc() {
    return R"({"text":"a\/b","integer":7,"real":1.5,"real32":2.5,"flag":true,"date":7.0e8,"data":"AQID",)"
           R"("url":"file:\/\/\/Users\/coach\/run.mov","time":{"value":1,"timescale":600,"flags":1,"epoch":0},)"
           R"("items":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"grid":[[1,2],[],[3.5]]})";
}

// Only the first occurrence is exchanged, so the search text must name the wanted place closely
// enough and must be present.
std::string replaced(std::string doc, const std::string& what, const std::string& with) {
    const auto at = doc.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return doc.replace(at, what.size(), with);
}

TEST(CheckDocument, GivesTheStrictDecodesVerdictOnGoodAndBrokenDocuments) {
    const std::string good = probeDoc();
    struct Case {
        const char* why;
        std::string json;
    };
    // Each broken case differs from the good document in one place, so both sides must find the
    // same fault. The numbers sit just past their widths: 9223372036854775808 is 2^63, 4294967296
    // is 2^32, and 3.5e38 lies above the largest 32-bit real, about 3.4e38. Where a list takes an
    // object's place, or the reverse, the old contents move to an unknown member "x", which keeps
    // the text valid JSON and leaves the wrong kind as the only fault.
    const Case cases[] = {
        {"in field order", good},
        {"out of order, with members it does not know",
         R"({"zz":[1,{"q":null}],"grid":[],"items":[],"time":{"epoch":0,"flags":1,"timescale":1,"value":0},)"
         R"("url":"https://example.org","data":"","date":0,"flag":false,"real32":0,"real":0,"integer":0,"text":""})"},
        {"a byte-order mark", "\xEF\xBB\xBF" + good},
        {"not JSON", "{\"text\":"},
        {"trailing bytes", good + "x"},
        {"not an object", "[1,2]"},
        {"null document", "null"},
        {"a missing member", replaced(good, R"("flag":true,)", "")},
        {"a null member", replaced(good, R"("real":1.5)", R"("real":null)")},
        {"text where a number is", replaced(good, R"("integer":7)", R"("integer":"7")")},
        {"a fraction for an integer", replaced(good, R"("integer":7)", R"("integer":7.5)")},
        {"an integer out of range", replaced(good, R"("integer":7)", R"("integer":9223372036854775808)")},
        {"a real32 out of range", replaced(good, R"("real32":2.5)", R"("real32":3.5e38)")},
        {"a number for a flag", replaced(good, R"("flag":true)", R"("flag":1)")},
        {"broken Base64", replaced(good, R"("data":"AQID")", R"("data":"AQ=")")},
        {"a relative URL",
         replaced(good, R"("url":"file:\/\/\/Users\/coach\/run.mov")", R"("url":"run.mov")")},
        {"a media time's timescale out of range",
         replaced(good, R"("timescale":600)", R"("timescale":4294967296)")},
        {"a negative media time flag", replaced(good, R"("flags":1)", R"("flags":-1)")},
        {"a list item missing a member", replaced(good, R"({"a":2,"b":"y"})", R"({"a":2})")},
        {"a list item of the wrong kind", replaced(good, R"({"a":2,"b":"y"})", "3")},
        {"a list where an object is", replaced(good, R"("time":{)", R"("time":[],"x":{)")},
        {"an object where a list is", replaced(good, R"("items":[)", R"("items":{},"x":[)")},
        {"a deep list's item", replaced(good, "[3.5]", R"([3.5,"x"])")},
        {"a deep list that is null", replaced(good, "[3.5]", "null")},
    };
    for (const Case& c : cases) expectSameVerdict<probe>(c.json, c.why);
}

TEST(CheckDocument, GivesTheStrictDecodesVerdictForEveryTypeWord) {
    // Every entry is valid JSON, so a refusal comes from the type asked for and not from the
    // parser. Crossing 19 values with 13 types gives 247 comparisons, including pairs nobody would
    // think to list, such as "AQ==" read as text, as bytes and as a URL.
    const char* members[] = {"12",     "-0.5",         "1e2",          "9223372036854775808",
                             "3.5e38", "true",         "null",         "[]",
                             "[1]",    "[1,2]",        "[1,\"a\"]",    "{}",
                             R"("")",  R"("AQ==")",    R"("AQ")",      R"("https:\/\/x.org")",
                             R"("x")", "[true,false]", "[[1,2],[3,4]]"};
    for (const char* m : members) {
        // The value "[1,2]" becomes the document {"v":[1,2]}, so a failure has a member name in
        // its path to compare.
        const std::string json = std::string(R"({"v":)") + m + "}";
        expectSameVerdict<one<std::string>>(json, "text");
        expectSameVerdict<one<std::int64_t>>(json, "integer");
        expectSameVerdict<one<std::int32_t>>(json, "32-bit integer");
        expectSameVerdict<one<std::uint32_t>>(json, "unsigned 32-bit integer");
        expectSameVerdict<one<double>>(json, "real");
        expectSameVerdict<one<float>>(json, "real32");
        expectSameVerdict<one<bool>>(json, "boolean");
        expectSameVerdict<one<gt::Bytes>>(json, "bytes");
        expectSameVerdict<one<gt::Url>>(json, "URL");
        expectSameVerdict<one<gt::CGPoint>>(json, "point");
        expectSameVerdict<one<std::vector<bool>>>(json, "list of flags");
        expectSameVerdict<one<std::vector<gt::CGPoint>>>(json, "list of points");
        expectSameVerdict<one<gt::SharedList<double>>>(json, "shared list");
    }
}

TEST(CheckDocument, ASampleListFailsWhereItsDecodeFails) {
    // A long list whose one bad sample sits far in: the index in the path must be the same.
    std::string list = "[";
    // Each sample's date equals its index, which lets the replacements below pick out one sample
    // by its date.
    for (int i = 0; i < 5000; ++i) {
        if (i) list += ',';
        list += R"({"date":)" + std::to_string(i) + R"(,"speed":1.5,"latitude":46.1,"longitude":14.5})";
    }
    list += "]";
    expectSameVerdict<std::vector<gt::gpsrawdata>>(list, "good samples");
    // The comma after the date ends the number, so the search hits the sample at index 4321 alone.
    // Its speed changes from a number to text while the samples around it stay good.
    expectSameVerdict<std::vector<gt::gpsrawdata>>(
        replaced(list, R"({"date":4321,"speed":1.5)", R"({"date":4321,"speed":"1.5")"),
        "a sample's speed as text");
    // The same comma keeps 17 from matching 170 or 1700. Here the member is taken out whole, so
    // this sample fails for a lack and not for a wrong kind.
    expectSameVerdict<std::vector<gt::gpsrawdata>>(
        replaced(list, R"({"date":17,"speed":1.5,)", R"({"date":17,)"), "a sample without its speed");
}

}  // namespace
