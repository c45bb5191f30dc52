#pragma once
// One race-strategy note of a run. No writer fills these; loaded notes are carried unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct strategy001 {
    std::string title;
    std::vector<double> times;
    std::vector<std::string> options;
    std::int64_t optionInt;  // index in options of the option chosen
    std::string comments;
};
GT_RECORD(strategy001, title, times, options, optionInt, comments)

}  // namespace gt
