#pragma once
// The launcher: the program's first and main window. Closing it quits the program.
#include <QMainWindow>

class QLabel;

namespace gt {

class AppDelegate;

class LauncherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LauncherWindow(AppDelegate& delegate, QWidget* parent = nullptr);

private:
    void buildMenus(AppDelegate& delegate);
};

}  // namespace gt
