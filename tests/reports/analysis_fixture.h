/*
 * Builds synthetic analyses in memory: makeRun fills one run, tenSlots pads its section times, and
 * makeAnalysis wraps the runs in fixed event details, so a test supplies only what it checks.
 */
#pragma once
// Small analyses for the report tests.
#include <numeric>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::test {

inline athletedata031 makeRun(const std::string& name, const std::string& phase, const std::string& cat,
                              std::vector<double> times, std::int64_t penalty = 0) {
    athletedata031 run{};
    run.names = {name};
    run.phase = phase;
    run.cat = cat;
    // Summed before the move below empties `times`. Penalties stay out of it: 48 + 48 with a
    // penalty of 6 gives a total of 96.
    run.sectioninfo.totaltime = std::accumulate(times.begin(), times.end(), 0.0);
    run.sectioninfo.times = std::move(times);
    run.sectioninfo.totalpen = penalty;
    return run;
}

// Ten section slots, the first `sections` timed.
inline std::vector<double> tenSlots(std::vector<double> timed) {
    timed.resize(10, 0.0);
    return timed;
}

inline splittakerdata031 makeAnalysis(const std::string& session, std::int64_t sections,
                                      std::vector<athletedata031> runs) {
    splittakerdata031 a{};
    a.info.title = "Pau World Cup";
    a.info.place = "Pau";
    a.info.session = session;
    a.info.event = session == "Race" ? "World Cup" : "Training";
    a.info.category = "MK1";
    a.info.totalsplits = sections;
    // Counted in seconds from 2001-01-01 UTC: 8766 days x 86400 + 43200.
    a.info.date = 757425600;  // 2025-01-01 12:00 UTC
    a.athletes = std::move(runs);
    return a;
}

}  // namespace gt::test
