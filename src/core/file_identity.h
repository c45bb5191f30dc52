#pragma once
// What a screen remembers of a file it read, so that a later save can tell whether the file on
// disk is still that file: its size, its modification time and a hash of its bytes. Taken
// before the read, so a file changed while it is read differs from what was remembered.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gt {

struct FileIdentity {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since the epoch of the file clock
    std::string hash;             // SHA-256 of the bytes, hex

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file as it is now; none when it is not there or cannot be read.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

// The hash identityOf gives a file of these bytes.
std::string hashOfBytes(std::string_view bytes);

}  // namespace gt
