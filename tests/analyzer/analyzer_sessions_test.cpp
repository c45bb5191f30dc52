// Opening sessions in the analysis screen: a file handed over, a folder chosen, a second file,
// files that cannot be read, and runs of several files side by side.
#include <QComboBox>
#include <QLabel>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <fstream>

#include "analyzer/sessions/session_open.h"
#include "app/helpers/folder_walk_job.h"

#include "analyzer/sessions/session_loader.h"
#include "records/analysis/older_layouts_fixture.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

// Loads are asynchronous: a test writes its files, asks the screen to load, waits, and then reads
// the state. Answers for dialogs are queued before the load that will ask for them.
class AnalyzerSessionsTest : public AnalyzerScreenTest {
protected:
    // Covers queued loads as well: after several requests in a row it returns once the last of
    // them has ended.
    void waitForLoads() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
    }
    // Returns the path so that the write can stand inside the url() of the load call.
    std::filesystem::path writeAnalysis(const std::string& name, const splittakerdata031& a) {
        writeFile(file(name), *encodeDocument(a));
        return file(name);
    }
    static QUrl url(const std::filesystem::path& p) {
        return QUrl::fromLocalFile(QString::fromStdString(p.string()));
    }
};

TEST_F(AnalyzerSessionsTest, AFileHandedOverGivesItsRunsAndAFurtherFileAddsItsOwn) {
    open();
    auto race =
        makeAnalysis("Race", 2, {makeRun("A", "H1", "K1", {10, 11}), makeRun("B", "H1", "K1", {12, 12})});
    vc->loadAnalyzerSession(url(writeAnalysis("race/splits.gkx", race)));
    waitForLoads();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 2u);
    EXPECT_EQ(st.alldata[1].name, "B");
    // A race run gets its total appended: 10 + 11 = 21.
    EXPECT_EQ(st.alldata[0].sectioninfo.times, (std::vector<double>{10, 11, 21}));
    // B's first split is measured against the best one, A's 10: (12 - 10) / 10 x 100 = 20.
    EXPECT_DOUBLE_EQ(st.alldata[1].sectioninfo.pertimes[0], 20);  // the list's percentages
    ASSERT_EQ(st.sectiontitles.size(), 10u);
    EXPECT_EQ(st.sectiontitles[0], "Split 1");
    EXPECT_TRUE(st.hasimported);
    EXPECT_EQ(st.totalsplits, 2);
    EXPECT_EQ(st.selectedAthlete, 0);
    EXPECT_EQ(st.savalldata.size(), 2u);
    EXPECT_FALSE(st.importedMoreThan1GKX);
    EXPECT_TRUE(vc->dateInfoL->text().contains("2025"));

    auto training = makeAnalysis("Training", 1, {makeRun("C", "1", "K1", {9})});
    // A title that differs from the first file's lets the check below tell whose titles are kept.
    training.info.splitTitles = {"Own"};
    vc->loadAnalyzerSession(url(writeAnalysis("training/splits.gkx", training)));
    waitForLoads();
    ASSERT_EQ(st.alldata.size(), 3u);
    EXPECT_EQ(st.alldata[2].name, "C");
    EXPECT_EQ(st.alldata[2].sectioninfo.times, (std::vector<double>{9}));  // a training run adds no total
    // The run is at index 2 in the list but 0 in its own file: athleteInt does not run on across
    // files.
    EXPECT_EQ(st.alldata[2].athleteInt, 0);
    EXPECT_TRUE(st.importedMoreThan1GKX);
    EXPECT_EQ(st.sectiontitles[0], "Split 1");  // the first file's titles stay
    EXPECT_TRUE(st.isFromApp);
    EXPECT_EQ(vc->datatypePUB->currentIndex(), 1);
}

TEST_F(AnalyzerSessionsTest, AChosenFolderOpensItsFirstFileAndAFolderWithoutOneChangesNothing) {
    open();
    // Passing false to the load asks for a folder through the open panel. Cancelling the panel
    // ends the load with neither runs nor an alert.
    dialogs->cancelOpenPanel();
    vc->loadAnalyzerSession(false);
    waitForLoads();
    EXPECT_TRUE(vc->state().alldata.empty());
    EXPECT_TRUE(dialogs->alerts.empty());

    writeFile(file("empty/notes.txt"), "x");
    dialogs->answerOpenPanel({QString::fromStdString(file("empty").string())});
    vc->loadAnalyzerSession(false);
    waitForLoads();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No analysis file was found in this folder.");
    EXPECT_TRUE(vc->state().alldata.empty());
    EXPECT_FALSE(vc->state().currentFileURL);

    // Folder b is written before a, so the order of writing would give Second; the file taken has
    // to be the first by path.
    writeAnalysis("day/b/splits.gkx", makeAnalysis("Race", 1, {makeRun("Second", "H1", "K1", {10})}));
    writeAnalysis("day/a/splits.gkx", makeAnalysis("Race", 1, {makeRun("First", "H1", "K1", {10})}));
    dialogs->answerOpenPanel({QString::fromStdString(file("day").string())});
    vc->loadAnalyzerSession(false);
    waitForLoads();
    ASSERT_EQ(vc->state().alldata.size(), 1u);
    EXPECT_EQ(vc->state().alldata[0].name, "First");
    EXPECT_EQ(vc->state().folderpath, url(file("day/a/")));
    EXPECT_TRUE(dialogs->openPanels.back().chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels.back().chooseFiles);
}

// A chosen folder is walked within the drops' bounds, off the window's thread: a folder at the
// bound opens its file; one entry more opens nothing and says why, while the window answers.
TEST_F(AnalyzerSessionsTest, AChosenFolderOverTheBoundOpensNothingAndTheWindowAnswersMeanwhile) {
    open();
    writeAnalysis("home/day/splits.gkx", makeAnalysis("Race", 1, {makeRun("First", "H1", "K1", {10})}));
    // Read from the rule itself, so that the test follows when the limit changes.
    const std::size_t bound = analyzer::filesBelowRule("gkx").limits.maxEntries;
    std::size_t entries = 2;  // day and its analysis file
    // Fills the folder to exactly the bound. Each folder counts as one entry and takes up to 1000
    // files. With a bound of 2500, f0 would end at 1003 entries, f1 at 2004, and f2 would stop
    // after 495 files; the inner condition keeps the count from overshooting.
    for (int d = 0; entries < bound; ++d) {
        const std::filesystem::path folder = file("home/f" + std::to_string(d));
        std::filesystem::create_directories(folder);
        ++entries;
        for (int k = 0; k < 1000 && entries < bound; ++k, ++entries)
            std::ofstream(folder / ("run" + std::to_string(k) + ".mov"));
    }
    const QString home = QString::fromStdString(file("home").string());
    dialogs->answerOpenPanel({home});
    vc->loadAnalyzerSession(false);
    waitForLoads();
    ASSERT_EQ(vc->state().alldata.size(), 1u);
    EXPECT_TRUE(dialogs->alerts.empty());

    // Takes the count to bound + 1, the smallest folder that must be refused.
    std::ofstream(file("home/one more.mov"));
    // The walk pool is held until the window has answered an event, so the order is the
    // event's, not the clock's.
    QSemaphore hold;
    // The semaphore starts at zero, so this task blocks its pool thread until release() is called
    // below.
    folderWalkPool().start([&hold] { hold.acquire(); });
    dialogs->answerOpenPanel({home});
    vc->loadAnalyzerSession(false);
    bool answered = false;
    // Fires from the event loop that waitForLoads turns. It must find the load still open and no
    // alert shown, and then it frees the pool. A load that blocked the window's thread on the walk
    // would keep this timer from firing at all.
    QTimer::singleShot(0, vc.get(), [&] {
        answered = vc->sessions().isLoadingSession() && dialogs->alerts.empty();
        hold.release();
    });
    waitForLoads();
    EXPECT_TRUE(answered) << "the window must answer while the folder is walked";
    // The load at the bound raised no alert, so this one belongs to the refused folder.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Nothing was opened from \u201Chome\u201D");
    EXPECT_EQ(
        dialogs->alerts[0].informativeText,
        QString("It holds more than %1 files and folders. Choose the folder of one session.").arg(bound));
    EXPECT_EQ(vc->state().alldata.size(), 1u) << "the runs on show stay";
}

TEST_F(AnalyzerSessionsTest, AnUnreadableFileShowsTheIncompatibleAlertAndLosesNothing) {
    open();
    vc->loadAnalyzerSession(
        url(writeAnalysis("ok/splits.gkx", makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})}))));
    waitForLoads();
    // Well-formed JSON whose info is a number instead of an object, so the trouble is in the
    // layout, not in the syntax.
    writeFile(file("bad/splits.gkx"), "{\"info\": 3}");
    // The answer is a button index, 1 for the second of the two buttons, and has to be queued
    // before the load raises the alert.
    dialogs->answerAlert(1);  // "Cancel"
    vc->loadAnalyzerSession(url(file("bad/splits.gkx")));
    waitForLoads();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Check version", "Cancel"}));
    ASSERT_EQ(vc->state().alldata.size(), 1u);  // the earlier file's runs stay
    EXPECT_EQ(vc->state().currentGKXdata->athletes[0].names[0], "A");
    EXPECT_EQ(readFile(file("bad/splits.gkx")), "{\"info\": 3}");
}

// An older file on a stick that cannot be written opens from memory; the coach is told once, and
// the mixed build of the same file says nothing more.
TEST_F(AnalyzerSessionsTest, AnOlderFileThatCannotBeRewrittenOpensAndIsToldOnce) {
    open();
    // A name at the length limit leaves no room for the rewrite's temporary name.
    const auto stuck = file("stick/" + std::string(246, 'x') + ".gkx");
    // The name is 246 + 4 = 250 characters long, close to the usual limit of 255. The old bytes
    // are kept to show at the end that the file on disk is still in its first layout.
    const std::string oldBytes = encoded(full<splittakerdata025>());
    writeFile(stuck, oldBytes);
    vc->loadAnalyzerSession(url(stuck));
    waitForLoads();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Opened from an older file");
    EXPECT_TRUE(vc->state().currentGKXdata);
    // The alert count runs across both loads, so a second notice for the same file would bring it
    // to 2.
    vc->loadMixedSession({url(stuck)}, {}, {}, false);
    waitForLoads();
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(readFile(stuck), oldBytes);
}

TEST_F(AnalyzerSessionsTest, AFixedCameraFileOpensTheLastAnalysisFileOfItsFolder) {
    open();
    writeAnalysis("s/a.gkx", makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})}));
    writeAnalysis("s/b.gkx", makeAnalysis("Race", 1, {makeRun("B", "H1", "K1", {10})}));
    writeFile(file("s/cams.gkf"), "{}");
    // The camera file lists no cameras and serves to point to its folder. Of a.gkx and b.gkx the
    // last by name is opened, unlike a chosen folder, where the first one wins.
    vc->loadAnalyzerSession(url(file("s/cams.gkf")));
    waitForLoads();
    ASSERT_EQ(vc->state().alldata.size(), 1u);
    EXPECT_EQ(vc->state().alldata[0].name, "B");
}

TEST_F(AnalyzerSessionsTest, RunsOfSeveralFilesSideBySide) {
    open();
    auto one = writeAnalysis(
        "one/splits.gkx",
        makeAnalysis("Race", 2, {makeRun("A", "H1", "K1", {10, 0}), makeRun("B", "H1", "K1", {12, 11})}));
    auto two =
        writeAnalysis("two/splits.gkx", makeAnalysis("Training", 2, {makeRun("A", "1", "K1", {9, 9})}));
    writeFile(file("bad/splits.gkx"), "broken");
    // Runs are taken file by file, in the order given, if their name is in the second argument. B
    // is therefore left out, and the broken file in the middle does not stop the third from being
    // read.
    vc->loadMixedSession({url(one), url(file("bad/splits.gkx")), url(two)}, {"A"}, {}, false);
    waitForLoads();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 2u);
    // The race total is added even with a zero split, 10 + 0 = 10, while the training run keeps
    // just its two times.
    EXPECT_EQ(st.alldata[0].sectioninfo.times, (std::vector<double>{10, 0, 10}));
    EXPECT_EQ(st.alldata[1].sectioninfo.times, (std::vector<double>{9, 9}));
    // The 9 is the best first split, so its own shortfall is 0; the run with 10 lies (10 - 9) / 9
    // x 100, about 11.1 percent, behind.
    EXPECT_EQ(st.alldata[1].sectioninfo.pertimes[0], 0);
    EXPECT_TRUE(st.multiImport);
    EXPECT_EQ(st.totalsplits, 0);
    EXPECT_EQ(st.selectedAthlete, 0);
    EXPECT_EQ(st.savalldata.size(), 2u);
    ASSERT_EQ(st.maxredper.size(), 13u);
    EXPECT_DOUBLE_EQ(st.maxredper[0], 100.0 / 9);  // 10 s against the best 9 s

    // Nothing taken: nothing selected.
    extra = openScreen();
    // The helpers work on vc, so the new screen is swapped in. The first screen lives on in extra,
    // which keeps the reference st from dangling.
    std::swap(vc, extra);
    vc->loadMixedSession({url(two)}, {"Nobody"}, {}, false);
    waitForLoads();
    EXPECT_TRUE(vc->state().alldata.empty());
    EXPECT_EQ(vc->state().selectedAthlete, -1);
}

TEST_F(AnalyzerSessionsTest, LoadsAskedForTogetherRunOneAfterAnother) {
    open();
    auto a = writeAnalysis("a/splits.gkx", makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})}));
    auto b = writeAnalysis("b/splits.gkx", makeAnalysis("Race", 1, {makeRun("B", "H1", "K1", {11})}));
    // There is no wait between the three requests, so each has to hold back until the one before
    // has added its runs. File a is opened twice and its run is listed twice: repeated files are
    // not merged. The empty name list of the mixed load filters nothing out.
    vc->loadAnalyzerSession(url(a));
    vc->loadAnalyzerSession(url(b));
    vc->loadMixedSession({url(a)}, {}, {}, false);
    waitForLoads();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 3u);
    EXPECT_EQ(st.alldata[0].name, "A");
    EXPECT_EQ(st.alldata[1].name, "B");
    EXPECT_EQ(st.alldata[2].name, "A");
}

// Runs added to those on show: every percentage is against the best of the whole list.
TEST_F(AnalyzerSessionsTest, RunsAddedToThoseOnShowAreComparedWithTheWholeList) {
    open();
    auto a = writeAnalysis("a/splits.gkx", makeAnalysis("Training", 1, {makeRun("A", "1", "K1", {10})}));
    auto c = writeAnalysis("c/splits.gkx", makeAnalysis("Training", 1, {makeRun("C", "1", "K1", {8})}));
    vc->loadMixedSession({url(a)}, {}, {}, false);
    waitForLoads();
    vc->loadMixedSession({url(c)}, {}, {}, false);
    waitForLoads();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 2u);
    // After the first load A was alone and its own best. C's 8 turns that into (10 - 8) / 8 x 100
    // = 25, so runs already on show have to be worked out again when others join them.
    EXPECT_DOUBLE_EQ(st.alldata[0].sectioninfo.pertimes[0], 25);
    EXPECT_DOUBLE_EQ(st.alldata[1].sectioninfo.pertimes[0], 0);
    EXPECT_DOUBLE_EQ(st.maxredper[0], 25);
}

TEST_F(AnalyzerSessionsTest, AScreenClosedDuringALoadDropsItsResult) {
    open();
    auto a = writeAnalysis("a/splits.gkx", makeAnalysis("Race", 1, {makeRun("A", "H1", "K1", {10})}));
    vc->loadAnalyzerSession(url(a));
    // Destroys the screen right after the request, when the read may still be waiting or running
    // in the pool.
    vc.reset();
    // The pooled read finishes with no screen to apply it to.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(gt::test::hangMs));
    // Nothing is left to compare; getting here without a crash is the result.
    SUCCEED();
}

}  // namespace
}  // namespace gt::test
