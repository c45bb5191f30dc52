/*
 * Pins down the report editor's logic below its window: field texts and places, checks on typed
 * values, and the storing and writing of a report. The tests follow the path of an edit: a run
 * becomes field texts, typed texts go through checkRun, checked values enter the run through
 * storeRun, and withHeader and writeReport carry the record to disk. Cases start from a new
 * analysisRecord() and alter just the part under test, so a comparison with the untouched record
 * shows side effects. In the check results an empty mark means that the check stopped before that
 * field.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "log_capture.h"
#include "report_editor/report_checks.h"
#include "report_editor/report_export.h"
#include "report_editor/report_fields.h"
#include "report_fixtures.h"

namespace gt::report {
namespace {

using namespace gt::test;

// The section count is held between 0 and 10: -4 gives the same single item as 0, and 12 gives ten
// sections plus Run, 11 items.
TEST(ReportFieldsTest, TheSectionPopUpOffersTheSplitsThenTheRun) {
    EXPECT_EQ(sectionItems(3), (QStringList{"S1", "S2", "S3", "Run"}));
    EXPECT_EQ(sectionItems(0), QStringList{"Run"});
    EXPECT_EQ(sectionItems(-4), QStringList{"Run"});
    // Ten sections and the whole run are all the comments a run holds.
    EXPECT_EQ(sectionItems(12).size(), 11);
    EXPECT_EQ(sectionItems(12).at(9), "S10");
    // Run maps to section 11 by its text, because its index moves with the number of splits. An S
    // item maps to its index plus one, so index 2 is section 3.
    EXPECT_EQ(sectionOfItem(3, "Run"), 11);
    EXPECT_EQ(sectionOfItem(0, "Run"), 11);
    EXPECT_EQ(sectionOfItem(2, "S3"), 3);
}

// Label and field form a pair, and pairs repeat every 80 pixels. The second label covers x 100 to
// 130, its field starts at 130 and is 40 wide, which leaves 10 pixels before the third label at
// 180.
TEST(ReportFieldsTest, SplitFieldsLieInARow45BelowThePenaltyCaption) {
    const auto frames = splitFieldFrames(QPoint(20, 530), 3);
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[std::size_t(i)].label, QRect(20 + 80 * i, 575, 30, 25)) << i;
        EXPECT_EQ(frames[std::size_t(i)].field, QRect(50 + 80 * i, 575, 40, 25)) << i;
    }
    EXPECT_TRUE(splitFieldFrames(QPoint(20, 530), 0).empty());
    EXPECT_TRUE(splitFieldFrames(QPoint(20, 530), -1).empty());
    // The count comes from a record, so it is cut to maxSplitFields; without that cap this call
    // would ask for two billion frames.
    EXPECT_EQ(splitFieldFrames(QPoint(0, 0), 2000000000).size(), std::size_t(maxSplitFields));
}

TEST(ReportFieldsTest, RunFieldsShowTheRecordsValues) {
    athletedata031 run = analysisRecord().athletes[0];
    run.sectioninfo.realtime = 100;
    run.sectioninfo.pens = {0, 2, 50};
    run.sectioninfo.realpen = 52;
    run.pos = 7;
    // The arguments after the run are the number of splits and the section whose comment is shown.
    // A whole real time keeps one decimal, while penalties and the position are plain integers.
    RunFieldTexts t = runFieldTexts(run, 4, 3);
    EXPECT_EQ(t.name, "Ana");
    EXPECT_EQ(t.phase, "H1");
    EXPECT_EQ(t.realtime, "100.0");
    EXPECT_EQ(t.realpen, "52");
    EXPECT_EQ(t.pos, "7");
    // There is one entry per split asked for, not per penalty held. Four splits over three
    // penalties give three texts and one empty optional, which can be told apart from a penalty of
    // 0.
    ASSERT_EQ(t.pens.size(), 4u);
    EXPECT_EQ(t.pens[0], "0");
    EXPECT_EQ(t.pens[1], "2");
    EXPECT_EQ(t.pens[2], "50");
    EXPECT_FALSE(t.pens[3]);  // the run holds no fourth penalty
    EXPECT_EQ(t.comment, "s3 0");
    run.sectioninfo.realtime = 95.32;
    // Section 11 reads index 10, which two comments do not reach, so the result is no comment at
    // all rather than an empty text.
    run.sectioninfo.comments.resize(2);
    t = runFieldTexts(run, 0, 11);
    EXPECT_EQ(t.realtime, "95.32");
    EXPECT_FALSE(t.comment);
    run.names.clear();
    EXPECT_EQ(runFieldTexts(run, 0, 1).name, "");
}

// With the session "Training", matched by case, the name is built from the athlete and the phase;
// the other sessions here use the stored name, or give an empty result when none is stored.
TEST(ReportFieldsTest, TheRunsVideoIsNamedByTheSessionAndStaysInTheFolder) {
    struct Case {
        const char* session;
        std::string name, phase, stored;
        std::string video;
    } cases[] = {
        {"Training", "Boat7", "H2", "stored.MOV", "Boat7_RH2_S1.MOV"},
        {"Training", "Boat7", "FL", "stored.MOV", "Boat7_RFL_S1.MOV"},
        {"training", "Boat7", "H2", "stored.MOV", "stored.MOV"},
        {"Race", "Boat7", "H2", "", ""},
        {"Training", "../../etc/x", "H1", "", "_.._etc_x_RH1_S1.MOV"},
        {"Race", "Boat7", "H2", "../up/clip.MOV", "_up_clip.MOV"},
    };
    // Built and stored names are both flattened: slashes become underscores and leading dots go,
    // so "../up/clip.MOV" ends as "_up_clip.MOV". Otherwise a name in the record could lead out of
    // the report's folder.
    for (const Case& c : cases) {
        infodata031 info = analysisRecord().info;
        info.session = c.session;
        athletedata031 run = analysisRecord().athletes[0];
        run.names = {c.name};
        run.phase = c.phase;
        // The second entry must never turn up in a result, which shows that the first stored name
        // is the one used.
        run.videoname =
            c.stored.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.stored, "b.MOV"};
        EXPECT_EQ(runVideoName(info, run), c.video) << c.name << " " << c.session;
        if (!c.video.empty()) {
            EXPECT_EQ(runVideoPath(info, run, "/runs/day").parent_path(), "/runs/day");
        }
    }
}

// A penalty must be a whole even number, with or without a sign, and an empty field is accepted.
// Text is not trimmed, so " 2" counts as not whole. One bad field does not stop the marking of
// those after it.
TEST(ReportChecksTest, PenaltyFieldsAreAllMarkedBeforeTheOneProblem) {
    using M = FieldMark;
    struct Case {
        std::vector<QString> pens;
        std::vector<M> marks;
        // Counts the "error" lines logged, one for each field that is not whole. An odd value is
        // marked but logs nothing, so "3", "0", "x" gives 1.
        int errorLines;
    } cases[] = {
        {{"0", "2", "50", ""}, {M::Accepted, M::Accepted, M::Accepted, M::Accepted}, 0},
        {{"4", "-2", "+2"}, {M::Accepted, M::Accepted, M::Accepted}, 0},
        {{"3"}, {M::Odd}, 0},
        {{"2.0", "x"}, {M::NotWhole, M::NotWhole}, 2},
        {{"3", "0", "x"}, {M::Odd, M::Accepted, M::NotWhole}, 1},
        {{" 2"}, {M::NotWhole}, 1},
    };
    for (const Case& c : cases) {
        LogCapture console;
        // The other fields hold valid texts, so a problem can only come from the penalties.
        RunInput in{c.pens, "H1", "95.32", "2", "1"};
        const RunCheck check = checkRun(in);
        EXPECT_EQ(check.pens, c.marks);
        const bool wrong = std::any_of(c.marks.begin(), c.marks.end(), [](M m) { return m != M::Accepted; });
        EXPECT_EQ(check.problem, wrong ? "Introduce a proper penalty value" : "");
        EXPECT_EQ(check.values.has_value(), !wrong);
        // The later fields are not reached after a penalty problem.
        EXPECT_EQ(check.phase.has_value(), !wrong);
        const auto lines = console.lines();
        EXPECT_EQ(int(std::count(lines.begin(), lines.end(), "error")), c.errorLines);
    }
}

// The checks run in the order phase, real time, real penalty, position and stop at the first
// failure, so the marks after a Wrong or Odd one stay empty. An empty real penalty is refused,
// unlike an empty split penalty.
TEST(ReportChecksTest, EachRunFieldHasItsOwnRuleAndMessage) {
    using M = FieldMark;
    struct Case {
        RunInput in;
        QString problem;
        std::optional<M> phase, realtime, realpen, pos;
    } cases[] = {
        {{{}, "h1", "95.32", "2", "1"}, "Phase must be written as H1, H2, SF or FL", M::Wrong, {}, {}, {}},
        {{{}, "H1 ", "95.32", "2", "1"}, "Phase must be written as H1, H2, SF or FL", M::Wrong, {}, {}, {}},
        {{{}, "SF", "95,32", "2", "1"}, "Real time must be a number", M::Accepted, M::Wrong, {}, {}},
        {{{}, "SF", "", "2", "1"}, "Real time must be a number", M::Accepted, M::Wrong, {}, {}},
        {{{}, "FL", " 95", "2", "1"}, "Real time must be a number", M::Accepted, M::Wrong, {}, {}},
        {{{}, "H2", "1e2", "51", "1"},
         "Real penalty must be an even number",
         M::Accepted,
         M::Accepted,
         M::Odd,
         {}},
        {{{}, "H2", "1e2", "", "1"}, "Real penalty must be a number", M::Accepted, M::Accepted, M::Wrong, {}},
        {{{}, "H2", "1e2", "2.0", "1"},
         "Real penalty must be a number",
         M::Accepted,
         M::Accepted,
         M::Wrong,
         {}},
        {{{}, "H2", "1e2", "0", "3rd"},
         "Position must be a number",
         M::Accepted,
         M::Accepted,
         M::Accepted,
         M::Wrong},
        {{{}, "H2", "1e2", "0", "+3"}, "", M::Accepted, M::Accepted, M::Accepted, M::Accepted},
    };
    for (const Case& c : cases) {
        const RunCheck check = checkRun(c.in);
        EXPECT_EQ(check.problem, c.problem) << c.in.phase.toStdString() << "/" << c.in.realtime.toStdString();
        EXPECT_EQ(check.phase, c.phase);
        EXPECT_EQ(check.realtime, c.realtime);
        EXPECT_EQ(check.realpen, c.realpen);
        EXPECT_EQ(check.pos, c.pos);
    }
    // The values are converted while they are checked: the empty penalty becomes 0, "1e2" becomes
    // 100.0, and both signs are understood.
    const RunCheck ok = checkRun({{"2", ""}, "H2", "1e2", "-4", "+3"});
    ASSERT_TRUE(ok.values);
    EXPECT_EQ(ok.values->pens, (std::vector<std::int64_t>{2, 0}));
    EXPECT_EQ(ok.values->phase, "H2");
    EXPECT_EQ(ok.values->realtime, 100.0);
    EXPECT_EQ(ok.values->realpen, -4);
    EXPECT_EQ(ok.values->pos, 3);
}

TEST(ReportChecksTest, MarksHaveTheirColours) {
    EXPECT_EQ(markColour(FieldMark::Accepted), QColor(255, 255, 255));
    const QColor red = markColour(FieldMark::NotWhole);
    // rgb() leaves the alpha out, so colour and opacity are compared apart. The tolerance of 0.005
    // covers an alpha rounded to a step of 1/255, about 0.004.
    EXPECT_EQ(red.rgb(), QColor(255, 0, 0).rgb());
    EXPECT_NEAR(red.alphaF(), 0.7, 0.005);
    const QColor orange = markColour(FieldMark::Odd);
    EXPECT_EQ(orange.rgb(), QColor(255, 137, 0).rgb());
    EXPECT_NEAR(orange.alphaF(), 0.7, 0.005);
    EXPECT_EQ(markColour(FieldMark::Wrong).alpha(), 255);
    EXPECT_NE(markColour(FieldMark::Wrong).rgb(), red.rgb());
}

// Only what Save stores changes; the rest of the run stays value for value.
TEST(ReportChecksTest, StoringChangesTheCheckedValuesAndWhatFollowsFromThem) {
    const athletedata031 before = analysisRecord().athletes[1];
    athletedata031 run = before;
    // Four penalties are given but three splits are stored, so the 8 is dropped. The total is 2 +
    // 50 + 4 = 56 with one fifty; the 2 counts as one touch and the 4 as two, which makes three.
    CheckedRun v{{2, 50, 4, 8}, "SF", 96.125, 56, 3};
    storeRun(run, v, 3);
    EXPECT_EQ(run.sectioninfo.pens, (std::vector<std::int64_t>{2, 50, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(run.phase, "SF");
    EXPECT_EQ(run.sectioninfo.realtime, 96.125);
    EXPECT_EQ(run.sectioninfo.realpen, 56);
    EXPECT_EQ(run.pos, 3);
    EXPECT_EQ(run.sectioninfo.totalpen, 56);
    EXPECT_EQ(run.totalfifties, 1);
    EXPECT_EQ(run.totaltouches, 3);
    EXPECT_DOUBLE_EQ(run.sectioninfo.sprinttime, 6.38);  // 96.125 - 89.75, to hundredths

    // Copying just the fields that storeRun may change onto the old run makes sameRecord fail if
    // it alters anything else.
    athletedata031 expected = before;
    expected.sectioninfo.pens = run.sectioninfo.pens;
    expected.phase = run.phase;
    expected.sectioninfo.realtime = run.sectioninfo.realtime;
    expected.sectioninfo.realpen = run.sectioninfo.realpen;
    expected.pos = run.pos;
    expected.sectioninfo.totalpen = run.sectioninfo.totalpen;
    expected.totalfifties = run.totalfifties;
    expected.totaltouches = run.totaltouches;
    expected.sectioninfo.sprinttime = run.sectioninfo.sprinttime;
    EXPECT_TRUE(sameRecord(run, expected));

    // More splits than the run holds penalties for: only the entries that exist are written.
    athletedata031 short_ = before;
    short_.sectioninfo.pens = {0, 0};
    // The real penalty is 0 here and the total still comes to 4, so the total is summed from the
    // penalties stored, not taken from the real penalty.
    storeRun(short_, CheckedRun{std::vector<std::int64_t>(12, 2), "H1", 90, 0, 1}, 12);
    EXPECT_EQ(short_.sectioninfo.pens, (std::vector<std::int64_t>{2, 2}));
    EXPECT_EQ(short_.sectioninfo.totalpen, 4);
}

// The result tells whether the run changed, so storing the same text twice gives true and then
// false. Sections count from 1: section 3 is index 2, and section 0 is refused.
TEST(ReportChecksTest, ASectionCommentGoesIntoItsPlace) {
    athletedata031 run = analysisRecord().athletes[0];
    EXPECT_TRUE(storeSectionComment(run, 3, "late on 7"));
    EXPECT_EQ(run.sectioninfo.comments[2], "late on 7");
    EXPECT_FALSE(storeSectionComment(run, 3, "late on 7"));
    EXPECT_TRUE(storeSectionComment(run, 11, "good line"));
    EXPECT_EQ(run.sectioninfo.comments[10], "good line");
    run.sectioninfo.comments = {"a"};
    // Empty text for a missing place changes nothing and does not grow the list. Real text does,
    // with empty comments filling the gap up to its index.
    EXPECT_FALSE(storeSectionComment(run, 4, ""));
    EXPECT_EQ(run.sectioninfo.comments.size(), 1u);
    EXPECT_TRUE(storeSectionComment(run, 4, "d"));
    EXPECT_EQ(run.sectioninfo.comments, (std::vector<std::string>{"a", "", "", "d"}));
    EXPECT_FALSE(storeSectionComment(run, 0, "x"));
}

class ReportExportTest : public TempDirTest {};

TEST_F(ReportExportTest, TheHeaderGoesInAndTheDateStaysUnlessGiven) {
    const splittakerdata031 record = analysisRecord();
    HeaderEdit h{std::nullopt, "Pau", "Training", "Cup", "C1W", "Line 1\nLine 2", {"wet", "cold", "new"}};
    splittakerdata031 out = withHeader(record, h, 812345678.5);
    EXPECT_EQ(out.info.date, record.info.date);
    EXPECT_EQ(out.info.place, "Pau");
    EXPECT_EQ(out.info.session, "Training");
    EXPECT_EQ(out.info.event, "Cup");
    EXPECT_EQ(out.info.category, "C1W");
    EXPECT_EQ(out.info.comments, "Line 1\nLine 2");
    EXPECT_EQ(out.info.tags.back(), "new");
    EXPECT_EQ(out.info.lastSavedDate, 812345678.5);
    h.date = 700086400.25;
    EXPECT_EQ(withHeader(record, h, 0).info.date, 700086400.25);

    // With the old header put back, the record must equal the original, which proves that
    // withHeader touches nothing outside info.
    splittakerdata031 rest = out;
    rest.info = record.info;
    EXPECT_TRUE(sameRecord(rest, record));
}

TEST_F(ReportExportTest, AFailedWriteKeepsTheFileAndSaysWhy) {
    const splittakerdata031 record = analysisRecord();
    ASSERT_TRUE(writeReport(chosenFile(file("s.gkx")), record));
    auto back = decodeDocument<splittakerdata031>(readFile(file("s.gkx")));
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameRecord(*back, record));

    // A name that leaves no room for the writer's temporary name fails whoever runs the test.
    const auto longName = file(std::string(245, 'r') + ".gkx");
    // The name has 245 + 4 = 249 bytes. That fits the usual limit of 255 on Linux file systems, so
    // the old file can exist, but only 6 bytes are left for a longer name.
    writeFile(longName, "old bytes");
    auto failed = writeReport(chosenFile(longName), record);
    ASSERT_FALSE(failed);
    EXPECT_FALSE(failed.error().reason.empty());
    EXPECT_EQ(readFile(longName), "old bytes");

    splittakerdata031 notANumber = record;
    // The file name is short this time, so the refusal comes from the value: a real time that is
    // not a number must be turned down before the old file is replaced.
    notANumber.athletes[0].sectioninfo.realtime = std::numeric_limits<double>::quiet_NaN();
    writeFile(file("n.gkx"), "old bytes");
    EXPECT_FALSE(writeReport(chosenFile(file("n.gkx")), notANumber));
    EXPECT_EQ(readFile(file("n.gkx")), "old bytes");
}

}  // namespace
}  // namespace gt::report
