/*
 * Loads race files into PerformanceData in three stages: reading and building contributions,
 * filing them one by one, and a final sort. loadRaceFiles runs all three; readRaceFiles,
 * addRaceFile and finishRaceLoad can also be called separately. Filing only appends, so seasons,
 * races and year titles are in their proper order only after finishRaceLoad. The canonical path in
 * sourceFile ties the stages together, as it lets a repeated file replace its own records.
 */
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

// Appends without looking for existing names, so a name in two ranking rows gives two athletes,
// and a second call adds them all again.
void seedAthletes(PerformanceData& data, const std::vector<rankingCodable>& icfRankingList) {
    for (const rankingCodable& row : icfRankingList)
        data.savathletes.push_back({row.name, row.country, {}, row.pos, row.category, row.points});
}

void addRaceFile(PerformanceData& data, RaceFileContribution c,
                 const std::vector<rankingCodable>& icfRankingList) {
    // A file loaded again replaces what it brought before.
    if (!data.loadedFiles.insert(c.sourceFile).second) {
        // The insert above both registers the file and tells whether it was known. For a known
        // file every athlete is searched, because the new version may name other people than the
        // old one did.
        for (performanceStruct& a : data.savathletes) {
            bool removed = false;
            for (performanceyearStruct& y : a.years) {
                const auto before = y.races.size();
                std::erase_if(y.races, [&](const auto& r) { return r.sourceFile == c.sourceFile; });
                removed = removed || y.races.size() != before;
            }
            // Only athletes who lost a record are checked for empty seasons. The athletes
            // themselves stay, even with no season left.
            if (removed)
                std::erase_if(a.years, [](const performanceyearStruct& y) { return y.races.empty(); });
        }
    }

    data.totalsplits = std::max(data.totalsplits, c.totalsplits);
    for (auto& [name, record] : c.records) {
        // Searches from the back, so among athletes of the same name the one added last receives
        // the record.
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
            // An athlete outside the ranking gets one placeholder entry each for rank, category
            // and points. The pointer is taken after push_back, which may move the whole vector.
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

    // The place is not compared: several files of one event and year share a row, which keeps the
    // place of the first file.
    const bool known = std::any_of(data.races.begin(), data.races.end(), [&](const raceStruct& r) {
        return r.event == c.event && r.year == c.year;
    });
    if (!known) data.races.push_back({c.place, c.event, c.year, true});
}

void finishRaceLoad(PerformanceData& data) {
    for (performanceStruct& a : data.savathletes) {
        // Stable sorting keeps the filing order for equal keys, so races with the same date stay
        // in file order.
        std::stable_sort(a.years.begin(), a.years.end(),
                         [](const auto& l, const auto& r) { return l.year > r.year; });
        for (performanceyearStruct& y : a.years)
            std::stable_sort(y.races.begin(), y.races.end(),
                             [](const auto& l, const auto& r) { return l.date < r.date; });
    }
    // Newest year first for now, because the loop below appends titles in this order. Races of
    // 2021, 2023 and 2022 on fresh data give All, 2023, 2022, 2021; titles already present keep
    // their place. The second sort then sets the final, ascending order.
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
    // The read callback receives only a path, so its place is worked out from the address of that
    // path within files. A path object from elsewhere has no place, and its record is then built
    // at the hand-over.
    auto placeOf = [&](const std::filesystem::path& f) -> std::optional<std::size_t> {
        if (!files.empty() && &f >= files.data() && &f < files.data() + files.size())
            return static_cast<std::size_t>(&f - files.data());
        return std::nullopt;
    };
    ReadAnalysisFilesOptions options;
    options.read = [&](const std::filesystem::path& f,
                       UpgradeNote& note) -> Expected<splittakerdata031, AnalysisReadError> {
        // A caller's own reader replaces readAnalysisFile and is not given the note.
        auto r = read ? read(f) : readAnalysisFile(f, &note);
        const auto place = placeOf(f);
        if (!r || !place) return r;
        // Built outside the lock, so readers hold each other up only while storing. Building moves
        // runs out of the record but leaves its info alone, and the hand-over still reads the
        // session from there.
        auto c = raceFileContribution(f, std::move(*r));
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
                // A moved-from optional still counts as filled, so it is emptied explicitly.
                built[r.index].reset();
            }
            // A reader that handed over its record without building (none should) is built here.
            if (!c && r.record->info.session == "Race")
                c = raceFileContribution(*r.file, std::move(*r.record));
            // An empty optional is a success here: the file was readable but is not a race.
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
                      // Noted before the other checks, so an upgraded file is listed even if it is
                      // not a race.
                      if (note.upgraded) result.upgraded.emplace_back(file, note);
                      if (!r) {
                          log(r.error().message);
                          result.unreadable.push_back(file);
                          return;
                      }
                      // Not a race: neither counted nor reported as unreadable.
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
    // Only the file name is shown, one per line, without its folder.
    for (const auto& f : unreadable) text += "\n" + f.filename().string();
    return text;
}

}  // namespace gt
