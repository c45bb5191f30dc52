/*
 * Puts the main window together: the menu bar is filled first and then handed to the
 * ViewController, which disables the tool menus when it appears and enables them after start-up.
 */
#include "app/launcher/launcher_window.h"

#include <QMenuBar>

#include "app/app_delegate.h"
#include "app/launcher/launcher_view_controller.h"
#include "app/menu/main_menu_bar.h"

namespace gt {

LauncherWindow::LauncherWindow(AppDelegate& delegate, StartupEnvironment environment, QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("launcherWindow"));
    setWindowTitle(QStringLiteral("Gate Tracer"));
    resize(800, 500);
    buildMainMenu(menuBar(), delegate);
    launcher_ = new ViewController(std::move(environment), this);
    launcher_->setMainMenu(menuBar());
    setCentralWidget(launcher_);
}

}  // namespace gt
