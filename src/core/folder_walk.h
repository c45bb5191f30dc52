#pragma once
// The one walk of a folder tree that a coach handed over (dropped or chosen): bounded in the
// entries it looks at and in its depth, so a home folder dropped by mistake costs a moment, not
// the whole disk. Links to folders are not followed and entries that cannot be read are passed
// over. Plain code, safe on any thread; `app/helpers/folder_walk_job.h` runs it off the main one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace gt {

struct FolderWalkLimits {
    std::size_t maxEntries = 20000;  // files and folders looked at, at every depth
    int maxDepth = 8;                // levels below the folder itself that are read
};

// What a walk is for: the regular files whose extension, in any letter case, is one of these
// (lower case, without the dot); none named: every regular file.
struct FolderWalkRule {
    std::vector<std::string> extensions;
    FolderWalkLimits limits;
};

enum class FolderWalkStop { none, unreadable, tooManyEntries, tooDeep };

struct FolderWalk {
    std::vector<std::filesystem::path> files;  // in byte order of their paths
    std::size_t entries = 0;                   // entries looked at
    FolderWalkStop stop = FolderWalkStop::none;
    std::string error;  // the system's reason when the folder itself cannot be read

    // Whether the walk saw the whole tree; a walk that stopped found only part of it.
    bool whole() const { return stop == FolderWalkStop::none; }
};

FolderWalk walkFolder(const std::filesystem::path& folder, const FolderWalkRule& rule);

// Why a walk that stopped was not used, for the coach: "it holds more than 20000 files and
// folders"; empty for a whole walk.
std::string folderWalkStopReason(const FolderWalk& walk, const FolderWalkLimits& limits);

// Whether the path's extension is one of `extensions` (lower case, without the dot) in any case.
bool hasOneOfExtensions(const std::filesystem::path& path, const std::vector<std::string>& extensions);

}  // namespace gt
