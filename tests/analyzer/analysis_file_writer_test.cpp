// Changes to an open session's analysis file: in order per file, only for the athlete still at
// its place, only its own part, and nothing written when the change cannot be.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <cmath>

#include "analyzer/analysis_file_writer.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::analyzer {
namespace {

using test::makeAnalysis;
using test::makeRun;

// Each test starts from a real file with two runs, A at index 0 and B at index 1, and checks what
// the writer left on disk through reread rather than anything held in memory.
class AnalysisFileWriterTest : public test::TempDirTest {
protected:
    std::filesystem::path session() {
        auto a = makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10}), makeRun("B", "H1", "K1", {11})});
        test::writeFile(file("splits.gkx"), *encodeDocument(a));
        return file("splits.gkx");
    }
    splittakerdata031 reread() { return *readAnalysisFile(file("splits.gkx")); }
    AnalysisFileWriter writer;
};

// Names the second run and checks both sides: B has the camera, A still has none. The answer must
// arrive on the application's main thread, where the change was asked.
TEST_F(AnalysisFileWriterTest, ChangesOnlyTheNamedAthleteAndAnswersOnTheAskingThread) {
    const auto f = session();
    std::vector<WriteOutcome> outcomes;
    bool onMainThread = false;
    writer.change(f, AthleteKey{1, "B", "H1"}, AnalysisFileWriter::setFixCameras({"cam_Fix_0.mov"}), nullptr,
                  [&](const WriteOutcome& o) {
                      onMainThread = QThread::currentThread() == qApp->thread();
                      outcomes.push_back(o);
                  });
    // Waiting this way keeps the event loop running, so an answer posted to this thread can
    // arrive. It is an ASSERT because outcomes[0] is read next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.empty(); }, gt::test::hangMs));
    EXPECT_TRUE(outcomes[0].written) << outcomes[0].reason.toStdString();
    EXPECT_TRUE(onMainThread);
    const auto r = reread();
    EXPECT_EQ(r.athletes[1].fixcameras, (std::vector<std::string>{"cam_Fix_0.mov"}));
    EXPECT_TRUE(r.athletes[0].fixcameras.empty());
}

// The change itself saves a competing version, so the file differs from what was read. The writer
// has to call the change again on the new content: call 1 works on A and B, call 2 on A, B and C,
// and the result holds both C and B's camera. A change may therefore run more than once and must
// bear repeating.
TEST_F(AnalysisFileWriterTest, AFileWrittenElsewhereBetweenTheReadAndTheWriteGetsTheChangeOnItsOwnContent) {
    const auto f = session();
    int calls = 0;
    const AnalysisFileWriter::Change change = [&](splittakerdata031&,
                                                  athletedata031* a) -> std::optional<std::string> {
        // Only the first call interferes, so that the second attempt finds the file as it read it.
        if (++calls == 1) {
            // Another window saves a third run while this change is being made.
            auto other = reread();
            other.athletes.push_back(makeRun("C", "H1", "K1", {12}));
            test::writeFile(f, *encodeDocument(other));
        }
        a->fixcameras = {"cam_Fix_0.mov"};
        return std::nullopt;
    };
    const auto o = AnalysisFileWriter::applyNow(f, AthleteKey{1, "B", "H1"}, change);
    EXPECT_TRUE(o.written) << o.reason.toStdString();
    EXPECT_EQ(calls, 2);
    const auto r = reread();
    ASSERT_EQ(r.athletes.size(), 3u);
    EXPECT_EQ(r.athletes[2].names, std::vector<std::string>{"C"});
    EXPECT_EQ(r.athletes[1].fixcameras, (std::vector<std::string>{"cam_Fix_0.mov"}));
}

TEST_F(AnalysisFileWriterTest, AnAthleteNoLongerAtItsPlaceWritesNothing) {
    const auto f = session();
    const std::string before = test::readFile(f);
    // Each key misses in one way: B is not at index 0, the run at index 1 has H1 and not H2, index
    // 2 lies past the two runs, and -1 lies before them.
    const std::vector<AthleteKey> keys{{0, "B", "H1"}, {1, "B", "H2"}, {2, "A", "H1"}, {-1, "A", "H1"}};
    for (const auto& key : keys) {
        const auto o = AnalysisFileWriter::applyNow(f, key, AnalysisFileWriter::setFixCameras({"x.mov"}));
        EXPECT_FALSE(o.written) << key.index;
        EXPECT_FALSE(o.reason.isEmpty());
    }
    EXPECT_EQ(test::readFile(f), before);
}

TEST_F(AnalysisFileWriterTest, AChangeThatCannotBeStoredLeavesTheFile) {
    const auto f = session();
    const std::string before = test::readFile(f);
    // The change reports success, but its NaN total time cannot be stored, so the failure comes
    // after the change has run.
    auto nan = [](splittakerdata031&, athletedata031* a) -> std::optional<std::string> {
        a->sectioninfo.totaltime = std::nan("");
        return std::nullopt;
    };
    EXPECT_FALSE(AnalysisFileWriter::applyNow(f, AthleteKey{0, "A", "H1"}, nan).written);
    // A returned text refuses the change, and that text comes back as the outcome's reason.
    auto refuse = [](splittakerdata031&, athletedata031*) -> std::optional<std::string> { return "no"; };
    const auto refused = AnalysisFileWriter::applyNow(f, std::nullopt, refuse);
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.reason, "no");
    EXPECT_EQ(test::readFile(f), before);
    const auto missing = AnalysisFileWriter::applyNow(file("gone.gkx"), std::nullopt, refuse);
    EXPECT_FALSE(missing.written);
    // A failed change to a file that does not exist must not create it either.
    EXPECT_FALSE(std::filesystem::exists(file("gone.gkx")));
}

// Twenty appends are queued without waiting in between. Run i must land at index i + 2, behind A
// and B, so run 5 is at index 7; a lost or overtaken change would shift the names.
TEST_F(AnalysisFileWriterTest, ChangesOfOneFileAreServedInOrder) {
    const auto f = session();
    int answered = 0;
    for (int i = 0; i < 20; ++i)
        writer.change(f, std::nullopt,
                      AnalysisFileWriter::appendAthletes({makeRun(std::to_string(i), "1", "K1", {1})}),
                      nullptr, [&](const WriteOutcome& o) { answered += o.written ? 1 : 0; });
    writer.waitForDone();
    const auto r = reread();
    ASSERT_EQ(r.athletes.size(), 22u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(r.athletes[static_cast<std::size_t>(i) + 2].names[0], std::to_string(i));
    // waitForDone covers the writes, while the answers may still need this thread's event loop.
    // They also count into a local variable, so all of them must be in before the test returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered == 20; }, gt::test::hangMs));
}

// Destroying the asker drops the answer but not the change, which must still reach the file.
TEST_F(AnalysisFileWriterTest, NoAnswerForAnAskerThatHasGone) {
    const auto f = session();
    auto asker = std::make_unique<QObject>();
    bool answered = false;
    writer.change(f, AthleteKey{0, "A", "H1"}, AnalysisFileWriter::setFixCameras({"a.mov"}), asker.get(),
                  [&](const WriteOutcome&) { answered = true; });
    asker.reset();
    writer.waitForDone();
    // Gives the event loop time to deliver a wrongly sent answer; without it the check below could
    // pass merely because nothing had been processed yet.
    QTest::qWait(50);
    EXPECT_FALSE(answered);
    EXPECT_EQ(reread().athletes[0].fixcameras, (std::vector<std::string>{"a.mov"}));  // still written
}

}  // namespace
}  // namespace gt::analyzer
