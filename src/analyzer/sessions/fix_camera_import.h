#pragma once
// The fixed-camera files ("gkf") found beside an opened analysis file. Their videos go to the
// runs of the file: in a race to every run of the athlete named; otherwise (mode 0) to the run
// of that athlete whose section video was running when the camera's recording started. A video
// that no run takes becomes a run of its own, in the run list and in the file. A clip-mode file
// (mode 1) is handed back to be cut. Only the runs of the opened file are looked at, so opening
// a second file never changes the athletes of the first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analyzer/sessions/video_facts.h"
#include "core/expected.h"
#include "formats/sensors/sensors.h"
#include "records/analysis/analyzerdata.h"
#include "records/analysis/splittakerdata031.h"
#include "records/sensors/fixed_camera_file.h"

namespace gt::analyzer {

// Eleven empty sections, as the runs made from fixed-camera videos carry them.
sectiondata030 elevenEmptySections(std::int64_t splitnum, bool isfullrun);
// The stored run of one fixed-camera video.
athletedata031 athleteOfFixVideo(const std::string& athleteName, const std::string& filename,
                                 std::string phase, std::int64_t splitnum, bool isfullrun);

struct FixCameraImport {
    std::vector<std::filesystem::path> readFiles;  // decoded: set aside once the file is saved
    std::vector<fixcamerafile_v4> clipFiles;       // clip mode, to be cut after the load
    std::vector<std::size_t> changedAthletes;      // athletes whose fixcameras now differ
    std::size_t addedAthletes = 0;                 // appended at the end of the record's athletes
};

// A fixed-camera file read once for the whole load (readFixCameraFile: an older layout is
// upgraded in place), or why it could not be.
struct FixCameraFileRead {
    std::filesystem::path file;
    Expected<fixcamerafile_v4, SensorReadError> record;
};
std::vector<FixCameraFileRead> readFixCameraFiles(const std::vector<std::filesystem::path>& files);

// `runs` are the opened file's runs (their athleteInt indexes `record.athletes`); both grow by
// the added runs. `file` is the analysis file, `totalsplits` the session's.
FixCameraImport importFixCameraFiles(std::vector<FixCameraFileRead> files, bool race,
                                     std::vector<analyzerdata>& runs, splittakerdata031& record,
                                     const std::filesystem::path& file, std::int64_t totalsplits,
                                     VideoFactsCache& videos);

// "cams.gkf" -> "cams_old.gkf", never over an existing file; a failure is printed.
void setFixCameraFilesAside(const std::vector<std::filesystem::path>& files);

}  // namespace gt::analyzer
