#pragma once
// Loading an analysis file into the table: one run per athlete, in file order and unfiltered,
// its section and penalty lists by the session's kind (a race's total appended), its videos and
// fixed cameras named in the file's folder; the first file lays out the columns; then every
// run's derived values are computed again over all loaded runs.
#include <filesystem>

#include "video_tools/tableanalyzer/table_state.h"

namespace gt::video_tools {

// The run of the table for one athlete of a file.
analyzerdata tableRunOf(const athletedata031& athlete, const infodata031& info,
                        const std::filesystem::path& file);

// The titles of the sections: the file's own, else "Split 1" ... "Split 10".
std::vector<std::string> sectionTitlesOf(const infodata031& info);

// Appends the file's runs to the state, lays out the columns when none are (showHand false),
// recomputes the derived values and keeps the record as the file loaded last. Returns true
// when this load laid out the columns.
// The file's runs are in the table already (the same file by another path too).
bool isFileShown(const TableAnalyzerState& st, const std::filesystem::path& file);
// The first run loaded from the file (by any path to it); none when it gave no run.
const analyzerdata* firstRunOfFile(const TableAnalyzerState& st, const std::filesystem::path& file);

bool appendFileRuns(TableAnalyzerState& st, const std::filesystem::path& file, splittakerdata031 record);

}  // namespace gt::video_tools
