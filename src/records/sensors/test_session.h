#pragma once
// The test session ("bce"): the outside recorder's record of a physical test on the water,
// one entry per attempt. Read by the physical-test editor and the boat-motion viewer; never
// written.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"
#include "records/sensors/boat_motion_session.h"

namespace gt {

struct infoVTsession {
    double date;
    std::string name;  // the athlete
    std::string testkind;
};
GT_RECORD(infoVTsession, date, name, testkind)

struct differentVTdata {
    std::int64_t attempt;
    std::vector<smartBMdata> boatdata;        // strokes and turns of the attempt
    std::vector<smartSprintdata> sprintdata;  // acceleration samples of the attempt
};
GT_RECORD(differentVTdata, attempt, boatdata, sprintdata)

// The names the keys' side of the format knows these two records by.
using infoGTsession = infoVTsession;
using differentGTdata = differentVTdata;

struct vorlanTestAlldata {
    infoVTsession info;
    std::vector<differentVTdata> test;
};
GT_RECORD(vorlanTestAlldata, info, test)

}  // namespace gt
