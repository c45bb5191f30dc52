#pragma once
// What the run-analysis screen does with files dropped on its splits table. Paths stay bytes
// (std::filesystem::path) until they are handed to the screen.
#include <filesystem>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gt::analyzer {

// Extensions taken, compared with the extension turned to lower case.
const std::vector<std::string>& droppableExtensions();

// The first path alone decides: a folder, or a file whose lower-cased extension is one of
// gkx, gkf, mov, mp4, mpg, mts. `isDirectory` answers nothing for a path it cannot read.
using DirectoryTest = std::function<std::optional<bool>(const std::filesystem::path&)>;
bool isAcceptableDrop(const std::vector<std::filesystem::path>& paths, const DirectoryTest& isDirectory);

enum class DropClass { analysisFile, videos, folder };
// By the first path's lower-cased extension, as the acceptance test reads it.
DropClass classifyDrop(const std::filesystem::path& first);

// Videos are added at once to an empty screen or to one that already shows videos (its splits
// table's second column is "idFolderEvent"); otherwise the coach is asked first.
bool addsVideosWithoutAsking(bool noRuns, const std::vector<QString>& splitsColumnIds);

// A dropped folder, by the analysis (gkx) and fixed-camera (gkf) files found in it at any depth.
struct FolderScan {
    std::vector<std::filesystem::path> analysisFiles;
    std::vector<std::filesystem::path> fixedCameraFiles;
    bool readable = true;
};
// Walks the folder and every folder below it, hidden ones included, in name order.
FolderScan scanDroppedFolder(const std::filesystem::path& folder);

enum class FolderAction { openFile, loadVideoFolder, mixedSession, nothing };
struct FolderDecision {
    FolderAction action = FolderAction::nothing;
    std::filesystem::path file;                  // openFile
    std::vector<std::filesystem::path> files;    // mixedSession
};
FolderDecision decideFolder(const FolderScan& scan);

}  // namespace gt::analyzer
