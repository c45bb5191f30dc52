#pragma once
// The analysis file ("gkx"): one timed session, its runs and its kayak-cross block.
#include <vector>

#include "records/analysis/athletedata031.h"
#include "records/analysis/crossdata030.h"
#include "records/analysis/infodata031.h"
#include "records/coding/coding.h"

namespace gt {

struct splittakerdata031 {
    infodata031 info;
    std::vector<athletedata031> athletes;
    crossdata030 crossracedata;
};
GT_RECORD(splittakerdata031, info, athletes, crossracedata)

}  // namespace gt
