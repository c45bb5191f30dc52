#pragma once
// The official results CSV: ";"-separated UTF-8 text, a header line, then position, bib,
// name, nationality, time and penalty per line (fields after the sixth ignored). A line
// whose numbers do not read is skipped. Files saved on Windows end their lines in "\r\n":
// one trailing carriage return per line is dropped, so those lines read too.
#include <QByteArray>
#include <QString>
#include <vector>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt::official {

// Official results of a race of a few hundred boats are kilobytes.
inline constexpr FileKind resultsCsvFileKind{"results CSV", std::uint64_t{64} << 20};

// The rows of the text, in file order; total = time + pen.
std::vector<allresultsdata030> parseResultsCSV(const QByteArray& text);

// What an import leaves for the screen: the rows to keep with the session (curResultsCSV),
// the two counts to show and the results of interest to hand to showResultsOfInterest.
struct CsvImport {
    std::vector<allresultsdata030> rows;
    std::size_t athletes = 0;
    std::size_t nations = 0;
    std::vector<double> resultsOfInterest;
    QString readError;  // set when the file could not be read (rows then empty)
};

// Reads the file and matches its rows to `runs` (see results_matching.h). The caller then
// recomputes the perfect run and shows the results of interest. An unreadable file gives no
// rows and changes no run; the error is printed.
CsvImport importResultsCSV(const QString& path, std::vector<athletedata031>& runs);

}  // namespace gt::official
