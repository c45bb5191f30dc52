/*
 * Binds each planning file to its record type and size limit through readStoredFile; only the
 * planning itself has a fallback to older layouts.
 */
#include "formats/planning/planning.h"

namespace gt {

Expected<planningdatac_v6, PlanningReadError> readPlanningFile(const std::filesystem::path& planningFile) {
    auto current = readStoredFile<planningdatac_v6>(planningFile, planningFileKind);
    if (current) return std::move(*current);
    // A file that cannot be read stops here, so just a decoding failure leads to the upgrade,
    // which may rewrite the file.
    if (current.error().read) return Unexpected(PlanningReadError{current.error().read->reason});
    return convertPlanningtoNewVersion(planningFile);
}

Expected<planningtrainings_v1, StoredFileError> readPlanningTrainingsFile(const std::filesystem::path& file) {
    return readStoredFile<planningtrainings_v1>(file, favouritesFileKind);
}

Expected<heartdataplanning_v2, StoredFileError> readHeartDataFile(const std::filesystem::path& file) {
    return readStoredFile<heartdataplanning_v2>(file, planning::heartCsvFileKind);
}

}  // namespace gt
