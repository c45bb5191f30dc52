/*
 * Turns the text of a heart data CSV into variability rows and puts them into a season.
 * importHeartCsv reads the file and hands its text to heartCsvRows, which cuts it into lines and
 * fields and silently skips lines without a usable day and number. The season is written only
 * after at least one row was accepted.
 */
#include "planning/heart_csv.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <algorithm>

#include "core/atomic_file.h"
#include "core/numbers.h"

namespace gt::planning {
namespace {

// The 11323 days from 1970-01-01 to 2001-01-01 UTC, times 86400. Qt counts from 1970 and the dates
// compared here from 2001.
constexpr double secondsFrom1970To2001 = 978307200.0;

std::vector<std::string_view> split(std::string_view text, char sep, bool dropEmpty) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // `<=` lets an empty last part through: "a;" gives "a" and "" unless dropEmpty is set. Without
    // a further separator `end` is the text's size, so `start` steps past it and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(sep, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        if (!dropEmpty || !part.empty()) out.push_back(part);
        start = end + 1;
    }
    return out;
}

std::optional<double> localMidnight(std::string_view field) {
    // Exactly "yyyy-MM-dd": QDate alone would also take one-digit months and days.
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') return std::nullopt;
    const QDate day = QDate::fromString(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())),
                                        QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid()) return std::nullopt;
    return static_cast<double>(day.startOfDay().toSecsSinceEpoch()) - secondsFrom1970To2001;
}

}  // namespace

std::vector<variabilitydataplanning_v2> heartCsvRows(std::string_view text, const yearsplannings_v6& season) {
    std::vector<variabilitydataplanning_v2> rows;
    if (season.micros.empty()) return rows;
    const double start = season.micros.front().monday - 86400.0;
    const double end = season.micros.back().monday + 604800.0;
    for (std::string_view line : split(text, '\n', true)) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty fields are gone before the count, so "2024-03-04;;52" still has its value in
        // fields[1].
        const auto fields = split(line, ';', true);
        if (fields.size() < 2) continue;
        const auto date = localMidnight(fields[0]);
        // Ordered here, so weeks stored last to first still give a window. Both ends belong to it.
        if (!date || *date < std::min(start, end) || *date > std::max(start, end)) continue;
        std::string value(fields[1]);
        std::replace(value.begin(), value.end(), ',', '.');
        const auto rmssd = parseDecimalNumber(value);
        if (!rmssd) continue;
        rows.push_back({*date, 0, 0, *rmssd, 0, 0, 0});
    }
    return rows;
}

Expected<std::size_t, std::string> importHeartCsv(const std::filesystem::path& file,
                                                  yearsplannings_v6& season) {
    const auto text = readWholeFile(file, heartCsvFileKind);
    if (!text) return Unexpected(text.error().reason);
    auto rows = heartCsvRows(*text, season);
    if (rows.empty()) {
        return Unexpected(std::string(season.micros.empty()
                                          ? "The season has no weeks, so no day of the file belongs to it."
                                          : "No line of the file holds a day of this season and a number."));
    }
    // Counted before the move, which leaves `rows` with no size to rely on.
    const std::size_t n = rows.size();
    season.heartdata.variability = std::move(rows);
    return n;
}

}  // namespace gt::planning
