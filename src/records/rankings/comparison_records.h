#pragma once
// One run of a run comparison in the run analysis, copied from the analysed run when it is
// added to the comparison. In memory only.
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

// One upstream gate passage of a compared run. The key `timeEntrace` is spelled so.
struct upCompare {
    double time;
    double timeEntrace;
    double timeExit;
};
GT_RECORD(upCompare, time, timeEntrace, timeExit)

struct compStruct {
    std::string name;            // the athlete
    std::string run;             // the run's label (its phase)
    std::vector<double> splits;  // section times
    double totaltime;
    double realtime;
    double xTime;
    double sprint;
    std::vector<upCompare> ups;  // in the run's order; empty without upstream gates
};
GT_RECORD(compStruct, name, run, splits, totaltime, realtime, xTime, sprint, ups)

}  // namespace gt
