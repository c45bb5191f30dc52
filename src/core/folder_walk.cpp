/*
 * Walks a folder tree within the limits of a rule and collects the regular files whose extension
 * fits. Trouble is reported in the returned FolderWalk, through its stop value and error text,
 * which folderWalkStopReason turns into a sentence. A walk stopped by a limit still returns the
 * files found up to then, so a caller has to look at whole() before taking the list as complete.
 */
#include "core/folder_walk.h"

#include <algorithm>
#include <system_error>

namespace gt {

namespace fs = std::filesystem;

bool hasOneOfExtensions(const fs::path& path, const std::vector<std::string>& extensions) {
    std::string ext = path.extension().string();
    // Covers both no extension and a lone dot, as in "name.".
    if (ext.size() < 2) return false;
    ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

FolderWalk walkFolder(const fs::path& folder, const FolderWalkRule& rule) {
    FolderWalk walk;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        walk.stop = FolderWalkStop::unreadable;
        walk.error = ec.message();
        return walk;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;  // the rest of the tree cannot be reached; what was found stands
        // Checked before counting, so a tree of exactly maxEntries entries is still whole; with
        // 20000 allowed, the 20001st stops the walk.
        if (walk.entries == rule.limits.maxEntries) {
            walk.stop = FolderWalkStop::tooManyEntries;
            break;
        }
        ++walk.entries;
        std::error_code kind;
        // is_directory follows links, hence the second test. A link to a folder then fails the
        // regular file test below, while a link to a regular file passes it.
        if (it->is_directory(kind) && !it->is_symlink(kind)) {
            // depth() counts from 0 for the folder's own entries: a folder at maxDepth - 1
            // would lead to entries at maxDepth, one level more than is read.
            if (it.depth() + 1 >= rule.limits.maxDepth) {
                // With maxDepth 8 a folder met at depth 7 stops the walk, even an empty one,
                // because its contents are not looked at first.
                walk.stop = FolderWalkStop::tooDeep;
                break;
            }
            continue;
        }
        if (!it->is_regular_file(kind)) continue;
        if (rule.extensions.empty() || hasOneOfExtensions(it->path(), rule.extensions))
            walk.files.push_back(it->path());
    }
    // Directory iteration has no promised order; sorting gives the same files the same list each
    // time.
    std::sort(walk.files.begin(), walk.files.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    return walk;
}

// `limits` must be those the walk ran with, as the walk does not keep them.
std::string folderWalkStopReason(const FolderWalk& walk, const FolderWalkLimits& limits) {
    switch (walk.stop) {
        case FolderWalkStop::none:
            return {};
        case FolderWalkStop::unreadable:
            return "the folder cannot be read (" + walk.error + ")";
        case FolderWalkStop::tooManyEntries:
            return "it holds more than " + std::to_string(limits.maxEntries) + " files and folders";
        case FolderWalkStop::tooDeep:
            return "it has folders more than " + std::to_string(limits.maxDepth) + " levels deep";
    }
    return {};
}

}  // namespace gt
