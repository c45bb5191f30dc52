#include "app/app_delegate.h"

#include <QApplication>
#include <QMenuBar>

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
    if (applicationShouldTerminate(state_) == TerminateReply::Now) QCoreApplication::exit(0);
}

}  // namespace gt
