// Drops on the splits table of two open analysis screens, the watched mark reaching an open
// session browser, and the screen as the target of other screens' sessions.
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "analyzer/analyzer_views.h"
#include "analyzer/sessions/session_loader.h"
#include "app/helpers/segmented_control.h"
#include "app/session_index/analyzer_session_target.h"
#include "app/session_index/session_browser.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_fixture.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/waits.h"

using namespace gt;
using analyzer::DropAction;
namespace fs = std::filesystem;

namespace {

test::DropOutcome drop(QWidget* target, const std::vector<fs::path>& paths) {
    return test::dragAndDrop(target, paths);
}

// Counts the two refresh calls and ignores the other notifications, so a test can read how often a
// screen asked for a refresh. Q_INTERFACES is what lets qobject_cast turn a plain QObject pointer
// into a SessionBrowser pointer. Because Q_OBJECT stands in a .cpp file, the moc include at the
// end of the file has to stay.
class FakeBrowser : public QObject, public SessionBrowser {
    Q_OBJECT
    Q_INTERFACES(gt::SessionBrowser)
public:
    void updateWatchedMarks() override { ++marks; }
    void applySessionFilters() override { ++filters; }
    void sessionSaved(const gt::eventdataRef&, const std::string&) override {}
    void refreshAfterAnalysisFileSaved() override {}
    // The answer is switchable, so one test can look at both sides of the condition with the same
    // object.
    bool hasImportingFolders() const override { return folders; }
    int marks = 0, filters = 0;
    bool folders = false;
};

class AnalyzerDrops : public gt::test::AnalyzerScreenTest {
protected:
    // Writes the single character x whatever the extension, so the file has a name to be judged by
    // but no session in it. Tests that use it check the decision and the remembered URL; tests
    // that need runs write an encoded document instead. Missing folders in the relative path are
    // made first, as in mixed/a/splits.gkx.
    fs::path touch(const std::string& relative) {
        const fs::path p = dir() / relative;
        fs::create_directories(p.parent_path());
        gt::test::writeFile(p, "x");
        return p;
    }
    static QUrl url(const fs::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); }
};

TEST_F(AnalyzerDrops, EachScreenTakesItsOwnDrops) {
    const auto file = touch("race/splits.gkx");
    touch("mixed/a/splits.gkx");
    touch("mixed/b/splits.gkx");
    open();
    extra = openScreen();  // the screen set up last
    // The next drop goes to vc while extra is the current screen. If a drop were routed through
    // the current screen instead of the widget it fell on, the file would end up in extra and the
    // checks below would fail.
    ASSERT_EQ(state->screens.curMainAnalyzerVC.data(), extra.get());

    auto outcome = drop(vc->importImV, {file});
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.taken);
    EXPECT_EQ(vc->lastDropDecision().action, DropAction::openFile);
    ASSERT_TRUE(vc->state().fromsessionURL.has_value());
    EXPECT_EQ(*vc->state().fromsessionURL, url(file));
    EXPECT_FALSE(extra->state().fromsessionURL.has_value());

    outcome = drop(extra->importImV, {dir() / "mixed"});
    EXPECT_TRUE(outcome.taken);
    EXPECT_EQ(extra->lastDropDecision().action, DropAction::mixedSession);
    // One path was dropped, yet two files are counted: the decision lists what was found in the
    // subfolders a and b, not the paths that were dropped.
    EXPECT_EQ(extra->lastDropDecision().files.size(), 2u);
    EXPECT_EQ(vc->lastDropDecision().action, DropAction::openFile);  // untouched
}

// A race dropped again after it was rewritten is one list of runs, the file's runs as they are
// now, by whatever path it is named; another file's runs are added to them.
TEST_F(AnalyzerDrops, ARaceDroppedAgainReplacesItsRuns) {
    // All runs get the same values apart from the name, so comparing names is enough to tell which
    // version of the file is shown.
    auto writeRace = [&](const fs::path& path, const std::vector<std::string>& names) {
        std::vector<athletedata031> runs;
        for (const auto& n : names) runs.push_back(gt::test::makeRun(n, "1", "K1", {10, 11}));
        fs::create_directories(path.parent_path());
        gt::test::writeFile(path, *encodeDocument(gt::test::makeAnalysis("Race", 2, runs)));
    };
    // Loading can go on after the drop has returned. Without the wait, names() could still read
    // the list from before the drop.
    auto dropAndLoad = [&](const fs::path& path) {
        EXPECT_TRUE(drop(vc->importImV, {path}).taken) << path;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
    };
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& run : vc->state().alldata) out.push_back(run.name);
        return out;
    };
    const fs::path race = dir() / "race" / "race.gkx";
    writeRace(race, {"A", "B", "C", "D"});
    open();
    dropAndLoad(race);
    ASSERT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    writeRace(race, {"A", "Bea", "C", "D"});
    dropAndLoad(race);
    // Only B was renamed on disk, so the old B must be gone and Bea must stand in its place.
    // Adding without replacing would leave eight names.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Bea", "C", "D"}));
    const fs::path other = dir() / "other" / "heat.gkx";
    writeRace(other, {"E", "F"});
    dropAndLoad(other);
    EXPECT_EQ(names().size(), 6u);
    // The race again, named through a folder step: its four runs replace its four.
    dropAndLoad(dir() / "other" / ".." / "race" / "race.gkx");
    // This check is about which runs are listed, not where the replaced ones land, so a sorted
    // copy is compared. If the path with the .. step were taken for another file, there would be
    // ten names instead of six.
    std::vector<std::string> shown = names();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "Bea", "C", "D", "E", "F"}));
}

// A folder of races whose runs are listed already adds none of them again, and says so.
TEST_F(AnalyzerDrops, AFolderOfRacesDroppedAgainAddsNothingAndSaysSo) {
    // Two races with five runs each make ten, with names from Pau0 to Pau4 and Ivrea0 to Ivrea4,
    // so no run of one file can be mistaken for a run of the other.
    for (const char* race : {"Pau", "Ivrea"}) {
        std::vector<athletedata031> runs;
        for (int k = 0; k < 5; ++k)
            runs.push_back(gt::test::makeRun(race + std::to_string(k), "1", "K1", {10, 11}));
        const fs::path path = dir() / "season" / race / (std::string(race) + ".gkx");
        fs::create_directories(path.parent_path());
        gt::test::writeFile(path, *encodeDocument(gt::test::makeAnalysis(race, 2, runs)));
    }
    open();
    // Round 0 fills the empty list with ten runs, and round 1 drops the same folder again and must
    // leave ten, not twenty. The drop counts as taken both times, even when nothing is added.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(drop(vc->importImV, {dir() / "season"}).taken);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
        EXPECT_EQ(vc->state().alldata.size(), 10u);
    }
    EXPECT_EQ(vc->lastDropDecision().action, DropAction::nothing);
    // The alerts of both rounds are collected in one list, so a single entry also shows that the
    // first round raised none.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No race file added; 2 left out: already open");
    // The files are named in alphabetical order, although Pau was written first.
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Ivrea.gkx: already open\nPau.gkx: already open");
}

TEST_F(AnalyzerDrops, WhatIsTakenAndHow) {
    const auto movie = touch("clips/clip.Mov");
    const auto second = touch("clips/second.mp4");
    const auto notes = touch("clips/notes.txt");
    const auto cams = touch("cams/fix.gkf");
    open();
    // The files field is the number of files in the decision, not of paths dropped: three paths
    // with one text file among them give 2, a folder holding one .gkf gives 1, and a folder of
    // videos gives 0 because the decision there carries no file list.
    struct Case {
        std::vector<fs::path> paths;
        bool taken;
        DropAction action;
        std::size_t files;
    } cases[] = {
        {{movie}, true, DropAction::addVideos, 1},  // clip.Mov is a video, not a folder
        {{movie, second, notes}, true, DropAction::addVideos, 2},
        {{dir() / "cams"}, true, DropAction::openFile, 1},
        {{cams}, true, DropAction::openFile, 1},
        {{dir() / "clips"}, true, DropAction::loadVideoFolder, 0},
    };
    // The cases run on one screen one after the other, so each starts from what the drops before
    // it left behind.
    for (const auto& c : cases) {
        const auto outcome = drop(vc->importImV, c.paths);
        EXPECT_EQ(outcome.taken, c.taken) << c.paths.front();
        EXPECT_EQ(vc->lastDropDecision().action, c.action) << c.paths.front();
        EXPECT_EQ(vc->lastDropDecision().files.size(), c.files) << c.paths.front();
    }
    // The text among the videos was named, not added as a video (the fake videos are told
    // apart as they fail to play).
    const auto told = std::find_if(dialogs->alerts.begin(), dialogs->alerts.end(), [](const AlertRequest& a) {
        return a.message == "2 videos added; 1 left out: not a video";
    });
    // The search result is dereferenced next, which is not allowed for the end iterator, so the
    // test has to stop here if the alert was not found.
    ASSERT_NE(told, dialogs->alerts.end());
    EXPECT_EQ(told->informativeText, "notes.txt: not a video");
    // The same kinds of file were taken above with the movie in front; with the text file in front
    // the whole drop is refused.
    const auto refused = drop(vc->importImV, {notes, movie});
    EXPECT_FALSE(refused.taken);  // the first path decides
    EXPECT_FALSE(drop(vc->importImV, {dir() / "missing.gkx"}).taken);
    // Drops over the table itself reach the target.
    EXPECT_TRUE(drop(vc->splitsTV->viewport(), {cams}).taken);
}

TEST_F(AnalyzerDrops, VideosOnAnAnalysisSessionAskFirst) {
    const auto movie = touch("clip.mov");
    open();
    // Two blank runs and the idLogo and idName columns stand in for an opened analysis, so no file
    // has to be loaded. Later only the columns are exchanged, and that alone stops the question.
    vc->state().alldata.resize(2);
    vc->state().splitsColumns = {{"idLogo", "", 30}, {"idName", "Name", 120}};
    // Must be set before the drop, because the question is answered while the drop is handled.
    // Index 1 is the second button, "no", which the log line checked below confirms.
    dialogs->answerAlert(1);
    gt::test::LogCapture log;
    // Taken means that the screen accepted the drop. It stays true although the answer to the
    // question is "no".
    EXPECT_TRUE(drop(vc->importImV, {movie}).taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "If you import this video, you will change the analyzer mode to multi video.");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Import anyway", "no"}));
    EXPECT_TRUE(log.contains("alertSecondButtonReturn"));
    EXPECT_EQ(vc->lastDropDecision().action, DropAction::askThenAddVideos);
    // A multi-video session takes more videos without asking.
    vc->state().splitsColumns = {{"idFolderName", "Name", 180}, {"idFolderEvent", "Event", 50}};
    drop(vc->importImV, {movie});
    // The count includes the question from the first drop, so 1 means that the second drop asked
    // nothing.
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(vc->lastDropDecision().action, DropAction::addVideos);
}

TEST(AnalyzerDropKinds, Accepted) {
    using K = DroppedKind;
    for (K k : {K::folder, K::analysisFile, K::fixedCameraFile, K::video})
        EXPECT_TRUE(analyzer::AnalyzerDropTarget::acceptsKind(k));
    for (K k : {K::picture, K::pdf, K::other}) EXPECT_FALSE(analyzer::AnalyzerDropTarget::acceptsKind(k));
}

TEST_F(AnalyzerDrops, TheWatchedMarkRefreshesAnOpenBrowserWithFolders) {
    open();
    FakeBrowser browser;
    state->screens.curSessionVC = &browser;
    vc->setCurfiledate(12345.0);
    vc->watchedSC->clickSegment(0);
    EXPECT_EQ(browser.marks, 0);  // no imported folders: saved, no refresh
    browser.folders = true;
    // Exactly one call of each kind is expected after this click, so the click made without
    // folders must not be caught up on later.
    vc->watchedSC->clickSegment(1);
    EXPECT_EQ(browser.marks, 1);
    EXPECT_EQ(browser.filters, 1);
    EXPECT_TRUE(state->watchedFilesList.empty());
}

TEST_F(AnalyzerDrops, OtherScreensHandSessionsToIt) {
    open();
    // The cast gives the address of the interface part of the screen, so both sides have the same
    // pointer type. The calls below go through this pointer, hence the ASSERT.
    ASSERT_EQ(currentAnalyzerSessionTarget(), static_cast<AnalyzerSessionTarget*>(vc.get()));
    const auto file = touch("splits.gkx");
    currentAnalyzerSessionTarget()->loadAnalyzerSession(url(file));
    EXPECT_EQ(*vc->state().fromsessionURL, url(file));
    // Shown first so that the final check proves the call did the hiding; a view that was hidden
    // from the start would pass without it.
    vc->officialresultsV->show();
    currentAnalyzerSessionTarget()->hideOfficialResultsView();
    EXPECT_TRUE(vc->officialresultsV->isHidden());
}

}  // namespace

#include "analyzer_drop_test.moc"
