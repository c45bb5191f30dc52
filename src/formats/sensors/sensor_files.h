#pragma once
// The boat-motion session files (".bms", smartAlldata_v4; the older smartAlldata_v3 the test
// import still reads) and the test session files (".bce", vorlanTestAlldata), each read whole in
// its one layout: these have no upgrade. And the fixed-camera file in its current layout alone.
#include <filesystem>
#include <string_view>

#include "core/expected.h"
#include "formats/sensors/sensors.h"
#include "formats/stored_file.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/test_session.h"

namespace gt {

// `capacity` as for decodeDocument: the size of the buffer holding the bytes.
Expected<smartAlldata_v4, DecodeError> decodeSmartSession(std::string_view bytes, std::size_t capacity = 0);
Expected<vorlanTestAlldata, DecodeError> decodeTestSession(std::string_view bytes, std::size_t capacity = 0);

// Read through boatMotionFileKind.
Expected<smartAlldata_v4, StoredFileError> readSmartSessionFile(const std::filesystem::path& file);
Expected<smartAlldata_v3, StoredFileError> readOldSmartSessionFile(const std::filesystem::path& file);
Expected<vorlanTestAlldata, StoredFileError> readTestSessionFile(const std::filesystem::path& file);

// A fixed-camera file in the current layout only, never upgraded (readFixCameraFile upgrades).
Expected<fixcamerafile_v4, StoredFileError> readCurrentFixCameraFile(const std::filesystem::path& file);

}  // namespace gt
