/*
 * Picks ranking folders and files by name, cuts a file's text into the records of one athlete, and
 * turns collected records into three parallel history lists. Fields stay plain text until
 * appendRankings parses them, so a record handed to it may have just two fields or hold words
 * where numbers belong.
 */
#include "planning/ranking_read.h"

#include "core/log.h"
#include "core/numbers.h"

namespace gt::planning {

bool isRankingYearFolder(std::string_view name, std::int64_t year) {
    const auto n = parseWholeNumber(name);
    return n && *n == year;
}

bool isRankingFileFor(std::string_view fileName, const athletesplanning_v6& athlete) {
    if (athlete.categories.empty()) return false;  // no category: no file is the athlete's
    return fileName.find(athlete.categories.front()) != std::string_view::npos;
}

std::vector<std::vector<std::string>> rankingRecordsFor(std::string_view text,
                                                        const std::string& athleteName) {
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    // With <=, text ending in LF gives one last empty line; it has a single field and is dropped
    // by the size test below.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> fields;
        std::size_t f = 0;
        // Empty fields are kept so positions hold: "3;Ana;" gives "3", "Ana" and "".
        while (true) {
            const std::size_t semi = line.find(';', f);
            fields.emplace_back(
                line.substr(f, semi == std::string_view::npos ? std::string_view::npos : semi - f));
            if (semi == std::string_view::npos) break;
            f = semi + 1;
        }
        if (fields.size() >= 2 && fields[1] == athleteName) out.push_back(std::move(fields));
        start = end + 1;
    }
    return out;
}

std::size_t appendRankings(icfdataplanning_v1& history,
                           const std::vector<std::vector<std::string>>& records) {
    std::size_t appended = 0;
    std::int64_t release = 0;
    for (const auto& record : records) {
        // Counted before the checks, so a skipped record leaves a gap: if the second of three
        // fails, releases 1 and 3 are stored. The count restarts at each call, whatever the
        // history already holds.
        ++release;
        const auto pos = record.size() > 0 ? parseWholeNumber(record[0]) : std::nullopt;
        const auto points = record.size() > 2 ? parseDecimalNumber(record[2]) : std::nullopt;
        if (!pos || !points) {
            log("Skipping a ranking line without a position and points: " +
                (record.size() > 1 ? record[1] : ""));
            continue;
        }
        history.release.push_back(release);
        history.points.push_back(*points);
        history.pos.push_back(*pos);
        ++appended;
    }
    return appended;
}

}  // namespace gt::planning
