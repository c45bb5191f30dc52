#pragma once
// One CSV file of standings per category: "P;SURNAME Name;Club;Total;" and the race locations,
// then one row per athlete in the order of the standings.
#include <filesystem>
#include <string>
#include <vector>

#include "records/selection/selection_records.h"

namespace gt::selection {

std::string selectionCsvText(const srCategoryStruct_v3& category, const std::vector<sRaceStruct>& races);

// "selection_results_<cat>.csv", the code made a single file name.
std::string selectionCsvFileName(const std::string& cat);

struct CsvExportOutcome {
    std::vector<std::filesystem::path> written;
    std::vector<std::string> failures;  // "file: reason", one per file not written
};

// Writes every category's file into the folder atomically; a failed write is printed ("Failed to
// create file" and the error) and the others are still written.
CsvExportOutcome writeSelectionCsvFiles(const selectionracesStruct_v3& series,
                                        const std::filesystem::path& folder);

}  // namespace gt::selection
