/*
 * Checks the renaming of an athlete across analysis files, videos and recordings, from the name
 * rules up to whole folder trees. The first tests feed single file names to the rules. The others
 * build a tree on disk, let planAthleteRename work out moves and rewrites plus any problems, and
 * then pass the plan to applyAthleteRename. Steps are numbered from 1, moves before rewrites, and
 * a step that fails makes the earlier ones go back. Snapshots of the tree taken before and after
 * show what changed, and the failStep hook makes a chosen step or its undo fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/file_urls.h"
#include "records/analysis/layouts_028_030.h"
#include "rename_tree.h"
#include "support/log_capture.h"
#include "video_tools/athleterenamer/athlete_rename_apply.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

// The text after "OLD_" is split at underscores and empty pieces are dropped, so "OLD__R2_.mov"
// has the single piece R2 and becomes "NEW_R2.mov". One or two pieces mean renamed. None, as in
// "OLD_.MOV", or three, as in "OLD_R2_S1_b.MOV", mean kept: the video belongs to the athlete but
// its name stays.
TEST(AthleteVideoNames, TheOldNameIsAPrefixFollowedByUnderscoreAndAtMostTwoPieces) {
    struct Case {
        const char* file;
        const char* oldName;
        VideoMatch match;
        // Stays empty unless the match is renamed; the outcome carries no new name for kept or
        // unmatched files.
        const char* newName;
    };
    const auto R = VideoMatch::renamed, K = VideoMatch::kept, N = VideoMatch::notMatched;
    for (const Case& c : std::vector<Case>{
             {"OLD_R2_S1.MOV", "OLD", R, "NEW_R2_S1.MOV"},
             {"OLD_R2.mp4", "OLD", R, "NEW_R2.mp4"},
             {"OLD__R2_.mov", "OLD", R, "NEW_R2.mov"},
             {"OLD_R2_S1.MP4", "OLD", R, "NEW_R2_S1.MP4"},
             {"OLD_R1.MTS", "OLD", R, "NEW_R1.MTS"},
             {"OLD_R1.MPG", "OLD", R, "NEW_R1.MPG"},
             {"OLD.MOV", "OLD", K, ""},
             {"OLD_.MOV", "OLD", K, ""},
             {"OLD_R2_S1_b.MOV", "OLD", K, ""},
             {"OLDER_R1.MOV", "OLD", N, ""},  // another athlete
             {"XOLD_R1.MOV", "OLD", N, ""},
             {"old_R1.MOV", "OLD", N, ""},  // case-sensitive
             {"OLD_R1.mts", "OLD", N, ""},  // not one of the six
             {"OLD_R1.mpg", "OLD", N, ""},
             {"OLD_R1.Mov", "OLD", N, ""},
             {"OLD_R1.gkx", "OLD", N, ""},
             {"OLD_X_R1.MOV", "OLD_X", R, "NEW_R1.MOV"},  // the old name is taken whole
             {"OLD_X_R1.MOV", "OLD", R, "NEW_X_R1.MOV"},
             {"OLD_R1_caf\xe9.MOV", "OLD", R, "NEW_R1_caf\xe9.MOV"},
             {"OLD_R1.MOV", "", N, ""},  // an empty old name matches nothing
         }) {
        const VideoNameOutcome out = athleteVideoName(c.file, c.oldName, "NEW");
        EXPECT_EQ(out.match, c.match) << c.file << " / " << c.oldName;
        EXPECT_EQ(out.newName, c.newName) << c.file << " / " << c.oldName;
    }
}

// A new name that extends the old one: the videos already named after the new name are the
// new athlete's, not the old athlete's with one piece more.
TEST(AthleteVideoNames, VideosOfANewNameThatExtendsTheOldOneAreNotTheOldAthletes) {
    // The file is tested against the new name first. "OLD_B_R1.MOV" begins with "OLD_B_" and so is
    // the new athlete's, while in "OLD_BX_R1.MOV" an X follows "OLD_B", so BX counts as an
    // ordinary piece of OLD's video.
    struct Case {
        const char* file;
        VideoMatch match;
        const char* newName;
    };
    for (const Case& c : std::vector<Case>{{"OLD_B_R1.MOV", VideoMatch::notMatched, ""},
                                           {"OLD_B.MOV", VideoMatch::notMatched, ""},
                                           {"OLD_R1.MOV", VideoMatch::renamed, "OLD_B_R1.MOV"},
                                           {"OLD_BX_R1.MOV", VideoMatch::renamed, "OLD_B_BX_R1.MOV"}}) {
        const VideoNameOutcome out = athleteVideoName(c.file, "OLD", "OLD_B");
        EXPECT_EQ(out.match, c.match) << c.file;
        EXPECT_EQ(out.newName, c.newName) << c.file;
    }
}

// The other athletes the files name: a video named after a longer one of them is theirs.
TEST(AthleteVideoNames, AVideoOfAnotherAthleteWhoseNameExtendsTheOldOneIsLeftAlone) {
    struct Case {
        const char* file;
        // Another athlete takes the video only if that name, in its file-name form, is followed by
        // an underscore or the extension. "OLD/J" is compared as "OLD_J" and so claims
        // "OLD_J_R1.MOV"; "OLDB" does not claim "OLD_B_R1.MOV".
        std::vector<std::string> others;
        VideoMatch match;
        const char* newName;
    };
    for (const Case& c : std::vector<Case>{
             {"OLD_B_R1.MOV", {"OLD_B"}, VideoMatch::notMatched, ""},
             {"OLD_B.MOV", {"OLD_B"}, VideoMatch::notMatched, ""},
             {"OLD_B_R1_S2.MOV", {"Ann", "OLD_B"}, VideoMatch::notMatched, ""},
             {"OLD_B_R1.MOV", {}, VideoMatch::renamed, "NEW_B_R1.MOV"},           // no such athlete
             {"OLD_BX_R1.MOV", {"OLD_B"}, VideoMatch::renamed, "NEW_BX_R1.MOV"},  // not OLD_B's
             {"OLD_R1.MOV", {"OLD_B"}, VideoMatch::renamed, "NEW_R1.MOV"},
             {"OLD_B_R1.MOV", {"OLDB"}, VideoMatch::renamed, "NEW_B_R1.MOV"},
             {"OLD_J_R1.MOV", {"OLD/J"}, VideoMatch::notMatched, ""},  // its file-name form
         }) {
        const VideoNameOutcome out = athleteVideoName(c.file, "OLD", "NEW", c.others);
        EXPECT_EQ(out.match, c.match) << c.file;
        EXPECT_EQ(out.newName, c.newName) << c.file;
    }
}

// Unlike videos, a recording takes no extra pieces: the whole name must be the old name plus
// ".gkb", in that exact case.
TEST(AthleteVideoNames, OnlyTheRecordingNamedExactlyAfterTheAthleteIsRenamed) {
    EXPECT_EQ(athleteRecordingName("OLD.gkb", "OLD", "NEW"), std::optional<std::string>("NEW.gkb"));
    for (const char* other : {"OLD_2.gkb", "OLDER.gkb", "old.gkb", "OLD.GKB", "OLD.gkx", "OLD"})
        EXPECT_EQ(athleteRecordingName(other, "OLD", "NEW"), std::nullopt) << other;
    // With an empty old name ".gkb" would fit the pattern exactly, so this shows that an empty
    // name is refused on its own account.
    EXPECT_EQ(athleteRecordingName(".gkb", "", "NEW"), std::nullopt);
}

// Gives each test a fresh tree with two analysis files in A, one in B and one in C. A mixes videos
// to rename, videos to keep, other athletes' files and recordings, so that a rule applied too
// widely shows up as a wrong name.
class AthleteRenameTree : public TempDirTest {
protected:
    // Also called directly by a test that rebuilds the tree between its cases, so it must write
    // everything again and reset files, not add to it.
    void SetUp() override {
        writeFile(file("A/a.gkx"),
                  analysisDocument({{"OLD", {"OLD_R2_S1.MOV", "OLD_R2.mp4"}, {"OLD_Fix_1.MOV"}},
                                    {"OLDER", {"OLDER_R1.MOV"}}}));
        writeFile(file("A/b.gkx"), analysisDocument({{"Zed", {"Zed_R1.MOV"}}}));
        // Each file's content holds its own original name, so a test can tell after a move which
        // file ended up under a name.
        for (const char* v :
             {"OLD_R2_S1.MOV", "OLD_R2.mp4", "OLD__R2_.mov", "OLD.MOV", "OLD_R2_S1_b.MOV", "OLD.gkb",
              "OLD_2.gkb", "OLDER_R1.MOV", "OLD_R1.mts", "OLD_Fix_1.MOV", "Zed_R1.MOV"})
            writeFile(file(std::string("A/") + v), std::string("video ") + v);
        // Ivo has no videos and C holds none, which gives the progress counts a folder that adds
        // nothing.
        writeFile(file("C/d.gkx"), analysisDocument({{"Ivo", {}}}));
        writeFile(file("B/c.gkx"), analysisDocument({{"OLD", {"OLD_R1.MOV"}}}));
        writeFile(file("B/OLD_R1.MOV"), "b1");
        // The byte E9 alone is not valid UTF-8, so this name shows that moves work on raw
        // file-name bytes. The dot after it ends the hex escape.
        writeFile(file("B/OLD_R1_caf\xe9.MOV"), "latin");
        files = {file("A/a.gkx"), file("A/b.gkx"), file("C/d.gkx"), file("B/c.gkx")};
    }
    // The new name comes first because it is what tests vary most; the old name fills two fields
    // of the request. A test that wants more files listed adds them to the member before calling
    // this.
    AthleteRenameRequest request(std::string newName = "NEW", std::string oldName = "OLD") const {
        return {files, oldName, oldName, newName, {}};
    }
    std::vector<std::string> namesIn(const std::string& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(file(folder)))
            out.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to compare with a
        // literal list. Capitals sort before small letters, which puts "a.gkx" after "Zed_R1.MOV".
        std::sort(out.begin(), out.end());
        return out;
    }
    // The order matters to the progress checks: both files of A come first, then C, then B.
    std::vector<fs::path> files;
};

TEST_F(AthleteRenameTree, RenamesRecordsVideosAndTheRecordingAndLeavesEverythingElseAsItWas) {
    // Taken before planning, so a change made by the plan itself would show up as well as one made
    // by the apply.
    const TreeState before = treeState(dir());
    std::vector<PlanProgress> progress;
    const AthleteRenamePlan plan =
        planAthleteRename(request(), [&](const PlanProgress& p) { progress.push_back(p); });
    ASSERT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
    // The kept videos are included: A has four to rename and two to keep, B has two to rename,
    // which makes 8.
    EXPECT_EQ(plan.videosMatched, 8u);
    EXPECT_EQ(plan.videosKept, 2u);
    EXPECT_EQ(plan.recordsRenamed, 2u);
    // One report comes per listed file, and its video total is a running sum over the folders
    // scanned so far: 6, 6, 6, then 8.
    ASSERT_EQ(progress.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(progress[k].file, k + 1);
        EXPECT_EQ(progress[k].files, 4u);
    }
    EXPECT_EQ(progress[1].videosTotal, 6u);  // the second file shares the first one's folder: scanned once
    EXPECT_EQ(progress[2].videosTotal, 6u);  // the third file's folder holds no video of the athlete
    EXPECT_EQ(progress[3].videosTotal, 8u);

    // The lines are made before the apply, so they describe what is going to happen and can be
    // checked against what did.
    const std::vector<std::string> lines = planLines(plan, dir());
    const ApplyOutcome out = applyAthleteRename(plan);
    ASSERT_TRUE(out.complete) << describeOutcome(out);

    // The plan's lines name exactly the files whose name or bytes changed (a name that is no
    // UTF-8 shown as text).
    {
        const TreeState now = treeState(dir());
        std::set<std::string> changed, listed;
        // Walks the old names only: a moved file counts under its old name because that name is
        // gone, a rewritten one because its hash differs. The new names are not looked at, as the
        // plan's lines begin with the old ones.
        for (const auto& [name, state] : before) {
            const auto found = now.find(name);
            if (found == now.end() || found->second.hash != state.hash) changed.insert(validUtf8(name));
        }
        // Cuts each line at the first space or colon to get the path. This works because no file
        // name in the tree contains either, so new fixture files must keep to that.
        for (const std::string& line : lines) listed.insert(line.substr(0, line.find_first_of(" :")));
        EXPECT_EQ(listed, changed);
        EXPECT_EQ(lines.size(), plan.moves.size() + plan.rewrites.size());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "A/OLD__R2_.mov \u2192 NEW_R2.mov"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "B/c.gkx: its runs rewritten"), lines.end());
    }

    EXPECT_EQ(namesIn("A"),
              (std::vector<std::string>{"NEW.gkb", "NEW_Fix_1.MOV", "NEW_R2.mov", "NEW_R2.mp4",
                                        "NEW_R2_S1.MOV", "OLD.MOV", "OLDER_R1.MOV", "OLD_2.gkb", "OLD_R1.mts",
                                        "OLD_R2_S1_b.MOV", "Zed_R1.MOV", "a.gkx", "b.gkx"}));
    EXPECT_EQ(namesIn("B"), (std::vector<std::string>{"NEW_R1.MOV", "NEW_R1_caf\xe9.MOV", "c.gkx"}));
    EXPECT_EQ(readFile(file("B/NEW_R1_caf\xe9.MOV")), "latin");
    // The content proves that this is the file with the doubled underscore, moved under its tidied
    // name.
    EXPECT_EQ(readFile(file("A/NEW_R2.mov")), "video OLD__R2_.mov");

    const splittakerdata031 a = readRecord(file("A/a.gkx"));
    ASSERT_EQ(a.athletes.size(), 2u);
    // Only the entry equal to the old name changes; the athlete's second name stays.
    EXPECT_EQ(a.athletes[0].names, (std::vector<std::string>{"NEW", "second name"}));
    EXPECT_EQ(a.athletes[0].videoname, (std::vector<std::string>{"NEW_R2_S1.MOV", "NEW_R2.mp4"}));
    EXPECT_EQ(a.athletes[0].fixcameras, (std::vector<std::string>{"NEW_Fix_1.MOV"}));
    // OLDER merely starts with the same letters and has no underscore after OLD, so neither the
    // name nor the video changes.
    EXPECT_EQ(a.athletes[1].names[0], "OLDER");
    EXPECT_EQ(a.athletes[1].videoname, (std::vector<std::string>{"OLDER_R1.MOV"}));
    EXPECT_EQ(readRecord(file("B/c.gkx")).athletes[0].videoname, (std::vector<std::string>{"NEW_R1.MOV"}));

    // Files that did not change keep their bytes and times.
    const TreeState after = treeState(dir());
    for (const char* same :
         {"A/b.gkx", "C/d.gkx", "A/OLD.MOV", "A/OLDER_R1.MOV", "A/OLD_2.gkb", "A/Zed_R1.MOV"})
        EXPECT_EQ(after.at(same), before.at(same)) << same;
    EXPECT_EQ(after.at("A/NEW_R2_S1.MOV"), before.at("A/OLD_R2_S1.MOV"));  // a move keeps bytes and time
}

// The slash cannot be part of a file name, so "A/B" becomes "A_B" on disk and in the record's
// video names, while the athlete's name keeps the slash.
TEST_F(AthleteRenameTree, ATypedNameGoesIntoRecordsAsTypedAndIntoFileNamesSanitised) {
    const AthleteRenamePlan plan = planAthleteRename(request("A/B"));
    ASSERT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
    ASSERT_TRUE(applyAthleteRename(plan).complete);
    EXPECT_TRUE(fs::exists(file("A/A_B_R2_S1.MOV")));
    EXPECT_TRUE(fs::exists(file("A/A_B.gkb")));
    // This name would appear if the part before the slash were taken for a folder and dropped.
    EXPECT_FALSE(fs::exists(file("A/B_R2_S1.MOV")));
    const splittakerdata031 a = readRecord(file("A/a.gkx"));
    EXPECT_EQ(a.athletes[0].names[0], "A/B");
    EXPECT_EQ(a.athletes[0].videoname[0], "A_B_R2_S1.MOV");
}

TEST_F(AthleteRenameTree, AFileListedTwiceIsReadAndRewrittenOnce) {
    files.push_back(file("A/a.gkx"));
    // The same file spelled with an extra "." in its path, so comparing the raw path text would
    // not find the duplicate. Six entries come down to four files.
    files.push_back(dir() / "A" / "." / "a.gkx");
    const AthleteRenamePlan plan = planAthleteRename(request());
    EXPECT_EQ(plan.files.size(), 4u);
    EXPECT_EQ(plan.rewrites.size(), 2u);
    EXPECT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
}

// Every refusal found before anything is touched: the tree stays byte for byte and time for time.
TEST_F(AthleteRenameTree, ProblemsFoundFirstLeaveEveryFileUntouched) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        std::string newName;
        const char* says;
    };
    // The old name just fits the limit. With "NEWER" the name needs 6 + 247 + 4 = 257 bytes, which
    // is the number the message must give.
    const std::string longPiece(247, 'x');  // "OLD_" + 247 + ".MOV" is 255 bytes
    const std::vector<Case> cases{
        {"target exists", [&] { writeFile(file("A/NEW_R2.mp4"), "someone else's"); }, "NEW",
         "OLD_R2.mp4: NEW_R2.mp4 exists already"},
        {"two onto one", [&] { writeFile(file("A/OLD__R2.mp4"), "twin"); }, "NEW",
         "OLD_R2.mp4, OLD__R2.mp4: all would become NEW_R2.mp4"},
        {"name too long", [&] { writeFile(file("A/OLD_" + longPiece + ".MOV"), "long"); }, "NEWER",
         "has 257 bytes, more than the 255 this folder takes"},
        {"recording target exists", [&] { writeFile(file("A/NEW.gkb"), "other"); }, "NEW",
         "OLD.gkb: NEW.gkb exists"},
    };
    // The tree is rebuilt for each case, as a file left from an earlier one, such as NEW_R2.mp4,
    // would raise its own problem and hide what this case tests.
    for (const Case& c : cases) {
        fs::remove_all(file("A"));
        fs::remove_all(file("B"));
        fs::remove_all(file("C"));
        SetUp();
        c.arrange();
        // Taken after arrange, so the case's extra file counts as part of the tree that must stay.
        const TreeState before = treeState(dir());
        const AthleteRenamePlan plan = planAthleteRename(request(c.newName));
        ASSERT_FALSE(plan.problems.empty()) << c.label;
        EXPECT_NE(describeProblems(plan.problems).find(c.says), std::string::npos)
            << c.label << ": " << describeProblems(plan.problems);
        EXPECT_EQ(treeState(dir()), before) << c.label;
    }
}

TEST_F(AthleteRenameTree, AFailureAtAnyStepUndoesEveryStepBeforeIt) {
    const auto before = treeContents(dir());
    const AthleteRenamePlan plan = planAthleteRename(request());
    ASSERT_TRUE(plan.problems.empty());
    const std::size_t total = plan.moves.size() + plan.rewrites.size();
    // Four videos and OLD.gkb in A and two videos in B are moved; a.gkx and c.gkx are rewritten. A
    // change to the fixture that adds a move or rewrite changes this number.
    ASSERT_EQ(total, 9u);  // seven moves, two rewrites
    // The same plan is applied nine times. That works only because each failed run puts the tree
    // back, so the next run finds the files the plan expects.
    for (std::size_t failing = 1; failing <= total; ++failing) {
        ApplyOptions options;
        // The hook is asked before undo steps too, so it must check undo; otherwise the step
        // number alone could make an undo fail.
        options.failStep = [&](std::size_t step, bool undo) -> std::optional<std::string> {
            if (!undo && step == failing) return std::string("disk unplugged");
            return std::nullopt;
        };
        const ApplyOutcome out = applyAthleteRename(plan, options);
        EXPECT_FALSE(out.complete);
        EXPECT_TRUE(out.allRestored) << failing;
        EXPECT_EQ(treeContents(dir()), before) << "failing step " << failing;
        for (std::size_t k = 0; k < total; ++k) {
            // Here k counts from 0 and failing from 1. With failing = 3, steps[0] and steps[1] are
            // restored, steps[2] is failed and the other six are untouched.
            const StepState expected = k + 1 < failing    ? StepState::restored
                                       : k + 1 == failing ? StepState::failed
                                                          : StepState::untouched;
            EXPECT_EQ(out.steps[k].state, expected) << failing << " " << k;
        }
        const std::string told = describeOutcome(out);
        EXPECT_NE(told.find("(disk unplugged)"), std::string::npos) << told;
        // The move of OLD_R2.mp4 is among the first two steps, so it is sure to have been made and
        // undone only from the third failure on.
        if (failing > 2) {
            EXPECT_NE(told.find("OLD_R2.mp4: renamed back"), std::string::npos) << told;
        }
    }
}

TEST_F(AthleteRenameTree, AnUndoThatFailsIsToldWithTheFileLeftWhereItIs) {
    const AthleteRenamePlan plan = planAthleteRename(request());
    ApplyOptions options;
    // Step 3 fails going forward, so steps 1 and 2 have to go back. The undo of step 1 fails too,
    // which must not keep step 2 from being restored.
    options.failStep = [](std::size_t step, bool undo) -> std::optional<std::string> {
        if (!undo && step == 3) return std::string("gone");
        if (undo && step == 1) return std::string("stuck");
        return std::nullopt;
    };
    const ApplyOutcome out = applyAthleteRename(plan, options);
    EXPECT_FALSE(out.allRestored);
    EXPECT_EQ(out.steps[0].state, StepState::left);
    EXPECT_EQ(out.steps[1].state, StepState::restored);
    const std::string told = describeOutcome(out);
    EXPECT_NE(told.find(plan.moves[0].from.filename().string() + ": left as " +
                        plan.moves[0].to.filename().string() + " (stuck)"),
              std::string::npos)
        << told;
    EXPECT_TRUE(fs::exists(plan.moves[0].to));  // nothing is deleted: the file is there under its new name
    EXPECT_TRUE(fs::exists(plan.moves[1].from));
}

// Another writer between the plan's read and the rewrite, or right after the plan decoded the
// file: its change stays and the rename goes into it.
class AthleteRenameChangedFile : public AthleteRenameTree, public ::testing::WithParamInterface<bool> {
protected:
    // Has one athlete more than the c.gkx that SetUp writes, so the test can tell whether this
    // content survived the rewrite.
    const std::string changed = analysisDocument({{"OLD", {"OLD_R1.MOV"}}, {"Added meanwhile"}});
};

TEST_P(AthleteRenameChangedFile, KeepsTheOtherWritersChangeAndGetsTheRename) {
    const bool rightAfterTheRead = GetParam();
    PlanOptions options;
    if (rightAfterTheRead)
        options.read.read = [&](const fs::path& f, UpgradeNote& note) {
            auto record = readAnalysisFile(f, &note);
            if (f == file("B/c.gkx")) writeFile(f, changed);
            return record;
        };
    const AthleteRenamePlan plan = planAthleteRename(request(), {}, options);
    // The other variant: the plan is finished before the file changes.
    if (!rightAfterTheRead) writeFile(file("B/c.gkx"), changed);
    const ApplyOutcome out = applyAthleteRename(plan);
    EXPECT_TRUE(out.complete) << describeOutcome(out);
    const splittakerdata031 now = readRecord(file("B/c.gkx"));
    // Two athletes show that the rewrite did not put the plan's older record back; the new names
    // below show that the rename still reached the changed content.
    ASSERT_EQ(now.athletes.size(), 2u);
    EXPECT_EQ(now.athletes[0].names[0], "NEW");
    EXPECT_EQ(now.athletes[0].videoname[0], "NEW_R1.MOV");
    EXPECT_EQ(now.athletes[1].names[0], "Added meanwhile");
}

// True runs the change right after the plan's read, false after the plan is complete.
INSTANTIATE_TEST_SUITE_P(AfterThePlanOrRightAfterItsRead, AthleteRenameChangedFile, ::testing::Bool());

// An undo puts back only the rename's own bytes: a file another writer changed after the
// rename keeps that change and is told as left.
TEST_F(AthleteRenameTree, AnUndoLeavesAFileSomeoneChangedAfterTheRename) {
    const AthleteRenamePlan plan = planAthleteRename(request());
    ASSERT_GE(plan.rewrites.size(), 2u);
    // Step numbers start at 1 and moves come first, so seven moves make this 8. The state of that
    // step is therefore at index firstRewrite - 1.
    const std::size_t firstRewrite = plan.moves.size() + 1;
    const fs::path first = plan.rewrites[0].file;
    const std::string later = analysisDocument({{"Someone", {}}});
    ApplyOptions options;
    options.failStep = [&](std::size_t step, bool undo) -> std::optional<std::string> {
        // Acts on the step after the first rewrite, when that rewrite is already on disk, and only
        // on the way forward, so the undo itself meets no made-up failure.
        if (undo || step != firstRewrite + 1) return std::nullopt;
        writeFile(first, later);  // another program, after the first rewrite
        return std::string("gone");
    };
    const ApplyOutcome out = applyAthleteRename(plan, options);
    EXPECT_FALSE(out.allRestored);
    EXPECT_EQ(out.steps[firstRewrite - 1].state, StepState::left);
    // The undo must compare the bytes on disk with its own before restoring; otherwise the other
    // program's content would be lost here.
    EXPECT_EQ(readFile(first), later);
    EXPECT_NE(describeOutcome(out).find("(it changed after it was rewritten)"), std::string::npos)
        << describeOutcome(out);
    EXPECT_EQ(out.steps[0].state, StepState::restored) << "the moves went back";
}

// Files the system itself refuses to move or replace (immutable, so even root cannot), found
// only when the rename is under way: every step before goes back.
TEST_F(AthleteRenameTree, AReadOnlyFileInTheMiddleUndoesTheRename) {
    // The video makes a move fail and the two analysis files make a rewrite fail, so both kinds of
    // step meet a real system error.
    for (const char* locked : {"B/OLD_R1.MOV", "A/a.gkx", "B/c.gkx"}) {
        const auto before = treeContents(dir());
        const AthleteRenamePlan plan = planAthleteRename(request());
        ASSERT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
        ApplyOutcome out;
        {
            ImmutableFile lock(file(locked));
            // Skipping leaves the whole test, not just this pass.
            if (!lock.held()) GTEST_SKIP() << "this file system cannot make a file immutable here";
            out = applyAthleteRename(plan);
        }
        EXPECT_FALSE(out.complete) << locked;
        EXPECT_TRUE(out.allRestored) << locked;
        EXPECT_EQ(treeContents(dir()), before) << locked;
        const std::string told = describeOutcome(out);
        EXPECT_NE(told.find("(Operation not permitted)"), std::string::npos) << told;
    }
}

TEST_F(AthleteRenameTree, AnOlderLayoutIsReadThroughTheVersionedReaderAndRenamed) {
    // The file is written in the 030 layout and read back below as 031, so the rename also carries
    // it to the newer layout.
    auto old = full<splittakerdata030>();
    old.athletes[0].names = {"OLD"};
    old.athletes[0].videoname = {"OLD_R1.MOV"};
    writeFile(file("B/c.gkx"), encoded(old));
    const AthleteRenamePlan plan = planAthleteRename(request());
    ASSERT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
    ASSERT_TRUE(applyAthleteRename(plan).complete);
    const splittakerdata031 now = readRecord(file("B/c.gkx"));
    ASSERT_EQ(now.athletes.size(), 1u);
    EXPECT_EQ(now.athletes[0].names[0], "NEW");
    EXPECT_EQ(now.athletes[0].videoname[0], "NEW_R1.MOV");
}

// A rename refused for a problem leaves an older-layout file in its older layout: the read's
// upgrade is put back, byte for byte.
TEST_F(AthleteRenameTree, ARefusedRenameLeavesAnOlderFileAsItWas) {
    auto old = full<splittakerdata030>();
    old.athletes[0].names = {"OLD"};
    old.athletes[0].videoname = {"OLD_R1.MOV"};
    writeFile(file("B/c.gkx"), encoded(old));
    // The clash is in folder A while the older file is in B, so a problem in one folder must also
    // put back what was done in another.
    writeFile(file("A/NEW_R2.mp4"), "someone else's");
    const auto before = treeContents(dir());
    const AthleteRenamePlan plan = planAthleteRename(request());
    ASSERT_FALSE(plan.problems.empty());
    EXPECT_EQ(treeContents(dir()), before);
    EXPECT_TRUE(plan.upgradeNotes.empty()) << "nothing was upgraded in the end";
}

TEST_F(AthleteRenameTree, AnUnreadableFileIsSkippedWithItsErrorAndTheRestIsRenamed) {
    // Valid JSON but no analysis record. Such a file is counted as unreadable and is not a
    // problem, so the rename of the other files goes ahead.
    writeFile(file("D/broken.gkx"), "{}");
    writeFile(file("D/OLD_R9.MOV"), "d");
    files.push_back(file("D/broken.gkx"));
    // Must exist before planning, since the error is logged while the plan reads the files.
    LogCapture log;
    const AthleteRenamePlan plan = planAthleteRename(request());
    EXPECT_EQ(plan.unreadable, 1u);
    ASSERT_TRUE(applyAthleteRename(plan).complete);
    EXPECT_TRUE(fs::exists(file("D/OLD_R9.MOV")));  // its folder is not worked on
    EXPECT_TRUE(fs::exists(file("A/NEW_R2.mp4")));
    EXPECT_TRUE(log.contains("I have no more options, sorry"));
}

TEST_F(AthleteRenameTree, ANewNameEqualToTheOldOneMovesNothingItDoesNotNeedTo) {
    // Names that come out unchanged are not moves, and their own existence does not count as a
    // target that exists already. The doubled underscore is still tidied, and records that would
    // stay the same are not rewritten.
    const AthleteRenamePlan plan = planAthleteRename(request("OLD"));
    EXPECT_TRUE(plan.problems.empty()) << describeProblems(plan.problems);
    ASSERT_EQ(plan.moves.size(), 1u);  // only OLD__R2_.mov becomes OLD_R2.mov
    EXPECT_EQ(plan.moves[0].to.filename(), "OLD_R2.mov");
    EXPECT_TRUE(plan.rewrites.empty());
}

}  // namespace
}  // namespace gt::video_tools
