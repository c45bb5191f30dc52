#pragma once
// Small planning seasons for the season summary's tests.
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::test {

inline sessioninmicro_v5 session(const std::string& type, double zone0) {
    sessioninmicro_v5 s{};
    s.titleanddes = {"t", "d", type};
    s.data.assign(42, 0.0);
    s.data[3] = zone0;
    s.data[4] = zone0 * 3;
    return s;
}

// A week `day` days after the season's first Monday (2023-10-02).
inline microsplanning_v5 week(int day, std::vector<std::int64_t> total,
                              std::vector<sessioninmicro_v5> sessions = {}) {
    microsplanning_v5 w{};
    w.number = day / 7 + 1;
    w.monday = 717984000.0 + day * 86400.0;
    w.percentaje = 80;
    w.total = std::move(total);
    w.sessions = std::move(sessions);
    return w;
}

inline racedataplanning_v3 races(std::vector<std::string> events, std::vector<std::string> phases) {
    racedataplanning_v3 r;
    const std::size_t n = events.size();
    r.event = events;
    r.phase = phases;
    r.location.assign(n, "Tacen");
    for (std::size_t i = 0; i < n; ++i) {
        r.pos.push_back(std::int64_t(i + 1));
        r.time.push_back(90 + double(i));
        r.timePen.push_back(2);
        r.bestTime.push_back(89);
        r.bestTimePen.push_back(0);
    }
    return r;
}

// Two H1 races: two touches (paddle, middle boat) in section 3, a fifty (no boat) in section 5.
inline yearsplannings_v6 penaltySeason() {
    yearsplannings_v6 s{};
    auto& r = s.statisticsdata.racedata;
    r.phase = {"H1", "H1"};
    r.percentajes = {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}};
    std::vector<pendata015> first(5), second(5);
    first[2] = {{5}, {1}, {1}, {2}, {3}};
    second[2] = {{6}, {1}, {1}, {1}, {2}};
    second[4] = {{9}, {2}, {2}, {2}, {3}};
    r.pendetails = {first, second};
    r.penalties = {{2}, {52}};
    r.gates = {20, 20};
    return s;
}

}  // namespace gt::test
