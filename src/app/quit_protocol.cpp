/*
 * Decides whether the program may quit and records the paths of files it was asked to open. The
 * quit path runs in a fixed order: pending edits are committed, then the store is asked for
 * changes, then saved, and the user is asked only when that save fails. A failed commit cancels
 * the quit without a question.
 */
#include "app/quit_protocol.h"

#include <QCoreApplication>

#include "app/object_store.h"
#include "core/log.h"

namespace gt {

TerminateReply applicationShouldTerminate(AppState& state) {
    ObjectStore& store = state.objectStore();
    if (!store.commitEditing()) {
        log(QStringLiteral("AppDelegate unable to commit editing to terminate"));
        return TerminateReply::Cancel;
    }
    if (!store.hasChanges()) return TerminateReply::Now;
    const auto saved = store.save();
    if (saved) return TerminateReply::Now;

    // There is no separate error presentation here: the alert carries the question.
    const int choice = state.dialogs().alert(AlertRequest{
        QCoreApplication::translate("AppDelegate", "Could not save changes while quitting. Quit anyway?"),
        QCoreApplication::translate(
            "AppDelegate", "Quitting now will lose any changes you have made since the last successful save"),
        {QCoreApplication::translate("AppDelegate", "Quit anyway"),
         QCoreApplication::translate("AppDelegate", "Cancel")}});
    // The answer is compared as a button index: 0 is "Quit anyway", 1 is "Cancel".
    return choice == 1 ? TerminateReply::Cancel : TerminateReply::Now;
}

void applicationOpenFiles(AppState& state, const QStringList& paths) {
    // Paths a and b give "[a, b]"; an empty list gives "[]".
    state.openedFilesText = QLatin1Char('[') + paths.join(QStringLiteral(", ")) + QLatin1Char(']');
}

bool applicationOpenFile(AppState& state, const QString& path) {
    state.openedFilesText = path;
    return true;
}

}  // namespace gt
