// What one race file brings to the analysis: a record per named run, with the file's best
// section times, its gate counts and the timed runs that every record of the file shares.
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/log.h"
#include "performance/race_loading.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// Ten slots are filled whatever the course has, and sections past the tenth are ignored. Zero is
// skipped because it would otherwise win as the smallest time. With 31.2, 0 and 30.8 in one
// section the slot becomes 30.8; with only 0 or 120 it stays 99.9.
std::array<double, 10> bestSectionTimes(const splittakerdata031& file) {
    std::array<double, 10> best;
    best.fill(99.9);
    for (const athletedata031& run : file.athletes) {
        const auto& times = run.sectioninfo.times;
        for (std::size_t i = 0; i < best.size() && i < times.size(); ++i)
            if (times[i] != 0 && times[i] < best[i]) best[i] = times[i];
    }
    return best;
}

std::int64_t countGates(const infodata031& info, const std::string& kind) {
    // A negative gate count is treated as 0, which also leaves no upstream entry in range. With 20
    // gates and upGates 3, 8, 8 and 25, the 25 is dropped: ups is 3 and the other kind 17.
    const std::int64_t n = std::max<std::int64_t>(info.gates, 0);
    const auto ups = static_cast<std::int64_t>(std::count_if(
        info.upGates.begin(), info.upGates.end(), [n](std::int64_t g) { return g >= 1 && g <= n; }));
    return kind == "ups" ? ups : n - ups;
}

std::int64_t raceCalendarYear(double date) {
    // floor rounds down on both sides of 1970, where a plain cast would round earlier dates up.
    // The year is that of the local time zone, so a race close to New Year can fall in different
    // years on different machines.
    const auto secs = static_cast<qint64>(std::floor(date + secondsFrom1970To2001));
    return QDateTime::fromSecsSinceEpoch(secs).date().year();
}

namespace {

// This text identifies a file when it is loaded again, so different spellings of one path should
// come out equal. weakly_canonical also accepts a path whose end does not exist; if it fails, the
// absolute path is used.
std::string canonicalText(const std::filesystem::path& file) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(file, ec);
    return (ec ? std::filesystem::absolute(file, ec) : canonical).string();
}

performanceracesstatisticStruct recordOf(const splittakerdata031& file, const athletedata031& run,
                                         const std::array<double, 10>& mintimes, const TimedRuns& timed) {
    const infodata031& info = file.info;
    const sectiondata030& sect = run.sectioninfo;
    performanceracesstatisticStruct r;
    r.date = info.date;
    r.event = info.event;
    r.locationplace = info.place;
    r.phase = run.phase;
    r.pos = run.pos;
    r.resultTime = sect.realtime + static_cast<double>(sect.realpen);
    r.category = run.cat;
    r.times = sect.times;
    // Always ten entries, so mintimes can be longer than times.
    r.mintimes.assign(mintimes.begin(), mintimes.end());
    r.pens = sect.pens;
    r.gates = info.gates;
    r.upGates = countGates(info, "ups");
    r.downGates = countGates(info, "downs");
    r.totalsplits = info.totalsplits;
    r.pendetail = sect.pendetails;
    r.xTime = sect.xTime;
    // How far xTime lies from the run's time, in percent: 104 against 100 gives 4, and 95 against
    // 100 gives -5.
    r.xTimeDiff = (sect.xTime / sect.realtime - 1) * 100;
    r.resultsOfInterest = info.resultsofinterest;
    r.restAthletesData = timed;
    r.splitTitles = info.splitTitles;
    r.upstreamdata = run.upstreams;
    r.timeloss = run.timeslosses;
    return r;
}

}  // namespace

std::optional<RaceFileContribution> raceFileContribution(const std::filesystem::path& file,
                                                         const splittakerdata031& record) {
    splittakerdata031 copy = record;
    // copy is an lvalue, so without std::move this overload would call itself without end. The
    // copy leaves the caller's record untouched.
    return raceFileContribution(file, std::move(copy));
}

namespace {

std::optional<RaceFileContribution> buildContribution(const std::filesystem::path& file,
                                                      splittakerdata031&& record) {
    const infodata031& info = record.info;
    if (info.session != "Race") return std::nullopt;
    RaceFileContribution c;
    c.sourceFile = canonicalText(file);
    c.place = info.place;
    c.event = info.event;
    c.year = raceCalendarYear(info.date);
    c.totalsplits = info.totalsplits;

    const auto mintimes = bestSectionTimes(record);
    auto timed = std::make_shared<std::vector<athletedata031>>();
    for (const athletedata031& run : record.athletes) {
        if (run.names.empty()) continue;
        const std::string& name = run.names.front();
        // The shared list does not exist in full yet, so the record starts with nullptr and
        // receives the list at the end. recordOf copies from the run, which must still be whole at
        // this point.
        auto r = recordOf(record, run, mintimes, nullptr);
        r.sourceFile = c.sourceFile;
        c.records.emplace_back(name, std::move(r));
        if (std::abs(run.sectioninfo.xTime - run.sectioninfo.realtime) > 50)
            log("Caution! " + run.phase + " " + run.cat + " " + info.event + " " + name);
    }
    // Built last, so the runs can move into the list every record shares.
    for (athletedata031& run : record.athletes)
        if (!run.sectioninfo.times.empty() && run.sectioninfo.times[0] != 0) timed->push_back(std::move(run));
    // Handed out once the list is complete. All records point to the one list, which also holds
    // timed runs without a name.
    const TimedRuns shared = timed;
    for (auto& [name, r] : c.records) r.restAthletesData = shared;
    return c;
}

}  // namespace

std::optional<RaceFileContribution> raceFileContribution(const std::filesystem::path& file,
                                                         splittakerdata031&& record) {
    return buildContribution(file, std::move(record));
}

}  // namespace gt
