/*
 * Turns semicolon-separated ranking files into records and gathers them into one result. Loading
 * reads the current list first, then each release file, whose base name supplies the year, release
 * and category. Text passes through a shared line splitter and strict number parsers that return
 * nothing for a bad field, so each caller picks a fallback value or skips the line. A release file
 * that fails is logged and left out while the others still load.
 */
#include "app/rankings/ranking_lists.h"

#include "core/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/preferences/preferences.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/regular_file.h"

namespace gt {
namespace {

// The field without a leading '+', which from_chars does not take; nothing when a second sign
// follows.
std::optional<std::string> unsignedPlus(const QString& field) {
    std::string s = field.toStdString();
    if (!s.empty() && s[0] == '+') {
        s.erase(0, 1);
        // Without this check "+-5" would lose its plus and be read as -5.
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    return s;
}

std::optional<std::int64_t> parseInteger(const QString& field) {
    return parseWholeNumber(field.toStdString());
}

// A finite decimal number that makes up the whole field, C locale.
std::optional<float> parsePoints(const QString& field) {
    const auto s = unsignedPlus(field);
    if (!s) return std::nullopt;
    float value = 0;
    const auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
    // The end pointer must reach the end of the text, so "12.5x" is refused although 12.5 was
    // read. from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || ptr != s->data() + s->size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Lines split at line feeds; a carriage return before the line feed is the line ending, not
// part of the last field.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

std::optional<QString> readText(const QString& path, QString* error) {
    // The path is checked before it is opened. The error text is written only when nothing is
    // returned.
    if (auto refusal = notARegularFile(QFile::encodeName(path).toStdString())) {
        *error = QString::fromStdString(*refusal);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::vector<rankingCodable> parseCurrentRanking(const QString& text) {
    std::vector<rankingCodable> records;
    for (const QString& line : linesOf(text)) {
        const QStringList f = line.split(QLatin1Char(';'));
        // A line feed at the end of the text leaves one empty last line, which splits into a
        // single field and is dropped here.
        if (f.size() < 5) continue;
        const std::string name = f[1].toStdString();
        auto it = std::find_if(records.begin(), records.end(),
                               [&](const rankingCodable& r) { return r.name == name; });
        if (it == records.end()) {
            records.push_back({name, f[2].toStdString(), {}, {}, {}});
            // push_back may move the records to new storage, so the iterator is taken again.
            it = records.end() - 1;
        }
        // These three lists grow together, and one index describes one category. Lines
        // "3;A;SLO;K1;120.5" and "7;A;SLO;C1;88" give one record with categories K1, C1, positions
        // 3, 7 and points 120.5, 88. The country stays that of the first line.
        it->category.push_back(f[3].toStdString());
        it->pos.push_back(parseInteger(f[0]).value_or(0));
        it->points.push_back(parsePoints(f[4]).value_or(-1.0f));
    }
    return records;
}

std::optional<allRankingsDataCodable> parseRankingRelease(const QString& baseName, const QString& text,
                                                          const QString& exceptionName) {
    const QStringList parts = baseName.split(QLatin1Char('_'));
    // Parts after the third are ignored: "2023_12_K1_x" gives year 2023, release 12 and category
    // K1.
    if (parts.size() < 3) return std::nullopt;
    const auto year = parseInteger(parts[0]);
    const auto release = parseInteger(parts[1]);
    if (!year || !release) return std::nullopt;

    allRankingsDataCodable out{*year, *release, parts[2].toStdString(), {}};
    for (const QString& line : linesOf(text)) {
        const QStringList f = line.split(QLatin1Char(';'));
        if (f.size() < 4) continue;
        const auto pos = parseInteger(f[0]);
        const auto points = parsePoints(f[3].trimmed());
        if (!pos || !points) continue;
        // With a name given, its line at position 139 is kept and the one at 140 is dropped. An
        // empty name turns the filter off.
        if (!exceptionName.isEmpty() && f[1] == exceptionName && *pos >= 140) continue;
        out.ranking.push_back({f[1].toStdString(), f[2].toStdString(), *pos, *points});
    }
    return out;
}

RankingLists loadRankingLists(const QString& resourceFolder, const QString& exceptionName) {
    RankingLists out;
    const QDir folder(resourceFolder);
    const QString currentPath = folder.filePath(QStringLiteral("ranking_all.csv"));
    if (!QFileInfo(currentPath).isFile()) {
        log("not good new");
    } else {
        // Set before the read, so it stays true even when the file exists but cannot be read.
        out.currentFileRead = true;
        QString error;
        if (auto text = readText(currentPath, &error))
            out.current = parseCurrentRanking(*text);
        else
            log(error);
    }

    const QDir releases(folder.filePath(QStringLiteral("rankings")));
    const QStringList names = releases.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QString error;
        const auto text = readText(releases.filePath(name), &error);
        if (!text) {
            log(QStringLiteral("csv error: ") + error);
            continue;
        }
        auto release = parseRankingRelease(QFileInfo(name).completeBaseName(), *text, exceptionName);
        if (!release) {
            log(QStringLiteral("csv error: ") + name + QStringLiteral(": not named year_release_category"));
            continue;
        }
        out.history.push_back(std::move(*release));
    }
    // Names sort as text, which puts "2023_10" before "2023_9"; comparing the numbers puts release
    // 9 first. The stable sort keeps files of the same year and release in name order.
    std::stable_sort(out.history.begin(), out.history.end(), [](const auto& a, const auto& b) {
        return a.year != b.year ? a.year < b.year : a.release < b.release;
    });
    return out;
}

std::vector<double> loadWatchedFiles(const Preferences& prefs) {
    return prefs.dateList(pref::watchedfiles);
}

QString shippedResourceFolder() {
    return QCoreApplication::applicationDirPath();
}

}  // namespace gt
