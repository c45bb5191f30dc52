#pragma once
// The session index of a folder tree: one row (eventdata) per analysis file ("gkx"), files of
// older layouts upgraded on the way, the athlete names and tags met, and which sessions have
// boat-motion recordings ("gkb") below their folder. Formats never reach into the application:
// the caller appends the rows and names to the program-wide lists.
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "formats/analysis/analysis_files.h"
#include "records/sessions/eventdata.h"

namespace gt {

// Every file below the folder whose extension is exactly "gkx" (hidden folders included,
// links to folders not followed), in byte order of the paths relative to the folder, so the
// index comes out the same on every run. A missing or unreadable folder holds none. Every entry
// passed over prints "Skipping <url>: <reason>": an unreadable folder, and an analysis file's
// name that is a FIFO, a device, a socket, a link loop or a dangling link. With `anyCase`,
// "GKX" counts too: the rule of a dropped file, for the files of a dropped folder.
std::vector<std::filesystem::path> listAnalysisFiles(const std::filesystem::path& mainFolder,
                                                     bool anyCase = false);

// True when a file with the extension exactly "gkb" lies in the folder or anywhere below it.
bool holdsBoatMotionRecording(const std::filesystem::path& folder);

// The row of one decoded file; its URL keeps the path's bytes (fileUrlOf). An athlete without any name adds
// no name, but its run still has its entries in tags, realtimes, realpen and realpos.
eventdata sessionRowOf(const std::filesystem::path& file, const splittakerdata031& record,
                       bool hasBoatMotion);

struct SessionImport {
    std::vector<eventdataRef> rows;    // one per readable file, in the order of the files
    std::vector<std::string> rowKeys;  // SessionRowKeys::keyOf of each row's file, made by the readers
    QStringList athleteNames;          // each once, in order of first appearance
    QStringList tagNames;              // each once, in order of first appearance
    // The folders of the new rows and of `existingRowFiles` that hold a recording somewhere
    // below them. The new rows are marked already; apply it to the others with markBoatMotion.
    std::set<std::filesystem::path> boatMotionFolders;
    std::size_t skipped = 0;  // files still unreadable after the upgrade
};

struct SessionImportOptions {
    std::size_t workers = 0;          // reading threads; 0: one per usable core (usableCores)
    std::uint64_t bytesInFlight = 0;  // the memory rule of readAnalysisFiles; 0: its default
    // Reads one file; by default readAnalysisFile (decode, else upgrade, from memory when the
    // file cannot be rewritten).
    std::function<Expected<splittakerdata031, AnalysisReadError>(const std::filesystem::path&)> read;
    // Called as files are done, in their order, on the thread that runs the import.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

// Reads the files through readAnalysisFiles and builds their rows in the order of `files`,
// each file's console lines together. A file that stays unreadable after the upgrade is
// skipped with its message and "Skipping <url>"; the others are indexed.
SessionImport indexAnalysisFiles(const std::vector<std::filesystem::path>& files,
                                 const std::vector<std::filesystem::path>& existingRowFiles = {},
                                 const SessionImportOptions& options = {});

// listAnalysisFiles and indexAnalysisFiles. An empty main folder (none chosen) indexes nothing.
SessionImport importSessions(const std::filesystem::path& mainFolder,
                             const std::vector<std::filesystem::path>& existingRowFiles = {},
                             const SessionImportOptions& options = {});

// Sets hasboatmotion of every row whose file lies directly in one of the folders; never clears it.
void markBoatMotion(const std::vector<eventdataRef>& rows,
                    const std::set<std::filesystem::path>& boatMotionFolders);

// Appends each name that the list does not hold yet, in order.
void appendNewNames(QStringList& list, const QStringList& names);

}  // namespace gt
