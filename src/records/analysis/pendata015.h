#pragma once
// Penalty details of one section in the analysis-file layouts 0.15 to 0.22; the planning's race
// and penalty statistics keep them too. Five parallel lists, one entry per penalty; a section
// without penalties has five empty lists. The coding does not check the lengths.
#include <cstdint>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct pendata015 {
    std::vector<std::int64_t> gate;      // gate number of each penalty
    std::vector<std::int64_t> gatekind;  // 1 downstream ("Downs"), 2 upstream ("Ups")
    std::vector<std::int64_t> penkind;   // 0 "-", 1 "+2", 2 "+50"
    std::vector<std::int64_t> polekind;  // 0 "Undetermined", 1 "Inner", 2 "Outer"
    // For a touch: 0 "Undetermined", 1 "Front boat", 2 "Middle boat", 3 "Paddle", 4 "Head",
    // 5 "Body", 6 "Arm", 7 "Tail". For a 50: 0 "Undetermined", 1 "Give up", 2 "No head",
    // 3 "No boat", 4 "Wrong way".
    std::vector<std::int64_t> penway;
};
GT_RECORD(pendata015, gate, gatekind, penkind, polekind, penway)

}  // namespace gt
