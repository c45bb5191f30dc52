#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/planning/planning.h"
#include "formats/planning/planning_conversion.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace {

// One attempt of the chain: the planning in the current layout, or the reason it failed.
template <class Layout>
std::optional<planningdatac_v6> attempt(const Expected<std::string, FileError>& bytes, std::string& error) {
    if (!bytes) {
        error = describeFileError(bytes.error());
        return std::nullopt;
    }
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) {
        error = decoded.error().message();
        return std::nullopt;
    }
    return toCurrentPlanning(*decoded);
}

std::optional<planningdatac_v6> upgradedPlanning(const Expected<std::string, FileError>& bytes,
                                                 std::string& error) {
    if (auto p = attempt<planningdatac_v5>(bytes, error)) return p;
    if (auto p = attempt<planningdatac_v4>(bytes, error)) return p;
    log(error);
    log("try old version 3");
    if (auto p = attempt<planningdatac_v3>(bytes, error)) return p;
    log(error);
    log("try old version 2");
    if (auto p = attempt<planningdatac_v2>(bytes, error)) return p;
    log(error);
    log("try version 1");
    if (auto p = attempt<planningdatac_v1>(bytes, error)) return p;
    log(error);
    return std::nullopt;
}

}  // namespace

Expected<planningdatac_v6, PlanningReadError> convertPlanningtoNewVersion(
    const std::filesystem::path& planningFile, UpgradeNote* note) {
    std::string error;
    // Read once: every layout is tried on the same bytes, or fails on the same read error.
    const auto bytes = readWholeFile(planningFile, planningFileKind);
    std::optional<planningdatac_v6> planning = upgradedPlanning(bytes, error);
    if (!planning) return Unexpected(PlanningReadError{error});
    noteUpgrade(note, rewriteInPlace(planningFile, *bytes, *planning));
    return std::move(*planning);
}

}  // namespace gt
