#pragma once
// Autosave copies that no analysis file owns: the copy of a session whose file was never written
// under that name (a category changed before the program ended, a session not saved yet). They
// are found in a folder the coach opens and offered there, so no copy is reachable only by hand.
#include <QString>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::splittaker {

struct FolderAutosave {
    QString path;  // the hidden copy
    QString file;  // the analysis file it stands for, not in the folder
    splittakerdata031 record;
};

// The copies directly in `folder` whose analysis file is not there, in name order. Copies that do
// not read as a current analysis file are left out (and left alone).
std::vector<FolderAutosave> autosavesWithoutFile(const QString& folder);

// The analysis file a copy's name stands for: ".<name>autosave" gives "<name>"; empty for any
// other name.
QString fileOfAutosave(const QString& autosavePath);

// "An autosave of 1 run of WC1 H1 from 29/12 22:10 is in this folder."
QString folderAutosaveQuestion(const splittakerdata031& autosave);

}  // namespace gt::splittaker
