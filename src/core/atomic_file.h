#pragma once
// Every file the program writes goes through writeFileAtomically: the bytes land in a
// temporary file in the same folder, which then replaces the target in one rename. A crash or
// a full disk leaves the old file or the new one, never a torn one.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/expected.h"

namespace gt {

struct FileError {
    std::string path;
    std::string reason;
};

Expected<void, FileError> writeFileAtomically(const std::filesystem::path& path,
                                              std::string_view bytes);

// Reads a whole file into memory.
Expected<std::string, FileError> readWholeFile(const std::filesystem::path& path);

// Renames without ever replacing an existing target (renameat2 with RENAME_NOREPLACE), so two
// writers cannot race between a check and the rename.
Expected<void, FileError> renameNoReplace(const std::filesystem::path& from,
                                          const std::filesystem::path& to);

}  // namespace gt
