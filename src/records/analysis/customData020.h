#pragma once
// One tag mark of a run's videos, optionally also on a fixed camera.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct customData020 {
    std::int64_t videoInt;  // index in the run's videoname
    std::vector<std::string> tags;
    std::vector<CMTime> cmTimes;  // [start, end]; zero times until marked
    std::string comments;
    std::int64_t fixInt;             // fixed camera, -1 for none
    std::vector<CMTime> fixCMTimes;  // [start, end] on the fixed camera
};
GT_RECORD(customData020, videoInt, tags, cmTimes, comments, fixInt, fixCMTimes)

}  // namespace gt
