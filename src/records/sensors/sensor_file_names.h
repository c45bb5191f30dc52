#pragma once
// The file names that the boat-motion and fixed-camera files take beside their folder-mates.
// Nothing here touches the disk: a name goes in, a name comes out. Callers rename with
// gt::renameNoReplace so that an earlier "_old" file is never replaced.
#include <filesystem>
#include <string>
#include <string_view>

namespace gt {

inline constexpr std::string_view recordingExtension = "gkb";
inline constexpr std::string_view sessionExtension = "bms";
inline constexpr std::string_view testSessionExtension = "bce";
inline constexpr std::string_view fixCameraExtension = "gkf";

inline constexpr std::string_view redoConvertedSuffix = "_redo_Converted.bms";  // session creator
inline constexpr std::string_view postV5Suffix = "_postv5.bms";                 // boat-motion analyzer
inline constexpr std::string_view figureEightTestSuffix = "_8test.bce";         // beside the test's video
inline constexpr std::string_view sprintSessionSuffix = "_Sprint.bms";          // sprint-test creator

// A recording taken into the analysis file beside it: "run.gkb" -> "run_old.gkb", same folder.
std::filesystem::path oldRecordingPath(const std::filesystem::path& recording);
// A fixed-camera file once attached or cut: "cams.gkf" -> "cams_old.gkf", same folder.
std::filesystem::path oldFixCameraPath(const std::filesystem::path& fixCameraFile);

// The athlete name an upgraded recording of layouts 1 to 3 takes: its file name without the
// last extension ("Lake run 3.gkb" -> "Lake run 3").
std::string recordingAthleteName(const std::filesystem::path& recording);

// The file's name without extension followed by the suffix, in the same folder:
// figure-eight test session of a video, and the session creator's and analyzer's saves.
std::filesystem::path figureEightTestSessionPath(const std::filesystem::path& video);
std::filesystem::path redoConvertedSessionPath(const std::filesystem::path& source);
std::filesystem::path postV5SessionPath(const std::filesystem::path& source);

// True for the sprint-test creator's sessions, which the physical-test editor reads.
bool isSprintSessionName(std::string_view fileName);

}  // namespace gt
