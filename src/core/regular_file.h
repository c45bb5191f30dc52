#pragma once
// Readers open only regular files. A named pipe blocks an open for reading until someone
// writes, and a device or a socket is no document either, so every reader of a file it was
// given (dropped, chosen in a panel, met in a folder scan) checks it here first.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/expected.h"

namespace gt {

struct FileError;

// "not a file: <file name>"
std::string notAFileText(const std::filesystem::path& file);

// The refusal for a path that names something other than a regular file (links followed), or
// nothing: a regular file, or a path that cannot be looked at, whose reader then reports the
// system's own reason when it opens it.
std::optional<std::string> notARegularFile(const std::filesystem::path& file);

// Opens `file` for reading (a blocking descriptor, close-on-exec) only when it is a regular
// file: the open itself never waits, and what was opened is checked again, so a file swapped
// for a pipe after the look is refused as well.
Expected<int, FileError> openRegularForReading(const std::filesystem::path& file);

// For tests: called between the look and the open, where another process may swap the file.
// An empty function (the default) does nothing.
void setBetweenLookAndOpenForTesting(std::function<void(const std::filesystem::path&)> hook);

}  // namespace gt
