/*
 * Saves a screen's analysis over a file that may have changed since the screen read it, and words
 * the question and the result for the coach. A snapshot ties a file's identity to the merge base;
 * the save compares that identity with the file found on disk, merges the screen's record into a
 * fresh read and asks the caller only when the file changed and a member conflicts. The saved
 * record and identity then make the next snapshot, so the following save merges from what was just
 * written. The text functions group conflicts by run and shorten long lists.
 */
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

// "SMITH H1 (section times, tags)" per run, `session` + "event" for the session, in the order
// the conflicts came.
std::vector<std::string> conflictGroups(const std::vector<MergeConflict>& conflicts,
                                        const std::string& session) {
    // A vector with a linear search, not a map, keeps the order of first appearance. SMITH H1
    // "section times", session "event", SMITH H1 "tags" gives two groups: "SMITH H1 (section
    // times, tags)", then the session's "event".
    std::vector<std::pair<std::string, std::string>> groups;
    for (const auto& c : conflicts) {
        const std::string who = c.run;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == who; });
        if (it == groups.end())
            groups.emplace_back(who, c.member);
        else
            it->second += ", " + c.member;
    }
    std::vector<std::string> out;
    for (const auto& [who, members] : groups)
        out.push_back(who.empty() ? session + members : who + " (" + members + ")");
    return out;
}

// "a, b and 3 more"
std::string listed(const std::vector<std::string>& items, const std::string& more) {
    // Seven items give the first five joined by "; " and then " and 2 more" with `more` appended;
    // with five or fewer, `more` is not used.
    constexpr std::size_t shown = 5;
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) text += (i > 0 ? "; " : "") + items[i];
    if (items.size() > shown) text += " and " + std::to_string(items.size() - shown) + " more" + more;
    return text;
}

}  // namespace

AnalysisSnapshot snapshotOfRead(std::filesystem::path file, std::optional<FileIdentity> identity,
                                splittakerdata031 fileRecord, splittakerdata031 screenRecord) {
    // The base takes the screen's record first and the file's second, the reverse of the
    // parameters. Both have one type, so a swap would still compile and make the merge misjudge
    // which side changed.
    return {std::move(file), std::move(identity), {std::move(screenRecord), std::move(fileRecord)}};
}

AnalysisSnapshot snapshotAfterSave(const std::filesystem::path& file, const GuardedSave& saved,
                                   splittakerdata031 screenRecord) {
    return {file, saved.identity, {std::move(screenRecord), saved.record}};
}

Expected<GuardedSave, std::string> saveOverRead(const GuardedSaveRequest& request) {
    const auto& target = request.target;
    // True only with a non-null `known`, so the uses of `request.known->` below rest on it.
    const bool sameFile = request.known && request.known->file == target;
    GuardedSave result;
    auto done = rewriteGuarded(
        target, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                     // The pass can run again when the file changes before the write; starting
                     // afresh keeps an earlier pass's answer and counts out of the result.
                     result = GuardedSave{};
                     if (!pass.before) {
                         // Nothing to keep: the file is new, or went since it was read.
                         result.record = request.mine;
                         if (request.finish && sameFile) request.finish(result.record);
                         return RewriteDecision::write;
                     }
                     // A file the screen has no snapshot of counts as changed, so its conflicts
                     // are asked about too.
                     result.changedElsewhere = !sameFile || request.known->identity != pass.before;
                     auto theirs = readAnalysisFile(target);
                     if (!theirs)
                         return Unexpected(nameOf(target) + " had changed and cannot be read (" +
                                           theirs.error().message + "), so nothing was written over it.");
                     // Against an empty base, whatever either side holds looks like its own
                     // change, so differing members become conflicts instead of one side silently
                     // winning.
                     static const AnalysisBase unknown{};
                     const AnalysisBase& base = sameFile ? request.known->base : unknown;
                     AnalysisMerge merged = mergeAnalysis(base, request.mine, *theirs, true);
                     // A file unchanged since it was read differs from the base only where this screen
                     // writes a member its own way: its values hold, without a question.
                     if (result.changedElsewhere && !merged.conflicts.empty()) {
                         // Without a callback a conflict cancels the save: neither side is
                         // overwritten unasked.
                         const ConflictAnswer answer =
                             request.ask ? request.ask(merged.conflicts) : ConflictAnswer::cancel;
                         if (answer == ConflictAnswer::cancel) {
                             result.outcome = GuardedSave::Outcome::cancelled;
                             result.record = std::move(*theirs);
                             return RewriteDecision::keep;
                         }
                         // The first merge already settled conflicts for the screen, so only this
                         // answer needs a second one.
                         if (answer == ConflictAnswer::keepFile)
                             merged = mergeAnalysis(base, request.mine, *theirs, false);
                         result.answered = merged.conflicts;
                         result.answer = answer;
                     }
                     if (request.finish) request.finish(merged.record);
                     // A changed file that gave the record nothing still counts as written, not
                     // merged.
                     result.outcome = result.changedElsewhere && merged.tookFromFile
                                          ? GuardedSave::Outcome::merged
                                          : GuardedSave::Outcome::written;
                     result.runsFromFile = merged.runsFromFile;
                     // The write callback reads `result.record`, so it must be filled before this
                     // pass returns.
                     result.record = std::move(merged.record);
                     return RewriteDecision::write;
                 },
                 [&](const GuardedTarget& to) { return writeAnalysisFile(to, result.record); }, true});
    if (!done) return Unexpected(std::move(done.error()));
    result.identity = done->identity;
    return result;
}

std::string mergedMessage(const std::filesystem::path& file, const std::vector<std::string>& answered,
                          std::optional<ConflictAnswer> answer, const std::string& elsewhere) {
    const std::string head = nameOf(file) + " had changed " + elsewhere + ": ";
    if (answered.empty() || !answer || *answer == ConflictAnswer::cancel) return head + "kept both changes";
    const std::string what = listed(answered, "");
    if (*answer == ConflictAnswer::keepMine)
        return head + "replaced the file's " + what + " with yours and kept every other change of both";
    return head + "kept the file's " + what + " instead of yours, and every other change of both";
}

std::string mergedMessage(const std::filesystem::path& file, const std::vector<MergeConflict>& answered,
                          std::optional<ConflictAnswer> answer) {
    // No session prefix here, since the message already says "the file's": "the file's event", not
    // "the file's the session's event".
    return mergedMessage(file, conflictGroups(answered, ""), answer, "in another window");
}

std::string conflictQuestion(const std::filesystem::path& file, const std::vector<MergeConflict>& conflicts) {
    return nameOf(file) + " was changed in another window too. Both changed " +
           listed(conflictGroups(conflicts, "the session's "), " runs") + ". Which do you want to keep?";
}

}  // namespace gt
