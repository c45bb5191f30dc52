#pragma once
// The last step shared by every in-place upgrade: announce the rewrite, encode the upgraded
// record and replace the file atomically, so a failed write leaves the old file whole.
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "records/coding/coding.h"

namespace gt {

// The file URL as the console shows it ("file:///data/Lake%20run%203.gkb").
std::string fileUrlText(const std::filesystem::path& file);
// "path: reason", the console's description of a read or write failure.
std::string describeFileError(const FileError& error);

// Prints "I am wriwriting in <url>" and writes the bytes; prints "Failed to create file" and the
// error on a line of its own when encoding or writing failed. True when the file was replaced.
bool writeUpgradedFile(const std::filesystem::path& file, const Expected<std::string, EncodeError>& bytes);

template <class T>
bool rewriteInPlace(const std::filesystem::path& file, const T& record) {
    return writeUpgradedFile(file, encodeDocument(record));
}

}  // namespace gt
