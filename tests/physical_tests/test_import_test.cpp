// The test import: the runs of an analysis file become rows, with each run's sensor file read
// from the analysis file's folder.
#include "physical_tests/testimport/test_import.h"

#include <gtest/gtest.h>

#include "../records/analysis/older_layouts_fixture.h"
#include "log_capture.h"
#include "records/sensors/test_session.h"
#include "temp_dir.h"
#include "test_samples.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Builds one timed run on top of a fully filled record, so only the name, the section times and
// their sum are chosen here. The total is added up from `times`: {30, 31} gives 61, which the
// row's `totalTime` is later compared with.
athletedata031 runOf(const std::string& name, std::vector<double> times) {
    athletedata031 a = full<splittakerdata031>().athletes[0];
    a.names = {name};
    a.sectioninfo.times = times;
    double total = 0;
    for (double t : times) total += t;
    a.sectioninfo.totaltime = total;
    return a;
}

// Wraps the runs into an analysis record with a fixed date and place. The first import test
// compares both with its row, so a change here has to be made there too.
splittakerdata031 testDay(std::vector<athletedata031> runs) {
    splittakerdata031 s = full<splittakerdata031>();
    s.info.date = 733000000;
    s.info.place = "La Seu";
    s.athletes = std::move(runs);
    return s;
}

// One lap: a right turn between two straights of 10 full strokes, then a left turn.
vorlanTestAlldata eightSession() {
    // Ten strokes one second apart span 9 s, so the two straights together give the lap 18 s of
    // straight time. The stroke at 22 s follows the left turn, so the samples do not end on a turn
    // reading.
    std::vector<smartBMdata> samples;
    addStraight(samples, 0, 10);
    samples.push_back(turnReading(10, -2));
    addStraight(samples, 11, 10);
    samples.push_back(turnReading(21, 3));
    samples.push_back(rateOnly(22, 60));
    return {{0, "Ana", "8 Test"}, {{0, samples, {}}}};
}

// Strokes start at 100 and come one second apart, each with the same deceleration and air phase,
// so a test can tell by its date which stroke was kept. GPS samples come every half second from
// the same start, with speeds 4, 5, 6 and so on.
smartAlldata_v3 sprintSession(std::vector<double> rates, int gpsSamples) {
    smartAlldata_v3 s = full<smartAlldata_v3>();
    s.strokesData.clear();
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The template stroke is taken from a fresh record because the list in `s` has just been
        // emptied; its element 0 no longer exists.
        smartBMdata_v3 stroke = full<smartAlldata_v3>().strokesData[0];
        stroke.date = 100 + double(i);
        stroke.stroke.strokeRate = rates[i];
        stroke.stroke.aveDecce = -0.5;
        stroke.stroke.aerealPhase = 0.25;
        s.strokesData.push_back(stroke);
    }
    s.gps.clear();
    for (int i = 0; i < gpsSamples; ++i) s.gps.push_back({100 + i * 0.5, 4.0 + i, 42, 1.5});
    return s;
}

class TestImportTest : public TempDirTest {
protected:
    template <class R>
    void put(const std::string& name, const R& record) {
        // Text goes to disk as it is, which lets a test write broken content; a record is encoded
        // first. The choice must be made at compile time, since a record cannot be passed where
        // text is expected.
        if constexpr (std::is_convertible_v<R, std::string_view>)
            writeFile(dir() / name, record);
        else
            writeFile(dir() / name, encoded(record));
    }
    TestImport import(const QString& kind, std::vector<fs::path> chosen, int laps = 5) {
        return importTests(kind, chosen, 20, laps);
    }
};

TEST_F(TestImportTest, AnEightTestGivesARowPerRunWithTheLapsOfItsSessionFile) {
    // Two runs get a session file and the third none. Cai also has six sections against the five
    // laps asked for, so the length of the lap lists cannot come from the sections by chance.
    put("day.gkx",
        testDay({runOf("Ana", {30, 31}), runOf("Ben Oak", {32}), runOf("Cai", {33, 34, 35, 36, 37, 38})}));
    put("Ana_8test.bms", eightSession());
    put("Ben Oak_8test.bms", eightSession());  // the name's space is part of the file name
    const TestImport got = import(eightTestKind, {file("day.gkx")});
    ASSERT_EQ(got.analysisFile, file("day.gkx"));
    ASSERT_EQ(got.rows.size(), 3u);
    const testStruct& ana = got.rows[0];
    EXPECT_EQ(ana.athlete, "Ana");
    EXPECT_EQ(ana.location, "La Seu");
    EXPECT_EQ(ana.date, 733000000);
    EXPECT_EQ(ana.splits, (std::vector<double>{30, 31}));
    EXPECT_EQ(ana.totalTime, 61);
    // Two straights of 9 s each. The right turn went in as -2 and comes out as 2: the side is told
    // by the list, not by a sign.
    EXPECT_DOUBLE_EQ(ana.straightTime[0], 18);
    EXPECT_DOUBLE_EQ(ana.rightRotations[0], 2);
    EXPECT_GT(got.rows[1].straightTime[0], 0);
    // No session file: the timing with every lap 0, as many laps as asked whatever the sections.
    const testStruct& cai = got.rows[2];
    EXPECT_EQ(cai.splits.size(), 6u);
    // These lists hold a zero for each of the five laps, so code that indexes by lap also works
    // for a run without sensor data.
    for (const auto* list : {&cai.straightTime, &cai.strokeRate, &cai.maxAcceNeg, &cai.rightRotationsTime}) {
        ASSERT_EQ(list->size(), 5u);
        for (double v : *list) EXPECT_EQ(v, 0);
    }
    EXPECT_TRUE(cai.strokeDate.empty());
    EXPECT_TRUE(cai.speedDate.empty());
}

TEST_F(TestImportTest, ASprintKeepsStrokesWithARateAndEveryGpsSample) {
    put("day.gkx", testDay({runOf("Ana", {30}), runOf("Ben", {31}), runOf("Cai", {32})}));
    // The first stroke has rate 0 and is left out, so the kept dates start at 101 instead of 100.
    put("Ana_Sprint.bms", sprintSession({0, 56.2, 58.0}, 4));
    put("Ben_Sprint.bms", sprintSession({60, 61}, 2));
    put("Cai_Sprint.bms", std::string("{ not json"));
    // The capture has to exist before the import runs, or the lines printed meanwhile would be
    // missed.
    LogCapture console;
    const TestImport got = import(sprintTestKind, {file("day.gkx")});
    ASSERT_EQ(got.rows.size(), 2u);  // Cai's file does not decode: no row
    const testStruct& ana = got.rows[0];
    EXPECT_EQ(ana.strokeRate, (std::vector<double>{56.2, 58.0}));
    EXPECT_EQ(ana.strokeDate, (std::vector<double>{101, 102}));
    // `maxAcceNeg` still gets one entry per kept stroke, here 0, so it stays as long as the other
    // stroke lists.
    EXPECT_EQ(ana.maxAcceNeg, (std::vector<double>{0, 0}));
    EXPECT_EQ(ana.avedeacce, (std::vector<double>{-0.5, -0.5}));
    EXPECT_EQ(ana.airPhase, (std::vector<double>{0.25, 0.25}));
    // Speeds are not paired with strokes: four samples stand beside two strokes, and the sample at
    // 100 stays although the stroke of that moment was dropped.
    EXPECT_EQ(ana.speed, (std::vector<double>{4, 5, 6, 7}));
    EXPECT_EQ(ana.speedDate.size(), 4u);
    // For a sprint the per-lap lists are empty, not filled with zeros.
    EXPECT_TRUE(ana.straightTime.empty());
    EXPECT_TRUE(ana.leftRotations.empty());
    EXPECT_TRUE(console.contains("Exists"));
}

TEST_F(TestImportTest, AnOlderAnalysisFileIsReadThroughItsUpgradeAndTheLastGkxChosenCounts) {
    splittakerdata022 old = full<splittakerdata022>();
    old.athletes[0].name = "Ana";
    old.athletes[0].sectioninfo.times = {40, 41};
    put("old.gkx", old);
    put("other.gkx", testDay({runOf("Zoe", {1})}));
    put("Ana_8test.bms", eightSession());
    // Three files are chosen, two of them analysis files. The text file between them is passed
    // over, and Zoe's file loses to the later one.
    const TestImport got = import(eightTestKind, {file("other.gkx"), file("notes.txt"), file("old.gkx")});
    ASSERT_EQ(got.analysisFile, file("old.gkx"));
    EXPECT_TRUE(got.note.upgraded);
    ASSERT_EQ(got.rows.size(), 1u);
    EXPECT_EQ(got.rows[0].athlete, "Ana");
    EXPECT_EQ(got.rows[0].splits, (std::vector<double>{40, 41}));
    EXPECT_GT(got.rows[0].straightTime[0], 0);
    // Upgraded once: the second import reads the current layout straight away.
    EXPECT_FALSE(import(eightTestKind, {file("old.gkx")}).note.upgraded);
}

TEST_F(TestImportTest, ANameThatWouldLeaveTheFolderIsFoundInsideItAndANamelessRunGivesNoRow) {
    fs::create_directories(dir() / "B");
    put("day.gkx", testDay({runOf("A/../B", {30}), runOf("", {31})}));
    // The expected file name is asked from `testSessionFile` instead of being spelled out, so the
    // test fixes only that the file lies directly in the analysis folder, not how the name is made
    // fit.
    const fs::path inside = testSessionFile(file("day.gkx"), "A/../B", eightTestKind);
    EXPECT_EQ(inside.parent_path(), dir());
    put(inside.filename().string(), eightSession());
    put("B_8test.bms", std::string("{}"));  // what "A/../B" would reach unmade
    LogCapture console;
    const TestImport got = import(eightTestKind, {file("day.gkx")});
    ASSERT_EQ(got.rows.size(), 1u);
    // The decoy holds no samples, so a straight time above 0 shows that the file inside the folder
    // was read.
    EXPECT_GT(got.rows[0].straightTime[0], 0);
    bool told = false;
    for (const auto& line : console.lines())
        told = told || line.find("without an athlete name") != std::string::npos;
    EXPECT_TRUE(told);
}

// The two outcomes differ in `analysisFile`: it is unset when no analysis file was among the
// chosen ones, but set, with no rows, when the file was found and could not be read.
TEST_F(TestImportTest, NothingChosenLeavesTheRowsAloneAndAnUnreadableFileGivesNone) {
    EXPECT_FALSE(import(eightTestKind, {}).analysisFile);
    EXPECT_FALSE(import(eightTestKind, {file("a.csv")}).analysisFile);
    put("broken.gkx", std::string("[1, 2"));
    const TestImport got = import(eightTestKind, {file("broken.gkx")});
    EXPECT_EQ(got.analysisFile, file("broken.gkx"));
    EXPECT_TRUE(got.rows.empty());
}

}  // namespace
}  // namespace gt::test
