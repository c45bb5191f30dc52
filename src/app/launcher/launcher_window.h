#pragma once
// The launcher window: the program's first and main window, holding the launcher's
// ViewController and the main menu. Closing it quits the program.
#include <QMainWindow>

#include "app/startup/startup_sequence.h"

namespace gt {

class AppDelegate;
class ViewController;

class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(AppDelegate& delegate, StartupEnvironment environment = {},
                            QWidget* parent = nullptr);
    ViewController* launcher() const { return launcher_; }

private:
    ViewController* launcher_;
};

}  // namespace gt
