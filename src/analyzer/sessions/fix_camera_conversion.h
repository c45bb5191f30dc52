#pragma once
// An analysis file made from a fixed-camera file when its folder holds none: "splits.gkx"
// beside it, one run per listed video. The fixed-camera file stays as it is.
#include <filesystem>
#include <string>

#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"
#include "records/sensors/fixed_camera_file.h"

namespace gt::analyzer {

// The record of the Data: session "Trainig" (as the recorders have always written it), one
// section, the runs numbered from 1 in list order. `now2001` dates the save.
splittakerdata031 splitsFileFromFixCameras(const fixcamerafile_v4& fix, double now2001);

// Reads (upgrading an older layout) and writes "splits.gkx" atomically; the new file's path,
// or why none could be made.
Expected<std::filesystem::path, std::string> createSplitsFileFromFixCameraFile(
    const std::filesystem::path& gkf);

}  // namespace gt::analyzer
