#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/sensor_file_names.h"

namespace gt {

namespace {

// One attempt: the layout decodes the bytes, or the reason why not is kept for the console.
template <class Layout>
std::optional<Layout> attempt(const Expected<std::string, FileError>& bytes, std::string& lastError) {
    if (!bytes) {
        lastError = describeFileError(bytes.error());
        return std::nullopt;
    }
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) {
        lastError = decoded.error().message();
        return std::nullopt;
    }
    return std::move(*decoded);
}

// The layout-1 record of a recording with fixes: every sample without its location.
bmrawdata withoutFixes(const bmdata& old) {
    bmrawdata plain{old.info, {}, old.watchmotion, old.heart};
    plain.boatmotion.reserve(old.boatmotion.size());
    for (const boatmotiondata& s : old.boatmotion)
        plain.boatmotion.push_back({s.date, s.acceleration, s.rotationRate, s.attitude, s.gravity});
    return plain;
}

}  // namespace

std::optional<bmrawdata_v5> upgradeBoatMotionFile(const std::filesystem::path& recording, UpgradeNote* note) {
    std::optional<bmrawdata_v5> upgraded;
    std::string lastError;
    std::string readHash;
    {
        // Read once: every attempt decodes the same bytes (or fails on the same read error).
        const auto bytes = readWholeFile(recording, boatMotionFileKind);
        if (bytes) readHash = hashOfBytes(*bytes);
        const std::string athleteName = recordingAthleteName(recording);
        log("Trying version 4");
        if (auto v4 = attempt<bmrawdata_v4>(bytes, lastError)) {
            upgraded = toCurrentRecording(*v4);
        } else {
            log("Trying version 3");
            if (auto v3 = attempt<bmrawdata_v3>(bytes, lastError)) {
                upgraded = toCurrentRecording(*v3, athleteName);
            } else {
                log("Trying version 2");
                if (auto v2 = attempt<bmrawdata_v2>(bytes, lastError)) {
                    upgraded = toCurrentRecording(*v2, athleteName);
                } else {
                    log("Trying version 1");
                    // A layout-1 file whose samples carry location fixes also decodes as plain
                    // layout 1; the current layout has no place for a fix, so such a file is
                    // never rewritten: it is converted in memory only and keeps its bytes.
                    std::string fixError;
                    auto withFixes = attempt<bmdata>(bytes, fixError);
                    if (withFixes && !withFixes->boatmotion.empty()) {
                        log("Recording with location fixes kept as it is: " + fileUrlText(recording));
                        return toCurrentRecording(withoutFixes(*withFixes), athleteName);
                    }
                    if (auto v1 = attempt<bmrawdata>(bytes, lastError))
                        upgraded = toCurrentRecording(*v1, athleteName);
                }
            }
        }
    }
    if (!upgraded) {
        log("Error in file " + fileUrlText(recording));
        log(lastError);
        return std::nullopt;
    }
    noteUpgrade(note, writeUpgradedFile(recording, readHash, encodeDocument(*upgraded)));
    return upgraded;
}

Expected<bmrawdata_v5, SensorReadError> readBoatMotionFile(const std::filesystem::path& recording,
                                                           UpgradeNote* note) {
    std::string error;
    if (auto bytes = readWholeFile(recording, boatMotionFileKind); !bytes) {
        // Refused (too large) or unreadable: no older layout can take it, so no attempts shown.
        error = describeFileError(bytes.error());
        log("Error in file " + fileUrlText(recording));
        log(error);
        return Unexpected(SensorReadError{error});
    } else if (auto current = decodeDocument<bmrawdata_v5>(*bytes, bytes->capacity()); !current) {
        coding::releaseLargeParserMemory();
        error = current.error().message();
    } else {
        coding::releaseLargeParserMemory();
        return std::move(*current);
    }
    if (auto upgraded = upgradeBoatMotionFile(recording, note)) return std::move(*upgraded);
    return Unexpected(SensorReadError{error});
}

}  // namespace gt
