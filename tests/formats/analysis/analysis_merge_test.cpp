// Writing a screen's changes into an analysis file someone else changed: what each side changed
// stays, a member both changed is a conflict settled one way, and a save never writes its stale
// copy over a file it did not read.
#include <gtest/gtest.h>

#include <functional>

#include "core/atomic_file.h"
#include "core/raw_file_writes.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_save_guard.h"
#include "records/analysis/derived_values.h"
#include "records/coding/coding.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

// Sets name, phase and video together, because the merge uses them to pair runs. SMITH in H1 with
// 30 gets the video SMITH_H1.MOV, 30 both as first section and as total, and -1 for both scores.
athletedata031 run(const std::string& name, const std::string& phase, double firstSection) {
    athletedata031 r{};
    r.names = {name};
    r.phase = phase;
    r.hand = "R";
    r.videoname = {name + "_" + phase + ".MOV"};
    r.sectioninfo = emptySectiondata030(3);
    r.sectioninfo.times[0] = firstSection;
    r.sectioninfo.totaltime = firstSection;
    r.athletesscore = -1;
    r.coachsscore = -1;
    return r;
}

splittakerdata031 session(std::vector<athletedata031> runs) {
    splittakerdata031 s{};
    s.info.category = "MK1";
    s.info.event = "WC1";
    s.info.place = "Tacen";
    s.info.totalsplits = 3;
    s.athletes = std::move(runs);
    return s;
}

// Points into s.athletes, so adding or removing a run can make the result invalid. It gives null
// when no run has that name first, and the cases below dereference it directly, so ask only for a
// run the record holds.
athletedata031* find(splittakerdata031& s, const std::string& name) {
    for (auto& r : s.athletes)
        if (!r.names.empty() && r.names.front() == name) return &r;
    return nullptr;
}

std::vector<std::string> namesOf(const splittakerdata031& s) {
    std::vector<std::string> out;
    for (const auto& r : s.athletes) out.push_back(runLabel(r));
    return out;
}

customData020 tag(const std::string& text) {
    return newTagMark(text);
}

// The base both screens started from, and one change per side.
struct MergeCase {
    const char* what;
    std::function<void(splittakerdata031&)> mine;
    std::function<void(splittakerdata031&)> theirs;
    std::vector<std::string> runs;                  // the merged runs, in order
    std::vector<MergeConflict> conflicts;           // both changed these
    std::function<void(splittakerdata031&)> holds;  // more checks on the merged record (keep mine)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MergeCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.what;
}

class MergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, EachSideKeepsWhatItChanged) {
    const MergeCase& c = GetParam();
    splittakerdata031 base = session({run("SMITH", "H1", 30), run("JONES", "H1", 31)});
    // Gives JONES one mark from the start, so a case can change a tag that both sides know rather
    // than only add new ones.
    base.athletes[1].customData = {tag("entry 4")};
    splittakerdata031 mine = base, theirs = base;
    c.mine(mine);
    c.theirs(theirs);
    // The pair holds the screen's starting record and the file's, which are the same here. With no
    // fourth argument conflicts are settled for the screen, as the case with 40 against 41 shows.
    AnalysisMerge merged = mergeAnalysis({base, base}, mine, theirs);
    EXPECT_EQ(namesOf(merged.record), c.runs) << c.what;
    EXPECT_EQ(merged.conflicts, c.conflicts) << c.what;
    if (c.holds) c.holds(merged.record);
}

// Entries follow the member order of MergeCase: title, screen edit, file edit, labels left,
// conflicts, extra checks. A conflict with an empty first part belongs to the session, otherwise
// it names the run.
const MergeCase mergeCases[] = {
    {"the screen stores a run, the file gets a tag on another run",
     [](auto& s) { s.athletes.push_back(run("BROWN", "H1", 29)); },
     [](auto& s) { find(s, "SMITH")->customData = {tag("Good line")}; },
     {"SMITH H1", "JONES H1", "BROWN H1"},
     {},
     [](auto& s) { EXPECT_EQ(find(s, "SMITH")->customData.at(0).tags.at(0), "Good line"); }},
    {"one run: times on the screen, tags and a comment in the file",
     [](auto& s) { find(s, "SMITH")->sectioninfo.times[1] = 12.5; },
     [](auto& s) {
         // Times and comments both live in sectioninfo but are merged as separate members, so
         // these edits do not collide with the screen's.
         find(s, "SMITH")->customData = {tag("hit 5")};
         find(s, "SMITH")->sectioninfo.comments[0] = "late at 3";
     },
     {"SMITH H1", "JONES H1"},
     {},
     [](auto& s) {
         EXPECT_EQ(find(s, "SMITH")->sectioninfo.times[1], 12.5);
         EXPECT_EQ(find(s, "SMITH")->sectioninfo.comments[0], "late at 3");
         EXPECT_EQ(find(s, "SMITH")->customData.size(), 1u);
     }},
    {"both change the same run's times and the session's event",
     [](auto& s) {
         find(s, "JONES")->sectioninfo.times[0] = 40;
         s.info.event = "WC2";
     },
     [](auto& s) {
         // Base 31, screen 40, file 41: both moved away from the base, so this is a conflict. Had
         // one side kept 31, the other's value would simply be taken.
         find(s, "JONES")->sectioninfo.times[0] = 41;
         s.info.event = "WC3";
     },
     {"SMITH H1", "JONES H1"},
     {{"", "event"}, {"JONES H1", "section times"}},
     [](auto& s) {
         EXPECT_EQ(find(s, "JONES")->sectioninfo.times[0], 40);
         EXPECT_EQ(s.info.event, "WC2");
     }},
    {"the screen removes a run the file left alone",
     [](auto& s) { s.athletes.erase(s.athletes.begin()); },
     [](auto& s) { s.info.comments = "windy"; },
     {"JONES H1"},
     {},
     [](auto& s) { EXPECT_EQ(s.info.comments, "windy"); }},
    {"the screen removes a run the file tagged meanwhile: the tag's run stays",
     [](auto& s) { s.athletes.erase(s.athletes.begin()); },
     [](auto& s) { find(s, "SMITH")->customData = {tag("keep me")}; },
     {"SMITH H1", "JONES H1"},
     {},
     {}},
    {"the file renames an athlete (name and video) the screen left alone",
     [](auto& s) { s.info.gates = 24; },
     [](auto& s) {
         // The screen still holds SMITH unchanged, so the renaming stands and the run appears
         // once, as NEW H1.
         find(s, "SMITH")->videoname = {"NEW_H1.MOV"};
         find(s, "SMITH")->names = {"NEW"};
     },
     {"NEW H1", "JONES H1"},
     {},
     [](auto& s) { EXPECT_EQ(s.info.gates, 24); }},
    {"the screen renames a run the file tagged: paired by its video",
     [](auto& s) { find(s, "SMITH")->names = {"SMYTH"}; },
     [](auto& s) { find(s, "SMITH")->customData = {tag("entry 4")}; },
     {"SMYTH H1", "JONES H1"},
     {},
     [](auto& s) { EXPECT_EQ(find(s, "SMYTH")->customData.size(), 1u); }},
    {"both store the same new run with other times",
     [](auto& s) { s.athletes.push_back(run("BROWN", "H2", 29)); },
     [](auto& s) { s.athletes.push_back(run("BROWN", "H2", 28)); },
     {"SMITH H1", "JONES H1", "BROWN H2"},
     {{"BROWN H2", "section times"}},
     {}},
    {"both store a run of another athlete from one video: two runs",
     [](auto& s) {
         // A shared video does not make one run of two athletes who are both new. The file's
         // additions go in before the screen's, hence KOVAC ahead of BROWN.
         s.athletes.push_back(run("BROWN", "H1", 29));
         s.athletes.back().videoname = {"heat.MOV"};
     },
     [](auto& s) {
         s.athletes.push_back(run("KOVAC", "H1", 28));
         s.athletes.back().videoname = {"heat.MOV"};
     },
     {"SMITH H1", "JONES H1", "KOVAC H1", "BROWN H1"},
     {},
     {}},
    {"both tag one run and add a time loss to it: every tag and loss stays",
     [](auto& s) {
         find(s, "SMITH")->customData = {tag("Good line")};
         find(s, "SMITH")->timeslosses = {timeloss031{}};
         // Both losses are alike except for timeloss, 0.4 and 0.7, and the base has none, so they
         // count as two additions and not as two edits of one mark.
         find(s, "SMITH")->timeslosses[0].timeloss = 0.4;
     },
     [](auto& s) {
         find(s, "SMITH")->customData = {tag("Wide")};
         find(s, "SMITH")->timeslosses = {timeloss031{}};
         find(s, "SMITH")->timeslosses[0].timeloss = 0.7;
     },
     {"SMITH H1", "JONES H1"},
     {},
     [](auto& s) {
         const auto& r = *find(s, "SMITH");
         ASSERT_EQ(r.customData.size(), 2u);
         EXPECT_EQ(r.customData[0].tags.at(0), "Wide") << "what the file saved first";
         EXPECT_EQ(r.customData[1].tags.at(0), "Good line");
         ASSERT_EQ(r.timeslosses.size(), 2u);
     }},
    {"both change one tag of a run differently: a question about that run's tags",
     [](auto& s) {
         // Index 0 is the tag the test gives JONES in the base. Both sides change its comments,
         // which makes one question about the run's tags; the extra tag is no part of it and is
         // added anyway, making two.
         find(s, "JONES")->customData[0].comments = "late";
         find(s, "JONES")->customData.push_back(tag("mine"));
     },
     [](auto& s) { find(s, "JONES")->customData[0].comments = "early"; },
     {"SMITH H1", "JONES H1"},
     {{"JONES H1", "tags"}},
     [](auto& s) {
         ASSERT_EQ(find(s, "JONES")->customData.size(), 2u);
         EXPECT_EQ(find(s, "JONES")->customData[0].comments, "late");
     }},
    {"both stamp the save and compute the perfect run: never a question",
     [](auto& s) {
         // Both sides set different values here, yet no conflict is reported. The screen's 10
         // stays although 20 is higher, so the later date is not what decides.
         s.info.lastSavedDate = 10;
         s.info.perfectRun = 50;
     },
     [](auto& s) {
         s.info.lastSavedDate = 20;
         s.info.perfectRun = 60;
     },
     {"SMITH H1", "JONES H1"},
     {},
     [](auto& s) { EXPECT_EQ(s.info.lastSavedDate, 10); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MergeTest, ::testing::ValuesIn(mergeCases));

// Tags and time losses pair by what a mark keeps through its edits: a removal on one side and an
// addition on the other are two changes, both applied, and only one mark both changed is asked.
TEST(MarkMergeTest, TagsAndTimeLossesMergeMarkByMark) {
    const auto words = [](const std::vector<customData020>& tags) {
        std::vector<std::vector<std::string>> out;
        for (const auto& t : tags) out.push_back(t.tags);
        return out;
    };
    using Words = std::vector<std::vector<std::string>>;
    // A mark is made from its first word and then given the full list, so a list must not be
    // empty. The sides are built separately, so marks have to pair by content, not by being copies
    // of one object.
    const auto tags = [](Words w) {
        std::vector<customData020> out;
        for (auto& t : w) {
            out.push_back(tag(t.front()));
            out.back().tags = t;
        }
        return out;
    };
    // In the second case the screen dropped wide and the file left it alone, so it goes; late
    // gains a word and hit 5 is new, both from the file. In the last case B is not in the base, so
    // both versions stay, the file's first.
    struct Case {
        const char* what;
        Words base, mine, theirs, merged;
        bool asks;
    } cases[] = {
        {"both remove a tag, the screen adds another",
         {{"A"}, {"B"}},
         {{"A"}, {"C"}},
         {{"A"}},
         {{"A"}, {"C"}},
         false},
        {"the screen removes a tag, the file adds one and a word to another",
         {{"wide"}, {"late"}},
         {{"late"}},
         {{"wide"}, {"late", "again"}, {"hit 5"}},
         {{"late", "again"}, {"hit 5"}},
         false},
        {"both add a word to one tag", {{"A"}}, {{"A", "x"}}, {{"A", "y"}}, {{"A", "x"}}, true},
        {"both add a tag of the same word",
         {{"A"}},
         {{"A"}, {"B", "x"}},
         {{"A"}, {"B", "y"}},
         {{"A"}, {"B", "y"}, {"B", "x"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        splittakerdata031 base = session({run("SMITH", "H1", 30)});
        base.athletes[0].customData = tags(c.base);
        splittakerdata031 mine = base, theirs = base;
        mine.athletes[0].customData = tags(c.mine);
        theirs.athletes[0].customData = tags(c.theirs);
        // Without a conflict the answer must not matter, so the result is checked for both values.
        // Where a case asks, merged holds the screen's version and is compared only when mine is
        // kept.
        for (const bool keepMine : {true, false}) {
            const AnalysisMerge merged = mergeAnalysis({base, base}, mine, theirs, keepMine);
            EXPECT_EQ(merged.conflicts.empty(), !c.asks);
            if (!c.asks || keepMine) {
                EXPECT_EQ(words(merged.record.athletes[0].customData), c.merged);
            }
        }
    }

    // Time losses on one video: one removed in the file, one added on the screen.
    const auto loss = [](std::int64_t start) {
        // The losses share versus and video and differ only in time: loss(5) runs from value 5 to
        // 9 and loss(2) from 2 to 6. They overlap, yet they are different marks.
        timeloss031 t{};
        t.versus = "self";
        t.videos = {"SMITH_H1.MOV"};
        t.cmtimes = {{CMTime{start, 10, 1, 0}, CMTime{start + 4, 10, 1, 0}}};
        return t;
    };
    splittakerdata031 base = session({run("SMITH", "H1", 30)});
    base.athletes[0].timeslosses = {loss(5)};
    splittakerdata031 mine = base, theirs = base;
    mine.athletes[0].timeslosses = {loss(2)};
    theirs.athletes[0].timeslosses.clear();
    // Both sides dropped loss(5), and loss(2) is new on the screen. It stays even with the file
    // preferred, because nothing conflicts.
    const AnalysisMerge merged = mergeAnalysis({base, base}, mine, theirs, false);
    EXPECT_TRUE(merged.conflicts.empty());
    ASSERT_EQ(merged.record.athletes[0].timeslosses.size(), 1u);
    EXPECT_EQ(merged.record.athletes[0].timeslosses[0].cmtimes[0][0].value, 2);
}

TEST(MergeAnswerTest, KeepingTheFilesTakesItsValueOfEveryConflictAndTheScreensOfTheRest) {
    const splittakerdata031 base = session({run("SMITH", "H1", 30)});
    splittakerdata031 mine = base, theirs = base;
    // The section time is changed on both sides, from 30 to 40 and to 41, so it follows the answer
    // and becomes 41. The place and the tag were changed by one side each, and both survive.
    mine.athletes[0].sectioninfo.times[0] = 40;
    mine.info.place = "Ljubljana";
    theirs.athletes[0].sectioninfo.times[0] = 41;
    theirs.athletes[0].customData = {tag("hit")};
    const AnalysisMerge kept = mergeAnalysis({base, base}, mine, theirs, false);
    EXPECT_EQ(kept.record.athletes.at(0).sectioninfo.times[0], 41);
    EXPECT_EQ(kept.record.athletes.at(0).customData.size(), 1u);
    EXPECT_EQ(kept.record.info.place, "Ljubljana");
}

TEST(MergeAnswerTest, AMemberTheScreenWritesItsOwnWayIsNotAChangeOfTheScreens) {
    // The screen writes no session comments and another water type than the file held: neither
    // is the screen's change, so the file's values stay.
    splittakerdata031 file = session({run("SMITH", "H1", 30)});
    file.info.comments = "high water";
    file.info.watertype = "";
    splittakerdata031 screen = file;
    screen.info.comments.clear();
    screen.info.watertype = "WW";
    splittakerdata031 mine = screen;
    mine.athletes.push_back(run("BROWN", "H1", 29));
    // Each side is compared with its own start: mine with screen, from which it differs by BROWN
    // alone, and the file with itself. Given the file's record for both starts, the empty comments
    // would look like a deletion by the screen.
    const AnalysisMerge merged = mergeAnalysis({screen, file}, mine, file);
    EXPECT_EQ(merged.record.info.comments, "high water");
    EXPECT_EQ(merged.record.info.watertype, "");
    EXPECT_EQ(merged.record.athletes.size(), 2u);
    EXPECT_TRUE(merged.conflicts.empty());
}

TEST(MergeAnswerTest, RunsTimedOnBothSidesGetTheirExpectedTimesComputedAgain) {
    const splittakerdata031 base = session({run("SMITH", "H1", 30)});
    splittakerdata031 mine = base, theirs = base;
    for (auto* s : {&mine, &theirs}) s->athletes[0].sectioninfo.times = {30, 20, 10, 0, 0, 0, 0, 0, 0, 0};
    mine.athletes.push_back(run("BROWN", "H1", 0));
    mine.athletes.back().sectioninfo.times = {25, 22, 12, 0, 0, 0, 0, 0, 0, 0};
    theirs.athletes.push_back(run("KOVAC", "H1", 0));
    theirs.athletes.back().sectioninfo.times = {31, 18, 11, 0, 0, 0, 0, 0, 0, 0};
    AnalysisMerge merged = mergeAnalysis({base, base}, mine, theirs);
    ASSERT_EQ(merged.record.athletes.size(), 3u);
    // The best sections are 25 from BROWN on the screen, 18 from KOVAC in the file and 10 from
    // SMITH. Neither side alone could reach 53, they would get 55 and 58, so the value must be
    // computed over the merged runs. The zeros after the third section do not count.
    EXPECT_EQ(merged.record.info.perfectRun, 25 + 18 + 10);
    EXPECT_EQ(merged.runsFromFile, 1u);
}

// --- saving over a file --------------------------------------------------------------------

class GuardedSaveTest : public TempDirTest {
protected:
    // The order matters: the identity is taken once the file is written, and snapshotOfRead gets
    // it with the record as read and the screen's own form of it. mine starts from that form, so
    // the only edit waiting to be saved is BROWN.
    void SetUp() override {
        path = file("splits_MK1_H1.gkx");
        read = session({run("SMITH", "H1", 30), run("JONES", "H1", 31)});
        read.info.comments = "windy";
        write(read);
        const auto identity = identityOf(path);
        splittakerdata031 screen = read;
        screen.info.comments.clear();  // this screen does not carry the session comments
        snapshot = snapshotOfRead(path, identity, read, screen);
        mine = screen;
        mine.athletes.push_back(run("BROWN", "H1", 29));
    }
    void write(const splittakerdata031& record) {
        ASSERT_TRUE(writeFileAtomically(path, *encodeDocument(record)));
    }
    splittakerdata031 readBack() {
        auto back = readAnalysisFile(path);
        // The message is evaluated only if the check fails, so error() is not called on a good
        // result. An unreadable file gives an empty record after the failure is noted.
        EXPECT_TRUE(back) << back.error().message;
        return back ? *back : splittakerdata031{};
    }
    // Uses the current snapshot and mine, so a test edits them before calling this. Without ask
    // nobody can settle a conflict, so the test that expects one passes a function.
    GuardedSaveRequest request(std::function<ConflictAnswer(const std::vector<MergeConflict>&)> ask = {}) {
        return {path, &snapshot, mine, std::move(ask), {}};
    }

    std::filesystem::path path;
    splittakerdata031 read, mine;
    AnalysisSnapshot snapshot;
};

TEST_F(GuardedSaveTest, AnUnchangedFileTakesTheScreensChangesAndKeepsWhatTheScreenDoesNotWrite) {
    auto saved = saveOverRead(request());
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved->outcome, GuardedSave::Outcome::written);
    const auto back = readBack();
    EXPECT_EQ(namesOf(back), (std::vector<std::string>{"SMITH H1", "JONES H1", "BROWN H1"}));
    EXPECT_EQ(back.info.comments, "windy");
    // The caller needs the identity of its own write, so that the next save does not take that
    // write for someone else's change.
    EXPECT_EQ(saved->identity, identityOf(path));
}

TEST_F(GuardedSaveTest, AFileRewrittenByAnotherProgramIsMergedAndSaysSo) {
    splittakerdata031 other = read;
    other.athletes[0].customData = {tag("Good line")};
    other.info.event = "WC2";
    write(other);
    auto saved = saveOverRead(request());
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved->outcome, GuardedSave::Outcome::merged);
    auto back = readBack();
    EXPECT_EQ(namesOf(back), (std::vector<std::string>{"SMITH H1", "JONES H1", "BROWN H1"}));
    EXPECT_EQ(find(back, "SMITH")->customData.size(), 1u);
    EXPECT_EQ(back.info.event, "WC2");
    EXPECT_EQ(mergedMessage(path, saved->answered, saved->answer),
              "splits_MK1_H1.gkx had changed in another window: kept both changes");

    // The next save from a snapshot of this save neither asks nor loses the tag.
    snapshot = snapshotAfterSave(path, *saved, mine);
    mine.athletes.push_back(run("KOVAC", "H1", 33));
    int asked = 0;
    auto again = saveOverRead(request([&](const auto&) { return ++asked, ConflictAnswer::cancel; }));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->outcome, GuardedSave::Outcome::written);
    EXPECT_EQ(asked, 0);
    back = readBack();
    EXPECT_EQ(back.athletes.size(), 4u);
    EXPECT_EQ(find(back, "SMITH")->customData.size(), 1u);
}

TEST_F(GuardedSaveTest, AConflictAsksOnceAndEachAnswerDoesWhatItSays) {
    splittakerdata031 other = read;
    other.athletes[1].sectioninfo.times[0] = 35;
    write(other);
    // Kept to prove that a cancelled save leaves the file byte for byte as it was.
    const std::string fileBytes = readFile(path);
    mine.athletes[1].sectioninfo.times[0] = 32;

    struct Answer {
        ConflictAnswer answer;
        double jonesTime;
        std::size_t runs;
    };
    // JONES starts at 31, is 35 in the file and 32 on the screen. BROWN is saved with either keep
    // answer, giving three runs; cancel writes nothing, so two remain.
    for (const Answer a : {Answer{ConflictAnswer::cancel, 35, 2}, Answer{ConflictAnswer::keepFile, 35, 3},
                           Answer{ConflictAnswer::keepMine, 32, 3}}) {
        // The round before may have saved a merge, so the file is put back. snapshot still
        // describes the first read, which makes the same conflict arise again.
        write(other);
        std::vector<std::vector<MergeConflict>> questions;
        auto saved = saveOverRead(request([&](const auto& conflicts) {
            questions.push_back(conflicts);
            return a.answer;
        }));
        ASSERT_TRUE(saved) << saved.error();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], (std::vector<MergeConflict>{{"JONES H1", "section times"}}));
        const auto back = readBack();
        EXPECT_EQ(back.athletes.at(1).sectioninfo.times[0], a.jonesTime);
        EXPECT_EQ(back.athletes.size(), a.runs);
        if (a.answer == ConflictAnswer::cancel) {
            EXPECT_EQ(saved->outcome, GuardedSave::Outcome::cancelled);
            EXPECT_EQ(readFile(path), fileBytes);
            continue;
        }
        EXPECT_EQ(
            mergedMessage(path, saved->answered, saved->answer),
            a.answer == ConflictAnswer::keepMine
                ? "splits_MK1_H1.gkx had changed in another window: replaced the file's JONES H1 (section "
                  "times) with yours and kept every other change of both"
                : "splits_MK1_H1.gkx had changed in another window: kept the file's JONES H1 (section "
                  "times) instead of yours, and every other change of both");
    }
    // Members are grouped by run in the order the runs first appear: the two JONES H1 entries are
    // joined although the session's event stands between them.
    EXPECT_EQ(conflictQuestion(path, {{"JONES H1", "section times"}, {"", "event"}, {"JONES H1", "tags"}}),
              "splits_MK1_H1.gkx was changed in another window too. Both changed JONES H1 (section times, "
              "tags); the session's event. Which do you want to keep?");
}

TEST_F(GuardedSaveTest, AChangedFileThatCannotBeReadIsLeftAsItIs) {
    const std::string garbage = "{\"info\": not an analysis";
    ASSERT_TRUE(writeFileAtomically(path, garbage));
    // The file no longer matches the snapshot, so it has to be read before merging. As that fails,
    // the save gives an error instead of writing mine over it.
    auto saved = saveOverRead(request());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find("splits_MK1_H1.gkx had changed and cannot be read"), std::string::npos);
    EXPECT_EQ(readFile(path), garbage);
}

// A null snapshot means there is no base. Runs absent from the screen then cannot count as removed
// by it, so SMITH and JONES stay and BROWN follows them.
TEST_F(GuardedSaveTest, AFileTheScreenNeverReadKeepsItsRunsBesideTheScreens) {
    // Another session's file where this screen's save is about to go.
    auto saved = saveOverRead({path, nullptr, session({run("BROWN", "H1", 29)}), {}, {}});
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved->outcome, GuardedSave::Outcome::merged);
    EXPECT_EQ(namesOf(readBack()), (std::vector<std::string>{"SMITH H1", "JONES H1", "BROWN H1"}));
}

}  // namespace
}  // namespace gt::test
