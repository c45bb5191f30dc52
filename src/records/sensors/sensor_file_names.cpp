/*
 * Builds the names of sibling files by pure text work on a path. The path builders go through
 * withSuffix, which keeps the folder, drops the last extension and appends a suffix carrying its
 * own extension. The input's extension is not checked, so the new one comes from the constants
 * alone.
 */
#include "records/sensors/sensor_file_names.h"

#include "core/file_urls.h"

namespace gt {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    // stem() drops just the last extension: with "_old.gkb", "a.b.gkb" becomes "a.b_old.gkb".
    std::string name = p.stem().string();
    name += suffix;
    return p.parent_path() / name;
}

std::string oldSuffix(std::string_view extension) {
    std::string s = "_old.";
    s += extension;
    return s;
}

}  // namespace

std::filesystem::path oldRecordingPath(const std::filesystem::path& recording) {
    return withSuffix(recording, oldSuffix(recordingExtension));
}

std::filesystem::path oldFixCameraPath(const std::filesystem::path& fixCameraFile) {
    return withSuffix(fixCameraFile, oldSuffix(fixCameraExtension));
}

std::string recordingAthleteName(const std::filesystem::path& recording) {
    // Stored in the recording as text: a name from an old archive may not be UTF-8.
    return validUtf8(recording.stem().string());
}

std::filesystem::path figureEightTestSessionPath(const std::filesystem::path& video) {
    return withSuffix(video, figureEightTestSuffix);
}

std::filesystem::path redoConvertedSessionPath(const std::filesystem::path& source) {
    return withSuffix(source, redoConvertedSuffix);
}

std::filesystem::path postV5SessionPath(const std::filesystem::path& source) {
    return withSuffix(source, postV5Suffix);
}

bool isSprintSessionName(std::string_view fileName) {
    // Case-sensitive, and a name that is nothing but the suffix passes too.
    return fileName.ends_with(sprintSessionSuffix);
}

}  // namespace gt
