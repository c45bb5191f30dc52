// Saving the time-trial list into an analysis file: a new file with an empty session, an
// existing file keeping all but its kayak-cross block, files that cannot be read or written.
#include <gtest/gtest.h>

#include <fstream>

#include "crosstaker/cross_file.h"
#include "crosstaker/time_trial_marking.h"
#include "formats/analysis/analysis.h"
#include "records/coding/equality.h"
#include "support/temp_dir.h"

namespace gt::crosstaker {
namespace {

class CrossFile : public test::TempDirTest {
protected:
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
    ASSERT_TRUE(saveCrossFile(path, block, QStringLiteral("Augsburg"), QStringLiteral("WX1"), 1.0));
    const splittakerdata031 saved = read(path);
    EXPECT_TRUE(sameRecord(saved.info, existing.info))
        << "the venue and date of the screen are not forced on it";
    EXPECT_TRUE(sameRecord(saved.athletes, existing.athletes));
    EXPECT_TRUE(sameRecord(saved.crossracedata, block));

    // Saved again with one more run: the same file, the list replaced.
    auto more = block;
    more.timetrials.push_back(block.timetrials[0]);
    ASSERT_TRUE(saveCrossFile(path, more, {}, {}, 2.0));
    EXPECT_EQ(read(path).crossracedata.timetrials.size(), 3u);
}

TEST_F(CrossFile, RefusesWhatCannotBeReadAndSaysWhyAWriteFailed) {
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
    EXPECT_EQ(unwritable.error().kind, CrossSaveError::unwritable);
    EXPECT_FALSE(unwritable.error().reason.empty());
}

TEST_F(CrossFile, NameThatIsNotUtf8IsWrittenByItsBytes) {
    const std::filesystem::path path = dir() / std::string("trial \xE9t\xE9.gkx");
    ASSERT_TRUE(saveCrossFile(path, twoRuns(), {}, {}, 1.0));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(read(path).crossracedata.timetrials.size(), 2u);
}

}  // namespace
}  // namespace gt::crosstaker
