#pragma once
// What the run-analysis screen does with files dropped on its splits table. Paths stay bytes
// (std::filesystem::path) until they are handed to the screen.
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gt::analyzer {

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
// The analysis and fixed-camera files among those the drop's walk found below the folder, by
// their exact extensions, in the walk's order.
FolderScan scanFolderFiles(const std::vector<std::filesystem::path>& filesBelow);

enum class FolderAction { openFile, loadVideoFolder, mixedSession, nothing };
struct FolderDecision {
    FolderAction action = FolderAction::nothing;
    std::filesystem::path file;                // openFile
    std::vector<std::filesystem::path> files;  // mixedSession
};
FolderDecision decideFolder(const FolderScan& scan);

// The whole decision for the dropped paths (the first one decides; several videos are added
// in the dragged order, and what is not a video among them is left out). `filesBelow`: the
// files found below a dropped folder.
enum class DropAction { openFile, addVideos, askThenAddVideos, loadVideoFolder, mixedSession, nothing };
struct DropDecision {
    DropAction action = DropAction::nothing;
    std::vector<std::filesystem::path> files;      // the file to open, the videos, the session's files
    std::filesystem::path folder;                  // loadVideoFolder
    std::vector<std::filesystem::path> notVideos;  // dropped beside videos, not added
};
DropDecision decideDrop(const std::vector<std::filesystem::path>& paths,
                        const std::vector<std::filesystem::path>& filesBelow, bool noRuns,
                        const std::vector<QString>& splitsColumnIds);

}  // namespace gt::analyzer
