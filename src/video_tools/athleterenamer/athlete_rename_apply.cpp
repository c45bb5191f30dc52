#include "video_tools/athleterenamer/athlete_rename_apply.h"

#include "core/atomic_file.h"
#include "core/file_urls.h"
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

std::optional<std::string> doStep(const AthleteRenamePlan& plan, std::size_t index) {
    if (index < plan.moves.size()) {
        const FileMove& m = plan.moves[index];
        auto moved = renameNoReplace(m.from, m.to);
        if (!moved) return moved.error().reason;
        return std::nullopt;
    }
    const FileRewrite& w = plan.rewrites[index - plan.moves.size()];
    auto now = readWholeFile(w.file, analysisFileKind);
    if (!now) return now.error().reason;
    if (std::string_view(*now) != w.oldBytes) return std::string("it changed after it was read");
    auto written = writeFileAtomically(w.file, w.newBytes);
    if (!written) return written.error().reason;
    return std::nullopt;
}

std::optional<std::string> undoStep(const AthleteRenamePlan& plan, std::size_t index) {
    if (index < plan.moves.size()) {
        const FileMove& m = plan.moves[index];
        auto moved = renameNoReplace(m.to, m.from);
        if (!moved) return moved.error().reason;
        return std::nullopt;
    }
    const FileRewrite& w = plan.rewrites[index - plan.moves.size()];
    auto written = writeFileAtomically(w.file, w.oldBytes);
    if (!written) return written.error().reason;
    return std::nullopt;
}

}  // namespace

ApplyOutcome applyAthleteRename(const AthleteRenamePlan& plan, const ApplyOptions& options) {
    ApplyOutcome out;
    const std::size_t total = plan.moves.size() + plan.rewrites.size();
    out.steps.reserve(total);
    for (const FileMove& m : plan.moves) out.steps.push_back({true, m.from, m.to, StepState::untouched, {}});
    for (const FileRewrite& w : plan.rewrites)
        out.steps.push_back({false, w.file, {}, StepState::untouched, {}});

    std::size_t i = 0;
    for (; i < total; ++i) {
        std::optional<std::string> failure = hook(options, i + 1, false);
        if (!failure) failure = doStep(plan, i);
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
    if (i == total) {
        out.complete = true;
        return out;
    }
    out.allRestored = true;
    for (std::size_t k = i; k-- > 0;) {
        std::optional<std::string> failure = hook(options, k + 1, true);
        if (!failure) failure = undoStep(plan, k);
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
