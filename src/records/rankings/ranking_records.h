#pragma once
// The ICF ranking rows the start-up loader fills from the ranking files shipped with the
// program: the current ranking (one rankingCodable per athlete) and the ranking history (one
// allRankingsDataCodable per release file). They live in memory only; the coding exists so
// that they follow the same rule as every other record.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

// One athlete of the current ranking. pos, category and points are parallel: entry i of
// each belongs to the athlete's i-th ranked category, in the ranking file's row order.
struct rankingCodable {
    std::string name;
    std::string country;
    std::vector<std::int64_t> pos;
    std::vector<std::string> category;
    std::vector<float> points;
};
GT_RECORD(rankingCodable, name, country, pos, category, points)

// One row of a ranking release.
struct allRankingsCodable {
    std::string name;
    std::string country;
    std::int64_t pos;
    float points;
};
GT_RECORD(allRankingsCodable, name, country, pos, points)

// One ranking release of one category; year, release and category come from the parts of
// the ranking file's name split at "_".
struct allRankingsDataCodable {
    std::int64_t year;
    std::int64_t release;
    std::string category;
    std::vector<allRankingsCodable> ranking;  // in file order
};
GT_RECORD(allRankingsDataCodable, year, release, category, ranking)

}  // namespace gt
