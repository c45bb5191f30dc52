#pragma once
// The readers and converters of the boat-motion and fixed-camera files.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "formats/upgrade_note.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/fixed_camera_file.h"

namespace gt {

struct SensorReadError {
    std::string message;  // the read or decoding error of the current layout
};

// Brings a recording ("gkb") of layout 4, 3, 2 or 1 (tried in that order) to bmrawdata_v5 and
// rewrites the file atomically; the upgraded recording is returned even when the rewrite fails
// (the file then keeps its bytes and the console says why). A file no older layout decodes is
// left untouched and gives nothing. Callers decode bmrawdata_v5 first (readBoatMotionFile).
// A layout-1 file whose samples carry location fixes (bmdata) is never rewritten, since the
// current layout would lose the fixes: its conversion is returned from memory, with a console
// line and no note, and the file keeps its bytes for the screens that read bmdata directly.
// An hour of every boat sensor at full rate is a few hundred megabytes.
inline constexpr FileKind boatMotionFileKind{"boat motion", std::uint64_t{1} << 30};
// Marks and video names of fixed cameras: kilobytes.
inline constexpr FileKind fixCameraFileKind{"fixed camera", std::uint64_t{64} << 20};

std::optional<bmrawdata_v5> upgradeBoatMotionFile(const std::filesystem::path& recording,
                                                  UpgradeNote* note = nullptr);

// Brings a fixed-camera file ("gkf") of layout 3, 2 or 1 to fixcamerafile_v4 and rewrites it
// atomically, returning it like upgradeBoatMotionFile; otherwise leaves it untouched.
std::optional<fixcamerafile_v4> upgradeFixCameraFile(const std::filesystem::path& fixCameraFile,
                                                     UpgradeNote* note = nullptr);

// The reader protocol of the two: the current layout, else the upgraded record (from memory
// when it could not be written back), else the current layout's error.
Expected<bmrawdata_v5, SensorReadError> readBoatMotionFile(const std::filesystem::path& recording,
                                                           UpgradeNote* note = nullptr);
Expected<fixcamerafile_v4, SensorReadError> readFixCameraFile(const std::filesystem::path& fixCameraFile,
                                                              UpgradeNote* note = nullptr);

// The session of a recording: one entry per detected paddle stroke and turn, two marker
// entries at every segment break, the recording's heart and GPS samples. The first stroke and
// the first after each break have no rate of their own and make no entry. Pure; never fails.
smartAlldata_v4 convertToSmartSession(const bmrawdata_v5& recording);

// The session's entries alone, of `samples` (a stretch of the recording's boat samples, read in
// place) as if they were all of its boat samples; the recording gives its info, athlete and GPS.
std::vector<smartBMdata_v4> convertedStrokes(const bmrawdata_v5& recording,
                                             std::span<const boatmotionrawdata_v5> samples);

}  // namespace gt
