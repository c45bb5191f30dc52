/*
 * Adds the results of analysis files to the roster and then restores its order and final
 * positions. readRaceFiles collects the reads; importRaceFiles passes each good one to
 * addRaceFileToRoster and asks whyNothingAdded about those that gave no phase. Added phases stand
 * in order of arrival and new races have final position 0, so the roster is not finished until
 * orderRosterAfterImport has run. Nothing here locks the roster, so the calls that change it
 * belong on the thread that owns it.
 */
#include "team/race_import.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>

#include "core/log.h"
#include "formats/analysis/analysis_files.h"

namespace gt {

namespace {
constexpr qint64 referenceDateEpochSeconds = 978307200;  // 1 January 2001 UTC
}

void sortRacesInRaceOrder(std::vector<mtRaceStruct>& races) {
    // Codes compare as text, not by number: "WC10" comes before "WC2".
    std::stable_sort(races.begin(), races.end(),
                     [](const mtRaceStruct& a, const mtRaceStruct& b) { return a.event < b.event; });
}

void sortPhasesInPhaseOrder(std::vector<mtPhaseStruct>& phases) {
    std::stable_sort(phases.begin(), phases.end(),
                     [](const mtPhaseStruct& a, const mtPhaseStruct& b) { return a.date < b.date; });
}

// Relies on the phases being in phase order, since the last one decides. A last "H2" at position 5
// gives 25 for MK1 at "EUROS" and 35 elsewhere; for another category it gives 20 and 25.
std::int64_t finalPositionOf(const mtRaceStruct& race, std::string_view category, std::int64_t seasonYear) {
    if (race.phases.empty()) return 0;
    const mtPhaseStruct& last = race.phases.back();
    if (last.phase != "H2") return last.pos;
    if (seasonYear == 2023 && race.event == "WC5") return race.phases.front().pos;
    const bool euros = race.event == "EUROS";
    const std::int64_t offset = category == "MK1" ? (euros ? 20 : 30) : (euros ? 15 : 20);
    return last.pos + offset;
}

std::int64_t calendarYearOf(double secondsSince2001) {
    // The result depends on the machine's time zone: a race late on 31 December UTC falls in the
    // next year where local time is ahead.
    const auto msecs = static_cast<qint64>(secondsSince2001 * 1000.0) + referenceDateEpochSeconds * 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).date().year();
}

int addRaceFileToRoster(std::vector<myTeamStruct>& roster, const splittakerdata031& file) {
    if (file.info.session != "Race") return 0;
    const std::int64_t year = calendarYearOf(file.info.date);
    int added = 0;
    for (myTeamStruct& athlete : roster) {
        // The loop does not stop at a match, so the last entry of the category is used if an
        // athlete has several.
        mtCatsStruct* category = nullptr;
        for (mtCatsStruct& c : athlete.cats)
            if (c.cat == file.info.category) category = &c;
        if (!category) continue;
        for (mtSeasonStruct& season : category->seasons) {
            if (season.year != year) continue;
            for (const athletedata031& run : file.athletes) {
                if (run.names.empty() || run.names.front() != athlete.name) continue;
                // The values are given by position and must follow the field order of
                // mtPhaseStruct. Every run of the file gets the file's own date.
                mtPhaseStruct phase{run.phase,
                                    run.pos,
                                    run.sectioninfo.realtime,
                                    run.sectioninfo.realpen,
                                    run.sectioninfo.times,
                                    {},
                                    file.info.date};
                // Looked up anew for each run, because the push_back below can move the races and
                // leave an older pointer dangling.
                mtRaceStruct* race = nullptr;
                for (mtRaceStruct& r : season.races)
                    if (r.event == file.info.event) race = &r;
                if (!race) {
                    season.races.push_back(
                        mtRaceStruct{file.info.place, file.info.event, 0, {std::move(phase)}});
                    ++added;
                    continue;
                }
                // As all runs of a file share its date, this also drops a second run of the same
                // athlete with the same phase code within one file.
                const bool held = std::any_of(
                    race->phases.begin(), race->phases.end(),
                    [&](const mtPhaseStruct& p) { return p.phase == phase.phase && p.date == phase.date; });
                if (held) continue;
                race->phases.push_back(std::move(phase));
                ++added;
            }
        }
    }
    return added;
}

// Meant for a file that has just added nothing: "imported already" is what remains when the other
// reasons are ruled out, not something checked. The reasons go from broad to narrow, and the flags
// gather over the whole roster, so one athlete who gets further is enough to pass a step.
std::string whyNothingAdded(const std::vector<myTeamStruct>& roster, const splittakerdata031& file) {
    if (file.info.session != "Race") return "not a race session";
    if (roster.empty()) return "the team has no athletes yet";
    const std::string& cat = file.info.category;
    const std::int64_t year = calendarYearOf(file.info.date);
    bool inCategory = false, withSeason = false, named = false;
    for (const myTeamStruct& athlete : roster)
        for (const mtCatsStruct& c : athlete.cats) {
            if (c.cat != cat) continue;
            inCategory = true;
            const bool season = std::any_of(c.seasons.begin(), c.seasons.end(),
                                            [&](const mtSeasonStruct& s) { return s.year == year; });
            if (!season) continue;
            withSeason = true;
            named = named ||
                    std::any_of(file.athletes.begin(), file.athletes.end(), [&](const athletedata031& r) {
                        return !r.names.empty() && r.names.front() == athlete.name;
                    });
        }
    if (!inCategory) return "no team athlete races in " + (cat.empty() ? std::string("its category") : cat);
    if (!withSeason) return "no " + std::to_string(year) + " season of the team's " + cat + " athletes";
    if (!named) return "no run of a team athlete";
    return "imported already";
}

void orderRosterAfterImport(std::vector<myTeamStruct>& roster) {
    for (myTeamStruct& athlete : roster)
        for (mtCatsStruct& category : athlete.cats)
            for (mtSeasonStruct& season : category.seasons) {
                sortRacesInRaceOrder(season.races);
                for (mtRaceStruct& race : season.races) {
                    // Must come before finalPositionOf. If the final's file was imported before a
                    // heat's, the heat stands last until this sort and would decide the final
                    // position.
                    sortPhasesInPhaseOrder(race.phases);
                    if (!race.phases.empty())
                        race.finalPos = finalPositionOf(race, category.cat, season.year);
                }
            }
}

std::vector<RaceFileRead> readRaceFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<RaceFileRead> reads;
    reads.reserve(files.size());
    readAnalysisFiles(files, {}, [&](AnalysisFileResult& r) {
        reads.push_back(RaceFileRead{*r.file, std::move(r.record), std::move(r.note)});
    });
    return reads;
}

RaceImportReport importRaceFiles(std::vector<myTeamStruct>& roster, std::vector<RaceFileRead>& reads) {
    RaceImportReport report;
    log("I have " + std::to_string(reads.size()));
    for (RaceFileRead& read : reads) {
        if (!read.record) {
            log("Unable to import. Error: " + read.record.error().message);
            report.unreadable.push_back(read.file);
            continue;
        }
        // Each read file ends up either in filesAdding or in addedNothing, so the two together
        // equal filesRead.
        ++report.filesRead;
        const int added = addRaceFileToRoster(roster, *read.record);
        report.phasesAdded += added;
        if (added > 0)
            ++report.filesAdding;
        else
            report.addedNothing.emplace_back(read.file, whyNothingAdded(roster, *read.record));
    }
    // Once is enough, since adding phases reads neither the order of the races and phases nor the
    // final positions.
    orderRosterAfterImport(roster);
    return report;
}

std::string unreadableFilesMessage(const RaceImportReport& report) {
    if (report.unreadable.empty()) return {};
    std::string text = report.unreadable.size() == 1 ? "This file could not be read and was skipped:"
                                                     : "These files could not be read and were skipped:";
    // Names the files without their folders; the native bytes are decoded with the local encoding
    // and stored as UTF-8.
    for (const auto& file : report.unreadable)
        text += "\n" + QString::fromLocal8Bit(file.filename().native().c_str()).toStdString();
    return text;
}

}  // namespace gt
