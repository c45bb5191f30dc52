/*
 * Runs a plan as one numbered list of steps, moves at the low indexes and rewrites after them, and
 * rolls back when a step fails. applyAthleteRename takes doStep forward through the list and,
 * after a failure, undoStep backward over the same indexes. The two share one Rewritten slot per
 * rewrite: doStep fills it with the bytes it found and the bytes it left, and undoStep compares
 * the file with it before putting bytes back. describeOutcome turns the resulting states into
 * text.
 */
#include "video_tools/athleterenamer/athlete_rename_apply.h"

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "core/file_urls.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {

std::string shown(const fs::path& p) {
    return validUtf8(p.filename().string());
}

std::optional<std::string> hook(const ApplyOptions& o, std::size_t step, bool undo) {
    return o.failStep ? o.failStep(step, undo) : std::nullopt;
}

// What a rewrite replaced and what it wrote, for its undo.
struct Rewritten {
    // Both hold the same bytes when the rewrite had nothing to change.
    std::string before, after;
};

std::optional<std::string> failureOf(const Expected<RewriteDone, std::string>& done) {
    if (!done) return done.error();
    return std::nullopt;
}

// With three moves, index 4 is rewrites[1] and uses rewritten[1], so that vector needs a slot per
// rewrite before the first call.
std::optional<std::string> doStep(const AthleteRenamePlan& plan, std::size_t index,
                                  std::vector<Rewritten>& rewritten) {
    if (index < plan.moves.size()) {
        const FileMove& m = plan.moves[index];
        auto moved = renameNoReplace(m.from, m.to);
        if (!moved) return moved.error().reason;
        return std::nullopt;
    }
    const std::size_t k = index - plan.moves.size();
    const FileRewrite& w = plan.rewrites[k];
    Rewritten& step = rewritten[k];
    return failureOf(rewriteFileGuarded(
        w.file, analysisFileKind,
        [&](const std::optional<std::string>& now) -> Expected<std::optional<std::string>, std::string> {
            if (!now) return Unexpected(std::string("it is gone"));
            // Taken from the file as it is now, not from the plan, so an undo brings back another
            // writer's change too.
            step.before = *now;
            if (hashOfBytes(*now) == w.readHash) {
                step.after = w.newBytes;
                return std::optional<std::string>(w.newBytes);
            }
            // Written by someone else since it was read: the rename goes into what it holds now.
            auto record = readAnalysisFileAs<splittakerdata031>(w.file, *now);
            if (!record)
                return Unexpected("it changed after it was read and cannot be read now (" +
                                  record.error().message + ")");
            // The other writer's version holds nothing to rename: equal before and after tell
            // undoStep that no bytes need to go back.
            if (!w.redo || !w.redo(*record)) {
                step.after = *now;
                return std::optional<std::string>();
            }
            auto encoded = encodeDocument(*record);
            if (!encoded) return Unexpected(encoded.error().message());
            // Copied first, because the return moves the bytes out of encoded.
            step.after = *encoded;
            return std::optional<std::string>(std::move(*encoded));
        }));
}

std::optional<std::string> undoStep(const AthleteRenamePlan& plan, std::size_t index,
                                    const std::vector<Rewritten>& rewritten) {
    if (index < plan.moves.size()) {
        const FileMove& m = plan.moves[index];
        // Fails when something has taken the old name in the meantime, since this rename does not
        // replace either.
        auto moved = renameNoReplace(m.to, m.from);
        if (!moved) return moved.error().reason;
        return std::nullopt;
    }
    const std::size_t k = index - plan.moves.size();
    const Rewritten& step = rewritten[k];
    // Only the rename's own bytes are put back: a file changed since by another writer stays.
    return failureOf(rewriteFileGuarded(
        plan.rewrites[k].file, analysisFileKind,
        [&](const std::optional<std::string>& now) -> Expected<std::optional<std::string>, std::string> {
            // A file that is gone counts as changed and is not created again.
            if (!now || *now != step.after)
                return Unexpected(std::string("it changed after it was rewritten"));
            if (step.before == step.after) return std::optional<std::string>();
            return std::optional<std::string>(step.before);
        }));
}

}  // namespace

ApplyOutcome applyAthleteRename(const AthleteRenamePlan& plan, const ApplyOptions& options) {
    ApplyOutcome out;
    const std::size_t total = plan.moves.size() + plan.rewrites.size();
    out.steps.reserve(total);
    // Listed up front in plan order, so steps[i] is step i and whatever lies behind a failure
    // already reads untouched.
    for (const FileMove& m : plan.moves) out.steps.push_back({true, m.from, m.to, StepState::untouched, {}});
    for (const FileRewrite& w : plan.rewrites)
        out.steps.push_back({false, w.file, {}, StepState::untouched, {}});

    std::vector<Rewritten> rewritten(plan.rewrites.size());
    std::size_t i = 0;
    for (; i < total; ++i) {
        // Asked before the step runs, so a failure forced here leaves the file alone.
        std::optional<std::string> failure = hook(options, i + 1, false);
        if (!failure) failure = doStep(plan, i, rewritten);
        if (failure) {
            out.steps[i].state = StepState::failed;
            out.steps[i].reason = *failure;
            log((out.steps[i].isMove ? "Could not rename " : "Could not write ") +
                validUtf8(out.steps[i].file.string()) + ": " + *failure);
            break;
        }
        out.steps[i].state = StepState::done;
        if (options.progress) options.progress(i + 1, total);
    }
    // An empty plan ends here too: complete, with allRestored still false.
    if (i == total) {
        out.complete = true;
        return out;
    }
    out.allRestored = true;
    // Starts below the failed step: a failure at i = 3 undoes 2, 1, 0. Testing k before the
    // decrement ends the loop at zero although k is unsigned. A failed undo is noted and the loop
    // goes on to the earlier steps.
    for (std::size_t k = i; k-- > 0;) {
        std::optional<std::string> failure = hook(options, k + 1, true);
        if (!failure) failure = undoStep(plan, k, rewritten);
        if (failure) {
            out.steps[k].state = StepState::left;
            out.steps[k].reason = *failure;
            out.allRestored = false;
            log("Could not undo " + validUtf8(out.steps[k].file.string()) + ": " + *failure);
        } else {
            out.steps[k].state = StepState::restored;
        }
    }
    return out;
}

// Names stand without their folders, as in "OLD_R1.MOV: renamed back". The line break goes in
// front of each line but the first, so the text does not end with one.
std::string describeOutcome(const ApplyOutcome& outcome) {
    std::string text;
    for (const StepOutcome& s : outcome.steps) {
        std::string line = shown(s.file) + ": ";
        switch (s.state) {
            case StepState::done:
                line += s.isMove ? "renamed " + shown(s.target) : "rewritten";
                break;
            case StepState::restored:
                line += s.isMove ? "renamed back" : "restored";
                break;
            case StepState::failed:
                line += (s.isMove ? "not renamed to " + shown(s.target) : std::string("not rewritten")) +
                        " (" + s.reason + ")";
                break;
            case StepState::untouched:
                line += "untouched";
                break;
            case StepState::left:
                line += (s.isMove ? "left as " + shown(s.target) : std::string("left with the new name")) +
                        " (" + s.reason + ")";
                break;
        }
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace gt::video_tools
