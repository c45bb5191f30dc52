#pragma once
// Small series for the selection tests: races by location, athletes by name and birth year.
#include <string>
#include <vector>

#include "selection/series_edits.h"

namespace gt::test {

inline selectionracesStruct_v3 seriesWithRaces(std::vector<std::string> locations) {
    selectionracesStruct_v3 s = selection::newSeries(2024);
    for (const auto& l : locations) selection::addRace(s.races, s.categories, l);
    return s;
}

inline srAthleteStruct_v3& addAthlete(selectionracesStruct_v3& s, std::size_t category,
                                      const std::string& name, std::int64_t year = 1990,
                                      const std::string& club = "KK") {
    return s.categories.at(category).athletes.emplace_back(
        selection::newAthlete(name, year, club, s.races.size()));
}

// Sets the run times (penalty 0) of the athlete's races in order.
inline void setTimes(srAthleteStruct_v3& a, std::vector<double> times) {
    for (std::size_t r = 0; r < times.size(); ++r) a.racedata.at(r).resultTime = times[r];
}

inline std::vector<std::string> names(const srCategoryStruct_v3& c) {
    std::vector<std::string> out;
    for (const auto& a : c.athletes) out.push_back(a.name);
    return out;
}

}  // namespace gt::test
