// The two older layouts that are still written: 0.29 (the race video downloader's per-run files)
// and 0.13 (the report editor writes back the file it opened).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analysis_fixture.h"
#include "older_layouts_fixture.h"

namespace {

using gt::test::full;
using gt::test::mark;
using gt::test::Z;

TEST(Layout029, EncodesAndDecodesBackUnchanged) {
    auto file = full<gt::splittakerdata029>();
    // The second run is given more names, more penalty details and no time losses, so the round
    // trip has to keep each run's own list lengths, zero among them.
    file.athletes.push_back(file.athletes[0]);
    file.athletes[1].names = {"Joe Clarke", "J. Clarke"};
    file.athletes[1].sectioninfo.pendetails.push_back({});  // a section without penalties
    file.athletes[1].timeslosses.clear();

    const auto bytes = gt::encodeDocument(file);
    ASSERT_TRUE(bytes) << bytes.error().message();
    const auto back = gt::decodeDocument<gt::splittakerdata029>(*bytes);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, file));
    // Equal records could still be written differently the second time; equal bytes rule that out.
    EXPECT_EQ(gt::encodeDocument(*back).value(), *bytes);
    // front needs a non-empty list, which the successful decode above ensures. A first label of
    // 0.29 also shows that 0.31 and 0.30 refuse the file.
    EXPECT_EQ(gt::test::decodingLayouts(*bytes).front(), "0.29");
}

TEST(Layout029, ANonFiniteRealFailsWithItsPathAndNoOutput) {
    auto file = full<gt::splittakerdata029>();
    // JSON has no form for NaN, so the encoder must fail as a whole instead of writing a partial
    // file; the path counts list entries from zero.
    file.athletes[0].timeslosses[0].timelossper = std::numeric_limits<double>::quiet_NaN();
    const auto bytes = gt::encodeDocument(file);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error().path, "athletes[0].timeslosses[0].timelossper");
}

// A 0.13 file as the split taker of that time wrote it: one run with a flat list of section
// boundaries, per-section penalty details and a tag group of the 0.13 form.
std::string file013() {
    // Written without spaces and in the encoder's key order, since a test below compares bytes.
    // The figures agree: marks 300 and 24600 on a scale of 600 are 0.5 s and 41 s, 40.5 s apart,
    // which is the first time; 40.5 + 38.25 = 78.75 is totaltime, and with realtime 0 sprinttime
    // is 0 - 78.75.
    return R"({"info":{"date":420000000,"place":"Bratislava","session":"Training","event":"Loops",)"
           R"("techniquetype":"","category":"WC1","gates":18,"upGates":[4,9],"definedsections":[[0,9],[9,19]],)"
           R"("splitTitles":["S - 9","9 - F"],"totalsplits":2,"watertype":"WW","comments":"","tags":["cold"],)"
           R"("coursedesign":"","officialresults":"JVBERi0="},"athletes":[{"name":"Anna","hand":"L","phase":"3",)"
           R"("pos":0,"videoname":"Anna_R3.MOV","totaltouches":1,"totalfifties":0,"sectioninfo":{"times":[40.5,)"
           R"(38.25],"pens":[2,0],"pendetails":[{"gate":[4],"gatekind":[2],"penkind":[1],"polekind":[1],)"
           R"("penway":[3]},{"gate":[],"gatekind":[],"penkind":[],"polekind":[],"penway":[]}],"cmtimes":[)" +
           mark(300, 600) + "," + mark(24600, 600) + "," + Z +
           R"(],"comments":["late on 4",""],"teamradio":["",""],"totaltime":78.75,"totalpen":2,"realtime":0,)"
           R"("realpen":0,"sprinttime":-78.75,"splitnum":2,"isfullrun":true},"customData":[{"identifier":"turns",)"
           R"("labels":["4 in","9 out"],"cmTimes":[)" +
           mark(2400, 600) + "," + mark(9000, 600) +
           R"(],"comments":["tight","wide"]}],"fixcameras":[],"athletesscore":-1,"coachsscore":-1}]})";
}

TEST(Layout013, AnOldFileDecodesAndIsWrittenBackToTheSameBytes) {
    const std::string doc = file013();
    const auto file = gt::decodeDocument<gt::splittakerdata013>(doc);
    ASSERT_TRUE(file) << file.error().message();
    ASSERT_EQ(file->athletes.size(), 1u);
    const auto& run = file->athletes[0];
    EXPECT_EQ(run.videoname, "Anna_R3.MOV");
    // Two sections have three marks, since the boundary between them is stored once.
    ASSERT_EQ(run.sectioninfo.cmtimes.size(), 3u);
    EXPECT_EQ(run.sectioninfo.cmtimes[1], (gt::CMTime{24600, 600, 1, 0}));
    EXPECT_EQ(run.sectioninfo.pendetails[0].penway, std::vector<std::int64_t>{3});
    ASSERT_EQ(run.customData.size(), 1u);
    EXPECT_EQ(run.customData[0].identifier, "turns");
    EXPECT_EQ(run.customData[0].comments, (std::vector<std::string>{"tight", "wide"}));

    // Byte equality also covers what the field checks above leave out, such as officialresults and
    // the empty second penalty record.
    EXPECT_EQ(gt::encodeDocument(*file).value(), doc);
    EXPECT_EQ(gt::test::decodingLayouts(doc).front(), "0.13");
}

// The report editor changes session fields only and writes the whole record back.
TEST(Layout013, EditedSessionFieldsAreWrittenAndTheRunsStayAsRead) {
    const auto read = gt::decodeDocument<gt::splittakerdata013>(file013());
    ASSERT_TRUE(read) << read.error().message();
    // A copy, so that read keeps the runs as they came from the file for the comparison at the
    // end.
    auto edited = *read;
    edited.info.date = 420086400;
    edited.info.place = "Čunovo";
    edited.info.session = "Race";
    edited.info.event = "ECACup";
    edited.info.category = "WK1";
    // The quotes must be escaped in JSON and come back as they were; the place above does the same
    // for text outside ASCII.
    edited.info.comments = "moved to \"race\" / kept";
    edited.info.tags = {"cold", "final"};

    const auto bytes = gt::encodeDocument(edited);
    ASSERT_TRUE(bytes) << bytes.error().message();
    const auto again = gt::decodeDocument<gt::splittakerdata013>(*bytes);
    ASSERT_TRUE(again) << again.error().message();
    EXPECT_TRUE(gt::sameRecord(again->info, edited.info));
    EXPECT_TRUE(gt::sameRecord(again->athletes, read->athletes));
}

TEST(Layout013, AGeneratedRecordRoundTrips) {
    // Numbers and texts come from a running counter, so two number or text fields swapped by the
    // coding would not compare equal.
    const auto file = full<gt::splittakerdata013>();
    const auto bytes = gt::encodeDocument(file);
    ASSERT_TRUE(bytes) << bytes.error().message();
    const auto back = gt::decodeDocument<gt::splittakerdata013>(*bytes);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, file));
}

TEST(Pendata015, FiveEmptyListsEncodeAsFiveEmptyArraysAndBack) {
    // An empty list must be written as [] and not left out, because a decoder fails on an absent
    // key.
    const gt::pendata015 none{};
    const auto bytes = gt::encodeDocument(none);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, R"({"gate":[],"gatekind":[],"penkind":[],"polekind":[],"penway":[]})");
    const auto back = gt::decodeDocument<gt::pendata015>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(gt::sameRecord(*back, none));
}

}  // namespace
