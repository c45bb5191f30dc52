#pragma once
// A tag mark of a run's videos in analysis files 0.15 to 0.19: the current record without the
// fixed-camera part (fixInt, fixCMTimes).
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct customData015 {
    std::int64_t videoInt;
    std::vector<std::string> tags;
    std::vector<CMTime> cmTimes;
    std::string comments;
};
GT_RECORD(customData015, videoInt, tags, cmTimes, comments)

}  // namespace gt
