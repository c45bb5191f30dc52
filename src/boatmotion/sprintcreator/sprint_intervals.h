#pragma once
// The sprint intervals of a detection's records: runs of strokes at 65 strokes/min or more that
// last more than 9 s, numbered 1, 2, ... in `segment`.
//
// Every stroke is first set to 0 (fast) or -1 (slow, below 65; the turn and marker records of
// rate 0 are slow too), so a number left by detection's break counter or by an earlier walk can
// neither open nor merge an interval: numbering twice gives the same numbers. A run opens at a
// fast stroke that follows a slow one (never at the first record) and closes at the next slow
// stroke, which takes the interval's number and whose date ends its duration. A run still open
// at the end of the list is not numbered. Each interval is told on the console:
// "segment number 1 duration 28.41s started at 10:15:03" (local time), then
// "I calculated <count> segments".
#include <cstdint>
#include <vector>

#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

inline constexpr double slowStrokeRate = 65.0;      // strokes/min: below it a stroke is slow
inline constexpr double minIntervalDuration = 9.0;  // s: an interval lasts longer

// Returns the number of intervals.
std::int64_t numberSprintIntervals(std::vector<smartBMdata_v3>& records);

}  // namespace gt::boatmotion
