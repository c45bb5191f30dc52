#include "planning/planning_files.h"

#include "core/atomic_file.h"
#include "formats/planning/planning.h"
#include "records/coding/coding.h"

namespace gt::planning {

Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file);
    if (!bytes) return Unexpected(PlanningFileError{bytes.error().reason});
    if (auto current = decodeDocument<planningdatac_v6>(*bytes)) return std::move(*current);
    auto upgraded = convertPlanningtoNewVersion(file);
    if (!upgraded) return Unexpected(PlanningFileError{upgraded.error().message});
    return std::move(*upgraded);
}

Expected<void, PlanningFileError> writePlanningFile(const std::filesystem::path& file, const planningdatac_v6& planning) {
    auto json = encodeDocument(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeFileAtomically(file, *json);
    if (!written) return Unexpected(PlanningFileError{written.error().reason});
    return {};
}

}  // namespace gt::planning
