/*
 * Reads fixed-camera files, converting layouts 3, 2 and 1 to the current one when the current one
 * does not decode. The attempts share one read of the file, and the hash of those bytes guards the
 * write-back. Whether the write-back worked goes into the note and does not change the record
 * returned.
 */
#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/fixed_camera_defaults.h"

namespace gt {

namespace {

// A failed read, a failed decoding and a conversion that declines all come back as nothing, so the
// caller simply moves on to the next older layout.
template <class Layout>
std::optional<fixcamerafile_v4> upgradedAs(const Expected<std::string, FileError>& bytes) {
    if (!bytes) return std::nullopt;
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) return std::nullopt;
    return toCurrentFixCameraFile(*decoded);
}

}  // namespace

std::optional<fixcamerafile_v4> upgradeFixCameraFile(const std::filesystem::path& fixCameraFile,
                                                     UpgradeNote* note) {
    std::optional<fixcamerafile_v4> upgraded;
    std::string readHash;
    {
        // The enclosing block releases these bytes before the upgraded record is encoded; only the
        // hash outlives it. If the read failed the hash stays empty, but then no attempt succeeds
        // and it is not used.
        const auto bytes = readWholeFile(fixCameraFile, fixCameraFileKind);
        if (bytes) readHash = hashOfBytes(*bytes);
        upgraded = upgradedAs<fixcamerafile_v3>(bytes);
        if (!upgraded) {
            log("trying previous version...");
            upgraded = upgradedAs<fixcamerafile_v2>(bytes);
        }
        if (!upgraded) {
            log("trying previous version...");
            // A first-layout file without videos has no date to give the session: it is refused
            // like a file of no known layout rather than written with an invented date.
            upgraded = upgradedAs<fixcamerafile_v1>(bytes);
        }
    }
    if (!upgraded) {
        log("No chance!!");
        return std::nullopt;
    }
    noteUpgrade(note, writeUpgradedFile(fixCameraFile, readHash, encodeDocument(*upgraded)));
    return upgraded;
}

Expected<fixcamerafile_v4, SensorReadError> readFixCameraFile(const std::filesystem::path& fixCameraFile,
                                                              UpgradeNote* note) {
    std::string error;
    if (auto bytes = readWholeFile(fixCameraFile, fixCameraFileKind); !bytes) {
        error = describeFileError(bytes.error());
    } else if (auto current = decodeDocument<fixcamerafile_v4>(*bytes, bytes->capacity()); !current) {
        coding::releaseLargeParserMemory();
        // Kept for the end: if no older layout fits either, the caller is told why the current one
        // failed.
        error = current.error().message();
    } else {
        coding::releaseLargeParserMemory();
        return std::move(*current);
    }
    if (auto upgraded = upgradeFixCameraFile(fixCameraFile, note)) return std::move(*upgraded);
    return Unexpected(SensorReadError{error});
}

}  // namespace gt
