/*
 * Copies an athlete's runs from analysis records into the season's statistics. importStatistics
 * reads the folder and hands each readable record to addSessionStatistics, which picks the runs by
 * name, sorts them into races or trainings and skips dates already held. The add functions then
 * append one entry across parallel lists, where one index describes one session. The session date
 * serves as the key against duplicates.
 */
#include "planning/statistics_import.h"

#include <algorithm>

#include "core/log.h"
#include "formats/analysis/analysis_files.h"
#include "formats/sessions/sessions.h"

namespace gt::planning {
namespace {

// Compares the stored doubles exactly, without tolerance, so a date counts as held only when its
// value is identical.
bool holdsDate(const std::vector<double>& dates, double date) {
    return std::find(dates.begin(), dates.end(), date) != dates.end();
}

std::vector<pendata015> penaltyDetails(const sectiondata030& sections) {
    std::vector<pendata015> out;
    out.reserve(sections.pendetails.size());
    for (const pendata030& p : sections.pendetails)
        out.push_back(pendata015{p.gate, p.gatekind, p.penkind, p.polekind, p.penway});
    return out;
}

template <class T>
T entryOr0(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? list[i] : T{0};
}

// Needs a file with at least one athlete, which holds because the caller passes a run out of that
// same list.
void addRace(racedataplanning_v3& races, const splittakerdata031& file, const athletedata031& run) {
    const infodata031& session = file.info;
    const sectiondata030& own = run.sectioninfo;
    const std::size_t sections = session.totalsplits > 0 ? static_cast<std::size_t>(session.totalsplits) : 0;

    std::vector<double> percentages;
    std::vector<std::int64_t> penalties;
    percentages.reserve(sections);
    penalties.reserve(sections);
    for (std::size_t i = 0; i < sections; ++i) {
        // The fastest non-zero time of the section among all runs in the file, or 99.9 when none
        // is lower, so the division never meets a zero. With times 20 and 21, the slower run gets
        // (21 / 20 - 1) * 100 = 5 percent. A run lacking the time reads 0 and gets -100.
        double reference = 99.9;
        for (const athletedata031& other : file.athletes) {
            const double t = entryOr0(other.sectioninfo.times, i);
            if (t != 0 && t < reference) reference = t;
        }
        percentages.push_back((entryOr0(own.times, i) / reference - 1) * 100);
        penalties.push_back(entryOr0(own.pens, i));
    }

    // The best run is the one with the lowest time plus penalties under 200; runs with a time of 0
    // are passed over. On a tie the earlier run stays.
    double bestSum = 200.0;
    const athletedata031* best = &file.athletes.front();
    for (const athletedata031& other : file.athletes) {
        const auto& s = other.sectioninfo;
        if (s.realtime != 0 && s.realtime + static_cast<double>(s.realpen) < bestSum) {
            bestSum = s.realtime + static_cast<double>(s.realpen);
            best = &other;
        }
    }

    // Each list must grow by exactly one here, since readers match them by index. A new field
    // needs its push in this block.
    races.date.push_back(session.date);
    races.event.push_back(session.event);
    races.phase.push_back(run.phase);
    races.location.push_back(session.place);
    races.percentajes.push_back(std::move(percentages));
    races.penalties.push_back(std::move(penalties));
    races.pendetails.push_back(penaltyDetails(own));
    races.gates.push_back(session.gates);
    races.pos.push_back(run.pos);
    races.time.push_back(own.realtime);
    races.timePen.push_back(own.realpen);
    // Takes the penalties off the sum again: 95.5 with 2 penalties has the sum 97.5 and is stored
    // as 95.5 and 2.
    races.bestTime.push_back(bestSum - static_cast<double>(best->sectioninfo.realpen));
    races.bestTimePen.push_back(best->sectioninfo.realpen);
}

void addTraining(penaltydataplanning_v1& trainings, const infodata031& session, const athletedata031& run) {
    trainings.date.push_back(session.date);
    trainings.session.push_back(session.session);
    trainings.event.push_back(session.event);
    trainings.phase.push_back(run.phase);
    trainings.water.push_back(session.watertype);
    trainings.location.push_back(session.place);
    trainings.gates.push_back(session.gates);
    trainings.touches.push_back(run.totaltouches);
    trainings.fifties.push_back(run.totalfifties);
    trainings.pendetails.push_back(penaltyDetails(run.sectioninfo));
}

}  // namespace

void addSessionStatistics(statisticsplanning_v3& statistics, const splittakerdata031& file,
                          const std::string& athleteName, StatisticsImportCount& count) {
    const bool training = file.info.session == "Training";
    for (const athletedata031& run : file.athletes) {
        // The empty check must come first, as front() on an empty list is undefined.
        if (run.names.empty() || run.names.front() != athleteName) continue;
        if (training) {
            // Looked up anew for each run, so an entry added earlier in this loop also blocks the
            // athlete's next run. Races and trainings have separate lists, and the counters rise
            // only for entries really added.
            if (holdsDate(statistics.pendata.date, file.info.date)) continue;
            addTraining(statistics.pendata, file.info, run);
            ++count.trainings;
        } else {
            if (holdsDate(statistics.racedata.date, file.info.date)) continue;
            addRace(statistics.racedata, file, run);
            ++count.races;
        }
    }
}

StatisticsImportCount importStatistics(statisticsplanning_v3& statistics, const std::filesystem::path& folder,
                                       const std::string& athleteName) {
    StatisticsImportCount count;
    readAnalysisFiles(listAnalysisFiles(folder), {}, [&](AnalysisFileResult& result) {
        // A failed read holds an error instead of a record, so the return must come before the
        // record is dereferenced. The import goes on with the other files.
        if (!result.record) {
            ++count.unreadableFiles;
            log("Statistics import skips " + result.file->string() + ": " + result.record.error().message);
            return;
        }
        addSessionStatistics(statistics, *result.record, athleteName, count);
    });
    return count;
}

}  // namespace gt::planning
