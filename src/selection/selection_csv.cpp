/*
 * Turns each category of a series into semicolon-separated text and writes it to a file of its
 * own. writeSelectionCsvFiles builds name and text with the two functions above it and sorts the
 * results into written paths and failure reasons.
 */
#include "selection/selection_csv.h"

#include "core/file_names.h"
#include "core/log.h"
#include "core/output_file.h"
#include "core/values.h"
#include "formats/rewrite_in_place.h"

namespace gt::selection {

std::string selectionCsvText(const srCategoryStruct_v3& category, const std::vector<sRaceStruct>& races) {
    std::string text = "P;SURNAME Name;Club;Total;";
    for (const sRaceStruct& race : races) text += race.location + ";";
    text += "\n";
    std::size_t place = 0;
    for (const srAthleteStruct_v3& a : category.athletes) {
        // The place is the athlete's position in the vector, so the category must already be in
        // standings order; equal results still get different places.
        text += std::to_string(++place) + ";" + a.name + ";" + a.club + ";" +
                shortestDecimalString(a.result).toStdString() + ";";
        // One field per racedata entry, matched to the header's locations by position alone.
        for (const saRaceStruct& d : a.racedata)
            text += shortestDecimalString(d.resultPer).toStdString() + ";";
        text += "\n";
    }
    return text;
}

std::string selectionCsvFileName(const std::string& cat) {
    return sanitizeFileName("selection_results_" + cat + ".csv");
}

CsvExportOutcome writeSelectionCsvFiles(const selectionracesStruct_v3& series,
                                        const std::filesystem::path& folder) {
    CsvExportOutcome outcome;
    for (const srCategoryStruct_v3& category : series.categories) {
        const std::filesystem::path file = folder / selectionCsvFileName(category.cat);
        // A failure is recorded and the loop goes on, so one outcome can hold both written files
        // and failures.
        if (auto ok = writeOutputFile(file, selectionCsvText(category, series.races)); !ok) {
            const std::string reason = describeFileError(ok.error());
            log("Failed to create file");
            log(reason);
            outcome.failures.push_back(reason);
        } else {
            outcome.written.push_back(file);
        }
    }
    return outcome;
}

}  // namespace gt::selection
