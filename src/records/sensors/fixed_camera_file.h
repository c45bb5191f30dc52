#pragma once
// The fixed-camera file ("gkf"): the videos that cameras standing beside the course recorded
// during a session, with the athlete each shows. The videos lie beside the file. Only the
// current layout, fixcamerafile_v4, is written, and only when an older file is brought up to
// it (fixed_camera_defaults.h).
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct fixgeninfo_v2 {
    std::string location;
    double date;
};
GT_RECORD(fixgeninfo_v2, location, date)

struct fixcaminfo_v1 {
    std::string athleteName;  // matched letter for letter (case included) against a run's athlete
    std::string filename;     // relative to the folder of the fixed-camera file
    double date;              // equal dates mark videos of one recording moment
};
GT_RECORD(fixcaminfo_v1, athleteName, filename, date)

struct fixcamerafile_v4 {
    fixgeninfo_v2 info;
    std::vector<fixcaminfo_v1> videos;  // in the recorder's order; may be empty
    std::int64_t mode;                  // see fixCameraUse (fixed_camera_defaults.h)
    std::int64_t camnum;                // carried, never interpreted
};
GT_RECORD(fixcamerafile_v4, info, videos, mode, camnum)

struct fixcamerafile_v3 {
    fixgeninfo_v2 info;
    std::vector<fixcaminfo_v1> videos;
    std::int64_t mode;
};
GT_RECORD(fixcamerafile_v3, info, videos, mode)

struct fixcamerafile_v2 {
    fixgeninfo_v2 info;
    std::vector<fixcaminfo_v1> videos;
};
GT_RECORD(fixcamerafile_v2, info, videos)

struct fixcamerafile_v1 {
    std::vector<fixcaminfo_v1> videos;
};
GT_RECORD(fixcamerafile_v1, videos)

}  // namespace gt
