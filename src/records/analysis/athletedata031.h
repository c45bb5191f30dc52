#pragma once
// One timed run of one athlete in the current analysis file (version 0.30 files hold the same
// layout).
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/customData020.h"
#include "records/analysis/fixMarkStruct.h"
#include "records/analysis/microsplitsdata025.h"
#include "records/analysis/sectiondata030.h"
#include "records/analysis/strategy001.h"
#include "records/analysis/strokessdata025.h"
#include "records/analysis/timeloss031.h"
#include "records/analysis/upstreamdata025.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

struct athletedata031 {
    std::vector<std::string> names;  // the split taker writes one; the first is the athlete
    std::string hand;                // "L", "R", "ND"
    std::string phase;               // "H1", "H2", "SF", "FL" or a training run number
    std::string cat;
    std::int64_t pos;                    // place in the official results; 0 when none
    std::vector<std::string> videoname;  // file names in the analysis file's folder
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata030 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;  // -1 not rated
    double coachsscore;    // -1 not rated
    std::vector<strategy001> strategies;
    std::vector<boatmotionrawdata_v5> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata_v5> watchmotion;
    std::vector<fixMarkStruct> fixMarkDates;
    std::vector<timeloss031> timeslosses;    // ordered by start mark on the run's video
    std::vector<upstreamdata025> upstreams;  // parallel to the session's upGates
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    std::int64_t giveups;
};
GT_RECORD(athletedata031, names, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams, microsplits, strokes, giveups)

}  // namespace gt
