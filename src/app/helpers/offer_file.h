#pragma once
// Where the desktop has no nearby-device sharing, a written file is offered to the coach
// instead: an alert naming the file's path, with "Copy Text" (the path to the clipboard),
// "Show in folder" (the file in the file manager) and "OK".
#include <QString>

namespace gt {

enum class FileOffer { CopiedPath, ShownInFolder, Dismissed };

// Shows the alert through appState().dialogs() and does what the coach chose; `note` follows the
// path (what the file is, how long it stays). Main thread.
FileOffer offerFile(const QString& path, const QString& note = {});

}  // namespace gt
