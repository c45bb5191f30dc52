#pragma once
// The performance analysis's own records: one athlete's run in one race file, the athlete's
// seasons, and the rows of the race list. They live in memory only; every section of the screen
// and every race and season report reads them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"
#include "records/analysis/pendata030.h"
#include "records/analysis/timeloss031.h"
#include "records/analysis/upstreamdata025.h"

namespace gt {

// Every run of one file whose first section time is not 0, in file order; one list per file,
// shared by all its records and never changed after the load.
using TimedRuns = std::shared_ptr<const std::vector<athletedata031>>;

// One athlete's run in one race file. Times are seconds.
struct performanceracesstatisticStruct {
    double date = 0;  // the session's day, seconds since 2001
    std::string event;
    std::string locationplace;
    std::string phase;  // "H1", "H2", "SF", "FL" or another phase code
    std::int64_t pos = 0;
    double resultTime = 0;  // realtime + realpen
    std::string category;
    std::vector<double> times;     // the run's section times; 0 where not timed
    std::vector<double> mintimes;  // ten slots: the file's best section times (bestSectionTimes)
    std::vector<std::int64_t> pens;
    std::int64_t gates = 0;
    std::int64_t upGates = 0;    // a count here, not the list of gate numbers
    std::int64_t downGates = 0;  // gates - upGates
    std::int64_t totalsplits = 0;
    std::vector<pendata030> pendetail;
    double xTime = 0;
    // (xTime / realtime - 1) x 100; not finite when the run has no realtime: such a run has no
    // xTime bar and counts in no xTime average.
    double xTimeDiff = 0;
    std::vector<double> resultsOfInterest;
    TimedRuns restAthletesData;
    std::vector<std::string> splitTitles;
    std::vector<upstreamdata025> upstreamdata;
    std::vector<timeloss031> timeloss;
    // The canonical path of the file the record came from: a file loaded again replaces its
    // earlier records instead of doubling every figure.
    std::string sourceFile;
};

// One season of one athlete; races oldest first.
struct performanceyearStruct {
    std::int64_t year = 0;
    std::vector<performanceracesstatisticStruct> races;
};

// One athlete, named exactly as the analysis files and the ICF ranking write the name.
struct performanceStruct {
    std::string athlete;
    std::string country;                       // "" when the name is not in the ranking
    std::vector<performanceyearStruct> years;  // newest year first
    std::vector<std::int64_t> pos;             // [-1] for an athlete first met in a race file
    std::vector<std::string> category;         // [""] for an athlete first met in a race file
    std::vector<float> points;                 // [-1.0] for an athlete first met in a race file
};

// One row of the race list; a race is the pair (event, year), the place is not part of it.
struct raceStruct {
    std::string location;  // the place of the first file of the race
    std::string event;
    std::int64_t year = 0;
    bool check = true;  // counted by the sections
};

}  // namespace gt
