// The start-up sequence with a fake launcher view: the steps, their labels, the planning file
// and the session index.
#include "app/startup/startup_sequence.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include "../../records/analysis/older_layouts_fixture.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

// Runs the real start-up sequence to its end against a view that only records what it is told,
// then checks the labels, the progress, the program state and the files left on disk. A test first
// writes its files and preferences below the temporary folder, since env() points the sequence at
// that same prefs.ini. It may then replace single hooks of the environment, such as the session
// reader or the online planning work. runToEnd() turns the event loop until the sequence is done,
// and the results are read afterwards from the fixture's state and view, which outlive the
// sequence.
class FakeView final : public gt::StartupView {
public:
    QStringList labels;
    QStringList notUsed;  // what the coach was told of an online load not used
    double progress = 0;
    // The step used until the sequence sets another one: four advances at this value give the 4000
    // that the first-start test expects.
    double increment = 1000;
    bool finished = false;
    void startSpinner() override {}
    void setLoadingLabel(const QString& t) override { labels << t; }
    void advanceStartupProgress() override { progress += increment; }
    void setStartLoadPIIncrement(double i) override { increment = i; }
    void tellOnlinePlanningNotUsed(const QString& t) override { notUsed << t; }
    void finishStartupLoading() override {
        finished = true;
        // The view adds this label itself, so finding it last in the list shows that no label was
        // set after the finish.
        labels << "Complete!";
    }
};

// The fixture has the same name as the class under test, so the latter is written with its gt::
// prefix. GoogleTest builds a new fixture for each test, so state and view start fresh there, but
// they carry over between several runs within one test.
class StartupSequence : public gt::test::TempDirTest {
protected:
    gt::StartupEnvironment env() {
        gt::StartupEnvironment e;
        e.resourceFolder = QStringLiteral(GT_BINARY_DIR);
        e.libraryFolder = qdir() + "/library";
        e.preferencesFile = qdir() + "/prefs.ini";
        return e;
    }
    // The environment is taken by value, so a test can pass its own copy and keep it. Hooks that
    // capture locals by reference need those locals to live until this returns.
    void runToEnd(gt::StartupEnvironment e) {
        gt::StartupSequence sequence(state, view, std::move(e));
        sequence.start();
        const QDeadlineTimer deadline(10000);
        // Both conditions are needed: the sequence may report completion while loaders are still
        // pending, and it is destroyed when this function returns. The ten-second deadline keeps a
        // stuck run from hanging the test.
        while (!(sequence.isComplete() && sequence.pendingLoaders() == 0) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents returns at once when nothing is queued, so the short sleep keeps the
            // wait from spinning.
            QThread::msleep(2);
        }
        // The loop also ends when the deadline expires, and these checks turn that into a failure.
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(sequence.isComplete());
        ASSERT_EQ(sequence.pendingLoaders(), 0);
    }
    gt::AppState state;
    FakeView view;
};

TEST_F(StartupSequence, FirstStartGoesFromSettingsAndLoadersToCompletion) {
    bool updateCheckPosted = false;
    auto e = env();
    e.checkForUpdatesIfDue = [&] { updateCheckPosted = true; };
    runToEnd(e);
    EXPECT_EQ(view.labels.front(), "Reading settings...");
    EXPECT_TRUE(view.labels.contains("Importing icf rankings..."));
    EXPECT_TRUE(view.labels.contains("Reading watched files..."));
    EXPECT_FALSE(view.labels.contains("Importing session file(s)..."));
    EXPECT_FALSE(view.labels.contains("Importing planning file(s)..."));
    EXPECT_TRUE(updateCheckPosted);
    EXPECT_FALSE(state.icfRankingList.empty());  // the shipped files
    EXPECT_FALSE(state.icfRankingHistory.empty());
    EXPECT_DOUBLE_EQ(view.progress, 4000);  // settings, current ranking, releases, watched list
}

TEST_F(StartupSequence, PlanningFileAndMainFolderAreLoadedInOrder) {
    auto planning = gt::encodeDocument(gt::planningdatac_v6{"Coach Vale", {}, {}});
    ASSERT_TRUE(planning);
    gt::test::writeFile(file("plan.planning"), *planning);
    gt::splittakerdata031 s{};
    s.info.session = "Race";
    gt::athletedata031 a{};
    a.names = {"Ana"};
    s.athletes = {a};
    const std::string current = gt::test::encoded(s);
    gt::test::writeFile(file("main/b/2.gkx"), current);
    gt::test::writeFile(file("main/a/1.gkx"), current);
    // The capital Z tells byte order from alphabetical order: 'Z' (0x5A) sorts before 'a' (0x61),
    // so this file must come first although it is written third.
    gt::test::writeFile(file("main/Z/3.gkx"), current);
    gt::test::writeFile(file("main/a/bad.gkx"), "{}");
    // Older layouts, upgraded in place on the way.
    auto v02 = gt::test::full<gt::splittakerdataOLD>();
    auto v024 = gt::test::full<gt::splittakerdata024>();
    gt::test::writeFile(file("main/a/old.gkx"), gt::test::encoded(v02));
    gt::test::writeFile(file("main/c/old24.gkx"), gt::test::encoded(v024));
    {
        // The inner block destroys this object before the sequence opens the same file.
        gt::Preferences prefs(qdir() + "/prefs.ini");
        prefs.setBool(gt::pref::autoloadPlanning, true);
        prefs.setBool(gt::pref::autoloadMainFolder, true);
        prefs.setUrl(gt::pref::autoloadPlanningURL, QUrl::fromLocalFile(qdir() + "/plan.planning"));
        prefs.setUrl(gt::pref::autoloadMainFolderURL, QUrl::fromLocalFile(qdir() + "/main"));
    }
    gt::test::LogCapture capture;
    runToEnd(env());
    EXPECT_EQ(state.curPlanning.coach, "Coach Vale");
    const auto planningAt = view.labels.indexOf("Importing planning file(s)...");
    const auto sessionsAt = view.labels.indexOf("Importing session file(s)...");
    // indexOf gives -1 for a missing label, and without this check a missing planning step would
    // still pass the order check below.
    ASSERT_GE(planningAt, 0);
    ASSERT_GT(sessionsAt, planningAt);
    // The count covers every file, readable or not: three current, two older and bad.gkx make 6,
    // while the index below gets only 5 rows.
    EXPECT_TRUE(view.labels.contains("Importing session file(s)... 6/6"));
    EXPECT_EQ(view.labels.back(), "Complete!");

    // One row per readable file, in byte order of the paths below the main folder.
    QStringList rows;
    for (const auto& row : state.sessionIndex)
        rows << QDir(qdir() + "/main").relativeFilePath(row->fileurl.toLocalFile());
    EXPECT_EQ(rows, (QStringList{"Z/3.gkx", "a/1.gkx", "a/old.gkx", "b/2.gkx", "c/old24.gkx"}));
    EXPECT_TRUE(capture.contains("Skipping " +
                                 QUrl::fromLocalFile(qdir() + "/main/a/bad.gkx").toString().toStdString()));
    for (const char* old : {"main/a/old.gkx", "main/c/old24.gkx"}) {
        // Reads the file back from disk, so the rewritten file is checked and not just the row in
        // memory.
        const auto upgraded = gt::decodeDocument<gt::splittakerdata031>(gt::test::readFile(file(old)));
        EXPECT_TRUE(upgraded) << old;
    }
    const QString oldName = QString::fromStdString(v02.athletes[0].name);
    const QString old24Name = QString::fromStdString(v024.athletes[0].name);
    // Names are expected in the order of the rows: Ana from Z/3.gkx, then the athlete of
    // a/old.gkx, then that of c/old24.gkx.
    QStringList names{"Ana"};
    gt::appendNewNames(names, {oldName, old24Name});
    EXPECT_EQ(state.sessionAthleteNames, names);
    EXPECT_EQ(state.sessionIndex[2]->athletes, QStringList{oldName});
}

TEST_F(StartupSequence, AnUnreadablePlanningLeavesTheCurrentOneAndTheReaderCanBeReplaced) {
    gt::test::writeFile(file("plan.planning"), "not a planning");
    gt::test::writeFile(file("main/a.gkx"), "read by the test reader");
    {
        gt::Preferences prefs(qdir() + "/prefs.ini");
        prefs.setBool(gt::pref::autoloadPlanning, true);
        prefs.setBool(gt::pref::autoloadMainFolder, true);
        prefs.setUrl(gt::pref::autoloadPlanningURL, QUrl::fromLocalFile(qdir() + "/plan.planning"));
        prefs.setUrl(gt::pref::autoloadMainFolderURL, QUrl::fromLocalFile(qdir() + "/main"));
    }
    // A value set beforehand shows whether a failed load replaces or clears the planning.
    state.curPlanning.coach = "Before";
    auto e = env();
    // This reader ignores the path and the content, so the place found in the index can only come
    // from it.
    e.readAnalysis =
        [](const std::filesystem::path&) -> gt::Expected<gt::splittakerdata031, gt::AnalysisReadError> {
        gt::splittakerdata031 s{};
        s.info.place = "Test reader";
        return s;
    };
    runToEnd(e);
    EXPECT_EQ(state.curPlanning.coach, "Before");
    ASSERT_EQ(state.sessionIndex.size(), 1u);
    EXPECT_EQ(state.sessionIndex[0]->locationplace, "Test reader");
    EXPECT_EQ(gt::test::readFile(file("main/a.gkx")), "read by the test reader");
}

// The switches are on, but no location is stored and env() supplies no online work; the run must
// still reach its finish.
TEST_F(StartupSequence, AutoloadWithoutLocationsSkipsBothSteps) {
    {
        gt::Preferences prefs(qdir() + "/prefs.ini");
        prefs.setBool(gt::pref::autoloadPlanning, true);
        prefs.setBool(gt::pref::autoloadPlanningOnline, true);
        prefs.setBool(gt::pref::autoloadMainFolder, true);
    }
    runToEnd(env());
    EXPECT_FALSE(view.labels.contains("Importing online planning file(s)..."));
    EXPECT_FALSE(view.labels.contains("Importing session file(s)..."));
    EXPECT_TRUE(view.finished);
}

}  // namespace

namespace {

TEST_F(StartupSequence, ARefusedOnlineLoadIsToldOnceLoadedAndTheLocalPlanningStays) {
    gt::test::writeFile(file("plan.planning"), "");
    {
        gt::Preferences prefs(qdir() + "/prefs.ini");
        prefs.setBool(gt::pref::autoloadPlanning, true);
        prefs.setBool(gt::pref::autoloadPlanningOnline, true);
        prefs.setUrl(gt::pref::autoloadPlanningURL, QUrl::fromLocalFile(qdir() + "/plan.planning"));
    }
    state.curPlanning.coach = "On this computer";
    struct Row {
        QString refusal;
        QStringList told;
    };
    // The refusal is set into a longer sentence, so its closing full stop must go: "(300 MB)."
    // becomes "(300 MB);". The first refusal has no full stop and is taken over unchanged.
    const Row rows[] = {
        {"The group file does not admit Ana with the password of the settings",
         {"The group's planning on the server could not be used: The group file does not admit Ana with the "
          "password of the settings; you are working on the planning on this computer."}},
        {"slalom.planning is too large to be a planning file (300 MB).",
         {"The group's planning on the server could not be used: slalom.planning is too large to be a "
          "planning "
          "file (300 MB); you are working on the planning on this computer."}},
        {"", {}},
    };
    for (const Row& row : rows) {
        // The view is shared by all rows, so what the previous run told must be cleared first.
        view.notUsed.clear();
        auto e = env();
        // The hook works in two stages: the outer call gets the program state and returns the
        // work, which is then called with a planning and a callback. Here the work returns just
        // the row's refusal.
        e.onlinePlanning = [&row](gt::AppState&) -> gt::OnlinePlanningWork {
            return [&row](const gt::planningdatac_v6&, const std::function<void()>&) {
                gt::OnlinePlanningOutcome out;
                out.refusal = row.refusal;
                return out;
            };
        };
        runToEnd(e);
        // Comparing the whole list also catches a message told twice.
        EXPECT_EQ(view.notUsed, row.told) << row.refusal.toStdString();
        EXPECT_EQ(state.curPlanning.coach, "On this computer");
    }
}

}  // namespace
