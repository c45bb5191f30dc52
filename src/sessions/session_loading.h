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

#include "formats/upgrade_note.h"

#include "formats/sessions/sessions.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// "Session comments:\n" + the session comment (or "-") + "\n\nComments in tags:\n" + "-" when
// no run has a tag mark, else every mark's comment followed by a line break.
QString sessionCommentsWithTags(const splittakerdata031& record);

struct SessionFolderLoad {
    std::vector<eventdataRef> rows;    // oldest first; equal dates in the order of the files
    std::vector<std::string> rowKeys;  // SessionRowKeys::keyOf of each row's file
    QStringList athleteNames;          // each once, in order of first appearance
    QStringList tagNames;
    std::size_t filesFound = 0;
    std::vector<std::filesystem::path> skippedFiles;  // unreadable even after the upgrade
    // Files of an older layout, and whether they could be rewritten (in the order read).
    UpgradeNotes upgraded;
};

struct SessionLoadProgress {
    std::function<void(std::size_t found)> listed;                   // before any file is read
    std::function<void(std::size_t read, std::size_t found)> files;  // from the worker threads
};

// The list of files starts empty at each load, so loading the same folders again lists each
// session once; a file below two of the folders is read once.
std::vector<std::filesystem::path> sessionFilesOf(const std::vector<std::filesystem::path>& folders);

SessionFolderLoad loadSessionFolders(const std::vector<std::filesystem::path>& folders,
                                     const std::vector<double>& watchedDates,
                                     const SessionLoadProgress& progress = {});

// One line naming the skipped files, for the coach's message; empty when none was skipped.
QString skippedFilesMessage(const std::vector<std::filesystem::path>& skipped);

}  // namespace gt
