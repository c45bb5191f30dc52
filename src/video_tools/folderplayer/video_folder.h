#pragma once
// The videos of one folder, as the folder player and the video renamer list them: the entries
// whose extension is exactly one of the six the recorders write ("Mov" or "mpg" are not taken),
// ordered by the bytes of their names, so upper case sorts before lower case. Paths stay bytes:
// a name need not be UTF-8.
#include <QString>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gt::video_tools {

inline constexpr std::array<std::string_view, 6> folderVideoExtensions = {"MOV", "mp4", "MP4",
                                                                          "mov", "MTS", "MPG"};

// True when the name's extension (after its last dot, a leading dot not counting) is one of
// folderVideoExtensions, letter for letter.
bool hasFolderVideoExtension(const std::filesystem::path& name);

struct VideoFolder {
    std::vector<std::filesystem::path> files;  // folder / name, sorted by name bytes
    std::string error;                         // why the folder could not be listed; empty when it was
    bool listed() const { return error.empty(); }
};

// The folder's own videos (not those of its subfolders; hidden ones too). A folder that cannot
// be listed gives its error and no entries, and the console line of enumerationErrorLine.
VideoFolder listVideoFolder(const std::filesystem::path& folder);

// "Error while enumerating files <path>: <reason>"
std::string enumerationErrorLine(const std::filesystem::path& folder, const std::string& reason);

// What a row shows: the file name without its extension, made readable.
QString rowTitle(const std::filesystem::path& file);

}  // namespace gt::video_tools
