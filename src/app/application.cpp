#include "app/application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <future>
#include <thread>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/helpers/coach_action.h"
#include "app/helpers/deferred_icons_style.h"
#include "app/installation/installation_settings.h"
#include "app/launcher/launcher_window.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "app/rankings/ranking_lists.h"
#include "app/shell_screens.h"
#include "app/startup/online_planning_step.h"
#include "app/update/update_service.h"

namespace gt {

StartupEnvironment defaultStartupEnvironment() {
    StartupEnvironment env;
    env.resourceFolder = shippedResourceFolder();
    env.checkForUpdatesIfDue = [] {
        if (hasAppState()) appState().updateChecker().checkForUpdatesIfDue();
    };
    // Looked up when the load runs: the planning registers its step with its screens.
    env.onlinePlanning = [](AppState& state) {
        const OnlinePlanningStep& step = registeredOnlinePlanningStep();
        return step ? step(state) : OnlinePlanningWork{};
    };
    return env;
}

namespace {

// The last guard of the coach's actions: a click, a key, a panel's choice or a worker's result
// taken on the main thread that throws (an allocation the machine cannot give, above all) ends
// that action with a message instead of ending the program with the coach's open work.
class GuardedApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            tellActionFailed(QStringLiteral("The last action"), std::current_exception());
            return true;
        }
    }
};

// The fonts are read at the first text laid out: fontconfig's configuration (dozens of XML files
// and the font caches) and Qt's list of the installed fonts made from it, about a third of the
// work before the launcher's first paint. A worker reads them while the application object and
// the program state are made. fontconfig keeps one configuration per process, so Qt's own start
// of it takes this one; Qt makes its font list once, under its lock, for every thread.
class FontsRead {
public:
    FontsRead()
        : worker_([made = made_.get_future()]() mutable {
              FcInit();
              if (made.get()) QFontDatabase::families();  // Qt's list needs the application object
          }) {}
    ~FontsRead() { wait(); }
    void applicationMade() { tell(true); }
    void wait() {
        tell(false);
        if (worker_.joinable()) worker_.join();
    }

private:
    void tell(bool made) {
        if (told_) return;
        told_ = true;
        made_.set_value(made);
    }
    std::promise<bool> made_;
    bool told_ = false;
    std::thread worker_;
};

// Qt splits the scaling and filling of large pictures over its global thread pool and waits for
// the parts: at the launcher's first paint (its background scaled to the window, the menu bar's
// lines) the pool's threads were still being made and started while the paint waited, about two
// milliseconds. They are made here instead, while the main thread waits for the fonts; an idle
// thread is woken at once. Qt's rule: a part per 64K pixels.
void warmImageWorkers(QSize window) {
    const int parts = std::min(window.width() * window.height() / (1 << 16), QThread::idealThreadCount());
    for (int i = 0; i < parts; ++i) QThreadPool::globalInstance()->start([] {});
}

}  // namespace

int runApplication(int& argc, char** argv, const ApplicationHooks& hooks) {
    FontsRead fonts;
    GuardedApplication app(argc, argv);
    fonts.applicationMade();
    // The style the application chose (the platform's, or the one asked for), its overflow icons
    // read when first drawn.
    QApplication::setStyle(new DeferredIconsStyle(QApplication::style()->name()));
    QCoreApplication::setOrganizationName(QStringLiteral("GateTracer"));
    QCoreApplication::setApplicationName(QStringLiteral("GateTracer"));

    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());
    // The desktop's password store and the update check come with the tools module.

    registerShellScreens();
    AppDelegate delegate(state);
    // Documents given on the command line are accepted and open nothing.
    delegate.applicationOpenFiles(QCoreApplication::arguments().mid(1));

    StartupEnvironment environment = defaultStartupEnvironment();
    if (hooks.configureStartup) hooks.configureStartup(environment);

    int status = 0;
    {
        LauncherWindow launcher(delegate, std::move(environment));
        warmImageWorkers(launcher.size());
        fonts.wait();  // showing lays out the launcher's texts
        launcher.show();
        if (hooks.onMainLoopStarted) QTimer::singleShot(0, &app, hooks.onMainLoopStarted);
        status = app.exec();
    }
    installAppState(nullptr);
    return status;
}

}  // namespace gt
