#pragma once
// The session index of the main folder: one row per readable analysis file ("gkx"), the athlete
// names and tags met on the way, and whether boat-motion recordings ("gkb") lie beside them.
#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

#include "app/session_index/eventdata.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

class AnalysisFileReader;
class AppState;

// Every file below the folder (hidden ones included) whose extension is exactly "gkx", in byte
// order of their paths relative to the folder.
QStringList findAnalysisFiles(const QString& mainFolder);

// True when a file with the extension exactly "gkb" lies in the folder or anywhere below it.
bool folderHoldsBoatMotion(const QString& folder);

// The row of one file; `athleteOrder` and `tagOrder` receive the names and tags in order of
// first appearance within the file.
eventdata makeSessionRow(const QString& path, const splittakerdata031& record, bool hasBoatMotion,
                         QStringList* athleteOrder = nullptr, QStringList* tagOrder = nullptr);

struct SessionIndexBuild {
    std::vector<eventdata> rows;  // in file order, unreadable files left out
    QStringList athleteNames;     // each once, in order of first appearance
    QStringList tagNames;
    std::set<QString> boatMotionFolders;  // folders (of `files` and `existingRowFiles`) holding recordings
};

// Reads the files (in parallel), skipping each unreadable one with its message, and builds the
// rows. `progress(done, total)` is called from the worker threads as files are read.
SessionIndexBuild indexSessionFiles(const QStringList& files, const QStringList& existingRowFiles,
                                    AnalysisFileReader& reader,
                                    const std::function<void(int, int)>& progress = {});

// Appends the build to the program-wide index: rows, new names and tags, and the boat-motion
// marks of every row (earlier rows included) whose folder holds a recording.
void applySessionIndexBuild(AppState& state, SessionIndexBuild build);

}  // namespace gt
