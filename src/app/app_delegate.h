#pragma once
// The application delegate: answers open-document and quit questions and says "Goodbye!"
// when the last window closes. A quit first asks every screen holding unsaved work, then
// closes every window. Everything the program does at start is driven by the launcher.
#include <QObject>
#include <QPointer>

class QMenuBar;

namespace gt {

class AppState;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(AppState& state, QObject* parent = nullptr);

    // The launcher's menu bar; set by the launcher window.
    QPointer<QMenuBar> mainMenu;

    bool applicationShouldTerminateAfterLastWindowClosed();
    void applicationOpenFiles(const QStringList& paths);

public slots:
    // The quit command and the close of the last window both end here.
    void terminate();

private:
    void lastWindowClosed();

    AppState& state_;
    bool terminating_ = false;
};

}  // namespace gt
