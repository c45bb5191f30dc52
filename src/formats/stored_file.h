#pragma once
// A stored file of one record in its current layout: the bytes read through readWholeFile with
// the file's kind (and its padding, so they are parsed in place), then decoded strictly. Each
// file has a named reader beside its kind; this is what they share.
#include <filesystem>
#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "records/coding/coding.h"

namespace gt {

struct StoredFileError {
    std::optional<FileError> read;  // the bytes could not be read (or the file is too large)
    DecodeError decode;             // otherwise what the decoder refused
    // The read's reason, else the decoder's message ("<path>: <reason>").
    std::string reason() const { return read ? read->reason : decode.message(); }
};

// For the named readers' own files in src/formats/ and src/records/.
template <class Record>
Expected<Record, StoredFileError> readStoredFile(const std::filesystem::path& path, const FileKind& kind) {
    auto bytes = readWholeFile(path, kind);
    if (!bytes) return Unexpected(StoredFileError{std::move(bytes.error()), {}});
    auto decoded = decodeDocument<Record>(*bytes, bytes->capacity());
    if (!decoded) return Unexpected(StoredFileError{std::nullopt, std::move(decoded.error())});
    return std::move(*decoded);
}

}  // namespace gt
