/*
 * Turns decoded analysis files into per-athlete races and ranks the athletes of one category.
 * Importing reads a file and hands its record to addRaceFile, which finds the best time of each
 * section, stores each named run as percentages behind those bests, and files it under the
 * athlete's name and category in the shared RaceRankingState. computeRaceRanking then builds
 * tabledata from those stored percentages, so it must run again after an import or a change of
 * category or section count. The source path kept with each race lets a later import of the same
 * file replace its own races.
 */
#include "reports/ranking/race_ranking.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <system_error>

#include "core/file_urls.h"
#include "core/log.h"
#include "formats/analysis/analysis_files.h"

namespace gt {
namespace {

// No section of a slalom course takes longer; the best of a section never exceeds it.
constexpr double bestTimeCeiling = 200.0;

// This text is the identity of a file: addRaceFile compares it as a plain string, so different
// spellings of one path must resolve to the same result. When resolving fails, the absolute path
// stands in.
std::string canonicalText(const std::filesystem::path& file) {
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(file, ec);
    return (ec ? std::filesystem::absolute(file, ec) : canonical).string();
}

}  // namespace

std::vector<double> bestRankingTimes(const splittakerdata031& file) {
    std::size_t sections = 0;
    for (const athletedata031& run : file.athletes)
        sections = std::max(sections, run.sectioninfo.times.size());
    // Sized by the longest run, so shorter runs simply add nothing to the later sections. A
    // section nobody timed leaves here as 200, not 0; addRaceFile turns it into 0 by its count of
    // timed runs.
    std::vector<double> best(sections, bestTimeCeiling);
    for (const athletedata031& run : file.athletes)
        for (std::size_t j = 0; j < run.sectioninfo.times.size(); ++j) {
            const double t = run.sectioninfo.times[j];
            if (t > 0 && t < best[j]) best[j] = t;
        }
    return best;
}

std::vector<double> sectionPercentages(const std::vector<double>& splits, const std::vector<double>& best) {
    std::vector<double> out;
    out.reserve(splits.size());
    for (std::size_t j = 0; j < splits.size(); ++j) {
        const double b = j < best.size() ? best[j] : 0.0;
        // With a best of 20, a time of 21 gives 5 and an untimed 0 gives -100. The test on b also
        // keeps a missing best from being divided by.
        out.push_back(b > 0 ? (splits[j] / b - 1.0) * 100.0 : -1.0);
    }
    return out;
}

double raceScore(const std::vector<double>& splitsper, int n) {
    std::vector<double> valid;
    // The strict comparison drops both markers, -1 and -100. For {5, -1, 0, 2, -100} and n = 2 the
    // sorted valid values are 0, 2, 5, and the score is (0 + 2) / 2 = 1.
    for (double v : splitsper)
        if (v > -1 && std::isfinite(v)) valid.push_back(v);
    // This must come before the cast of n below: a negative n would turn into a huge unsigned
    // count, and 0 would divide by zero.
    if (valid.empty() || n < 1) return -1;
    std::sort(valid.begin(), valid.end());
    const std::size_t kept = std::min(valid.size(), static_cast<std::size_t>(n));
    return std::accumulate(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(kept), 0.0) /
           static_cast<double>(kept);
}

void addRaceFile(RaceRankingState& state, const std::filesystem::path& file,
                 const splittakerdata031& record) {
    const std::string source = canonicalText(file);
    const std::string& category = record.info.category;

    // A file dropped again replaces its races. Rows it emptied stay until its runs are back, so
    // an athlete keeps the place among equal totals that the first drop gave.
    bool replaced = false;
    // Rows of every category are searched, because the file may carry another category than it did
    // at its previous import.
    for (reportdata& row : state.alldata) {
        const auto before = row.races.size();
        std::erase_if(row.races, [&](const racedata& r) { return r.sourceFile == source; });
        replaced = replaced || row.races.size() != before;
    }

    if (std::find(state.categories.begin(), state.categories.end(), category) == state.categories.end())
        state.categories.push_back(category);
    // Event "Cup", category "MK1" and file "heat" give "Cup, MK1 - heat"; with neither event nor
    // category the line is the file name alone.
    std::string line = record.info.event;
    if (!category.empty()) line += (line.empty() ? "" : ", ") + category;
    line += (line.empty() ? "" : " - ") + validUtf8(file.filename().string());
    auto listed = std::find_if(state.importeddata.begin(), state.importeddata.end(),
                               [&](const importedracesdata& r) { return r.sourceFile == source; });
    if (listed != state.importeddata.end())
        listed->name = line;
    else
        state.importeddata.push_back({line, source});

    std::vector<double> best = bestRankingTimes(record);
    // Indexing by j stays in range because best is as long as the longest run. Runs without a name
    // count here and in the bests, although the loop below skips them as races.
    std::vector<int> timedRuns(best.size(), 0);
    for (const athletedata031& run : record.athletes)
        for (std::size_t j = 0; j < run.sectioninfo.times.size(); ++j)
            if (run.sectioninfo.times[j] > 0) ++timedRuns[j];
    for (std::size_t j = 0; j < best.size(); ++j)
        if (timedRuns[j] < 2) best[j] = 0;
    for (const athletedata031& run : record.athletes) {
        if (run.names.empty() || run.names.front().empty()) continue;
        const std::string& name = run.names.front();
        racedata race;
        race.raceName = record.info.event;
        race.phase = run.phase;
        race.pos = run.pos;
        race.splits = run.sectioninfo.times;
        race.splitsper = sectionPercentages(race.splits, best);
        race.splitspoints = race.splitsper;
        race.sourceFile = source;
        // The first name and the category together form the key of a row. Two runs of one athlete
        // in the same file therefore become two races of one row.
        auto row = std::find_if(state.alldata.begin(), state.alldata.end(), [&](const reportdata& r) {
            return r.name == name && r.category == category;
        });
        if (row != state.alldata.end())
            row->races.push_back(std::move(race));
        else
            state.alldata.push_back({name, category, {std::move(race)}});
    }
    // Rows still empty now belong to athletes whose races came only from the earlier import and
    // who are not in the new one.
    if (replaced) std::erase_if(state.alldata, [](const reportdata& r) { return r.races.empty(); });
}

void computeRaceRanking(RaceRankingState& state, const std::string& category, int n) {
    state.tabledata.clear();
    if (category.empty()) return;
    for (const reportdata& row : state.alldata) {
        if (row.category != category) continue;
        double total = 0;
        std::int64_t scored = 0;
        // Race scores of 1 and 3 give a total of 2 over 2 races; a third race without a score
        // changes neither number.
        for (const racedata& race : row.races) {
            const double score = raceScore(race.splitsper, n);
            if (score < 0) continue;
            total += score;
            ++scored;
        }
        // An unranked row reports all its stored races, whereas a ranked row reports only those
        // that entered the mean.
        if (scored == 0)
            state.tabledata.push_back({row.name, 0, static_cast<std::int64_t>(row.races.size()), false});
        else
            state.tabledata.push_back({row.name, total / static_cast<double>(scored), scored, true});
    }
    std::stable_sort(state.tabledata.begin(), state.tabledata.end(), ranksBefore);
}

bool ranksBefore(const tableracedata& a, const tableracedata& b) {
    // Two unranked rows compare false both ways, so the stable sort treats them as equal whatever
    // their totals hold.
    if (a.ranked != b.ranked) return a.ranked;
    return a.ranked && a.totalpoints < b.totalpoints;
}

std::string categoryWithRows(const RaceRankingState& state, const std::string& current) {
    auto hasRows = [&](const std::string& category) {
        return std::any_of(state.alldata.begin(), state.alldata.end(),
                           [&](const reportdata& r) { return r.category == category; });
    };
    if (hasRows(current)) return current;
    for (const std::string& category : state.categories)
        if (hasRows(category)) return category;
    return current;
}

RaceImportResult importRaceFile(const std::filesystem::path& file, RaceRankingState& state) {
    RaceImportResult result;
    UpgradeNote note;
    auto record = readAnalysisFile(file, &note);
    if (!record) {
        log(std::string_view(record.error().message));
        result.unreadable.push_back(file);
        return result;
    }
    if (note.upgraded) result.upgraded.emplace_back(file, note);
    addRaceFile(state, file, *record);
    return result;
}

RaceImportResult importRaceFiles(const std::vector<std::filesystem::path>& files, RaceRankingState& state) {
    RaceImportResult result;
    readAnalysisFiles(files, {}, [&](AnalysisFileResult& r) {
        // Returning here ends the work for this one file only; the others are still merged.
        if (!r.record) {
            log(std::string_view(r.record.error().message));
            result.unreadable.push_back(*r.file);
            return;
        }
        if (r.note.upgraded) result.upgraded.emplace_back(*r.file, r.note);
        addRaceFile(state, *r.file, *r.record);
    });
    return result;
}

std::string unreadableRaceFilesText(const std::vector<std::filesystem::path>& unreadable) {
    if (unreadable.empty()) return {};
    std::string text = unreadable.size() == 1
                           ? "This file could not be read and adds nothing to the ranking:"
                           : "These files could not be read and add nothing to the ranking:";
    for (const auto& f : unreadable) text += "\n" + validUtf8(f.filename().string());
    return text;
}

}  // namespace gt
