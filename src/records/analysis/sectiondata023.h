#pragma once
// The section block of a run in analysis files 0.23 to 0.29, with penalty details that have no
// eye list yet. Still written inside the 0.29 files of the race video downloader.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

// pendata030 without eye; moment, direction and style are new in 0.23.
struct pendata023 {
    std::vector<std::int64_t> gate;
    std::vector<std::int64_t> gatekind;
    std::vector<std::int64_t> penkind;
    std::vector<std::int64_t> polekind;
    std::vector<std::int64_t> penway;
    std::vector<std::int64_t> moment;
    std::vector<std::int64_t> direction;
    std::vector<std::int64_t> style;
};
GT_RECORD(pendata023, gate, gatekind, penkind, polekind, penway, moment, direction, style)

// sectiondata030 with pendata023 penalty details.
struct sectiondata023 {
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    std::vector<pendata023> pendetails;
    std::vector<std::vector<CMTime>> cmtimes;
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;
    double totaltime;
    std::int64_t totalpen;
    double realtime;
    std::int64_t realpen;
    double sprinttime;
    double xTime;
    double xPer;
    std::int64_t splitnum;
    bool isfullrun;
};
GT_RECORD(sectiondata023, times, pens, pendetails, cmtimes, comments, teamradio, totaltime, totalpen,
          realtime, realpen, sprinttime, xTime, xPer, splitnum, isfullrun)

}  // namespace gt
