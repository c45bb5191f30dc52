#pragma once
// One passage of a run through an upstream gate; the run keeps one per upstream gate of the
// session, in the order of the session's upGates.
#include <cstdint>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct upstreamdata025 {
    std::int64_t num;             // gate number
    std::int64_t direction;       // 0 Undetermined, 1 Right, 2 Left
    std::int64_t style;           // stroke codes of value_sets.h
    std::vector<CMTime> cmtimes;  // entry, middle of the gate, exit
    double time;                  // entry to exit
    double timeEntrace;           // entry to middle (the key's spelling is the format's)
    double timeExit;              // middle to exit
};
GT_RECORD(upstreamdata025, num, direction, style, cmtimes, time, timeEntrace, timeExit)

}  // namespace gt
