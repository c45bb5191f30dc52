#pragma once
// The one writer of outputs: the files the program makes for the coach or for another program
// and never reads back to change (PDF reports, pictures, CSV tables, exports, copies). The file is
// replaced whole, atomically; where a save panel chose it, the panel asked before it let an
// existing file be chosen. A document, a file a screen reads and writes back, is never written
// here: it goes through its guarded save (core/guarded_rewrite.h).
#include <QByteArray>
#include <filesystem>
#include <string_view>

#include "core/atomic_file.h"
#include "core/expected.h"

namespace gt {

Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, std::string_view bytes);
Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, const QByteArray& bytes);
// For an output still being made while it is written (atomic_file.h).
Expected<void, FileError> writeOutputFile(const std::filesystem::path& file, const BytePieces& next);

}  // namespace gt
