// Starts the whole program offscreen, lets it reach its main loop and its start-up, closes its
// window and checks that it says goodbye and ends cleanly.
#include "app/application.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "app/app_state.h"
#include "app/launcher/launcher_view_controller.h"
#include "app/launcher/launcher_window.h"
#include "app/view_controller.h"
#include "crosstaker/crosstakerVC.h"
#include "log_capture.h"
#include "scripted_dialogs.h"
#include "settings_fixture.h"

namespace {

// Runs the whole program through runApplication and observes it from a callback that fires once
// the main loop has started. The call blocks until the program ends, so callbacks may write to the
// caller's locals by reference, and whatever belongs to the running program has to be copied out
// before the windows close. Closing the visible windows is the normal way out and gives status 0,
// while the watchdog timers leave with status 3. The start-up test polls the launcher until
// loading is done and runs the program twice on the same settings.
int runProgram(std::function<void()> onLoop, std::function<void(gt::StartupEnvironment&)> configure = {}) {
    char arg0[] = "gatetracer";
    char arg1[] = "/tmp/some.gkx";
    // The list ends with a null pointer that argc does not count, as for a real main; the strings
    // are local arrays because argv needs writable characters.
    char* argv[] = {arg0, arg1, nullptr};
    int argc = 2;
    gt::ApplicationHooks hooks;
    hooks.onMainLoopStarted = std::move(onLoop);
    hooks.configureStartup = std::move(configure);
    return gt::runApplication(argc, argv, hooks);
}

void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
}

// Gives null when no launcher window exists, so callers check before using it.
gt::LauncherWindow* launcherWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<gt::LauncherWindow*>(w)) return l;
    return nullptr;
}

TEST(Application, ClosingTheLastWindowSaysGoodbyeAndExitsCleanly) {
    // Qt reads the platform when the application object is built, so this has to be set before
    // runProgram.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gt::test::ScopedSettings settings;
    gt::test::LogCapture capture;
    bool reachedLoop = false;
    QString opened;

    const int status = runProgram([&] {
        reachedLoop = true;
        // Copied while the program runs, because the expectations come after it has ended.
        opened = gt::appState().openedFilesText;
        closeAllWindows();
        // A safety net so a regression fails instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
    });

    EXPECT_TRUE(reachedLoop);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(capture.contains("Goodbye!"));
    EXPECT_EQ(opened, "[/tmp/some.gkx]");  // accepted, nothing opened
}

// An action of the main loop that runs out of memory (or throws otherwise) ends with the
// coach's message; the program goes on with its windows and ends cleanly when they close.
TEST(Application, AnActionThatRunsOutOfMemoryIsToldAndTheProgramGoesOn) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gt::test::ScopedSettings settings;
    gt::test::LogCapture capture;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    std::vector<gt::AlertRequest> alerts;
    bool windowKept = false;
    const int status = runProgram([&] {
        auto owned = std::make_unique<gt::test::ScriptedDialogs>();
        // setDialogs takes ownership, so this plain pointer is kept to read the alerts later.
        dialogs = owned.get();
        gt::appState().setDialogs(std::move(owned));
        // Each exception gets its own timer, since a throw ends the callback it leaves; both are
        // raised inside the event loop, not in this callback.
        QTimer::singleShot(0, [] { throw std::bad_alloc(); });
        QTimer::singleShot(0, [] { throw std::runtime_error("the folder went away"); });
        // Fires after the two zero-delay timers, so both alerts have been recorded; they and the
        // window's visibility are taken before closing changes them.
        QTimer::singleShot(50, [&] {
            alerts = dialogs->alerts;
            windowKept = launcherWindow() && launcherWindow()->isVisible();
            closeAllWindows();
        });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(windowKept);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].message, "Sorry!");
    EXPECT_EQ(alerts[0].informativeText,
              "The last action could not be finished: the computer does not have enough memory for it.");
    EXPECT_EQ(alerts[1].informativeText, "The last action could not be finished: the folder went away");
    EXPECT_TRUE(capture.contains("Goodbye!"));
}

struct StartupSeen {
    // Both flags start true and are only ever cleared, so a single menu in the wrong state is
    // enough to fail the test.
    bool menusDisabledWhileLoading = true;
    QString finalLabel;
    std::map<QString, bool> items;  // "menu/item" -> enabled
    bool toolMenusEnabled = true;
};

StartupSeen startAndWaitForCompletion(gt::test::LogCapture& capture, int& status) {
    StartupSeen seen;
    status = runProgram(
        [&] {
            gt::LauncherWindow* window = launcherWindow();
            ASSERT_NE(window, nullptr);
            // Looked at as soon as the loop starts, before polling begins; the "Gate Tracer" menu
            // is exempt and may be enabled during loading.
            for (QAction* top : window->menuBar()->actions())
                if (top->text() != "Gate Tracer" && top->isEnabled()) seen.menusDisabledWhileLoading = false;
            auto* poll = new QTimer(window);
            // The window and the timer are captured by value because the enclosing callback has
            // returned by the first tick; seen outlives the run and can be held by reference.
            QObject::connect(poll, &QTimer::timeout, window, [&seen, window, poll] {
                auto* sequence = window->launcher()->startupSequence();
                // Completion alone is not enough: loaders may still be pending, so the check is
                // repeated every 20 ms until there are none.
                if (!sequence || !sequence->isComplete() || sequence->pendingLoaders() > 0) return;
                // Stopped first so that no later tick reads the menus again while the windows are
                // closing.
                poll->stop();
                seen.finalLabel = window->findChild<QLabel*>("loadingL")->text();
                for (QAction* top : window->menuBar()->actions()) {
                    if (!top->isEnabled()) seen.toolMenusEnabled = false;
                    for (QAction* item : top->menu()->actions())
                        seen.items[top->text() + "/" + item->text()] = item->isEnabled();
                }
                closeAllWindows();
            });
            poll->start(20);
            QTimer::singleShot(15000, [] { QCoreApplication::exit(3); });
        },
        [](gt::StartupEnvironment& env) { env.resourceFolder = QStringLiteral(GT_BINARY_DIR); });
    (void)capture;
    return seen;
}

TEST(Application, FirstStartCreatesThePreferencesReachesCompleteAndEnablesTheMenu) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gt::test::ScopedSettings settings;
    // Screens are registered before the program starts, since a menu row is enabled only if its
    // screen is registered.
    gt::registerCrosstakerScreens();
    // The boat-motion rows follow their registration like every other row.
    gt::registerController("boatMotion", [] { return std::make_unique<gt::ViewControllerBase>(); });
    // Starts at a value that is not success, so a run that never sets it cannot pass.
    int status = -1;
    {
        gt::test::LogCapture capture;
        const StartupSeen seen = startAndWaitForCompletion(capture, status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(seen.menusDisabledWhileLoading);
        EXPECT_EQ(seen.finalLabel, "Complete!");
        EXPECT_TRUE(seen.toolMenusEnabled);
        // at() throws for a missing key, so a renamed or removed menu row fails the test instead
        // of reading as disabled.
        EXPECT_TRUE(seen.items.at("Analyzer/Boat Motion"));
        EXPECT_FALSE(seen.items.at("Analyzer/BM Analyzer"));  // not registered here
        EXPECT_FALSE(seen.items.at("Analyzer/BM smart session"));
        EXPECT_FALSE(seen.items.at("Analyzer/BM viewer"));
        EXPECT_FALSE(seen.items.at("Tests/Sprint test"));
        EXPECT_TRUE(seen.items.at("Data creation/CrossTaker"))
            << "the kayak-cross screen saves what it times";
        EXPECT_TRUE(seen.items.at("Gate Tracer/Quit Gate Tracer"));
        EXPECT_TRUE(capture.contains("Creating autoplaynext"));
        EXPECT_TRUE(capture.contains("Creating LastVersionCheck"));
        EXPECT_TRUE(capture.contains("Creating autoloadMainFolderURL"));
        EXPECT_TRUE(capture.contains("2026 1 0"));
        EXPECT_TRUE(capture.contains("Goodbye!"));
    }
    gt::test::LogCapture capture;
    // The second start finds the preferences saved by the first, because settings spans both runs;
    // the block above has already ended the first capture.
    startAndWaitForCompletion(capture, status);
    EXPECT_EQ(status, 0);
    std::vector<std::string> creating;
    for (const auto& line : capture.lines())
        if (line.rfind("Creating ", 0) == 0) creating.push_back(line);
    // The whole list is compared, in order: the two folder URLs are announced again, while
    // autoplaynext and LastVersionCheck, created in the first run, must not reappear.
    EXPECT_EQ(creating,
              (std::vector<std::string>{"Creating autoloadPlanningURL", "Creating autoloadMainFolderURL"}));
}

}  // namespace
