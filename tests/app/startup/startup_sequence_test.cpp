// The start-up sequence with a fake launcher view: the steps, their labels, the planning file
// and the session index.
#include "app/startup/startup_sequence.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "records/analysis/splittakerdata031.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

class FakeView final : public gt::StartupView {
public:
    QStringList labels;
    double progress = 0;
    double increment = 1000;
    bool finished = false;
    void startSpinner() override {}
    void setLoadingLabel(const QString& t) override { labels << t; }
    void advanceStartupProgress() override { progress += increment; }
    void setStartLoadPIIncrement(double i) override { increment = i; }
    void finishStartupLoading() override {
        finished = true;
        labels << "Complete!";
    }
};

class StartupSequence : public gt::test::TempDirTest {
protected:
    gt::StartupEnvironment env() {
        gt::StartupEnvironment e;
        e.resourceFolder = QStringLiteral(GT_BINARY_DIR);
        e.libraryFolder = qdir() + "/library";
        e.preferencesFile = qdir() + "/prefs.ini";
        return e;
    }
    void runToEnd(gt::StartupEnvironment e) {
        gt::StartupSequence sequence(state, view, std::move(e));
        sequence.start();
        const QDeadlineTimer deadline(10000);
        while (!(sequence.isComplete() && sequence.pendingLoaders() == 0) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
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
    auto session = gt::encodeDocument(s);
    ASSERT_TRUE(session);
    gt::test::writeFile(file("main/b/2.gkx"), *session);
    gt::test::writeFile(file("main/a/1.gkx"), *session);
    gt::test::writeFile(file("main/a/bad.gkx"), "{}");
    {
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
    ASSERT_GE(planningAt, 0);
    ASSERT_GT(sessionsAt, planningAt);
    EXPECT_TRUE(view.labels.contains("Importing session file(s)... 3/3"));
    EXPECT_EQ(view.labels.back(), "Complete!");
    ASSERT_EQ(state.sessionIndex.size(), 2u);
    EXPECT_EQ(state.sessionIndex[0].fileurl.fileName(), "1.gkx");
    EXPECT_EQ(state.sessionIndex[1].fileurl.fileName(), "2.gkx");
    EXPECT_EQ(state.sessionAthleteNames, QStringList{"Ana"});
}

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
