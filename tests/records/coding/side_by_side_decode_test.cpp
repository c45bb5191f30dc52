// A document decoded side by side (its biggest list of records cut at element boundaries) must
// give what decoding it whole gives: the same record, or the same failure with the same path.
#include <gtest/gtest.h>
#include <simdjson.h>

#include <string>

#include "probe_records.h"
#include "records/coding/document_outline.h"

namespace {

// Two lists of the same record type let either one be the biggest, and the plain fields around
// runs let a document fail before or after the list that is cut. Field order matters for failures:
// with a bad run and a bad tail in one document, the run is the one to report, since runs is
// declared first.
struct session {
    gt::test::inner head;
    std::vector<gt::test::inner> runs;
    std::string tail;
    std::vector<gt::test::inner> marks;
};
GT_RECORD(session, head, runs, tail, marks)

// The bytes in a buffer with simdjson's padding after them, as the readers hold a file.
std::string padded(std::string_view json) {
    // Reserving before appending leaves at least SIMDJSON_PADDING bytes of capacity past the text.
    // Callers pass capacity() along with the string, so keep the returned string itself: a copy of
    // it need not have the same spare room.
    std::string out;
    out.reserve(json.size() + simdjson::SIMDJSON_PADDING);
    out.append(json);
    return out;
}

// Flattens a record or a failure into one text, so a single comparison covers both outcomes and
// shows the difference when they disagree. The error message carries the path. std::to_string
// keeps six decimals, which loses nothing for the small whole numbers used here.
std::string describe(const gt::Expected<session, gt::DecodeError>& r) {
    if (!r) return "error " + r.error().message();
    std::string s = "head " + std::to_string(r->head.a) + r->head.b + " tail " + r->tail + " runs";
    for (const auto& run : r->runs) s += " " + std::to_string(run.a) + "/" + run.b;
    s += " marks";
    for (const auto& m : r->marks) s += " " + std::to_string(m.a) + "/" + m.b;
    return s;
}

// deep(2) gives "[[]]". Inside a run the brackets sit under three open levels (root, list,
// record), so deep(1021) reaches 1024, simdjson's default depth limit, and deep(1022) goes one
// past it. A run parsed by itself sits two levels shallower, so a check that ignored the outer
// levels would accept the second and differ from the whole decode.
std::string deep(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(SideBySideDecode, GivesTheWholeDecodesRecordOrFailure) {
    // Three runs against one mark make runs the biggest list wherever these pieces are used as
    // they stand; the case with the bigger other list puts this same text under marks instead.
    const std::string runs = R"([{"a":1,"b":"x"},{"a":2,"b":"y"},{"a":3,"b":"z"}])";
    const std::string head = R"("head":{"a":0,"b":"h"})";
    const std::string marks = R"("marks":[{"a":9,"b":"m"}])";
    struct Case {
        const char* what;
        std::string json;
    } cases[] = {
        {"in field order", "{" + head + R"(,"runs":)" + runs + R"(,"tail":"t",)" + marks + "}"},
        {"out of order, spaced",
         "\n{ \"tail\" : \"t\" ,\n \"runs\" : [ {\"a\":1,\"b\":\"x\"} ,\n\t{\"a\":2,\"b\":\"y\"} ] , " +
             head + " , " + marks + " }\n"},
        {"text that looks like structure",
         "{" + head + R"(,"runs":[{"a":1,"b":"],[{\"}"},{"b":"a,\\","a":2}],"tail":"t",)" + marks + "}"},
        {"unknown members, lists among them", "{" + head + R"(,"extra":[[1,2],{"runs":[]}],"runs":)" + runs +
                                                  R"(,"tail":"t",)" + marks + R"(,"more":[1,2,3]})"},
        {"a byte-order mark",
         "\xEF\xBB\xBF{" + head + R"(,"runs":)" + runs + R"(,"tail":"t",)" + marks + "}"},
        {"empty list", "{" + head + R"(,"runs":[],"tail":"t",)" + marks + "}"},
        {"one run", "{" + head + R"(,"runs":[{"a":1,"b":"x"}],"tail":"t",)" + marks + "}"},
        {"the other list is bigger",
         "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"tail":"t","marks":)" + runs + "}"},
        // Failures: the first one a whole decode meets, by field order then element order.
        {"a failing run", "{" + head +
                              R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":3},{"a":null,"b":""}],"tail":"t",)" +
                              marks + "}"},
        {"a failing field before the list",
         R"({"head":{"a":"0","b":"h"},"runs":[{"a":1,"b":1},{"a":2,"b":"y"}],"tail":"t",)" + marks + "}"},
        {"a failing field after the list, and a failing run",
         "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2}],"tail":5,)" + marks + "}"},
        {"a failing field after the list", "{" + head + R"(,"runs":)" + runs + R"(,"tail":5,)" + marks + "}"},
        {"a missing field", "{" + head + R"(,"runs":)" + runs + "," + marks + "}"},
        {"runs that are not records", "{" + head + R"(,"runs":[1,2],"tail":"t",)" + marks + "}"},
        {"runs that are not a list", "{" + head + R"(,"runs":{"a":1},"tail":"t",)" + marks + "}"},
        {"the list twice", "{" + head + R"(,"runs":)" + runs +
                               R"(,"tail":"t","runs":[{"a":7,"b":"q"},{"a":8,"b":"r"}],)" + marks + "}"},
        {"an escaped key", "{" + head + R"(,"r\u0075ns":)" + runs +
                               R"(,"runs":[{"a":5,"b":"e"},{"a":6,"b":"f"}],"tail":"t",)" + marks + "}"},
        // Bytes that are not one JSON document.
        {"a run that is not JSON",
         "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":"y"]],"tail":"t",)" + marks + "}"},
        {"two values in one run",
         "{" + head + R"(,"runs":[{"a":1,"b":"x"} {"a":2,"b":"y"}],"tail":"t",)" + marks + "}"},
        {"a bad number in a run",
         "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":01,"b":"y"}],"tail":"t",)" + marks + "}"},
        {"bytes after the root", "{" + head + R"(,"runs":)" + runs + R"(,"tail":"t",)" + marks + "} {}"},
        {"an unclosed string",
         "{" + head + R"(,"runs":[{"a":1,"b":"x},{"a":2,"b":"y"}],"tail":"t",)" + marks + "}"},
        {"not UTF-8 in a run", "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":"caf)" +
                                   std::string("\xE9") + R"("}],"tail":"t",)" + marks + "}"},
        {"nested too deep in a run", "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":"y","deep":)" +
                                         deep(1030) + R"(}],"tail":"t",)" + marks + "}"},
        {"nested as deep as the parser allows, or one more",
         "{" + head + R"(,"runs":[{"a":1,"b":"x","deep":)" + deep(1021) + R"(},{"a":2,"b":"y","deep":)" +
             deep(1022) + R"(}],"tail":"t",)" + marks + "}"},
        {"nested one more again", "{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":"y","deep":)" +
                                      deep(1023) + R"(}],"tail":"t",)" + marks + "}"},
        {"a root that is a list", "[" + runs + "]"},
        {"a missing comma between members",
         "{" + head + R"( "runs":)" + runs + R"(,"tail":"t",)" + marks + "}"},
    };
    for (const Case& c : cases) {
        const std::string json = padded(c.json);
        // The whole decode serves as the expected value, so the table needs no hand-written
        // results and covers refused documents as well. Both calls get the same buffer and the
        // same capacity, leaving the way of decoding as the difference under test.
        const auto whole = gt::coding::decodeGuarded<session>(json, json.capacity(), false);
        const auto sideBySide = gt::coding::decodeDocumentSideBySide<session>(json, json.capacity());
        EXPECT_EQ(describe(sideBySide), describe(whole)) << c.what;
    }
    // The failures are told with their paths, as the whole decode tells them.
    const std::string failing =
        padded("{" + head + R"(,"runs":[{"a":1,"b":"x"},{"a":2,"b":3},{"a":null,"b":""}],"tail":"t",)" +
               marks + "}");
    // The table would still pass if both decoders reported the same wrong path, so one message is
    // spelled out. Element 1 has a number for b and element 2 a null for a; the earlier element
    // must win, and its index must count from the start of the list, not from the start of a cut
    // part.
    const auto failed = gt::coding::decodeDocumentSideBySide<session>(failing, failing.capacity());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message(), "runs[1].b: expected a string");
}

TEST(SideBySideDecode, BytesWithoutPaddingAreDecodedWhole) {
    const std::string json =
        R"({"head":{"a":0,"b":"h"},"runs":[{"a":1,"b":"x"},{"a":2,"b":"y"}],"tail":"t","marks":[]})";
    // A capacity of 0 claims no room after the text, whatever the string really has. The call must
    // still succeed and give the record that the ordinary decode gives.
    const auto r = gt::coding::decodeDocumentSideBySide<session>(std::string_view(json), 0);
    ASSERT_TRUE(r) << r.error().message();
    EXPECT_EQ(describe(r), describe(gt::decodeDocument<session>(json)));
}

TEST(DocumentOutline, GivesEachElementsOwnBytes) {
    // The "]" inside a string and the inner list of the first element must not end the outer list,
    // and the uneven spaces show where each range starts and stops.
    const std::string json = padded(R"( { "k" : 1, "list" : [ {"a":[1,{"b":"]"}]} , 2,"x" ,[] ] ,"e":[]} )");
    gt::coding::DocumentOutline outline;
    ASSERT_TRUE(gt::coding::outlineDocument(json, outline));
    ASSERT_EQ(outline.members.size(), 3u);
    EXPECT_EQ(outline.members[0].key, "k");
    EXPECT_FALSE(outline.members[0].isList);
    const auto& list = outline.members[1];
    EXPECT_EQ(list.key, "list");
    ASSERT_TRUE(list.isList);
    // Ranges are half-open offsets into the json text, and a list's range takes in both of its
    // brackets.
    EXPECT_EQ(json.substr(list.list.begin, list.list.end - list.list.begin),
              R"([ {"a":[1,{"b":"]"}]} , 2,"x" ,[] ])");
    std::vector<std::string> elements;
    for (const auto& e : list.elements) elements.push_back(json.substr(e.begin, e.end - e.begin));
    // An element starts at its first byte after any spaces and runs up to the comma or closing
    // bracket, so spaces behind it stay in its range: "2" has none, while the string and the empty
    // list keep one each.
    EXPECT_EQ(elements, (std::vector<std::string>{R"({"a":[1,{"b":"]"}]} )", "2", R"("x" )", "[] "}));
    EXPECT_TRUE(outline.members[2].isList);
    EXPECT_TRUE(outline.members[2].elements.empty());

    // Some refusals are not about broken JSON: a root that is a list, and a key with an escape in
    // it, are valid but get no outline. The others are an unclosed object, a missing colon, one
    // close too many, and text that is empty or blank.
    for (const char* refused : {"[1,2]", "{\"a\":1", "{\"a\" 1}", "{\"a\":1}}", "{\"a\\\"\":1}", "", "  "}) {
        const std::string bytes = padded(refused);
        EXPECT_FALSE(gt::coding::outlineDocument(bytes, outline)) << refused;
    }
}

// However the bytes fall into segments (one boundary inside a string, in a run of backslashes,
// in a number), the outline is the one of a single segment.
TEST(DocumentOutline, IsTheSameWhateverTheSegments) {
    const std::string documents[] = {
        R"( { "k" : 1, "list" : [ {"a":[1,{"b":"]"}]} , 2,"x" ,[] ] ,"e":[]} )",
        R"({"a":"x\\\\\"y{[","list":[{"b":"\\\\"},{"b":"\\\"],["},-12.5e3,true,null],"z":{"q":[1,[2,[3]]]}})",
        R"({"s":"\"\"\"","n":[0.1234567,-9,1e-7],"deep":[[[[[["x"]]]]]],"t":"]]]}}}"})",
        // Refused whatever the segments: an unclosed string, an unclosed list, one close too many.
        R"({"a":"open,"list":[1,2]})",
        R"({"a":[1,2})",
        R"({"a":[1,2]]})",
        "[1,2]",
    };
    // Renders an outline as text, one line per member with its key, the bytes of its list and each
    // element in angle brackets. A member {"n":[1,2]} becomes "n list [1,2] <1> <2>".
    auto text = [](const std::string& json, const gt::coding::DocumentOutline& o) {
        std::string t;
        for (const auto& m : o.members) {
            t += std::string(m.key) +
                 (m.isList ? " list " + json.substr(m.list.begin, m.list.end - m.list.begin) : "");
            for (const auto& e : m.elements) t += " <" + json.substr(e.begin, e.end - e.begin) + ">";
            t += "\n";
        }
        return t;
    };
    for (const std::string& doc : documents) {
        const std::string json = padded(doc);
        gt::coding::DocumentOutline whole;
        // A segment one byte longer than the text holds the whole document, which gives the
        // reference with no inner boundary.
        const bool outlined = gt::coding::outlineDocument(json, whole, json.size() + 1);
        // Length 1 puts a boundary between all neighbouring bytes, and the longer lengths move the
        // boundaries along, so quotes, backslash runs and numbers get split at many places. Zero
        // is left out, as it would make no progress through the text.
        for (std::size_t segment = 1; segment <= json.size(); ++segment) {
            gt::coding::DocumentOutline cut;
            EXPECT_EQ(gt::coding::outlineDocument(json, cut, segment), outlined) << doc << " in " << segment;
            // This is compared for refused documents too, so whatever a refusal leaves in the
            // outline must not depend on the segments either.
            EXPECT_EQ(text(json, cut), text(json, whole)) << doc << " in " << segment;
        }
    }
}

}  // namespace
