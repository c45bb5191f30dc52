/*
 * Fingerprints files by size, modification time and SHA-256, so two identities compare equal only
 * if all three agree.
 */
#include "core/file_identity.h"

#include <QCryptographicHash>
#include <chrono>
#include <fstream>
#include <system_error>
#include <vector>

namespace gt {

std::string hashOfBytes(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
    FileIdentity identity;
    // The time is read before the bytes: a write during the hashing leaves the older time here,
    // and a later identity differs.
    const auto modified = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    identity.modifiedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    std::ifstream in(file, std::ios::binary);  // the path's own bytes: names need not be UTF-8
    if (!in) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Read in pieces: analysis files with sensor samples run to hundreds of megabytes.
    std::vector<char> piece(1 << 20);
    // Counts the bytes actually hashed, so size and hash describe the same content.
    std::uint64_t size = 0;
    while (in) {
        in.read(piece.data(), std::streamsize(piece.size()));
        // The last, shorter read sets the fail state but still delivers its bytes, hence the count
        // is what decides.
        const auto got = in.gcount();
        if (got <= 0) break;
        size += std::uint64_t(got);
        hash.addData(QByteArrayView(piece.data(), qsizetype(got)));
    }
    // Only bad() means a read error; fail() is also set at a normal end of file.
    if (in.bad()) return std::nullopt;
    identity.size = size;
    identity.hash = hash.result().toHex().toStdString();
    return identity;
}

}  // namespace gt
