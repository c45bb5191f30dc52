#pragma once
// A run's marks on one fixed-camera recording, as wall-clock dates (seconds since 2001).
#include <cstdint>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct fixMarkStruct {
    std::int64_t camNum;
    std::vector<double> fixMarkDates;
};
GT_RECORD(fixMarkStruct, camNum, fixMarkDates)

}  // namespace gt
