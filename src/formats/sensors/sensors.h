#pragma once
// The readers and converters of the boat-motion and fixed-camera files.
#include <filesystem>

#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"

namespace gt {

// Brings a recording ("gkb") of layout 4, 3, 2 or 1 (tried in that order) to bmrawdata_v5 and
// rewrites the file atomically. A file no older layout decodes is left untouched. Callers
// decode bmrawdata_v5 first and call this only when that fails, then decode again.
void upgradeBoatMotionFile(const std::filesystem::path& recording);

// Brings a fixed-camera file ("gkf") of layout 3, 2 or 1 to fixcamerafile_v4 and rewrites it
// atomically; otherwise leaves it untouched. Called like upgradeBoatMotionFile.
void upgradeFixCameraFile(const std::filesystem::path& fixCameraFile);

// The session of a recording: one entry per detected paddle stroke and turn, two marker
// entries at every segment break, the recording's heart and GPS samples. Pure; never fails.
smartAlldata_v4 convertToSmartSession(const bmrawdata_v5& recording);

}  // namespace gt
