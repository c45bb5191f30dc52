/*
 * Decides what a drop does without opening or reading any file. The first path's extension selects
 * one of three classes; for a folder, the files found below it are sorted by type and counted.
 * decideDrop combines these steps into one result, whose action tells which of its other fields
 * are filled.
 */
#include "analyzer/screen/drop_rules.h"

#include <algorithm>

namespace gt::analyzer {

namespace {

// Gives the extension without its dot and in lower case, so "run.MOV" yields "mov" and a name
// without an extension yields an empty string. Only A to Z are changed, independent of the locale.
std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return ext;
}

// Case counts here, unlike in classifyDrop: "a.GKX" dropped by itself is an analysis file, but
// inside a dropped folder it is passed over.
bool hasExactExtension(const std::filesystem::path& p, const char* ext) {
    return p.extension() == std::filesystem::path(std::string(".") + ext);
}

}  // namespace

DropClass classifyDrop(const std::filesystem::path& first) {
    const std::string ext = lowerExtension(first);
    if (ext == "gkx" || ext == "gkf") return DropClass::analysisFile;
    if (ext == "mov" || ext == "mp4" || ext == "mpg" || ext == "mts") return DropClass::videos;
    // Whatever has no known extension counts as a folder; the disk is not consulted.
    return DropClass::folder;
}

bool addsVideosWithoutAsking(bool noRuns, const std::vector<QString>& splitsColumnIds) {
    // The size is checked first, so a table with fewer than two columns is never indexed out of
    // range.
    return noRuns || (splitsColumnIds.size() >= 2 && splitsColumnIds[1] == QLatin1String("idFolderEvent"));
}

FolderScan scanFolderFiles(const std::vector<std::filesystem::path>& filesBelow) {
    FolderScan scan;
    for (const auto& p : filesBelow) {
        if (hasExactExtension(p, "gkx"))
            scan.analysisFiles.push_back(p);
        else if (hasExactExtension(p, "gkf"))
            scan.fixedCameraFiles.push_back(p);
    }
    return scan;
}

// Analysis files take precedence: one is opened, several form a mixed session. Fixed-camera files
// matter only when there is no analysis file, and then only a single one is opened; none or
// several mean the folder is loaded as videos.
FolderDecision decideFolder(const FolderScan& scan) {
    FolderDecision d;
    if (!scan.readable) return d;
    if (scan.analysisFiles.empty()) {
        if (scan.fixedCameraFiles.size() == 1) {
            d.action = FolderAction::openFile;
            d.file = scan.fixedCameraFiles.front();
        } else {
            d.action = FolderAction::loadVideoFolder;
        }
    } else if (scan.analysisFiles.size() == 1) {
        d.action = FolderAction::openFile;
        d.file = scan.analysisFiles.front();
    } else {
        d.action = FolderAction::mixedSession;
        d.files = scan.analysisFiles;
    }
    return d;
}

}  // namespace gt::analyzer

namespace gt::analyzer {

DropDecision decideDrop(const std::vector<std::filesystem::path>& paths,
                        const std::vector<std::filesystem::path>& filesBelow, bool noRuns,
                        const std::vector<QString>& splitsColumnIds) {
    DropDecision d;
    // An empty drop keeps the default action, nothing.
    if (paths.empty()) return d;
    const std::filesystem::path& first = paths.front();
    switch (classifyDrop(first)) {
        case DropClass::analysisFile:
            d.action = DropAction::openFile;
            // Further paths dropped along with an analysis file are not looked at.
            d.files = {first};
            break;
        case DropClass::videos:
            d.action = addsVideosWithoutAsking(noRuns, splitsColumnIds) ? DropAction::addVideos
                                                                        : DropAction::askThenAddVideos;
            // Each path is classified again, since only the first is known to be a video. Dropping
            // a.mp4, b.txt and c.mov puts a and c in files and b in notVideos.
            for (const auto& p : paths)
                (classifyDrop(p) == DropClass::videos ? d.files : d.notVideos).push_back(p);
            break;
        case DropClass::folder: {
            // The files found below matter in this case only.
            const FolderDecision f = decideFolder(scanFolderFiles(filesBelow));
            switch (f.action) {
                case FolderAction::openFile:
                    d.action = DropAction::openFile;
                    d.files = {f.file};
                    break;
                case FolderAction::loadVideoFolder:
                    d.action = DropAction::loadVideoFolder;
                    d.folder = first;
                    break;
                case FolderAction::mixedSession:
                    d.action = DropAction::mixedSession;
                    d.files = f.files;
                    break;
                case FolderAction::nothing:
                    break;
            }
            break;
        }
    }
    return d;
}

}  // namespace gt::analyzer
