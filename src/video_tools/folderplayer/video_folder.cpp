/*
 * Reads one folder into a sorted list of video paths and turns names into text for display.
 * listVideoFolder filters entries with hasFolderVideoExtension, and a listing failure goes both to
 * the result's error and to the log through enumerationErrorLine. Names stay raw bytes while they
 * are compared and joined to the folder; validUtf8 is applied just to text that is shown or
 * logged.
 */
#include "video_tools/folderplayer/video_folder.h"

#include <algorithm>
#include <system_error>

#include "core/file_urls.h"
#include "core/log.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

bool hasFolderVideoExtension(const fs::path& name) {
    const std::string ext = name.filename().extension().string();
    // extension() keeps its dot, so "clip." gives "." and ".mov" gives nothing; neither has
    // letters to compare.
    if (ext.size() < 2) return false;
    const std::string_view bare = std::string_view(ext).substr(1);
    return std::find(folderVideoExtensions.begin(), folderVideoExtensions.end(), bare) !=
           folderVideoExtensions.end();
}

std::string enumerationErrorLine(const fs::path& folder, const std::string& reason) {
    return "Error while enumerating files " + validUtf8(folder.string()) + ": " + reason;
}

VideoFolder listVideoFolder(const fs::path& folder) {
    VideoFolder out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    std::vector<std::string> names;
    // A failed open skips the loop and a failed increment ends it, so both arrive at the check of
    // ec below.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (!hasFolderVideoExtension(name)) continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;  // a folder named "x.MOV" is no video
        names.push_back(name.string());
    }
    if (ec) {
        out.error = ec.message();
        log(enumerationErrorLine(folder, out.error));
        return out;
    }
    std::sort(names.begin(), names.end());  // char_traits<char> compares as unsigned bytes
    out.files.reserve(names.size());
    for (const std::string& n : names) out.files.push_back(folder / n);
    return out;
}

QString rowTitle(const fs::path& file) {
    return QString::fromStdString(validUtf8(file.filename().stem().string()));
}

}  // namespace gt::video_tools
