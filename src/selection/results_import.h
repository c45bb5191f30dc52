#pragma once
// Results of one race from a results table (two CSV layouts) or x-times from an analysis file,
// written into the series in use. The caller recomputes the standings afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/atomic_file.h"
#include "records/selection/selection_records.h"

namespace gt::selection {

// Results of a race of a few hundred boats are kilobytes; analysis files have their own kind.
inline constexpr FileKind selectionResultsFileKind{"results", std::uint64_t{64} << 20};

enum class CsvLayout {
    Tacen = 0,  // cat;SURNAME NAME;Club;Time(.);P;Tot — category and name (any letter case) match
    Coma = 1,   // Pos;SURNAME Name;Totaltime;Totalpen — the name matches exactly, time with a comma
};

// The explanation shown under the layout chooser.
QString csvExplanation(CsvLayout layout);

enum class ImportStatus {
    Imported,
    NoRaceChosen,    // the overview, or a race the series does not have
    NoSuchCategory,  // the chosen category is not in the series
    Unreadable,      // the file could not be read or decoded; nothing changed
};

struct ImportOutcome {
    ImportStatus status = ImportStatus::Imported;
    std::string error;                 // why the file could not be read
    int written = 0;                   // results written (one per matching row or run)
    std::vector<std::string> skipped;  // matching rows whose numbers could not be read
    int read = 0;                      // rows or runs the file holds
};

// Text as read from a results or athlete list: the encoding told by a byte-order mark, else
// UTF-8, else Latin-1. Lines split at "\n" with one trailing "\r" removed from each.
std::vector<QString> textLines(const std::string& bytes);

// Imports the rows into race `race` of category `category`. A row that matches but whose
// numbers cannot be read writes nothing and is named in `skipped` (and on the console);
// athletes whose results are shorter than the races are left alone.
ImportOutcome importResultsText(selectionracesStruct_v3& series, const std::string& bytes, CsvLayout layout,
                                int category, int race);
ImportOutcome importResultsCSV(selectionracesStruct_v3& series, const std::filesystem::path& file,
                               CsvLayout layout, int category, int race);

// The x-times of the runs of an analysis file (read through the versioned reader) go to race
// `race` of the athletes of its category whose name is the run's first name.
ImportOutcome importAnalysisXTimes(selectionracesStruct_v3& series, const std::filesystem::path& file,
                                   int race);

}  // namespace gt::selection
