#pragma once
// Finding and reading the legacy files of a chosen folder. Every level below the folder is
// searched, hidden folders included, within the bounds of the folder walk (core/folder_walk.h);
// folder links are not followed (a link back up would loop).
// Extensions are compared exactly ("gkw", not "GKW"), and the files come in the byte order of
// their paths, so an import reads the same folder the same way on every machine.
//
// The files are read and unarchived on a small pool of threads with a bounded number in flight,
// and handed to the caller one by one in file order on the calling thread, so the records come
// out as a one-by-one read would make them.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/folder_walk.h"
#include "season/legacy_files.h"

namespace gt::season {

// The files below `folder` whose extension is one of `extensions` (without dots, exact); a walk
// that stopped at its bounds says so and holds no files.
FolderWalk findLegacyFiles(const std::filesystem::path& folder, const std::vector<std::string>& extensions);

// Reads `files` with readLegacyFile and hands each result, in order, to `take`.
void readLegacyFiles(const std::vector<std::filesystem::path>& files,
                     const std::function<void(LegacyFile&&)>& take, std::size_t threads = 0,
                     std::size_t inFlight = 32);

// The files a window has read: a file is read once, however often its folder is imported.
class ReadFiles {
public:
    // The files of `found` not read before (nor twice in `found`), marked as read now.
    std::vector<std::filesystem::path> takeNew(const std::vector<std::filesystem::path>& found);
    std::size_t size() const { return read_.size(); }

private:
    std::set<std::filesystem::path> read_;
};

}  // namespace gt::season
