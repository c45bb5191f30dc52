#pragma once
// A time loss of a run in analysis files 0.24 to 0.29: the current record without comments.
// Still written inside the 0.29 files of the race video downloader.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct timeloss024 {
    std::string versus;
    std::int64_t gateCombination;
    std::int64_t gateDetails;
    std::int64_t style;
    std::int64_t waterFeature;
    std::vector<std::string> reasons;
    std::vector<std::string> videos;
    std::vector<std::vector<CMTime>> cmtimes;
    double timeloss;
    double timelossper;
};
GT_RECORD(timeloss024, versus, gateCombination, gateDetails, style, waterFeature, reasons, videos, cmtimes,
          timeloss, timelossper)

}  // namespace gt
