/*
 * Builds complete race records for the tests and writes them to disk. raceRun() makes the runs,
 * raceFile() wraps them in a race whose date comes from dayOf(), and writeRace() encodes the
 * result.
 */
#pragma once
// Race files for the performance analysis tests: a complete record whose runs and info the
// test sets, and a writer of such files.
#include <filesystem>
#include <string>
#include <vector>

#include "../records/analysis/older_layouts_fixture.h"
#include "records/analysis/splittakerdata031.h"
#include "temp_dir.h"

namespace gt::test {

// 2025-06-15 12:00 UTC, seconds since 2001.
inline double dayOf(int year, int month = 6, int day = 15) {
    // QDateTime without a zone means local time, so noon keeps clear of the date's edges.
    return QDateTime(QDate(year, month, day), QTime(12, 0)).toSecsSinceEpoch() - 978307200.0;
}

inline athletedata031 raceRun(const std::string& name, const std::string& phase, std::vector<double> times,
                              double realtime = 90, std::int64_t realpen = 2, const std::string& cat = "MK1",
                              std::int64_t pos = 1) {
    // Starts from a filled sample run, so fields not set here still hold values. An empty name
    // gives an empty names list, and xTime lies 2% above realtime.
    athletedata031 a = full<splittakerdata031>().athletes[0];
    a.names = name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name};
    a.phase = phase;
    a.cat = cat;
    a.pos = pos;
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.realtime = realtime;
    a.sectioninfo.realpen = realpen;
    a.sectioninfo.xTime = realtime * 1.02;
    return a;
}

inline splittakerdata031 raceFile(const std::string& event, int year, std::vector<athletedata031> runs,
                                  const std::string& session = "Race", const std::string& place = "Pau") {
    splittakerdata031 s = full<splittakerdata031>();
    s.info.session = session;
    s.info.event = event;
    s.info.place = place;
    s.info.date = dayOf(year);
    s.info.totalsplits = 4;
    s.info.gates = 22;
    // Four of the 22 gates are up gates, which leaves 18 down.
    s.info.upGates = {4, 9, 14, 19};
    s.info.resultsofinterest = {95.0};
    s.athletes = std::move(runs);
    return s;
}

inline void writeRace(const std::filesystem::path& path, const splittakerdata031& record) {
    writeFile(path, encoded(record));
}

}  // namespace gt::test
