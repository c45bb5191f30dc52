#include "analyzer/screen/drop_rules.h"

#include <algorithm>
#include <system_error>

namespace gt::analyzer {

namespace {

std::string lowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return ext;
}

bool hasExactExtension(const std::filesystem::path& p, const char* ext) {
    return p.extension() == std::filesystem::path(std::string(".") + ext);
}

}  // namespace

const std::vector<std::string>& droppableExtensions() {
    static const std::vector<std::string> e{"gkx", "gkf", "mov", "mp4", "mpg", "mts"};
    return e;
}

bool isAcceptableDrop(const std::vector<std::filesystem::path>& paths, const DirectoryTest& isDirectory) {
    if (paths.empty() || paths.front().empty()) return false;
    const auto dir = isDirectory(paths.front());
    if (!dir) return false;
    if (*dir) return true;
    const auto& ok = droppableExtensions();
    return std::find(ok.begin(), ok.end(), lowerExtension(paths.front())) != ok.end();
}

DropClass classifyDrop(const std::filesystem::path& first) {
    const std::string ext = lowerExtension(first);
    if (ext == "gkx" || ext == "gkf") return DropClass::analysisFile;
    if (ext == "mov" || ext == "mp4" || ext == "mpg" || ext == "mts") return DropClass::videos;
    return DropClass::folder;
}

bool addsVideosWithoutAsking(bool noRuns, const std::vector<QString>& splitsColumnIds) {
    return noRuns || (splitsColumnIds.size() >= 2 && splitsColumnIds[1] == QLatin1String("idFolderEvent"));
}

FolderScan scanDroppedFolder(const std::filesystem::path& folder) {
    FolderScan scan;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(folder, ec), end;
    if (ec) {
        scan.readable = false;
        return scan;
    }
    std::vector<std::filesystem::path> all;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        all.push_back(it->path());
    }
    std::sort(all.begin(), all.end());
    for (const auto& p : all) {
        if (hasExactExtension(p, "gkx")) scan.analysisFiles.push_back(p);
        else if (hasExactExtension(p, "gkf")) scan.fixedCameraFiles.push_back(p);
    }
    return scan;
}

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
