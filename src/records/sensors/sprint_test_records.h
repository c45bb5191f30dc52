#pragma once
// What the sprint-test screen computes: one record per analysed sprint and one for the test as a
// whole. The screen keeps them in memory only; nothing writes or reads them, but their JSON form
// is theirs all the same (keys in field order, every key required).
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"
#include "records/sensors/boat_motion_recording.h"

namespace gt {

// One athlete's sprint: per-sample speed (m/s) and cumulative distance (m) over the whole
// recording, the stroke rates (strokes per second, 0 for every sample outside the sprint), and
// every sample of the recording it was computed from.
struct athlsprinttestcodable {
    std::string athlete;
    std::int64_t season = 0;
    std::vector<double> time;  // dates; always empty
    std::vector<double> distance;
    std::vector<double> speed;
    std::vector<double> strokerate;
    double speedAt2 = 0;
    double speedAt4 = 0;
    double timeToMax = 0;              // seconds from the start mark to the top speed
    double avRoll = 0;                 // mean absolute roll where it rises, in the recording's units
    SharedList<boatmotiondata> bmAll;  // the recording as the screen holds it, shared, not copied
};
GT_RECORD(athlsprinttestcodable, athlete, season, time, distance, speed, strokerate, speedAt2, speedAt4,
          timeToMax, avRoll, bmAll)

struct sprinttestcodable {
    std::vector<athlsprinttestcodable> athletes;  // in the order computed
    double date = 0;                              // when the screen was made, seconds since 2001
    std::string location;
};
GT_RECORD(sprinttestcodable, athletes, date, location)

}  // namespace gt
