// Tags, time losses, the time-loss panel, numbered marks and what a save of the marks writes.
#include <gtest/gtest.h>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/sessions/session_open.h"
#include "analyzer/tables/mark_autosave.h"
#include "analyzer/tables/marking.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "reports/analysis_fixture.h"
#include "support/temp_dir.h"
#include "table_fixture.h"

namespace gt::analyzer {
namespace {

using test::run;

// Times are counted in whole ticks of 1/600 s, so at(0.5) is 300/600. The cast cuts off a fraction
// of a tick instead of rounding it, so build both sides of a comparison with this helper and not
// one of them from hand-written ticks.
CMTime at(double seconds) {
    return CMTime{std::int64_t(seconds * 600), 600, CMTime::Valid, 0};
}

class MarkingTest : public ::testing::Test {
protected:
    // Run A is selected on section 2. The three runs are set apart by what the lookups compare:
    // names, clip names and own files.
    void SetUp() override {
        st.alldata = {run("A", {10, 11}), run("B", {12, 13}), run("C", {12, 13})};
        st.alldata[0].videoname = {Url{"file:///d/a1.mov"}, Url{"file:///d/a2.mov"}};
        st.alldata[1].videoname = {Url{"file:///d/b1.mov"}, Url{"file:///d/b2.mov"}};
        // C's second clip has the same file name as B's, in another folder. A lookup by "b2.mov"
        // alone therefore fits both runs, which the compared-run test depends on.
        st.alldata[2].videoname = {Url{"file:///e/c1.mov"}, Url{"file:///e/b2.mov"}};
        st.alldata[1].fileURL = Url{"file:///d/splits.gkx"};
        // A and B come from one file while C has no fileURL; this is what lets B win over C when
        // the name doesn't decide.
        st.alldata[0].fileURL = st.alldata[1].fileURL;
        st.selectedAthlete = 0;
        st.selectedSection = 2;
    }
    AnalyzerState st;
};

TEST_F(MarkingTest, ATagIsMadeMarkedTwiceAndLetGo) {
    EXPECT_EQ(addTagWord(st, ""), NewTag::none);
    EXPECT_EQ(addTagWord(st, "turn"), NewTag::normal);
    ASSERT_EQ(st.curCustomData.size(), 1u);
    // Sections are chosen from 1 but stored from 0: selectedSection 2 gives videoInt 1.
    EXPECT_EQ(st.curCustomData[0].videoInt, 1);
    EXPECT_EQ(st.selectedTag, 0);
    // The tag just made is still selected, so the second word joins it and no second tag appears.
    EXPECT_EQ(addTagWord(st, "late"), NewTag::normal);
    EXPECT_EQ(st.curCustomData[0].tags, (std::vector<std::string>{"turn", "late"}));
    EXPECT_FALSE(markTagAt(st, at(0.5), std::nullopt, "c"));  // the start: not complete
    EXPECT_EQ(st.sStartOrEnd, 1);
    // The second mark completes the tag, which also deselects it; a further word would then have
    // no selected tag to join.
    EXPECT_TRUE(markTagAt(st, at(2), std::nullopt, "c"));
    EXPECT_EQ(st.selectedTag, -1);
    // The marks must reach the run in alldata too, not just the working list curCustomData.
    EXPECT_EQ(st.alldata[0].customData[0].cmTimes, (std::vector<CMTime>{at(0.5), at(2)}));
    // The end cell chooses the end; the number cell of the selected tag lets it go.
    auto seek = pressTagCell(st, 0, 2);
    ASSERT_TRUE(seek);
    EXPECT_EQ(seek->main, at(2));
    EXPECT_EQ(st.sStartOrEnd, 1);
    // Column 0 returns no time to seek to, only a change of selection, unlike the end cell above.
    EXPECT_FALSE(pressTagCell(st, 0, 0));
    EXPECT_EQ(st.selectedTag, -1);
}

TEST_F(MarkingTest, FixedCameraTagsAndWordDeletion) {
    // With a fixed camera selected, a new tag belongs to no section, hence videoInt -1, and its
    // moments go to fixCMTimes while cmTimes stays at zero.
    st.selectedFix = 0;
    EXPECT_EQ(addTagWord(st, "x"), NewTag::fix);
    EXPECT_EQ(st.curCustomData[0].videoInt, -1);
    markTagAt(st, at(3), std::nullopt, "");
    EXPECT_EQ(st.curCustomData[0].fixCMTimes[0], at(3));
    EXPECT_EQ(st.curCustomData[0].cmTimes[0], CMTime::zero());
    // The tag has one word, so index 1 is out of range and must change nothing. Deleting index 0
    // takes the last word, and the tag goes with it, from the run as well.
    EXPECT_FALSE(deleteTagWord(st, 1));
    EXPECT_TRUE(deleteTagWord(st, 0));
    EXPECT_TRUE(st.curCustomData.empty());
    EXPECT_EQ(st.selectedTag, -1);
    EXPECT_TRUE(st.alldata[0].customData.empty());
}

TEST_F(MarkingTest, TimeLossesAreCreatedSortedAndMeasured) {
    // The return value is the row where the loss was inserted. Without a second player moment the
    // loss is the run against itself, with a single video.
    ASSERT_EQ(createTimeLoss(st, {at(12.4), at(40)}, std::nullopt), 0);
    const auto& first = st.curtimelosses[0];
    EXPECT_EQ(first.versus, "self");
    EXPECT_EQ(first.videos, std::vector<std::string>{"a2.mov"});
    EXPECT_EQ(first.cmtimes[0], (std::vector<CMTime>{at(12.4), at(40)}));
    EXPECT_EQ(createTimeLoss(st, {at(2), at(40)}, std::nullopt), 0);  // earlier: first
    // The starts are now 2, 2 and 12.4 s. A loss with an equal start goes behind the one already
    // there, so existing rows keep their order.
    EXPECT_EQ(createTimeLoss(st, {at(2), at(40)}, std::nullopt), 1);  // equal: after the older one
    EXPECT_EQ(st.alldata[0].timeloss.size(), 3u);

    // Against B: 5.37 s against 5.00 s with a perfect run of 90 s.
    st.iscomparing = true;
    st.compIndex1 = 0;
    // compIndex2 names the other run: its name becomes versus and its clip the second entry of
    // videos.
    st.compIndex2 = 1;
    splittakerdata031 file{};
    file.info.perfectRun = 90;
    st.currentGKXdata = file;
    const int k = createTimeLoss(st, {at(20), at(40)}, PlayerMoment{at(21), at(41)});
    // This has to stop the test on a negative row, because k is converted to an unsigned index
    // below.
    ASSERT_GE(k, 0);
    EXPECT_EQ(st.curtimelosses[std::size_t(k)].videos, (std::vector<std::string>{"a2.mov", "b2.mov"}));
    EXPECT_EQ(st.curtimelosses[std::size_t(k)].versus, "B");
    // With selectedtimelosstag at -1 the next call takes the start and gives no label; the call
    // after it takes the end and measures.
    st.selectedtimelosstag = -1;
    EXPECT_FALSE(markTimeLossAt(st, at(20), at(21), ""));
    // The run took 25.37 - 20 = 5.37 s and the compared one 26 - 21 = 5.00 s, so 0.37 s is lost.
    // Of a 90 s perfect run that is 0.37 / 90 = 0.411 %, shown with two decimals but stored
    // unrounded.
    const auto label = markTimeLossAt(st, at(25.37), at(26), "slow");
    ASSERT_TRUE(label);
    EXPECT_EQ(*label, "Time loss: 0.37   -   Percentage: 0.41%");
    EXPECT_NEAR(st.curtimelosses[std::size_t(k)].timelossper, 0.4111, 1e-3);
    EXPECT_EQ(st.curtimelosses[std::size_t(k)].comments, "slow");
    EXPECT_EQ(st.selectedtimelosstag, -1);
    // No perfect run: 0 stored, "ND" shown.
    st.currentGKXdata->info.perfectRun = 0;
    // The finished measurement put this back to -1, so it is set to 1 to measure the end again
    // from the same start.
    st.selectedtimelosstag = 1;
    EXPECT_EQ(*markTimeLossAt(st, at(25.37), at(26), ""), "Time loss: 0.37   -   Percentage: ND");
    // The 0.411 of the earlier measurement must be overwritten, not left beside a label that says
    // "ND".
    EXPECT_EQ(st.curtimelosses[std::size_t(k)].timelossper, 0);
}

// The lookup goes by the loss's second video. When several runs have that clip, the run named in
// versus wins, then one from the selected run's file; with no such clip there is no result.
TEST_F(MarkingTest, TheComparedRunIsFoundByItsVideoNamedRunsAndOwnFileFirst) {
    timeloss031 loss{};
    loss.versus = "C";
    loss.videos = {"a2.mov", "b2.mov"};
    auto found = comparedRunOf(st, loss);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->run, 2);  // named as the loss's versus
    // The section is counted from 1: "b2.mov" is C's second clip.
    EXPECT_EQ(found->section, 2);
    loss.versus = "Nobody";
    EXPECT_EQ(comparedRunOf(st, loss)->run, 1);  // the selected run's own file
    loss.videos[1] = "none.mov";
    EXPECT_FALSE(comparedRunOf(st, loss));
    // Selecting a loss whose compared video is missing stays single.
    st.curtimelosses = {loss};
    const TimeLossChoice choice = selectTimeLoss(st, 0);
    EXPECT_TRUE(choice.selected);
    EXPECT_FALSE(choice.compare);
    EXPECT_FALSE(selectTimeLoss(st, 0).selected);  // the second click lets it go
}

TEST_F(MarkingTest, DeletingReasonsThenTheLoss) {
    createTimeLoss(st, {at(1), at(2)}, std::nullopt);
    QStringList saved{"b", "d"};
    // The two flags are separate: added is about the loss's own reasons, savedChanged about the
    // caller's list of known words, which is edited in place. "b" below is new to the loss but
    // already known, so just the first is set.
    EXPECT_TRUE(addTimeLossReason(st, "Late", saved).savedChanged);
    EXPECT_EQ(saved, (QStringList{"Late", "b", "d"}));
    EXPECT_FALSE(addTimeLossReason(st, "Late", saved).added);
    const ReasonAdded known = addTimeLossReason(st, "b", saved);
    EXPECT_TRUE(known.added);
    EXPECT_FALSE(known.savedChanged);
    // An index of 0 or more deletes that reason, here "Late"; -1 deletes the whole loss, and once
    // none is left the call reports nothing.
    EXPECT_EQ(deleteSelectedTimeLoss(st, 0), Deleted::reason);
    EXPECT_EQ(st.curtimelosses[0].reasons, std::vector<std::string>{"b"});
    EXPECT_EQ(deleteSelectedTimeLoss(st, -1), Deleted::timeLoss);
    EXPECT_TRUE(st.alldata[0].timeloss.empty());
    EXPECT_EQ(deleteSelectedTimeLoss(st, -1), Deleted::nothing);
    EXPECT_EQ(gateDetailsFor("Downstreams"), (std::vector<QString>{"Forward", "Spin"}));
    EXPECT_EQ(gateDetailsFor("No gates"), std::vector<QString>{"-"});
}

TEST_F(MarkingTest, NumberedMarksStoreAndJump) {
    st.markCMTimes = zeroMarks();
    st.markCompCMTimes = zeroMarks();
    numberedMark(st, 3, false, at(8.2), std::nullopt);
    // With false the given time is stored and returned, so 15 s replaces 8.2 s in mark 3. With
    // true the call jumps to the stored time and ignores the given one: mark 7 was never set and
    // gives zero.
    const auto seek = numberedMark(st, 3, false, at(15), std::nullopt);
    EXPECT_EQ(seek->main, at(15));
    EXPECT_EQ(numberedMark(st, 7, true, at(4), std::nullopt)->main, CMTime::zero());
    st.iscomparing = true;
    const auto both = numberedMark(st, 1, false, at(1), at(2));
    EXPECT_EQ(both->comparison, at(2));
}

class MarkSaveTest : public ::gt::test::TempDirTest {};

// The window holds B alone, at index 0, while the file has B at index 1. The save has to follow
// athleteInt, or B's marks would land on A.
TEST_F(MarkSaveTest, TheRunsOwnFileAtItsOwnIndexAndTheEditedComment) {
    auto record = gt::test::makeAnalysis(
        "Training", 2,
        {gt::test::makeRun("A", "1", "K1", {10, 11}), gt::test::makeRun("B", "1", "K1", {10, 11})});
    const auto path = file("day/splits.gkx");
    gt::test::writeFile(path, *encodeDocument(record));
    AnalyzerState st;
    st.alldata = {run("B", {10, 11})};
    st.alldata[0].phase = "1";
    st.alldata[0].athleteInt = 1;
    st.alldata[0].fileURL = fileUrl(path);
    rememberMarksAsRead(st.alldata[0]);  // as the screen does before the coach's edit
    st.alldata[0].sectioninfo.comments[1] = "wide";
    st.selectedAthlete = 0;
    // The tags to save are taken from the working list of the selected run, whereas the comment
    // above comes from the run itself.
    st.curCustomData = {customData020{0, {"x"}, {CMTime::zero(), CMTime::zero()}, "", -1, {}}};
    auto save = markSaveOf(st);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->file, path);
    const auto outcome = AnalysisFileWriter::applyNow(save->file, save->athlete,
                                                      markSaveChange(*save, std::make_shared<MarkMerge>()));
    ASSERT_TRUE(outcome.written) << outcome.reason.toStdString();
    auto back = readAnalysisFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->athletes[1].customData.size(), 1u);
    EXPECT_EQ(back->athletes[1].sectioninfo.comments[1], "wide");
    EXPECT_TRUE(back->athletes[0].customData.empty());
    // A run that stands for no athlete saves nothing.
    st.alldata[0].athleteInt = -1;
    EXPECT_FALSE(markSaveOf(st));
}

// The three-way choice of a save's marks: the screen's where only it changed them, the file's
// where only the file did, the answer's side where both did; tags, time losses and section
// comments one by one, so what each side added is kept.
TEST(MarkMergeTest, EachMarkComesFromTheSideThatChangedIt) {
    // Makes one tag per word, so tags({"a", "b"}) is two tags, while wordsOfA({"b"}) is one tag
    // holding both words. The cases turn on this: the first is an added tag, the second a changed
    // one.
    const auto tags = [](std::vector<std::string> words) {
        std::vector<customData020> out;
        for (auto& w : words)
            out.push_back(customData020{0, {w}, {CMTime::zero(), CMTime::zero()}, "", -1, {}});
        return out;
    };
    // The tag "a" with words added after it.
    const auto wordsOfA = [](std::vector<std::string> more) {
        more.insert(more.begin(), "a");
        return std::vector<customData020>{
            customData020{0, more, {CMTime::zero(), CMTime::zero()}, "", -1, {}}};
    };
    // Values rise by 0.1 from 0.1, so losses of one list differ from each other.
    const auto losses = [](std::size_t n) {
        std::vector<timeloss031> out(n, timeloss031{});
        for (std::size_t k = 0; k < n; ++k) out[k].timeloss = 0.1 * double(k + 1);
        return out;
    };
    // Starts further up the same scale: lossesFrom(5, 1) is a single loss of 0.6, which can't be
    // taken for the 0.1 of losses(1).
    const auto lossesFrom = [](std::size_t first, std::size_t n) {
        std::vector<timeloss031> out(n, timeloss031{});
        for (std::size_t k = 0; k < n; ++k) out[k].timeloss = 0.1 * double(first + k + 1);
        return out;
    };
    const auto concat = [](std::vector<timeloss031> a, const std::vector<timeloss031>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The marks as both sides first read them. A change is judged against these, which is how a
    // removed tag is told from one the other side added.
    const runmarks base{tags({"a"}), losses(0), {"", "x"}};
    struct Case {
        const char* what;
        runmarks mine, theirs;
        std::optional<ConflictAnswer> answer;
        runmarks written;
        // Conflicts are listed even when an answer is given. Without an answer, written holds the
        // own side for them, so a caller must look at conflicts before saving.
        std::vector<MergeConflict> conflicts;
        // Expected false when both sides made the same change, and when the conflicts are still
        // unanswered and written is just the own side.
        bool merged;
    };
    // To trace one case: from {a}, this side removes a and the other adds c, giving {} and {a, c};
    // the removal and the addition both hold, so {c} is written. Where both sides add, the file's
    // entries come first.
    const std::vector<Case> cases{
        {"comments of two sections",
         {tags({"a"}), losses(0), {"wide", "x"}},
         {tags({"a"}), losses(0), {"", "late"}},
         {},
         {tags({"a"}), losses(0), {"wide", "late"}},
         {},
         true},
        {"tags here, a loss there",
         {tags({"a", "b"}), losses(0), {"", "x"}},
         {tags({"a"}), losses(1), {"", "x"}},
         {},
         {tags({"a", "b"}), losses(1), {"", "x"}},
         {},
         true},
        {"the same change on both",
         {tags({"b"}), losses(0), {"", "x"}},
         {tags({"b"}), losses(0), {"", "x"}},
         {},
         {tags({"b"}), losses(0), {"", "x"}},
         {},
         false},
        {"both added a word to one tag, not asked yet",
         {wordsOfA({"b"}), losses(0), {"", "y"}},
         {wordsOfA({"c"}), losses(0), {"", "z"}},
         {},
         {wordsOfA({"b"}), losses(0), {"", "y"}},
         {{"SMITH 1", "tags"}, {"SMITH 1", "section comments"}},
         false},
        {"keep the file's: the own loss still goes in",
         {wordsOfA({"b"}), losses(2), {"", "x"}},
         {wordsOfA({"c"}), losses(0), {"", "x"}},
         ConflictAnswer::keepFile,
         {wordsOfA({"c"}), losses(2), {"", "x"}},
         {{"SMITH 1", "tags"}},
         true},
        {"a tag replaced by another on each side: both new tags stay",
         {tags({"b"}), losses(0), {"", "x"}},
         {tags({"c"}), losses(0), {"", "x"}},
         {},
         {tags({"c", "b"}), losses(0), {"", "x"}},
         {},
         true},
        {"a tag added on each side",
         {tags({"a", "b"}), losses(0), {"", "x"}},
         {tags({"a", "c"}), losses(0), {"", "x"}},
         {},
         {tags({"a", "c", "b"}), losses(0), {"", "x"}},  // what the file had saved first
         {},
         true},
        {"a tag removed here, one added there",
         {tags({}), losses(0), {"", "x"}},
         {tags({"a", "c"}), losses(0), {"", "x"}},
         {},
         {tags({"c"}), losses(0), {"", "x"}},
         {},
         true},
        {"a loss added on each side",
         {tags({"a"}), losses(1), {"", "x"}},
         {tags({"a"}), lossesFrom(5, 1), {"", "x"}},
         {},
         {tags({"a"}), concat(lossesFrom(5, 1), losses(1)), {"", "x"}},
         {},
         true},
        {"keep mine",
         {wordsOfA({"b"}), losses(0), {"", "x"}},
         {wordsOfA({"c"}), losses(1), {"", "x"}},
         ConflictAnswer::keepMine,
         {wordsOfA({"b"}), losses(1), {"", "x"}},
         {{"SMITH 1", "tags"}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last argument is the run's label, repeated in each reported conflict.
        const MarkMerge m = mergeRunMarks(base, c.mine, c.theirs, c.answer, "SMITH 1");
        EXPECT_TRUE(coding::equalValues(m.written.customData, c.written.customData));
        EXPECT_TRUE(coding::equalValues(m.written.timeloss, c.written.timeloss));
        EXPECT_EQ(m.written.comments, c.written.comments);
        EXPECT_EQ(m.conflicts, c.conflicts);
        EXPECT_EQ(m.merged, c.merged);
    }
}

}  // namespace
}  // namespace gt::analyzer
