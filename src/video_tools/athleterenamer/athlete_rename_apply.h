#pragma once
// Carries out a checked rename plan: the moves first (renameNoReplace, so nothing is ever
// replaced), then the changed analysis files through rewriteFileGuarded (a file another writer
// changed after the plan read it gets the rename made on what it holds now). An undo puts a
// file's bytes back only while it still holds what the rename wrote. When a step fails, every step done
// before it is undone in reverse order (moves back, old bytes back), and the outcome says of each file
// whether it was renamed, restored, never touched, or left as it is and why. Nothing is deleted.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "video_tools/athleterenamer/athlete_rename_plan.h"

namespace gt::video_tools {

enum class StepState {
    done,       // renamed or rewritten, and kept
    restored,   // done, then undone after a later failure
    failed,     // the step that failed: the file keeps its name and bytes
    untouched,  // never reached
    left,       // done, and the undo failed: the file stays as the step left it
};

struct StepOutcome {
    bool isMove = false;
    std::filesystem::path file;    // the file (a move's source)
    std::filesystem::path target;  // a move's target
    StepState state = StepState::untouched;
    std::string reason;  // for failed and left
};

struct ApplyOutcome {
    bool complete = false;     // every step done
    bool allRestored = false;  // a step failed and everything done before it is as it was
    std::vector<StepOutcome> steps;
};

struct ApplyOptions {
    // For tests: asked before each step (1-based, moves then rewrites) and each undo of one;
    // a text makes that step fail with it.
    std::function<std::optional<std::string>(std::size_t step, bool undo)> failStep;
    // Called after each step on the calling thread.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

ApplyOutcome applyAthleteRename(const AthleteRenamePlan& plan, const ApplyOptions& options = {});

// The outcome of a failed apply as the coach reads it, one file per line.
std::string describeOutcome(const ApplyOutcome& outcome);

}  // namespace gt::video_tools
