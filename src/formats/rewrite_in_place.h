#pragma once
// The last step shared by every in-place upgrade: announce the rewrite, encode the upgraded
// record and replace the file atomically, so a failed write leaves the old file whole.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "formats/upgrade_note.h"
#include "records/coding/coding.h"

namespace gt {

// The file URL as the console shows it ("file:///data/Lake%20run%203.gkb"); bytes of a name
// that is not UTF-8 are percent-encoded as they are.
std::string fileUrlText(const std::filesystem::path& file);
// "path: reason", the console's description of a read or write failure (as valid UTF-8).
std::string describeFileError(const FileError& error);

// Prints why the upgraded file stays in its older layout on disk while its record is used.
void logKeptOlderLayout(const std::filesystem::path& file, const std::string& reason);

// Why an upgrade leaves a file that another window or program wrote after it was read.
inline constexpr const char* changedWhileConverted = "it changed while it was converted";

// Prints "I am wriwriting in <url>" and writes the bytes over the file, only while it still holds
// the bytes the upgrade read (their hash, `readHash`): a file written meanwhile is never replaced
// by the conversion of its older bytes. Prints "Failed to create file" and the error on a line of
// its own when encoding or writing failed, then why the file stays old. The error, or nothing
// when the file was replaced.
Expected<void, std::string> writeUpgradedFile(const std::filesystem::path& file, const std::string& readHash,
                                              const Expected<std::string, EncodeError>& bytes);

// The upgraded `record` of the `read` bytes of `file` written over it as above.
template <class T>
Expected<void, std::string> rewriteInPlace(const std::filesystem::path& file, std::string_view read,
                                           const T& record) {
    return writeUpgradedFile(file, hashOfBytes(read), encodeDocument(record));
}

// Fills the note of an upgrade whose write-back gave `written`.
inline void noteUpgrade(UpgradeNote* note, const Expected<void, std::string>& written) {
    if (!note) return;
    note->upgraded = true;
    note->notRewritten = written ? std::string() : written.error();
}

}  // namespace gt
