/*
 * Puts runs in file order and builds the analysis file's name.
 */
#include "records/analysis/analysis_file_rules.h"

#include <algorithm>

#include "core/file_names.h"

namespace gt {

void orderRunsForWriting(std::vector<athletedata031>& runs) {
    std::stable_sort(runs.begin(), runs.end(), [](const athletedata031& a, const athletedata031& b) {
        // Positions 3, 0, 1, 0 become 1, 3, 0, 0. Two zeros compare as equal, which the sort needs
        // to keep their order.
        if (a.pos == 0 || b.pos == 0) return a.pos != 0 && b.pos == 0;
        return a.pos < b.pos;
    });
}

std::string analysisFileName(std::string_view category, std::string_view firstRunPhase) {
    std::string name = "splits_";
    name.append(category).append("_").append(firstRunPhase).append(".").append(analysisFileExtension);
    return sanitizeFileName(name);
}

}  // namespace gt
