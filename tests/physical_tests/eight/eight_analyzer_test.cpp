// The analyzer's load: the analysis file in either layout, recordings of every layout, missing
// and unreadable ones.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "eight_fixture.h"
#include "eight_recordings.h"
#include "log_capture.h"
#include "physical_tests/eight/eight_analyzer.h"
#include "physical_tests/eight/turn_peaks.h"
#include "records/analysis/splittakerdata031.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;
using namespace gt::eight;
using namespace fig8;
using fig8::TestRun;

// Reads the whole file in binary mode, so the comparison before and after a load sees each byte
// without newline translation. A file that cannot be opened gives an empty string.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives these tests their own suite name over the temporary directory; each file they write goes
// below dir().
class EightAnalyzerLoad : public TempDirTest {};

TEST_F(EightAnalyzerLoad, ReadsAnOldFileUntouchedAndACurrentOne) {
    // Anna's times start with 0.0 on purpose. Reading must hand all five values on as stored;
    // dropping a leading zero is the later work of lapSplits.
    const std::vector<TestRun> runs{{"Anna", {0.0, 20, 21, 22, 23}}, {"Ben", {19, 20, 21, 22, 23}}};
    const fs::path old = dir() / "old.gkx";
    writeBytes(old, fig8::analysisFile<splittakerdata028>(runs, 7.5e8));
    // Taken before the read, so that a reader which rewrote the old file in the current layout
    // would be noticed.
    const std::string before = contents(old);
    auto session = readEightTestSession(old);
    ASSERT_TRUE(session) << session.error();
    EXPECT_EQ(contents(old), before) << "a 0.28 file is read as it is";
    EXPECT_EQ(session->session, "Test");
    EXPECT_DOUBLE_EQ(session->date, 7.5e8);
    ASSERT_EQ(session->runs.size(), 2u);
    EXPECT_EQ(session->runs[1].athlete, "Ben");
    EXPECT_EQ(session->runs[0].sectionTimes, (std::vector<double>{0.0, 20, 21, 22, 23}));

    // The same runs in the other layout, with another date and session name, so a result left over
    // from the first read could not pass.
    const fs::path current = dir() / "current.gkx";
    writeBytes(current, fig8::analysisFile<splittakerdata031>(runs, 7.6e8, "Training"));
    auto now = readEightTestSession(current);
    ASSERT_TRUE(now) << now.error();
    EXPECT_EQ(now->session, "Training");
    ASSERT_EQ(now->runs.size(), 2u);
    EXPECT_EQ(now->runs[0].athlete, "Anna");

    // Well-formed JSON of the wrong shape must fail as a missing file does, through an empty
    // result and not through a session without runs.
    writeBytes(dir() / "junk.gkx", "{\"not\": 1}");
    EXPECT_FALSE(readEightTestSession(dir() / "junk.gkx"));
    EXPECT_FALSE(readEightTestSession(dir() / "missing.gkx"));
}

TEST_F(EightAnalyzerLoad, RecordingsOfEveryLayoutAndTheOnesThatFail) {
    // The peaks lie 300 samples apart, beyond the 200-sample window of a turn. Closer together
    // they would merge and the lists below would be shorter.
    std::vector<double> z = fig8::zWithPeaks(1000, {{100, 2}, {400, -3}, {700, 2.5}});
    writeBytes(dir() / "Anna.gkb", fig8::currentRecording(z));
    writeBytes(dir() / "Ben.gkb", fig8::bmdataRecording(z));
    writeBytes(dir() / "Carl.gkb", "{broken");
    // Dan has no recording; Eve's recording comes after the broken one.
    writeBytes(dir() / "Eve.gkb", fig8::currentRecording(z));
    EightTestSession session;
    session.date = 7.5e8;
    for (const char* name : {"Anna", "Ben", "Carl", "Dan", "Eve"})
        session.runs.push_back({name, {20, 21, 22, 23}});

    // Capturing has to begin before the scoring, or the lines logged during it would be missed.
    LogCapture log;
    std::vector<std::string> handed;
    const EightTestScores scores =
        scoreSession(session, dir(), [&](const eighttestcodable& r) { handed.push_back(r.athlete); });
    ASSERT_EQ(scores.records.size(), 5u) << "the load goes on past an unreadable recording";
    // The callback gets each record in the order of the session's runs, the two without samples
    // included.
    EXPECT_EQ(handed, (std::vector<std::string>{"Anna", "Ben", "Carl", "Dan", "Eve"}));
    // Anna, Ben and Eve share one z series, so both layouts must score alike. Left turns are
    // stored as positive magnitudes: -3 becomes 3, which is also the largest turn of either side.
    for (std::size_t i : {0u, 1u, 4u}) {
        const auto& r = scores.records[i];
        EXPECT_EQ(r.rightturns, (std::vector<double>{2, 2.5})) << r.athlete;
        EXPECT_EQ(r.leftturns, std::vector<double>{3}) << r.athlete;
        EXPECT_DOUBLE_EQ(r.maxturn, 3) << r.athlete;
        EXPECT_DOUBLE_EQ(r.lturnsd, 5.0) << r.athlete << ": one peak has no spread";
    }
    // Without samples both turn spreads fall back to 5.0, which gives the 10.0 added to the spread
    // of the splits. The run keeps a comparable score and is not dropped.
    for (std::size_t i : {2u, 3u}) {
        const auto& r = scores.records[i];
        EXPECT_TRUE(r.allturns.empty()) << r.athlete;
        EXPECT_DOUBLE_EQ(r.score, r.splitsd + 10.0) << r.athlete;
    }
    // The broken recording and the missing one are both named.
    ASSERT_EQ(scores.unreadable.size(), 2u);
    // rfind with position 0 is a starts-with check; the reason after the colon comes from the
    // decoder and is left open.
    EXPECT_EQ(scores.unreadable[0].rfind("Carl.gkb: ", 0), 0u) << scores.unreadable[0];
    EXPECT_EQ(scores.unreadable[1], "Dan.gkb: no such recording beside the analysis file");
    EXPECT_TRUE(log.contains("I'm about to do bm"));
    EXPECT_EQ(scores.records[0].season, seasonOf(7.5e8));
}

TEST_F(EightAnalyzerLoad, SegmentMarksAndUnsafeNamesAreNoSamples) {
    // Two marking samples (acceleration x, y and roll, yaw all 0) between the turns: they carry
    // no measurement, and the z they hold must not open a turn.
    bmrawdata_v5 r = full<bmrawdata_v5>();
    // The filled record brings samples of its own, which would upset the count of 18 below.
    r.boatmotion.clear();
    for (int i = 0; i < 20; ++i)
        r.boatmotion.push_back({1.7e9 + i * 0.01, {0.1, 0.1, 0}, {0, 0, 0}, {0, 0.1, 0.1}, {0, 0, 1}});
    // A z of 9 is far above the turn threshold of 1.25, so keeping this sample would yield a peak.
    // Its last group is not zero, which must not save it from being skipped.
    r.boatmotion[10] = {1.7e9 + 0.1, {0, 0, 0}, {0, 0, 9}, {0, 0, 0}, {0, 0, 1}};
    r.boatmotion[11] = {1.7e9 + 0.11, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 1}};
    // The athlete's name contains folder parts, yet the path must stay directly inside the given
    // folder. Writing through the returned path shows that it is usable as well.
    const fs::path file = recordingOf(dir(), "../x/Anna");
    EXPECT_EQ(file.parent_path(), dir());
    writeBytes(file, encoded(r));
    auto z = readTurnRates(file);
    ASSERT_TRUE(z) << z.error();
    // 20 samples less the 2 marks. Without the sample of 9, z is 0 throughout, hence no peaks.
    EXPECT_EQ(z->size(), 18u);
    EXPECT_TRUE(turnPeaks(*z, 0).empty());
}

}  // namespace
}  // namespace gt::test
