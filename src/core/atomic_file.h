#pragma once
// Files read whole, the errors of every file write and the no-replace rename. The bytes of every
// file the program writes land through writeFileAtomically (core/raw_file_writes.h), which only
// the document and output writers reach: a screen or tool writes a document through its guarded
// save (core/guarded_rewrite.h) and an output through writeOutputFile (core/output_file.h).
// Paths are bytes all the way down: a file name need not be UTF-8.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/expected.h"

namespace gt {

struct FileError {
    std::string path;    // the path's own bytes
    std::string reason;  // systemErrorText ("the disk is full", "Permission denied")
};

// The system's text for an errno value, a write that failed for room (ENOSPC, EDQUOT) said as
// "the disk is full": the one reason every writer gives for it.
std::string systemErrorText(int error);

// Bytes still being made while the file is written: the pieces in order, each valid until the
// following call, and nothing after the last one. A piece that cannot be made gives its reason
// instead; the target is then left as it was.
using BytePieces = std::function<Expected<std::optional<std::string_view>, std::string>()>;

// True for a name writeFileAtomically gives its temporary files for `target` ("a.gkx.gt-x1Y2z3.tmp").
bool isAtomicWriteTemporary(std::string_view name, std::string_view target);

// Removes the regular files of `folder` that `isTemporary` names and that no live writer holds:
// every writer keeps a lock on its own temporary while it writes, so one that can be locked was
// left by a run that was killed.
void removeUnheldTemporaries(const std::filesystem::path& folder,
                             const std::function<bool(std::string_view name)>& isTemporary);

// Spare capacity readWholeFile leaves behind the bytes, so a JSON parser can read the buffer in
// place instead of copying it.
inline constexpr std::size_t readPadding = 64;

// What a reader of files from outside reads: the kind named in its refusal, and a size no real
// file of that kind reaches (each reader states beside its kind why). Every reader of such
// files reads through readWholeFile with its kind, so a file far larger than its kind is
// refused before anything is read.
struct FileKind {
    std::string_view name;  // "course", "results CSV"
    std::uint64_t maxBytes;
};

// "<file name> is too large to be a <kind> file (N MB)".
std::string tooLargeText(const std::filesystem::path& file, const FileKind& kind, std::uint64_t bytes);

// Reads a whole file into memory. A file larger than the kind's limit is refused with
// tooLargeText before anything is read (or as soon as a growing file passes it), and a buffer
// that cannot be had is a failure like any other, never an exception.
Expected<std::string, FileError> readWholeFile(const std::filesystem::path& path, const FileKind& kind);
// Without a limit: for the benchmarks and tests that read back what they wrote; the program
// reads every file through a kind.
Expected<std::string, FileError> readWholeFile(const std::filesystem::path& path);

// Renames without ever replacing an existing target (renameat2 with RENAME_NOREPLACE), so two
// writers cannot race between a check and the rename.
Expected<void, FileError> renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

namespace test_hooks {
// Called with the temporary file once it is written and synced, just before the rename. For
// tests that kill the writer there; null in the program.
using BeforeRename = void (*)(const std::filesystem::path& temporary);
void setBeforeAtomicRename(BeforeRename hook);
}  // namespace test_hooks

}  // namespace gt
