#pragma once
// One micro-split mark: entry b of a run's list is the mark at course boundary b (0 the start,
// 1 to gates the gates, then the finish).
#include "records/coding/coding.h"

namespace gt {

struct microsplitsdata025 {
    CMTime cmtime;
    double time;  // seconds since the previous mark; 0 for the first
};
GT_RECORD(microsplitsdata025, cmtime, time)

}  // namespace gt
