#pragma once
// The session browser's own folder loading: every analysis file below the chosen folders,
// read in parallel through the formats layer's session import (older files upgraded, files
// still unreadable skipped and named), rows whose comments carry the tag-mark comments, oldest
// first, with the watched marks applied. Runs on a worker; touches no program-wide list.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/folder_walk.h"
#include "formats/upgrade_note.h"

#include "formats/sessions/sessions.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// "Session comments:\n" + the session comment (or "-") + "\n\nComments in tags:\n" + "-" when
// no run has a tag mark, else every mark's comment followed by a line break.
QString sessionCommentsWithTags(const splittakerdata031& record);

// A library folder may be the archive of several seasons, each session's folder holding its run
// videos and pictures, so the drops' bounds would refuse it: ten times their entries and more
// levels. A home folder chosen by mistake still stops within a fraction of a second: 200,000
// entries walk in 0.15 s once the disk's cache holds them.
inline constexpr std::size_t libraryWalkMaxEntries = 200000;
inline constexpr int libraryWalkMaxDepth = 12;
inline constexpr FolderWalkLimits libraryWalkLimits{libraryWalkMaxEntries, libraryWalkMaxDepth};

struct SessionFolderLoad {
    std::vector<eventdataRef> rows;    // oldest first; equal dates in the order of the files
    std::vector<std::string> rowKeys;  // SessionRowKeys::keyOf of each row's file
    QStringList athleteNames;          // each once, in order of first appearance
    QStringList tagNames;
    std::size_t filesFound = 0;
    std::vector<std::filesystem::path> skippedFiles;  // unreadable even after the upgrade
    // Files of an older layout, and whether they could be rewritten (in the order read).
    UpgradeNotes upgraded;
    // The folder whose walk stopped before its end, and why; nothing at all is read then, as
    // part of a folder would list part of its sessions as if they were all.
    std::filesystem::path stoppedIn;
    std::string whyStopped;  // "it holds more than 200000 files and folders"
};

struct SessionLoadProgress {
    std::function<void(std::size_t found)> listed;                   // before any file is read
    std::function<void(std::size_t read, std::size_t found)> files;  // from the worker threads
};

struct SessionFiles {
    std::vector<std::filesystem::path> files;  // none when a walk stopped
    std::filesystem::path stoppedIn;           // empty: every folder was walked whole
    std::string whyStopped;
};

// Every file below the folders whose extension is exactly "gkx", each folder's in byte order of
// their paths. Each folder is walked on the walk pool in its turn with the drops' walks, so never
// call it there. The list starts empty at each load, so loading the same folders again lists each
// session once; a file below two of the folders is read once. A missing folder holds none; one
// that cannot be read holds none and is named on the console.
SessionFiles sessionFilesOf(const std::vector<std::filesystem::path>& folders,
                            const FolderWalkLimits& limits = libraryWalkLimits);

SessionFolderLoad loadSessionFolders(const std::vector<std::filesystem::path>& folders,
                                     const std::vector<double>& watchedDates,
                                     const SessionLoadProgress& progress = {});

// What the coach reads when a load stopped in a folder: "Nothing was loaded from “camp”", and
// the reason with what to do instead.
QString folderNotLoadedMessage(const SessionFolderLoad& load);
QString folderNotLoadedDetail(const SessionFolderLoad& load);

// One line naming the skipped files, for the coach's message; empty when none was skipped.
QString skippedFilesMessage(const std::vector<std::filesystem::path>& skipped);

}  // namespace gt
