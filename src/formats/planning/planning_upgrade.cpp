#include <optional>
#include <string>
#include <type_traits>

#include "core/atomic_file.h"
#include "core/available_memory.h"
#include "core/byte_sizes.h"
#include "core/log.h"
#include "formats/planning/planning.h"
#include "formats/planning/planning_conversion.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace {

// Growth below this is made without asking: some fifty thousand race dates, more than any
// athlete's seasons hold.
constexpr std::uint64_t kGrowthCheckFrom = std::uint64_t{64} << 20;
// A race date of a real planning comes with its event, phase, place and figures: records that
// grow more than this many times the file's own size are made of next to nothing.
constexpr std::uint64_t kMostGrowthPerByte = 64;

// Why the records an old planning's race dates would become are not made; none when they may be.
std::optional<std::string> growthRefusal(std::uint64_t growth, std::uint64_t fileBytes) {
    if (growth < kGrowthCheckFrom) return std::nullopt;
    const std::string needed = "the planning's race statistics would take " + megabytesText(growth) +
                               " once upgraded (ten penalty records a race date)";
    if (growth > kMostGrowthPerByte * fileBytes)
        return "The planning was not upgraded: " + needed + ", far more than its file of " +
               megabytesText(fileBytes) + " can hold.";
    if (const auto free = availableMemory(); free && growth > *free)
        return "The planning was not upgraded: " + needed + ", and " + megabytesText(*free) + " are free.";
    return std::nullopt;
}

// One attempt of the chain: the planning in the current layout, or the reason it failed;
// `refused` when the layout fits but its upgrade is not made.
template <class Layout>
std::optional<planningdatac_v6> attempt(const Expected<std::string, FileError>& bytes, std::string& error,
                                        bool& refused) {
    if (!bytes) {
        error = describeFileError(bytes.error());
        return std::nullopt;
    }
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) {
        error = decoded.error().message();
        return std::nullopt;
    }
    if constexpr (std::is_same_v<Layout, planningdatac_v2> || std::is_same_v<Layout, planningdatac_v1>) {
        if (auto refusal = growthRefusal(upgradeGrowthBytes(decoded->athletes), bytes->size())) {
            error = std::move(*refusal);
            refused = true;
            return std::nullopt;
        }
    }
    return toCurrentPlanning(*decoded);
}

std::optional<planningdatac_v6> upgradedPlanning(const Expected<std::string, FileError>& bytes,
                                                 std::string& error) {
    bool refused = false;
    if (auto p = attempt<planningdatac_v5>(bytes, error, refused)) return p;
    if (auto p = attempt<planningdatac_v4>(bytes, error, refused)) return p;
    log(error);
    log("try old version 3");
    if (auto p = attempt<planningdatac_v3>(bytes, error, refused)) return p;
    log(error);
    log("try old version 2");
    if (auto p = attempt<planningdatac_v2>(bytes, error, refused)) return p;
    log(error);
    // A file of layout 2 decodes in layout 1 too: refused once is refused.
    if (refused) return std::nullopt;
    log("try version 1");
    if (auto p = attempt<planningdatac_v1>(bytes, error, refused)) return p;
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
