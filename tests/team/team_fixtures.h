/*
 * Builds the roster and race file records of the team tests from a few arguments, with fixed or
 * default values for the rest. The roster helpers nest from phaseOf through seasonOf and
 * categoryOf to athleteOf, and the file helpers from runOf to raceFileOf; tests rely on the
 * defaults, such as a run of 95.0 s with a penalty of 2.
 */
#pragma once
// Small rosters and race files for the team tests.
#include <QDateTime>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "records/lists/team_lists.h"

namespace gt::test {

// The result is Unix seconds less 978307200. Noon as the default keeps the calendar day when a
// clock change shifts the time by an hour.
inline double localDate(int year, int month, int day, int hour = 12) {
    return static_cast<double>(
        QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime).toSecsSinceEpoch() - 978307200);
}

// The time excludes the penalty, and splits stay empty.
inline mtPhaseStruct phaseOf(const std::string& code, std::int64_t pos, double time = 90.0,
                             std::int64_t pen = 0, double date = 0.0) {
    return mtPhaseStruct{code, pos, time, pen, {}, {}, date};
}

inline mtSeasonStruct seasonOf(std::int64_t year, std::vector<mtRaceStruct> races = {}) {
    return mtSeasonStruct{year, 0, 99.99, std::move(races), newPhaseAverages()};
}

inline mtCatsStruct categoryOf(const std::string& code, std::vector<mtSeasonStruct> seasons = {}) {
    return mtCatsStruct{code, std::move(seasons), newPhaseAverages()};
}

inline myTeamStruct athleteOf(const std::string& name, std::vector<mtCatsStruct> cats = {},
                              std::int64_t birthYear = 2000) {
    return myTeamStruct{name, birthYear, std::move(cats), false};
}

inline athletedata031 runOf(const std::string& name, const std::string& phase, std::int64_t pos,
                            double realtime = 95.0, std::int64_t realpen = 2) {
    athletedata031 run{};
    // An empty name leaves the list of names itself empty instead of storing an empty string in
    // it.
    if (!name.empty()) run.names = {name};
    run.phase = phase;
    run.pos = pos;
    run.sectioninfo.realtime = realtime;
    run.sectioninfo.realpen = realpen;
    run.sectioninfo.times = {10.5, 20.25};
    run.athletesscore = -1;
    run.coachsscore = -1;
    return run;
}

inline splittakerdata031 raceFileOf(const std::string& category, const std::string& event, double date,
                                    std::vector<athletedata031> runs, const std::string& session = "Race") {
    // Value initialisation clears the fields not set below, so two files built from the same
    // arguments are equal.
    splittakerdata031 file{};
    file.info.date = date;
    file.info.place = "Pau";
    file.info.session = session;
    file.info.event = event;
    file.info.category = category;
    file.athletes = std::move(runs);
    return file;
}

}  // namespace gt::test
