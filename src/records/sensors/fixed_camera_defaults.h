#pragma once
// What a fixed-camera file's `mode` asks of the run analysis, and the values the fields of an
// older layout take when the file is brought up to fixcamerafile_v4.
#include <cstdint>
#include <optional>
#include <string_view>

#include "records/sensors/fixed_camera_file.h"

namespace gt {

inline constexpr std::string_view raceSessionKind = "Race";
inline constexpr std::string_view unknownFixCameraLocation = "Unknown";

enum class FixCameraUse {
    AttachByName,   // a "Race" session: every video goes to each run of its athlete, mode not looked at
    AttachByStart,  // mode 0: a video is the clip of the run of its athlete whose own video was
                    // running when the clip started (both ends included)
    Cut,            // mode 1: a video is a long recording; one clip is cut per run it covers
    Nothing,        // any other mode: the file is read, nothing is attached or cut
};

// `sessionKind` is the analysis session's kind, compared letter for letter.
FixCameraUse fixCameraUse(std::string_view sessionKind, std::int64_t mode);

// camnum becomes 1; a layout without mode gets 0; the first layout takes location "Unknown"
// and the date of its first video.
fixcamerafile_v4 toCurrentFixCameraFile(const fixcamerafile_v3& old);
fixcamerafile_v4 toCurrentFixCameraFile(const fixcamerafile_v2& old);
// A first-layout file without videos has no date to give the session, and nothing to attach
// either: it is not brought up (nullopt), so no invented date is ever written into it.
std::optional<fixcamerafile_v4> toCurrentFixCameraFile(const fixcamerafile_v1& old);

}  // namespace gt
