#pragma once
// Opening and saving planning files. Every failure comes back with its reason so the screen can
// say it; nothing here changes the current planning.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "formats/analysis/analysis_merge.h"
#include "records/coding/coding.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

struct PlanningFileError {
    std::string reason;
};

// The file decoded in the current layout, else upgraded in place from an older one.
Expected<planningdatac_v6, PlanningFileError> openPlanningFile(const std::filesystem::path& file);

// A copy of the planning for a writer on another thread, its seasons copied in parallel so the
// thread that owns the planning waits as little as possible.
planningdatac_v6 snapshotPlanning(const planningdatac_v6& planning);

// The planning's JSON, byte for byte what encodeDocument gives, its athletes encoded side by side:
// a group planning of a dozen athletes with four seasons each is some 15 MB, and one thread
// encoding it was most of an online save. A failure names the value as encodeDocument does.
Expected<std::string, EncodeError> encodePlanning(const planningdatac_v6& planning);

// The same bytes handed to `write` in order while they are encoded, so they can be written out
// (and sent) before the last season is encoded: each season as soon as those before it are.
// `write` runs on the calling thread; false from it stops the encoding (the writer knows why).
// Nothing is written after a failure, which names the value as encodePlanning does.
Expected<void, EncodeError> encodePlanningInOrder(const planningdatac_v6& planning,
                                                  const std::function<bool(std::string_view)>& write);

// True when the planning in use holds nothing that is not in `stored`, the planning as last read
// or written (none: nothing was, so only an empty planning has nothing to save).
bool isStoredPlanning(const planningdatac_v6& current, const planningdatac_v6* stored);

// The planning encoded and written as a file a save panel chose, in one atomic write, only over
// that file as it was chosen (writeChosenFile). The file in use is saved by savePlanningOverRead.
Expected<void, PlanningFileError> writePlanningFile(const ChosenFile& file, const planningdatac_v6& planning);

// A save over a planning file that may have changed since it was read.
struct PlanningSaveRequest {
    std::filesystem::path file;
    const planningdatac_v6* base = nullptr;  // as last read from or written to `file`; none: never
    const planningdatac_v6* mine = nullptr;  // the planning to save
    // For values both changed: keepMine or keepFile; none writes nothing while there are any.
    std::optional<ConflictAnswer> answer;
};

struct PlanningSave {
    bool written = false;
    bool merged = false;                 // the file had changes of its own, kept
    std::vector<std::string> conflicts;  // asked about (or still to ask, when not written)
    planningdatac_v6 planning;           // what the file holds now, when written and merged
};

// Reads the file as it is, merges (planning_merge.h) when it is no longer the base and writes
// the result through rewriteGuarded. A file not there is written with the planning.
Expected<PlanningSave, PlanningFileError> savePlanningOverRead(const PlanningSaveRequest& request);

}  // namespace gt::planning
