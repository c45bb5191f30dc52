/*
 * Loads the planning in two stages: the file is first decoded in the current layout and its
 * misspelt goal corrected in memory, and if reading or decoding fails, convertPlanningtoNewVersion
 * takes over. The first stage's error is only logged; the caller gets the result or error of the
 * second.
 */
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/planning/planning.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace {

constexpr std::string_view misspelledGoal = "Maximum Strenght Capacity";
constexpr std::string_view correctedGoal = "Maximum Strength Capacity";

// Older planners stored the dry-training goal misspelt as a session's title (first text) or
// kind (third text). Texts a session lacks are not looked at.
void correctStrengthSpelling(planningdatac_v6& planning) {
    for (athletesplanning_v6& athlete : planning.athletes)
        for (yearsplannings_v6& season : athlete.year)
            for (microsplanning_v5& week : season.micros)
                for (sessioninmicro_v5& session : week.sessions) {
                    std::vector<std::string>& texts = session.titleanddes;
                    // The whole text must match, case included, so a longer title containing the
                    // misspelling stays as it is. Title and kind are tested separately, and one
                    // session can have both corrected.
                    if (!texts.empty() && texts[0] == misspelledGoal) {
                        log("yes yes yes 1 correcting streght");
                        texts[0] = correctedGoal;
                    }
                    if (texts.size() > 2 && texts[2] == misspelledGoal) {
                        log("yes yes yes 2 correcting streght");
                        texts[2] = correctedGoal;
                    }
                }
}

}  // namespace

Expected<planningdatac_v6, PlanningReadError> importPlanning(const std::filesystem::path& planningFile,
                                                             UpgradeNote* note) {
    // An empty path ends here, before any read or upgrade is tried.
    if (planningFile.empty()) return Unexpected(PlanningReadError{"no planning file chosen"});
    std::string error;
    if (auto bytes = readWholeFile(planningFile, planningFileKind); !bytes) {
        error = describeFileError(bytes.error());
    } else if (auto planning = decodeDocument<planningdatac_v6>(*bytes, bytes->capacity()); !planning) {
        error = planning.error().message();
    } else {
        log("correcting streght");
        correctStrengthSpelling(*planning);
        return std::move(*planning);
    }
    // A failed read arrives here too; the upgrade reads the file afresh, so it may still succeed.
    log(error);
    log("try convertPlanningtoNewVersion");
    return convertPlanningtoNewVersion(planningFile, note);
}

}  // namespace gt
