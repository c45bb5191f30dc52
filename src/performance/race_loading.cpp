#include "performance/race_loading.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <system_error>

#include "core/log.h"
#include "formats/analysis/analysis_files.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

void seedAthletes(PerformanceData& data, const std::vector<rankingCodable>& icfRankingList) {
    for (const rankingCodable& row : icfRankingList)
        data.savathletes.push_back({row.name, row.country, {}, row.pos, row.category, row.points});
}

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
    const std::int64_t n = std::max<std::int64_t>(info.gates, 0);
    const auto ups = static_cast<std::int64_t>(std::count_if(
        info.upGates.begin(), info.upGates.end(), [n](std::int64_t g) { return g >= 1 && g <= n; }));
    return kind == "ups" ? ups : n - ups;
}

std::int64_t raceCalendarYear(double date) {
    const auto secs = static_cast<qint64>(std::floor(date + secondsFrom1970To2001));
    return QDateTime::fromSecsSinceEpoch(secs).date().year();
}

namespace {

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
    r.mintimes.assign(mintimes.begin(), mintimes.end());
    r.pens = sect.pens;
    r.gates = info.gates;
    r.upGates = countGates(info, "ups");
    r.downGates = countGates(info, "downs");
    r.totalsplits = info.totalsplits;
    r.pendetail = sect.pendetails;
    r.xTime = sect.xTime;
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
        auto r = recordOf(record, run, mintimes, nullptr);
        r.sourceFile = c.sourceFile;
        c.records.emplace_back(name, std::move(r));
        if (std::abs(run.sectioninfo.xTime - run.sectioninfo.realtime) > 50)
            log("Caution! " + run.phase + " " + run.cat + " " + info.event + " " + name);
    }
    // Built last, so the runs can move into the list every record shares.
    for (athletedata031& run : record.athletes)
        if (!run.sectioninfo.times.empty() && run.sectioninfo.times[0] != 0) timed->push_back(std::move(run));
    const TimedRuns shared = timed;
    for (auto& [name, r] : c.records) r.restAthletesData = shared;
    return c;
}

}  // namespace

std::optional<RaceFileContribution> raceFileContribution(const std::filesystem::path& file,
                                                         splittakerdata031&& record) {
    return buildContribution(file, std::move(record));
}

void addRaceFile(PerformanceData& data, RaceFileContribution c,
                 const std::vector<rankingCodable>& icfRankingList) {
    // A file loaded again replaces what it brought before.
    if (!data.loadedFiles.insert(c.sourceFile).second) {
        for (performanceStruct& a : data.savathletes) {
            bool removed = false;
            for (performanceyearStruct& y : a.years) {
                const auto before = y.races.size();
                std::erase_if(y.races, [&](const auto& r) { return r.sourceFile == c.sourceFile; });
                removed = removed || y.races.size() != before;
            }
            if (removed)
                std::erase_if(a.years, [](const performanceyearStruct& y) { return y.races.empty(); });
        }
    }

    data.totalsplits = std::max(data.totalsplits, c.totalsplits);
    for (auto& [name, record] : c.records) {
        auto it = std::find_if(data.savathletes.rbegin(), data.savathletes.rend(),
                               [&](const performanceStruct& a) { return a.athlete == name; });
        performanceStruct* athlete = nullptr;
        if (it == data.savathletes.rend()) {
            std::string country;
            for (const rankingCodable& row : icfRankingList)
                if (row.name == name) {
                    country = row.country;
                    break;
                }
            data.savathletes.push_back({name, country, {}, {-1}, {std::string()}, {-1.0f}});
            athlete = &data.savathletes.back();
        } else {
            athlete = &*it;
        }
        auto y = std::find_if(athlete->years.rbegin(), athlete->years.rend(),
                              [&](const performanceyearStruct& e) { return e.year == c.year; });
        performanceyearStruct* season = nullptr;
        if (y == athlete->years.rend()) {
            athlete->years.push_back({c.year, {}});
            season = &athlete->years.back();
        } else {
            season = &*y;
        }
        season->races.push_back(std::move(record));
    }

    const bool known = std::any_of(data.races.begin(), data.races.end(), [&](const raceStruct& r) {
        return r.event == c.event && r.year == c.year;
    });
    if (!known) data.races.push_back({c.place, c.event, c.year, true});
}

void finishRaceLoad(PerformanceData& data) {
    for (performanceStruct& a : data.savathletes) {
        std::stable_sort(a.years.begin(), a.years.end(),
                         [](const auto& l, const auto& r) { return l.year > r.year; });
        for (performanceyearStruct& y : a.years)
            std::stable_sort(y.races.begin(), y.races.end(),
                             [](const auto& l, const auto& r) { return l.date < r.date; });
    }
    std::stable_sort(data.races.begin(), data.races.end(), [](const raceStruct& l, const raceStruct& r) {
        return l.year != r.year ? l.year > r.year : l.event < r.event;
    });
    for (const raceStruct& r : data.races) {
        const std::string title = std::to_string(r.year);
        if (std::find(data.yearTitles.begin(), data.yearTitles.end(), title) == data.yearTitles.end())
            data.yearTitles.push_back(title);
    }
    std::stable_sort(data.races.begin(), data.races.end(), [](const raceStruct& l, const raceStruct& r) {
        return l.year != r.year ? l.year < r.year : l.event < r.event;
    });
}

void readRaceFiles(const std::vector<std::filesystem::path>& files, const RaceFileReader& read,
                   const std::function<void(const std::filesystem::path&, RaceContributionRead&,
                                            const UpgradeNote&)>& onEach) {
    // The readers leave each contribution here under its file's place in the list; the
    // hand-over takes it. Building it on the reader keeps the calling thread to the filing.
    std::vector<std::optional<RaceFileContribution>> built(files.size());
    std::mutex builtMutex;
    auto placeOf = [&](const std::filesystem::path& f) -> std::optional<std::size_t> {
        if (!files.empty() && &f >= files.data() && &f < files.data() + files.size())
            return static_cast<std::size_t>(&f - files.data());
        return std::nullopt;
    };
    ReadAnalysisFilesOptions options;
    options.read = [&](const std::filesystem::path& f,
                       UpgradeNote& note) -> Expected<splittakerdata031, AnalysisReadError> {
        auto r = read ? read(f) : readAnalysisFile(f, &note);
        const auto place = placeOf(f);
        if (!r || !place) return r;
        auto c = buildContribution(f, std::move(*r));
        const std::lock_guard lock(builtMutex);
        built[*place] = std::move(c);
        return r;
    };
    readAnalysisFiles(files, options, [&](AnalysisFileResult& r) {
        RaceContributionRead out = Unexpected(AnalysisReadError{});
        if (!r.record) {
            out = Unexpected(std::move(r.record).error());
        } else {
            std::optional<RaceFileContribution> c;
            {
                const std::lock_guard lock(builtMutex);
                c = std::move(built[r.index]);
                built[r.index].reset();
            }
            // A reader that handed over its record without building (none should) is built here.
            if (!c && r.record->info.session == "Race") c = buildContribution(*r.file, std::move(*r.record));
            out = std::move(c);
        }
        onEach(*r.file, out, r.note);
    });
}

RaceLoadResult loadRaceFiles(PerformanceData& data, const std::vector<std::filesystem::path>& files,
                             const std::vector<rankingCodable>& icfRankingList, const RaceFileReader& read) {
    RaceLoadResult result;
    readRaceFiles(files, read,
                  [&](const std::filesystem::path& file, RaceContributionRead& r, const UpgradeNote& note) {
                      if (note.upgraded) result.upgraded.emplace_back(file, note);
                      if (!r) {
                          log(r.error().message);
                          result.unreadable.push_back(file);
                          return;
                      }
                      if (!*r) return;
                      ++result.raceFiles;
                      addRaceFile(data, std::move(**r), icfRankingList);
                  });
    finishRaceLoad(data);
    return result;
}

std::string unreadableFilesMessage(const std::vector<std::filesystem::path>& unreadable) {
    if (unreadable.empty()) return {};
    std::string text = unreadable.size() == 1 ? "This file could not be read and was skipped:"
                                              : "These files could not be read and were skipped:";
    for (const auto& f : unreadable) text += "\n" + f.filename().string();
    return text;
}

}  // namespace gt
