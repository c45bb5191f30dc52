/*
 * Maps a session kind and mode to a FixCameraUse, and fills the fields an older layout lacks with
 * constants or, for the first layout, with its first video's date.
 */
#include "records/sensors/fixed_camera_defaults.h"

#include <string>

namespace gt {

FixCameraUse fixCameraUse(std::string_view sessionKind, std::int64_t mode) {
    if (sessionKind == raceSessionKind) return FixCameraUse::AttachByName;
    switch (mode) {
        case 0:
            return FixCameraUse::AttachByStart;
        case 1:
            return FixCameraUse::Cut;
        default:
            return FixCameraUse::Nothing;
    }
}

fixcamerafile_v4 toCurrentFixCameraFile(const fixcamerafile_v3& old) {
    return {old.info, old.videos, old.mode, 1};
}

fixcamerafile_v4 toCurrentFixCameraFile(const fixcamerafile_v2& old) {
    return {old.info, old.videos, 0, 1};
}

std::optional<fixcamerafile_v4> toCurrentFixCameraFile(const fixcamerafile_v1& old) {
    // Has to precede front() below, which is undefined on an empty vector.
    if (old.videos.empty()) return std::nullopt;
    return fixcamerafile_v4{
        {std::string(unknownFixCameraLocation), old.videos.front().date}, old.videos, 0, 1};
}

}  // namespace gt
