// Saving the time-trial list into an analysis file: a new file with an empty session, an
// existing file keeping all but its kayak-cross block, files that cannot be read or written.
#include <gtest/gtest.h>

#include <fstream>

#include "crosstaker/cross_file.h"
#include "crosstaker/time_trial_marking.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_merge.h"
#include "records/coding/equality.h"
#include "support/temp_dir.h"

namespace gt::crosstaker {
namespace {

// Each test works on files in a temporary folder and checks a save by reading the file back, not
// by trusting the returned result alone.
class CrossFile : public test::TempDirTest {
protected:
    // Two runs that differ only in the athlete. Split lists of unequal length, a zero time, an
    // upstream and a roll give the round trip something to lose; times are value over timescale,
    // so 1500 / 600 is 2.5 seconds. blockToSave puts in the category and the roll gate 7 that the
    // tests look for.
    static crossdata030 twoRuns() {
        crossdata030 block = emptyCrossdata030(crossTimingRollAfterGate);
        ttdata030 run = emptyTimeTrialRun();
        run.athlete = "Ana";
        run.time = 61.25;
        run.pos = 2;
        run.splittimes = {{{600, 600, CMTime::Valid, 0}}, {{1500, 600, CMTime::Valid, 0}, CMTime::zero()}};
        run.upstreams = {{3, {{900, 600, CMTime::Valid, 0}, {1000, 600, CMTime::Valid, 0}}, 0, 0}};
        run.roll.cmtimes = {{1100, 600, CMTime::Valid, 0}, {1200, 600, CMTime::Valid, 0}};
        block.timetrials = {run, run};
        block.timetrials[1].athlete = "Eva";
        return blockToSave(block, QStringLiteral("WX1"), 7);
    }
    // A file that can't be read fails the test but still returns an empty record, so the
    // comparisons after it run on.
    static splittakerdata031 read(const std::filesystem::path& p) {
        auto r = readAnalysisFile(p);
        EXPECT_TRUE(r) << (r ? "" : r.error().message);
        return r ? *r : splittakerdata031{};
    }
};

TEST_F(CrossFile, NewFileHoldsTheListAndAnEmptySession) {
    const auto path = file("crossfiletest.gkx");
    const auto block = twoRuns();
    ASSERT_TRUE(saveCrossFile(path, block, QStringLiteral("Augsburg"), QStringLiteral("WX1"), 800000000.5));
    const splittakerdata031 saved = read(path);
    EXPECT_TRUE(sameRecord(saved.crossracedata, block));
    EXPECT_EQ(saved.crossracedata.crossinfo.cat, "WX1");
    EXPECT_EQ(saved.crossracedata.crossinfo.rollaftergate, 7);
    EXPECT_EQ(saved.crossracedata.crossinfo.phase, "");
    EXPECT_TRUE(saved.crossracedata.crossinfo.gates.empty());
    EXPECT_TRUE(saved.athletes.empty());
    // Starts from a default record and sets just the four fields a new file gets from the call, so
    // any other filled info field would fail the comparison.
    splittakerdata031 expected{};
    expected.info.date = expected.info.lastSavedDate = 800000000.5;
    expected.info.place = "Augsburg";
    expected.info.category = "WX1";
    EXPECT_TRUE(sameRecord(saved.info, expected.info));
}

TEST_F(CrossFile, ExistingFileKeepsEverythingButItsCrossBlock) {
    splittakerdata031 existing{};
    existing.info.place = "Pau";
    existing.info.title = "Pau World Cup";
    existing.info.date = 757425600;
    existing.info.upGates = {4, 9};
    athletedata031 slalom{};
    slalom.names = {"Jiri"};
    slalom.phase = "H1";
    existing.athletes = {slalom};
    existing.crossracedata = emptyCrossdata030();
    existing.crossracedata.timetrials.push_back(emptyTimeTrialRun());
    const auto path = file("race.gkx");
    test::writeFile(path, *encodeDocument(existing));

    const auto block = twoRuns();
    const auto first = saveCrossFile(path, block, QStringLiteral("Augsburg"), QStringLiteral("WX1"), 1.0);
    ASSERT_TRUE(first);
    const splittakerdata031 saved = read(path);
    EXPECT_TRUE(sameRecord(saved.info, existing.info))
        << "the venue and date of the screen are not forced on it";
    EXPECT_TRUE(sameRecord(saved.athletes, existing.athletes));
    EXPECT_TRUE(sameRecord(saved.crossracedata.crossinfo, block.crossinfo));
    // The file's own time trial stays, before the screen's new ones.
    auto expected = block.timetrials;
    expected.insert(expected.begin(), emptyTimeTrialRun());
    EXPECT_TRUE(sameRecord(saved.crossracedata.timetrials, expected));
    EXPECT_TRUE(first->merged);
    // The call gave no earlier state, so the run in the file counts as somebody else's and is
    // kept.
    EXPECT_EQ(first->runsFromFile, 1u);
    EXPECT_TRUE(sameRecord(first->block, saved.crossracedata));

    // Saved again from what was written, with one more run and one taken away.
    auto more = first->block;
    // Removing a run takes effect because first->block goes along as the base: the run is in the
    // base and in the file but no longer in the new list, so it was deleted here. Without a base
    // it would come back from the file. The second copy of Ana's run is kept, not dropped as a
    // duplicate.
    more.timetrials.erase(more.timetrials.begin());
    more.timetrials.push_back(block.timetrials[0]);
    CrossSaveRequest again{path, more, first->block, {}, {}, 2.0, {}};
    const auto second = saveCrossFile(again);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->merged);
    EXPECT_TRUE(sameRecord(read(path).crossracedata.timetrials, more.timetrials));
}

// Two windows (or a window and a later session) saving time trials into one file: each keeps
// the other's; a run changed on both sides is the coach's question.
TEST_F(CrossFile, TimeTrialsOfOtherWindowsAndSessionsAreMergedRunByRun) {
    const auto path = file("cross_MX1.gkx");
    auto runOf = [](const char* athlete, double time) {
        ttdata030 run = emptyTimeTrialRun();
        run.athlete = athlete;
        run.time = time;
        return run;
    };
    auto blockOf = [](std::vector<ttdata030> runs) {
        crossdata030 block = emptyCrossdata030(crossTimingRollAfterGate);
        block.timetrials = std::move(runs);
        return blockToSave(block, QStringLiteral("MX1"), 6);
    };
    // Reads the file anew at each call and gives one "name seconds" text per run, in file order.
    auto athletes = [&] {
        std::vector<std::string> out;
        for (const auto& r : read(path).crossracedata.timetrials)
            out.push_back(r.athlete + " " + std::to_string(int(r.time)));
        return out;
    };
    // Window one times Nina; window two, which never read the file, times Maja.
    const crossdata030 one = blockOf({runOf("Nina", 60)});
    ASSERT_TRUE(saveCrossFile(CrossSaveRequest{path, one, std::nullopt, "Augsburg", "MX1", 1.0, {}}));
    const auto two =
        saveCrossFile(CrossSaveRequest{path, blockOf({runOf("Maja", 62)}), std::nullopt, {}, {}, 2.0, {}});
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->merged);
    // Without a base nothing in the file can count as deleted by window two, so Nina stays and
    // comes first.
    EXPECT_EQ(athletes(), (std::vector<std::string>{"Nina 60", "Maja 62"}));
    // Window one adds a second run of Nina from its own base: Maja stays.
    const auto oneAgain = saveCrossFile(
        CrossSaveRequest{path, blockOf({runOf("Nina", 60), runOf("Nina", 64)}), one, {}, {}, 3.0, {}});
    ASSERT_TRUE(oneAgain);
    // Nina 60 is in base, file and new list and is not doubled. Maja is in the file but not in the
    // base, so another window added her; Nina 64 is new here and goes to the end.
    EXPECT_EQ(athletes(), (std::vector<std::string>{"Nina 60", "Maja 62", "Nina 64"}));
    // A later session, starting empty, adds to the earlier runs.
    ASSERT_TRUE(saveCrossFile(path, blockOf({runOf("Zoe", 59)}), {}, {}, 4.0));
    EXPECT_EQ(athletes(), (std::vector<std::string>{"Nina 60", "Maja 62", "Nina 64", "Zoe 59"}));

    // Window one changes Nina's first run while the file already has another time for it.
    const crossdata030 base = read(path).crossracedata;
    crossdata030 theirs = base;
    // The base has 60 for this run, the file will have 61 and the new list 65. Both sides differ
    // from the base, and only then is there a conflict to ask about.
    theirs.timetrials[0].time = 61;
    splittakerdata031 record = read(path);
    record.crossracedata = theirs;
    const std::string fileBytes = *encodeDocument(record);
    struct Case {
        const char* name;
        ConflictAnswer answer;
        bool written;
        int ninaTime;
    } cases[] = {
        {"keep mine", ConflictAnswer::keepMine, true, 65},
        {"keep the file's", ConflictAnswer::keepFile, true, 61},
        {"cancel", ConflictAnswer::cancel, false, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each answer starts from the same bytes, since the case before may have rewritten the
        // file.
        test::writeFile(path, fileBytes);
        crossdata030 mine = base;
        mine.timetrials[0].time = 65;
        mine.timetrials.push_back(runOf("Ema", 70));
        std::vector<MergeConflict> asked;
        CrossSaveRequest request{
            path, mine, base, {}, {}, 5.0, [&](const std::vector<MergeConflict>& conflicts) {
                // Noted down so the test can see that the question was put, with one conflict:
                // Ema's new run clashes with nothing.
                asked = conflicts;
                return c.answer;
            }};
        const auto saved = saveCrossFile(request);
        ASSERT_TRUE(saved);
        // Cancelling is no error: the call succeeds with cancelled set, and the file keeps its
        // bytes.
        EXPECT_EQ(saved->cancelled, !c.written);
        EXPECT_EQ(asked, (std::vector<MergeConflict>{{"Nina", "kayak-cross times"}}));
        const auto now = read(path).crossracedata.timetrials;
        // The answer settles only the run in conflict. Keeping the file's 61 still adds Ema, which
        // makes five runs.
        EXPECT_EQ(now[0].time, c.ninaTime);
        EXPECT_EQ(now.size(), c.written ? 5u : 4u) << "Ema is added unless cancelled";
        if (!c.written) {
            EXPECT_EQ(test::readFile(path), fileBytes);
        }
    }
}

TEST_F(CrossFile, RefusesWhatCannotBeReadAndSaysWhyAWriteFailed) {
    // A file that exists but is no analysis file must be refused, not taken for a new one, or the
    // save would replace its content. That holds for valid JSON of another shape and for a file of
    // zero bytes too.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not JSON", "this is no analysis file"},
        {"JSON of another kind", R"({"cat":"MK1","athletes":[]})"},
        {"cut short", R"({"info":{"date":1,"place":"Pau")"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file(std::string("broken ") + c.name + ".gkx");
        test::writeFile(path, c.bytes);
        const auto saved = saveCrossFile(path, twoRuns(), {}, {}, 1.0);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().kind, CrossSaveError::unreadable);
        EXPECT_FALSE(saved.error().reason.empty());
        EXPECT_EQ(test::readFile(path), c.bytes) << "left as it was";
    }

    // A folder where the file should be, and a folder that is a file.
    std::filesystem::create_directories(file("folder.gkx"));
    EXPECT_FALSE(saveCrossFile(file("folder.gkx"), twoRuns(), {}, {}, 1.0));
    test::writeFile(file("plain"), "x");
    const auto unwritable = saveCrossFile(file("plain") / "crossfiletest.gkx", twoRuns(), {}, {}, 1.0);
    ASSERT_FALSE(unwritable);
    // There can be no file below a plain file, so nothing is there to read and the failure belongs
    // to the write, hence the other error kind.
    EXPECT_EQ(unwritable.error().kind, CrossSaveError::unwritable);
    EXPECT_FALSE(unwritable.error().reason.empty());
}

TEST_F(CrossFile, NameThatIsNotUtf8IsWrittenByItsBytes) {
    // The byte E9 followed by "t" is not valid UTF-8. Taking the path through a text type would
    // replace such bytes and write the file under another name, so the path has to reach the file
    // system unconverted.
    const std::filesystem::path path = dir() / std::string("trial \xE9t\xE9.gkx");
    ASSERT_TRUE(saveCrossFile(path, twoRuns(), {}, {}, 1.0));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(read(path).crossracedata.timetrials.size(), 2u);
}

}  // namespace
}  // namespace gt::crosstaker
