#include "boatmotion/analyzer/session_export.h"

#include <system_error>

#include "boatmotion/common/recording_reader.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::boatmotion {

namespace fs = std::filesystem;

fs::path sessionExportTarget(const fs::path& recording) {
    fs::path target = recording;
    target.replace_extension(sessionExtension);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) return postV5SessionPath(recording);
    return target;
}

SessionExportResult exportSessions(const std::vector<fs::path>& recordings, const std::function<bool()>& stop) {
    SessionExportResult result;
    for (const fs::path& recording : recordings) {
        if (stop && stop()) break;
        std::string bytes;
        {
            // Only this recording's decode and session live at a time.
            auto read = readRecording(recording);
            if (!read) {
                log(read.error().message);
                result.skipped.emplace_back(recording, read.error().message);
                continue;
            }
            const smartAlldata_v4 session = convertToSmartSession(read->recording);
            read->recording = {};
            auto encoded = encodeDocument(session);
            if (!encoded) {
                log("Failed to create file");
                log(encoded.error().message());
                result.failure = SessionExportFailure{recording, sessionExportTarget(recording), encoded.error().message()};
                break;
            }
            bytes = std::move(*encoded);
        }
        const fs::path plain = fs::path(recording).replace_extension(sessionExtension);
        const fs::path target = sessionExportTarget(recording);
        if (target != plain) log("new file name for extra bms " + fileUrlText(target));
        if (auto written = writeFileAtomically(target, bytes); !written) {
            const std::string reason = describeFileError(written.error());
            log("Failed to create file");
            log(reason);
            result.failure = SessionExportFailure{recording, target, reason};
            break;
        }
        log("Autosaved!");
        result.written.push_back(target);
    }
    return result;
}

}  // namespace gt::boatmotion
