/*
 * Ties each session and fixed-camera record type to the one layout it is decoded as and the file
 * kind it is read under. Nothing here falls back to another layout or writes to the file.
 */
#include "formats/sensors/sensor_files.h"

namespace gt {

Expected<smartAlldata_v4, DecodeError> decodeSmartSession(std::string_view bytes, std::size_t capacity) {
    return decodeDocument<smartAlldata_v4>(bytes, capacity);
}

Expected<vorlanTestAlldata, DecodeError> decodeTestSession(std::string_view bytes, std::size_t capacity) {
    return decodeDocument<vorlanTestAlldata>(bytes, capacity);
}

Expected<smartAlldata_v4, StoredFileError> readSmartSessionFile(const std::filesystem::path& file) {
    return readStoredFile<smartAlldata_v4>(file, boatMotionFileKind);
}

// The caller chooses the older layout by calling this; readSmartSessionFile does not turn to it
// when decoding fails.
Expected<smartAlldata_v3, StoredFileError> readOldSmartSessionFile(const std::filesystem::path& file) {
    return readStoredFile<smartAlldata_v3>(file, boatMotionFileKind);
}

Expected<vorlanTestAlldata, StoredFileError> readTestSessionFile(const std::filesystem::path& file) {
    return readStoredFile<vorlanTestAlldata>(file, boatMotionFileKind);
}

Expected<fixcamerafile_v4, StoredFileError> readCurrentFixCameraFile(const std::filesystem::path& file) {
    return readStoredFile<fixcamerafile_v4>(file, fixCameraFileKind);
}

}  // namespace gt
