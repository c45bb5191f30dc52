#pragma once
// What the application answers when asked to quit: the object store is committed and saved
// when it holds changes; a failed save asks the user whether to quit anyway.
#include "app/app_state.h"

namespace gt {

enum class TerminateReply { Cancel = 0, Now = 1 };

TerminateReply applicationShouldTerminate(AppState& state);

// Prints the documents the system asked us to open into openedFilesText; opens nothing.
void applicationOpenFiles(AppState& state, const QStringList& paths);
bool applicationOpenFile(AppState& state, const QString& path);

}  // namespace gt
