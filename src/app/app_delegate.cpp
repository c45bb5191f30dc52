#include "app/app_delegate.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "app/app_state.h"
#include "app/quit_protocol.h"
#include "app/view_controller.h"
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
    const QWidget* launcher = mainMenu ? mainMenu->window() : nullptr;
    QList<QPointer<QWidget>> windows;  // a close may delete other windows on the way
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == launcher || !w->isVisible()) continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        windows.append(w);
    }
    // Asked in the order the windows were opened: Qt lists its widgets in no set order, and its
    // windows newest first.
    const QWindowList newestFirst = QGuiApplication::allWindows();
    const auto openedAt = [&newestFirst](const QWidget* w) {
        const qsizetype at = w->windowHandle() ? newestFirst.indexOf(w->windowHandle()) : -1;
        return at < 0 ? qsizetype(0) : newestFirst.size() - at;
    };
    std::stable_sort(
        windows.begin(), windows.end(),
        [&](const QPointer<QWidget>& a, const QPointer<QWidget>& b) { return openedAt(a) < openedAt(b); });
    // Every screen with unsaved work is asked in turn before any window closes: a Cancel (or a
    // failed save) ends the quit with every window and every change still there.
    QList<QPointer<ViewControllerBase>> answered;
    const auto forgetAnswers = [&answered] {
        for (const QPointer<ViewControllerBase>& screen : answered)
            if (screen) screen->forgetQuitAnswer();
    };
    for (const QPointer<QWidget>& w : windows) {
        if (!w) continue;
        for (ViewControllerBase* screen : screensIn(w)) {
            answered.append(screen);
            if (!screen->askBeforeQuitting()) {
                forgetAnswers();
                return;
            }
        }
    }
    // Other windows may still refuse their close: one that stays open keeps the program running,
    // with the launcher still there.
    for (const QPointer<QWidget>& w : windows) {
        if (w && w->isVisible() && !w->close()) {
            forgetAnswers();
            return;
        }
    }
    forgetAnswers();
    if (applicationShouldTerminate(state_) == TerminateReply::Now) QCoreApplication::exit(0);
}

}  // namespace gt
