/*
 * Writes race results from text tables or an analysis file into the athletes of a selection
 * series. importResultsCSV reads the file and hands its bytes to importResultsText, which matches
 * rows to athletes by name; importAnalysisXTimes does the same for xTime from an analysis.
 * Athletes are never added here, so a row that matches nobody changes nothing. The race index is
 * checked before any file is read.
 */
#include "selection/results_import.h"

#include <algorithm>

#include "core/atomic_file.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text_files.h"
#include "formats/analysis/analysis.h"
#include "formats/rewrite_in_place.h"

namespace gt::selection {

namespace {

// An accented letter can be one code point or a letter plus a combining mark. Both sides of a
// comparison need this form, or names that look equal would differ.
QString nfc(const QString& s) {
    return s.normalized(QString::NormalizationForm_C);
}

bool raceChosen(const selectionracesStruct_v3& series, int race) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return race >= 0 && static_cast<std::size_t>(race) < series.races.size();
}

std::optional<std::int64_t> whole(const QString& s) {
    return parseWholeNumber(s.toStdString());
}
std::optional<double> decimal(const QString& s) {
    return parseDecimalNumber(s.toStdString());
}

// Layout 2 writes 95,43: the parts before and after the first comma, joined by a point.
std::optional<double> commaTime(const QString& field) {
    const QStringList parts = field.split(QLatin1Char(','));
    // A field without a comma is refused: "95,43" gives 95.43, while "95" gives no time.
    if (parts.size() < 2) return std::nullopt;
    return decimal(parts[0] + QLatin1Char('.') + parts[1]);
}

}  // namespace

QString csvExplanation(CsvLayout layout) {
    if (layout == CsvLayout::Tacen)
        return QStringLiteral("Tacen results\ncat;SURNAME NAME;Club;Time(.);P;Tot");
    return QStringLiteral("Coma mode results\nPos;SURNAME Name;Totaltime;Totalpen");
}

// Splits at line feeds and drops one carriage return before each. Text that ends in a line feed
// yields a last empty line, so callers have to cope with blanks.
std::vector<QString> textLines(const std::string& bytes) {
    const QString text = QString::fromStdString(textAsUtf8(bytes));
    std::vector<QString> lines;
    for (QString& line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        lines.push_back(std::move(line));
    }
    return lines;
}

ImportOutcome importResultsText(selectionracesStruct_v3& series, const std::string& bytes, CsvLayout layout,
                                int category, int race) {
    ImportOutcome outcome;
    // Both indices are checked before anything is written, so a refused call leaves the series
    // untouched.
    if (!raceChosen(series, race)) return {ImportStatus::NoRaceChosen, {}, 0, {}};
    if (category < 0 || static_cast<std::size_t>(category) >= series.categories.size())
        return {ImportStatus::NoSuchCategory, {}, 0, {}};
    std::vector<QString> lines = textLines(bytes);
    // Removed before the rows are split, so that lines[i] stays the source text of rows[i] when a
    // skipped row is reported.
    if (!lines.empty()) lines.erase(lines.begin());  // the header
    std::vector<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines) rows.push_back(line.split(QLatin1Char(';')));
    // Counts the rows that are not blank, whether or not they match an athlete.
    outcome.read = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const QString& l) { return !l.trimmed().isEmpty(); }));

    srCategoryStruct_v3& cat = series.categories[static_cast<std::size_t>(category)];
    const QString code = nfc(QString::fromStdString(cat.cat));
    const auto r = static_cast<std::size_t>(race);
    // Runs over the athletes of the chosen category and searches all rows for each. The search
    // does not stop at a match: if a name stands in two readable rows, the later one wins and
    // written rises by two.
    for (srAthleteStruct_v3& a : cat.athletes) {
        if (r >= a.racedata.size()) continue;  // a hand-written file: no slot for this race
        const QString name = nfc(QString::fromStdString(a.name));
        const QString upperName = name.toUpper();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList& f = rows[i];
            saRaceStruct& d = a.racedata[r];
            if (layout == CsvLayout::Tacen) {
                // Names are compared without regard to case, the category code with it. A row that
                // fails here belongs to someone else and is passed over silently.
                if (f.size() < 2 || nfc(f[1]).toUpper() != upperName || nfc(f[0]) != code) continue;
                // Time and penalty are fields 3 and 4, so a row needs at least five fields. A
                // matching row with fewer, or with unreadable numbers, is listed as skipped.
                const auto time = f.size() > 4 ? decimal(f[3]) : std::nullopt;
                const auto pen = f.size() > 4 ? whole(f[4]) : std::nullopt;
                if (!time || !pen) {
                    outcome.skipped.push_back(lines[i].toStdString());
                    continue;
                }
                // This layout sets time and penalty and leaves the stored position as it was.
                d.resultTime = *time;
                d.pen = *pen;
            } else {
                // These rows carry no category, so the caller's choice alone decides it, and the
                // name has to match in case as well.
                if (f.size() < 2 || nfc(f[1]) != name) continue;
                const auto pos = whole(f[0]);
                const auto time = f.size() > 3 ? commaTime(f[2]) : std::nullopt;
                const auto pen = f.size() > 3 ? whole(f[3]) : std::nullopt;
                // All three values must be readable before one is stored, so a row is taken whole
                // or not at all.
                if (!pos || !time || !pen) {
                    outcome.skipped.push_back(lines[i].toStdString());
                    continue;
                }
                d.pos = *pos;
                d.resultTime = *time;
                d.pen = *pen;
            }
            ++outcome.written;
        }
    }
    for (const std::string& line : outcome.skipped) log("Unreadable numbers, row skipped: " + line);
    return outcome;
}

ImportOutcome importResultsCSV(selectionracesStruct_v3& series, const std::filesystem::path& file,
                               CsvLayout layout, int category, int race) {
    // Checked here as well as in importResultsText, so that a missing race is reported ahead of
    // any file error.
    if (!raceChosen(series, race)) return {ImportStatus::NoRaceChosen, {}, 0, {}};
    auto bytes = readWholeFile(file, selectionResultsFileKind);
    if (!bytes) {
        const std::string error = describeFileError(bytes.error());
        log(error);
        return {ImportStatus::Unreadable, error, 0, {}};
    }
    return importResultsText(series, *bytes, layout, category, race);
}

// Takes no category from the caller: the file's own code selects it, and every category of the
// series with that code is filled.
ImportOutcome importAnalysisXTimes(selectionracesStruct_v3& series, const std::filesystem::path& file,
                                   int race) {
    if (!raceChosen(series, race)) return {ImportStatus::NoRaceChosen, {}, 0, {}};
    auto analysis = readAnalysisFile(file);
    if (!analysis) {
        log(analysis.error().message);
        return {ImportStatus::Unreadable, analysis.error().message, 0, {}};
    }
    ImportOutcome outcome;
    outcome.read = static_cast<int>(analysis->athletes.size());
    const auto r = static_cast<std::size_t>(race);
    const QString code = nfc(QString::fromStdString(analysis->info.category));
    for (srCategoryStruct_v3& cat : series.categories) {
        if (nfc(QString::fromStdString(cat.cat)) != code) continue;
        for (srAthleteStruct_v3& a : cat.athletes) {
            // An athlete without a slot for this race is left out, as indexing racedata would run
            // past its end.
            if (r >= a.racedata.size()) continue;
            const QString name = nfc(QString::fromStdString(a.name));
            for (const auto& run : analysis->athletes) {
                // Only the first name of a run is compared, with case. Should several runs carry
                // that name, the last one's xTime stays and each counts as written.
                if (run.names.empty() || nfc(QString::fromStdString(run.names[0])) != name) continue;
                a.racedata[r].xTime = run.sectioninfo.xTime;
                ++outcome.written;
            }
        }
    }
    return outcome;
}

}  // namespace gt::selection
