#include "app/app_delegate.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QWidget>

#include "app/app_state.h"
#include "app/quit_protocol.h"
#include "core/log.h"

namespace gt {

AppDelegate::AppDelegate(AppState& state, QObject* parent) : QObject(parent), state_(state) {
    // Qt would quit on its own; we keep the decision, so the quit protocol always runs.
    qApp->setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &AppDelegate::lastWindowClosed);
}

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed() {
    log("Goodbye!");
    return true;
}

void AppDelegate::applicationOpenFiles(const QStringList& paths) {
    if (paths.isEmpty()) return;
    gt::applicationOpenFiles(state_, paths);
}

void AppDelegate::lastWindowClosed() {
    if (applicationShouldTerminateAfterLastWindowClosed()) terminate();
}

void AppDelegate::terminate() {
    // Closing the windows below ends in lastWindowClosed, which comes back here.
    if (terminating_) return;
    QScopedValueRollback<bool> guard(terminating_, true);
    // Every screen first asks about its own unsaved work: one that stays open keeps the program
    // running, with the launcher still there, so a quit never loses what a screen holds.
    const QWidget* launcher = mainMenu ? mainMenu->window() : nullptr;
    QList<QPointer<QWidget>> windows;  // a close may delete other windows on the way
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) {
        if (!w || w == launcher || !w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        if (!w->close()) return;
    }
    if (applicationShouldTerminate(state_) == TerminateReply::Now) QCoreApplication::exit(0);
}

}  // namespace gt
