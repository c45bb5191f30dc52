/*
 * Builds the planning in memory by nested loops: plannedAthlete supplies the seasons and weeks,
 * and largePlanning then fills them with records from session and with heart rows computed from
 * the loop counters.
 */
#pragma once
// The large planning both planning benchmarks measure: 12 athletes with 4 seasons of 52 weeks,
// 14 sessions a week and daily heart data (about 15 MB of JSON).
#include <string>

#include "planning_fixture.h"
#include "records/planning/planning_records.h"

namespace gt::bench {

inline gt::sessioninmicro_v5 session(double start, int slot) {
    gt::sessioninmicro_v5 s{};
    s.dateinInts = {2025, 3, 4};
    s.trainingtimeInt = {7, 30};
    s.trainingtimezones = "Europe/Ljubljana";
    s.trainingtime = start;
    s.trainingplace = "Tacen";
    s.titleanddes = {"Gates", "Upstream combinations on the left side", "Technique"};
    // Every seventh value carries the slot, the rest cycle through 0, 1 and 2: for slot 4, entries
    // 0, 7 and 14 are 16.5 and entry 8 is 2.
    for (int i = 0; i < 42; ++i) s.data.push_back(i % 7 == 0 ? 12.5 + slot : static_cast<double>(i % 3));
    s.dayPosition = slot;
    return s;
}

inline gt::planningdatac_v6 largePlanning() {
    gt::planningdatac_v6 p{};
    p.coach = "Coach";
    for (int a = 0; a < 12; ++a) {
        auto athlete = gt::test::plannedAthlete("Athlete " + std::to_string(a), {2023, 2024, 2025, 2026});
        for (auto& season : athlete.year) {
            // Starts lie 40000 s apart, so the last, at 520000 s, still falls within the week's
            // 604800 s.
            for (auto& week : season.micros)
                for (int k = 0; k < 14; ++k)
                    week.sessions.push_back(session(week.monday + k * 40000.0, k * 4));
            // 364 days are 52 weeks, counted from the first week's monday, so micros must not be
            // empty here.
            for (int d = 0; d < 364; ++d)
                season.heartdata.variability.push_back({season.micros[0].monday + d * 86400.0, 812.5, 61.25,
                                                        40.0 + d % 30, 21.5, 1200.25, 900.75});
        }
        p.athletes.push_back(std::move(athlete));
    }
    return p;
}

}  // namespace gt::bench
