#pragma once
// Penalty details of one section: nine parallel lists, one position per penalised gate, in the
// order the penalties were entered. Codes and labels are in value_sets.h.
#include <cstdint>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct pendata030 {
    std::vector<std::int64_t> gate;
    std::vector<std::int64_t> gatekind;  // 1 downstream, 2 upstream
    std::vector<std::int64_t> penkind;   // 1 touch (+2), 2 fifty (+50)
    std::vector<std::int64_t> polekind;
    std::vector<std::int64_t> penway;     // value set depends on penkind
    std::vector<std::int64_t> moment;     // value set depends on gatekind
    std::vector<std::int64_t> direction;  // value set depends on gatekind
    std::vector<std::int64_t> style;
    std::vector<std::int64_t> eye;
};
GT_RECORD(pendata030, gate, gatekind, penkind, polekind, penway, moment, direction, style, eye)

}  // namespace gt
