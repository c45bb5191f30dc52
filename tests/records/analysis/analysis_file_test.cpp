/*
 * Decodes a complete hand-written analysis document into records and encodes it back, checking
 * that bytes, values and failures come out exactly. The tests start from the same fixture text and
 * then alter it: a member is dropped, a snippet is erased, or lists are given other lengths. A
 * recursive JSON rewriter serves the two exhaustive tests, first as a counter of members and then,
 * with a fresh instance per member, to leave that member out. The last tests hold the older and
 * the current kayak-cross layouts apart and pin the empty block.
 */
#include <gtest/gtest.h>
#include <simdjson.h>

#include "analysis_fixture.h"
#include "records/analysis/analysis.h"

namespace {

// Writes the document again, leaving out the `skip`-th object member met in document order,
// and counts the members it meets.
struct MemberDropper {
    explicit MemberDropper(std::size_t skipMember) : skip(skipMember) {}
    std::size_t skip;
    // Runs on from call to call and is not reset, so one instance serves one pass over a document.
    std::size_t seen = 0;
    std::string droppedKey;

    std::string write(simdjson::dom::element e) {
        switch (e.type()) {
            case simdjson::dom::element_type::OBJECT: {
                std::string out = "{";
                bool first = true;
                const simdjson::dom::object members = e.get_object().value_unsafe();
                for (auto field : members) {
                    // Members are numbered before their values are entered, so {"a":{"b":1},"c":2}
                    // gives a 0, b 1 and c 2. A dropped member takes its whole value with it and
                    // the members inside are not counted, so only a pass that drops nothing leaves
                    // the full total in seen.
                    if (seen++ == skip) {
                        droppedKey = std::string(field.key);
                        continue;
                    }
                    // The key is written as it was parsed, without escaping, which holds for keys
                    // free of quotes and backslashes, as the fixture's are.
                    out += (first ? "\"" : ",\"") + std::string(field.key) + "\":" + write(field.value);
                    // Cleared only once a member is written: dropping the first one must not leave
                    // a comma right after the brace.
                    first = false;
                }
                return out + "}";
            }
            case simdjson::dom::element_type::ARRAY: {
                std::string out = "[";
                bool first = true;
                const simdjson::dom::array items = e.get_array().value_unsafe();
                for (auto item : items) {
                    out += (first ? "" : ",") + write(item);
                    first = false;
                }
                return out + "]";
            }
            default:
                return simdjson::minify(e);
        }
    }
};

TEST(AnalysisFile, HandWrittenFileDecodesAndEncodesToTheSameBytes) {
    const std::string doc = gt::test::twoRunFile();
    const auto file = gt::decodeDocument<gt::splittakerdata031>(doc);
    ASSERT_TRUE(file) << file.error().message();
    const auto again = gt::encodeDocument(*file);
    ASSERT_TRUE(again) << again.error().message();
    // Byte equality also pins member order, number spelling and escapes: the fixture writes \/
    // inside a comment, and the encoder has to write it that way again.
    EXPECT_EQ(*again, doc);

    // The decoded values are the written ones, not merely something that encodes alike.
    ASSERT_EQ(file->athletes.size(), 2u);
    const auto& run1 = file->athletes[0];
    EXPECT_EQ(run1.names[0], "Jiří Prskavec");
    EXPECT_EQ(run1.sectioninfo.pendetails[0].eye, std::vector<std::int64_t>{1});
    // Value over timescale: 37650 / 600 = 62.75 s, the end mark of the second section.
    EXPECT_EQ(run1.sectioninfo.cmtimes[1][1].seconds(), 62.75);
    EXPECT_EQ(run1.sectioninfo.teamradio[0], (gt::Bytes{0, 1, 2}));
    EXPECT_EQ(run1.upstreams[0].timeEntrace, 1.5);
    EXPECT_EQ(run1.timeslosses[0].cmtimes[1][0].value, 6100);
    EXPECT_EQ(run1.bm[1].timestamp, 1714557600.135);
    EXPECT_EQ(file->athletes[1].strokes[0].time, 0.75);
    EXPECT_EQ(file->info.comments, "windy / high water");
    EXPECT_EQ(file->info.resultsCSVdata[1].total, 95.25);
    EXPECT_EQ(file->crossracedata.timetrials[0].roll.cmtimes[1].value, 460);
    EXPECT_FALSE(file->crossracedata.eliphase[0].actions[0].success);
}

TEST(AnalysisFile, RemovingAnyOneMemberFailsTheDocumentAtThatMember) {
    const std::string doc = gt::test::twoRunFile();
    simdjson::dom::parser parser;
    // The element points into memory the parser owns, so the parser has to outlive root and must
    // not parse anything else while the droppers read it.
    const simdjson::dom::element root = parser.parse(doc);
    // The cast gives the largest size_t, an index no member reaches, so this pass drops nothing
    // and ends with the total.
    MemberDropper counter(static_cast<std::size_t>(-1));
    counter.write(root);
    // Keeps the loop below from passing on an empty or badly shrunken document.
    ASSERT_GT(counter.seen, 500u);

    for (std::size_t i = 0; i < counter.seen; ++i) {
        MemberDropper dropper(i);
        const std::string broken = dropper.write(root);
        const auto r = gt::decodeDocument<gt::splittakerdata031>(broken);
        // Stops at the first document that still decodes, because the error is read next and a
        // successful result holds none.
        ASSERT_FALSE(r) << "still decodes without member " << i << " (" << dropper.droppedKey << ")";
        const std::string& path = r.error().path;
        EXPECT_EQ(r.error().reason, "missing member") << path;
        // Only the tail of the path is compared, since the dropper knows the key but not the
        // objects and indexes above it.
        EXPECT_TRUE(path.ends_with(dropper.droppedKey)) << path << " vs " << dropper.droppedKey;
    }
}

// A large file's runs are decoded side by side: the record, and each failure with its path,
// must be the whole decode's, whichever member is missing.
TEST(AnalysisFile, RunsDecodedSideBySideGiveTheWholeDecodesRecordOrFailure) {
    // Gives the text spare capacity behind its end, which the side-by-side decoder learns of
    // through capacity(). Returning the local keeps its buffer, whereas a copy of the string need
    // not keep the reserve.
    auto padded = [](const std::string& json) {
        std::string out;
        out.reserve(json.size() + simdjson::SIMDJSON_PADDING);
        out.append(json);
        return out;
    };
    // Reduces a result to one string so that successes and failures compare alike: a record
    // becomes its encoded text, a failure its message behind a prefix that no JSON document begins
    // with.
    auto describe = [](const gt::Expected<gt::splittakerdata031, gt::DecodeError>& r) {
        return r ? *gt::encodeDocument(*r) : "error " + r.error().message();
    };
    const std::string doc = padded(gt::test::twoRunFile());
    const auto whole = gt::decodeDocument<gt::splittakerdata031>(doc);
    const auto sideBySide = gt::coding::decodeDocumentSideBySide<gt::splittakerdata031>(doc, doc.capacity());
    ASSERT_TRUE(sideBySide) << sideBySide.error().message();
    EXPECT_TRUE(gt::sameRecord(*sideBySide, *whole));

    simdjson::dom::parser parser;
    const simdjson::dom::element root = parser.parse(doc);
    MemberDropper counter(static_cast<std::size_t>(-1));
    counter.write(root);
    for (std::size_t i = 0; i < counter.seen; ++i) {
        MemberDropper dropper(i);
        const std::string broken = padded(dropper.write(root));
        // EXPECT rather than ASSERT lets the loop go on and report each member for which the two
        // decoders disagree.
        EXPECT_EQ(
            describe(gt::coding::decodeDocumentSideBySide<gt::splittakerdata031>(broken, broken.capacity())),
            describe(gt::decodeDocument<gt::splittakerdata031>(broken)))
            << "without member " << i << " (" << dropper.droppedKey << ")";
    }
}

TEST(AnalysisFile, PenaltyDetailsWithoutEyeAreNotTheCurrentLayout) {
    std::string doc = gt::test::twoRunFile();
    // The leading comma goes too, so what remains is valid JSON. The snippet occurs once, in the
    // first run's first penalty slot; were it missing, erase would throw on npos.
    const std::string eye = R"(,"eye":[1])";
    doc.erase(doc.find(eye), eye.size());
    const auto r = gt::decodeDocument<gt::splittakerdata031>(doc);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "athletes[0].sectioninfo.pendetails[0].eye");
}

TEST(AnalysisFile, ListsOfAnotherLengthDecodeAndFeedTheRules) {
    // Another writer's run: eleven times (the last a total), one comment, a half-marked pair,
    // pens longer than times, and upstream marks short of three.
    const std::string doc = gt::test::twoRunFile();
    auto file = *gt::decodeDocument<gt::splittakerdata031>(doc);
    auto& s = file.athletes[1].sectioninfo;
    // 31 + 30.25 + 30.5 = 91.75, so the last entry repeats the sum of the sections.
    s.times = {31, 30.25, 30.5, 0, 0, 0, 0, 0, 0, 0, 91.75};
    s.comments = {"only one"};
    s.cmtimes = {{gt::CMTime::zero()}};
    s.pens = {0, 52, 0, 0, 0, 0, 0, 0, 0, 0, 52, 4};
    s.pendetails.clear();
    s.teamradio.clear();
    file.athletes[1].upstreams = {{5, 0, 0, {gt::CMTime::zero()}, 0, 0, 0}};
    // A trip through the text shows that the odd lengths survive encoding and decoding before the
    // rules see them.
    const auto reread = gt::decodeDocument<gt::splittakerdata031>(*gt::encodeDocument(file));
    ASSERT_TRUE(reread) << reread.error().message();
    // This may replace the storage behind s, so the lines below reach the section through file
    // again.
    file = *reread;

    const double perfect = gt::computeExpectedTimes(file.athletes);
    // The faster run counts in each section, which is the second run only in the middle one. The
    // 1.5 is the second run's sprint, as a sprint of 0 in the first run is none. The sum is 91.
    EXPECT_DOUBLE_EQ(perfect, 30.5 + 30.25 + 28.75 + 1.5);  // the eleventh time is not a section
    EXPECT_TRUE(gt::encodeDocument(file));

    gt::setGatePenalty(file.athletes[1].sectioninfo, 1, 9, gt::downstreamGate, gt::touchPenalty);
    // The list was emptied above, so setting a penalty in slot 1 has to fill it up to ten slots.
    EXPECT_EQ(file.athletes[1].sectioninfo.pendetails.size(), 10u);
    EXPECT_TRUE(gt::pressSplit(file.athletes[1].sectioninfo, 1, {18600, 600, 1, 0}));
    gt::markUpstream(file.athletes[1].upstreams[0], gt::UpstreamMark::exit, {1000, 100, 1, 0});
    // The exit mark is 1000 / 100 = 10 s and the entry is the lone zero mark, so the passage lasts
    // 10 s.
    EXPECT_DOUBLE_EQ(file.athletes[1].upstreams[0].time, 10);

    std::vector<gt::analyzerdata> runs;
    for (std::size_t i = 0; i < file.athletes.size(); ++i)
        runs.push_back(
            gt::makeAnalyzerdata(file.athletes[i], file.info,
                                 {{}, {}, gt::Url{"file:///s/a.gkx"}, static_cast<std::int64_t>(i), {}}));
    gt::computeDerivedFields(runs, 20);
    // The length follows each run's own count of times, not a fixed ten.
    EXPECT_EQ(runs[1].sectioninfo.pertimes.size(), 11u);
    EXPECT_EQ(runs[0].sectioninfo.pertimes.size(), 10u);
}

TEST(AnalysisFile, KayakCrossLayoutsAreToldApart) {
    const std::string doc = gt::test::twoRunFile();
    // The block is the tail of the document minus the closing brace of the top record.
    const std::string block = doc.substr(doc.find(R"({"crossinfo")"), std::string::npos);
    const std::string cross = block.substr(0, block.size() - 1);
    ASSERT_TRUE(gt::decodeDocument<gt::crossdata030>(cross));
    // Its time trial has list-of-list marks and its heat an integer gate: not the 0.28 layout.
    EXPECT_FALSE(gt::decodeDocument<gt::crossdata028>(cross));
    EXPECT_FALSE(gt::decodeDocument<gt::generaldata028>(
        R"({"time":{"value":0,"timescale":1,"flags":1,"epoch":0},"gate":3,"gatenum":3,"order":[],"comments":""})"));

    const std::string tt028 =
        R"({"athlete":"A","videoname":"v.mp4","time":60.5,"pos":2,"splittimes":[)" + gt::test::Z + "]}";
    // The older trial has a flat list of split marks and no upstreams or roll, so the newer layout
    // has to refuse it.
    EXPECT_TRUE(gt::decodeDocument<gt::ttdata028>(tt028));
    EXPECT_FALSE(gt::decodeDocument<gt::ttdata030>(tt028));

    const std::string block028 =
        R"({"crossinfo":{"phase":"","cat":"WX1","gates":[]},"timetrials":[)" + tt028 +
        R"(],"eliphase":[{"videoname":"h.mp4","athletes":["A"],"generals":[{"time":)" + gt::test::Z +
        R"(,"gate":"3","gatenum":3,"order":["A"]}],"actions":[{"time":[],"attacker":"A","defenders":[],)"
        R"("success":true,"side":"","place":"","comments":""}]}]})";
    const auto old = gt::decodeDocument<gt::crossdata028>(block028);
    ASSERT_TRUE(old) << old.error().message();
    // An older block is written back in its own layout, without gaining members such as
    // rollaftergate.
    EXPECT_EQ(*gt::encodeDocument(*old), block028);
    EXPECT_FALSE(gt::decodeDocument<gt::crossdata030>(block028));
}

TEST(AnalysisFile, TheEmptyKayakCrossBlocks) {
    EXPECT_EQ(
        *gt::encodeDocument(gt::emptyCrossdata030()),
        R"({"crossinfo":{"phase":"","cat":"","gates":[],"rollaftergate":3},"timetrials":[],"eliphase":[]})");
    // The argument takes the place of the default gate 3 seen above.
    EXPECT_EQ(gt::emptyCrossdata030(gt::crossTimingRollAfterGate).crossinfo.rollaftergate, 6);
}

}  // namespace
