#pragma once
// One paddle-stroke mark. Nothing creates these; writers carry a loaded list unchanged.
#include <cstdint>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct strokessdata025 {
    std::vector<CMTime> cmtimes;
    double time;
    std::int64_t hand;
    std::int64_t style;
};
GT_RECORD(strokessdata025, cmtimes, time, hand, style)

}  // namespace gt
