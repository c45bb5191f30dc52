#pragma once
// One time loss marked in the run analysis, on the run alone ("self") or against a compared run.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct timeloss031 {
    std::string versus;  // "self", or the compared run's athlete
    std::int64_t gateCombination;
    std::int64_t gateDetails;  // index in the list of the gate combination
    std::int64_t style;
    std::int64_t waterFeature;
    std::vector<std::string> reasons;
    std::vector<std::string> videos;           // last path components; the run's video first
    std::vector<std::vector<CMTime>> cmtimes;  // [start, end] per entry of videos
    double timeloss;                           // seconds slower than the compared run
    double timelossper;                        // timeloss in percent of the perfect run
    std::string comments;
};
GT_RECORD(timeloss031, versus, gateCombination, gateDetails, style, waterFeature, reasons, videos, cmtimes,
          timeloss, timelossper, comments)

}  // namespace gt
