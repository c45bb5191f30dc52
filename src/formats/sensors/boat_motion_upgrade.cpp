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

}  // namespace

void upgradeBoatMotionFile(const std::filesystem::path& recording) {
    // Read once: every attempt decodes the same bytes (or fails on the same read error).
    const auto bytes = readWholeFile(recording);
    const std::string athleteName = recordingAthleteName(recording);
    std::string lastError;

    log("Trying version 4");
    if (auto v4 = attempt<bmrawdata_v4>(bytes, lastError)) {
        rewriteInPlace(recording, toCurrentRecording(*v4));
        return;
    }
    log("Trying version 3");
    if (auto v3 = attempt<bmrawdata_v3>(bytes, lastError)) {
        rewriteInPlace(recording, toCurrentRecording(*v3, athleteName));
        return;
    }
    log("Trying version 2");
    if (auto v2 = attempt<bmrawdata_v2>(bytes, lastError)) {
        rewriteInPlace(recording, toCurrentRecording(*v2, athleteName));
        return;
    }
    log("Trying version 1");
    if (auto v1 = attempt<bmrawdata>(bytes, lastError)) {
        rewriteInPlace(recording, toCurrentRecording(*v1, athleteName));
        return;
    }
    log("Error in file " + fileUrlText(recording));
    log(lastError);
}

}  // namespace gt
