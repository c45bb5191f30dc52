#pragma once
// Saving a screen's record into the file it read, for files without a merge of their own (a
// tests file, a selection series): the file as it is now is read, merged with the screen's
// changes (record_merge.h) when it is no longer what the screen last read or wrote, and written
// through rewriteGuarded. A value both changed is the caller's question.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "formats/analysis/analysis_merge.h"
#include "formats/record_merge.h"
#include "records/coding/coding.h"

namespace gt {

template <class T>
struct RecordSave {
    bool written = false;  // false: cancelled at the question
    bool merged = false;   // the file had changes of its own, kept
    T record;              // what the file holds now
    // What both changed and the coach's answer about it; empty when nothing was asked.
    std::vector<std::string> answered;
    std::optional<ConflictAnswer> answer;
};

template <class T>
struct RecordSaveRequest {
    std::filesystem::path file;
    const T* base = nullptr;  // as last read from or written to `file`; none: never
    const T* mine = nullptr;
    // Reads the file as it is now.
    std::function<Expected<T, std::string>(const std::filesystem::path&)> read;
    // Asked once when both changed the same values; none cancels.
    std::function<ConflictAnswer(const std::vector<std::string>& conflicts)> ask;
};

template <class T>
Expected<RecordSave<T>, std::string> saveRecordOverRead(const RecordSaveRequest<T>& request) {
    RecordSave<T> result;
    std::string bytes;
    auto done = rewriteGuarded(
        request.file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                           result = RecordSave<T>{};
                           result.record = *request.mine;
                           if (pass.before) {
                               auto theirs = request.read(request.file);
                               if (!theirs)
                                   return Unexpected(request.file.filename().string() +
                                                     " had changed and cannot be read (" + theirs.error() +
                                                     "), so nothing was written over it.");
                               static const T none{};
                               const T& base = request.base ? *request.base : none;
                               if (!coding::equalValues(*theirs, base)) {
                                   auto m = mergeRecord(base, *request.mine, *theirs);
                                   if (!m.conflicts.empty()) {
                                       const ConflictAnswer answer =
                                           request.ask ? request.ask(m.conflicts) : ConflictAnswer::cancel;
                                       if (answer == ConflictAnswer::cancel) {
                                           result.record = std::move(*theirs);
                                           return RewriteDecision::keep;
                                       }
                                       result.answered = m.conflicts;
                                       result.answer = answer;
                                       if (answer == ConflictAnswer::keepFile)
                                           m = mergeRecord(base, *request.mine, *theirs, false);
                                   }
                                   result.merged = m.tookFromFile;
                                   result.record = std::move(m.record);
                               }
                           }
                           auto encoded = encodeDocument(result.record);
                           if (!encoded) return Unexpected(encoded.error().message());
                           bytes = std::move(*encoded);
                           return RewriteDecision::write;
                       },
                       [&](const GuardedTarget& to) { return to.write(bytes); }});
    if (!done) return Unexpected(std::move(done.error()));
    result.written = done->written;
    return result;
}

// "t.testing was changed by another program too. Both changed athletes.tests. Which do you
// want to keep?"
inline std::string recordConflictQuestion(const std::filesystem::path& file,
                                          const std::vector<std::string>& conflicts) {
    std::string text = file.filename().string() + " was changed by another program too. Both changed ";
    constexpr std::size_t shown = 5;
    for (std::size_t i = 0; i < conflicts.size() && i < shown; ++i)
        text += (i > 0 ? ", " : "") + conflicts[i];
    if (conflicts.size() > shown) text += " and " + std::to_string(conflicts.size() - shown) + " more";
    return text + ". Which do you want to keep?";
}

}  // namespace gt
