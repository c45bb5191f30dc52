#include "formats/analysis/analysis_save_guard.h"

#include <algorithm>

#include "core/guarded_rewrite.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_write.h"

namespace gt {

namespace {

std::string nameOf(const std::filesystem::path& file) {
    return file.filename().string();
}

}  // namespace

AnalysisSnapshot snapshotOfRead(std::filesystem::path file, std::optional<FileIdentity> identity,
                                splittakerdata031 fileRecord, splittakerdata031 screenRecord) {
    return {std::move(file), std::move(identity), {std::move(screenRecord), std::move(fileRecord)}};
}

AnalysisSnapshot snapshotAfterSave(const std::filesystem::path& file, const GuardedSave& saved,
                                   splittakerdata031 screenRecord) {
    return {file, saved.identity, {std::move(screenRecord), saved.record}};
}

Expected<GuardedSave, std::string> saveOverRead(const GuardedSaveRequest& request) {
    const auto& target = request.target;
    const bool sameFile = request.known && request.known->file == target;
    GuardedSave result;
    auto done = rewriteGuarded(
        target, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                     result = GuardedSave{};
                     if (!pass.before) {
                         // Nothing to keep: the file is new, or went since it was read.
                         result.record = request.mine;
                         if (request.finish && sameFile) request.finish(result.record);
                         return RewriteDecision::write;
                     }
                     result.changedElsewhere = !sameFile || request.known->identity != pass.before;
                     auto theirs = readAnalysisFile(target);
                     if (!theirs)
                         return Unexpected(nameOf(target) + " had changed and cannot be read (" +
                                           theirs.error().message + "), so nothing was written over it.");
                     static const AnalysisBase unknown{};
                     const AnalysisBase& base = sameFile ? request.known->base : unknown;
                     AnalysisMerge merged = mergeAnalysis(base, request.mine, *theirs, true);
                     // A file unchanged since it was read differs from the base only where this screen
                     // writes a member its own way: its values hold, without a question.
                     if (result.changedElsewhere && !merged.conflicts.empty()) {
                         const ConflictAnswer answer =
                             request.ask ? request.ask(merged.conflicts) : ConflictAnswer::cancel;
                         if (answer == ConflictAnswer::cancel) {
                             result.outcome = GuardedSave::Outcome::cancelled;
                             result.record = std::move(*theirs);
                             return RewriteDecision::keep;
                         }
                         if (answer == ConflictAnswer::keepFile)
                             merged = mergeAnalysis(base, request.mine, *theirs, false);
                     }
                     if (request.finish) request.finish(merged.record);
                     result.outcome = result.changedElsewhere && merged.tookFromFile
                                          ? GuardedSave::Outcome::merged
                                          : GuardedSave::Outcome::written;
                     result.runsFromFile = merged.runsFromFile;
                     result.record = std::move(merged.record);
                     return RewriteDecision::write;
                 },
                 [&] { return writeAnalysisFile(target, result.record); }, true});
    if (!done) return Unexpected(std::move(done.error()));
    result.identity = done->identity;
    return result;
}

std::string mergedMessage(const std::filesystem::path& file, const std::string& yours) {
    return nameOf(file) + " had changed in another window: your " + yours + " were added to it";
}

std::string conflictQuestion(const std::filesystem::path& file, const std::vector<MergeConflict>& conflicts) {
    // One group per run, in the order the conflicts came.
    std::vector<std::pair<std::string, std::string>> groups;
    for (const auto& c : conflicts) {
        const std::string who = c.run.empty() ? std::string("the session") : c.run;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == who; });
        if (it == groups.end())
            groups.emplace_back(who, c.member);
        else
            it->second += ", " + c.member;
    }
    constexpr std::size_t shown = 5;
    std::string text = nameOf(file) + " was changed in another window too. Both changed ";
    for (std::size_t i = 0; i < groups.size() && i < shown; ++i) {
        if (i > 0) text += "; ";
        text += groups[i].first + " (" + groups[i].second + ")";
    }
    if (groups.size() > shown) text += " and " + std::to_string(groups.size() - shown) + " more runs";
    return text + ". Which do you want to keep?";
}

}  // namespace gt
