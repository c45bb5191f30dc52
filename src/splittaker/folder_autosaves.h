#pragma once
// Autosave copies that no analysis file owns: the copy of a session whose file was never written
// under that name (a category changed before the program ended, a session not saved yet), and
// the copy of a session whose name another file already holds (its data forgotten, or a category
// changed to that of another session), kept under a name of its own that no file or file's copy
// can have. They are found in a folder the coach opens and offered there, so no copy is reachable
// only by hand.
#include <QDateTime>
#include <QString>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::splittaker {

struct FolderAutosave {
    QString path;  // the hidden copy
    QString file;  // the analysis file it stands for; another session's when it is there
    splittakerdata031 record;
};

// The copies directly in `folder` whose analysis file is not there, and every copy under a name
// of its own, in name order. Copies that do not read as a current analysis file are left out
// (and left alone).
std::vector<FolderAutosave> autosavesWithoutFile(const QString& folder);

// The analysis file a copy's name stands for: ".<name>autosave" and ".<name>.<moment>.autosave"
// give "<name>"; empty for any other name.
QString fileOfAutosave(const QString& autosavePath);

// A name of its own for the copy of a session whose file name `file` another file holds:
// ".<name>.<moment>.autosave" beside it, the moment to the millisecond.
QString ownNameAutosavePath(const QString& file, const QDateTime& now);
// True for a copy named by ownNameAutosavePath.
bool isOwnNameAutosave(const QString& autosavePath);

// "An autosave of 1 run of WC1 H1 from 29/12 22:10 is in this folder."
QString folderAutosaveQuestion(const splittakerdata031& autosave);

}  // namespace gt::splittaker
