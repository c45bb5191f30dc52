/*
 * Turns the bytes of a results CSV into rows and feeds them to the matching functions. The import
 * reads the file, converts it to UTF-8, parses it, then passes the same rows to the matching, the
 * nation count and the totals of interest. A read failure returns before the runs are touched.
 */
#include "kit/official_results/results_csv.h"

#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text_files.h"
#include "kit/official_results/results_matching.h"

namespace gt::official {

namespace {

// Keeps empty parts: "a;;b" gives three parts and an empty text gives one empty part, so field
// positions stay fixed. The parts point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

}  // namespace

std::vector<allresultsdata030> parseResultsCSV(const QByteArray& text) {
    std::vector<allresultsdata030> rows;
    const std::string_view all(text.constData(), static_cast<std::size_t>(text.size()));
    const auto lines = split(all, '\n');
    // Starts at 1 to pass over the header line. A final line feed leaves one empty last line,
    // which has a single field and is skipped below.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto f = split(line, ';');
        if (f.size() < 6) continue;
        const auto bib = parseWholeNumber(f[1]);
        const auto time = parseDecimalNumber(f[4]);
        const auto pen = parseWholeNumber(f[5]);
        const auto pos = parseWholeNumber(f[0]);
        if (!bib || !time || !pen || !pos) continue;
        rows.push_back({*pos, *bib, std::string(f[2]), std::string(f[3]), *time, *pen,
                        *time + static_cast<double>(*pen)});
    }
    return rows;
}

CsvImport importResultsCSV(const QString& path, std::vector<athletedata031>& runs) {
    CsvImport out;
    const auto bytes = readWholeFile(path.toStdString(), resultsCsvFileKind);
    if (!bytes) {
        out.readError = QString::fromStdString(bytes.error().reason);
        log(QStringLiteral("Could not read the results file %1: %2").arg(path, out.readError));
        return out;
    }
    const std::string text = textAsUtf8(*bytes);
    // fromRawData does not copy, so `text` has to live through the parse. The rows hold their own
    // strings and may outlive it.
    out.rows = parseResultsCSV(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    out.athletes = out.rows.size();
    out.nations = nationCount(out.rows);
    matchCSVResults(runs, out.rows);
    out.resultsOfInterest = csvResultsOfInterest(runs, out.rows);
    return out;
}

}  // namespace gt::official
