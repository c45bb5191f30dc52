#pragma once
// One official result row as read from a results document or a results CSV: held in memory
// only, never stored (the stored rows are allresultsdata030).
#include <cstdint>
#include <string>

namespace gt::official {

struct resultsData {
    std::int64_t bib = 0;
    std::string name;      // as printed, words joined by single blanks
    double time = 0;       // run time in seconds
    std::int64_t pen = 0;  // penalty seconds
    std::int64_t pos = 0;  // 0 when the row gave none
};

}  // namespace gt::official
