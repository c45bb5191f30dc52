/*
 * Turns planning files into records and back, passing each failure on as a reason the screen can
 * show. A file chosen in a save panel is encoded and written as it stands. Saving over the file in
 * use goes through a guarded rewrite: one callback reads what the file holds now, merges it with
 * the planning to save when it differs from the base, and decides whether to write. A second
 * callback writes the bytes the first one left.
 */
#include "planning/planning_files.h"

#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/atomic_file.h"
#include "core/guarded_rewrite.h"
#include "core/side_by_side.h"
#include "formats/planning/planning.h"
#include "planning/planning_merge.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"
#include "records/coding/list_splice.h"

namespace gt::planning {

Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file) {
    auto planning = readPlanningFile(file);
    if (!planning) return Unexpected(PlanningFileError{planning.error().message});
    return std::move(*planning);
}

bool isStoredPlanning(const planningdatac_v6& current, const planningdatac_v6* stored) {
    if (stored) return sameRecord(current, *stored);
    return current.coach.empty() && current.athletes.empty() && current.favintses.empty();
}

Expected<void, PlanningFileError> writePlanningFile(const ChosenFile& file,
                                                    const planningdatac_v6& planning) {
    // Encoding finishes before the file is touched, so a value that cannot be encoded leaves the
    // chosen file as it was.
    auto json = encodePlanning(planning);
    if (!json) return Unexpected(PlanningFileError{json.error().message()});
    auto written = writeChosenFile(file, *json);
    if (!written) return Unexpected(PlanningFileError{std::move(written.error())});
    return {};
}

Expected<PlanningSave, PlanningFileError> savePlanningOverRead(const PlanningSaveRequest& request) {
    const auto& file = request.file;
    const planningdatac_v6& mine = *request.mine;
    // Stands in for a missing base: whatever the file holds then counts as its own addition, not
    // as something this side removed.
    static const planningdatac_v6 none{};
    PlanningSave result;
    std::optional<planningdatac_v6> merged;
    std::string bytes;
    auto done = rewriteGuarded(
        file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                   // Each pass starts clean, so conflicts or a merge found against earlier file
                   // contents cannot leak into this one.
                   result = PlanningSave{};
                   merged.reset();
                   if (pass.before) {
                       auto theirs = readPlanningFile(file);
                       if (!theirs)
                           return Unexpected(file.filename().string() + " had changed and cannot be read (" +
                                             theirs.error().message + "), so nothing was written over it.");
                       const planningdatac_v6& base = request.base ? *request.base : none;
                       if (!sameRecord(*theirs, base)) {
                           PlanningMerge m =
                               mergePlanning(base, mine, *theirs, request.answer != ConflictAnswer::keepFile);
                           result.conflicts = m.conflicts;
                           if (!m.conflicts.empty() && !request.answer) return RewriteDecision::keep;
                           result.merged = m.tookFromFile;
                           // When nothing came from the file, `merged` stays empty and `mine`
                           // itself is encoded.
                           if (result.merged) merged = std::move(m.planning);
                       }
                   }
                   auto json = encodePlanning(merged ? *merged : mine);
                   if (!json) return Unexpected(json.error().message());
                   bytes = std::move(*json);
                   return RewriteDecision::write;
               },
               [&](const GuardedTarget& to) { return to.write(bytes); }});
    if (!done) return Unexpected(PlanningFileError{done.error()});
    result.written = done->written;
    if (merged) result.planning = std::move(*merged);
    return result;
}

}  // namespace gt::planning
