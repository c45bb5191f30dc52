#include "app/application.h"

#include <QApplication>
#include <QTimer>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/launcher/launcher_window.h"
#include "app/qt_dialogs.h"

namespace gt {

int runApplication(int& argc, char** argv, const ApplicationHooks& hooks) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GateTracer"));
    QCoreApplication::setApplicationName(QStringLiteral("GateTracer"));

    AppState state;
    installAppState(&state);
    state.setDialogs(std::make_unique<QtDialogs>());

    AppDelegate delegate(state);
    // Documents given on the command line are accepted and open nothing.
    delegate.applicationOpenFiles(QCoreApplication::arguments().mid(1));

    int status = 0;
    {
        LauncherWindow launcher(delegate);
        launcher.show();
        if (hooks.onMainLoopStarted) QTimer::singleShot(0, &app, hooks.onMainLoopStarted);
        status = app.exec();
    }
    installAppState(nullptr);
    return status;
}

}  // namespace gt
