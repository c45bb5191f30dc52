#pragma once
// The one way a screen writes an analysis file it read: only over the file it read. The screen
// keeps a snapshot of the file as it read or last wrote it (its identity and the two bases of
// analysis_merge.h). At a save the file is read as it is now and the screen's changes are
// written into it, so members another window, screen or program wrote meanwhile stay; when the
// file is no longer the one of the snapshot and both changed one member, the caller's question
// settles it. No widgets: the question is a callback.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "core/file_identity.h"
#include "formats/analysis/analysis_merge.h"

namespace gt {

struct AnalysisSnapshot {
    std::filesystem::path file;
    std::optional<FileIdentity> identity;  // none: the file was not there
    AnalysisBase base;
};

// The snapshot of a file just read: `identity` taken before the read, `fileRecord` what was
// read, `screenRecord` what the screen would write at once from what it took of it.
AnalysisSnapshot snapshotOfRead(std::filesystem::path file, std::optional<FileIdentity> identity,
                                splittakerdata031 fileRecord, splittakerdata031 screenRecord);

struct GuardedSaveRequest {
    std::filesystem::path target;
    // What the screen knows of `target`; none, or one of another file, when it never read it:
    // a file found there is then merged with as one of unknown content.
    const AnalysisSnapshot* known = nullptr;
    splittakerdata031 mine;
    // Asked once when the file changed elsewhere and both changed the same members.
    std::function<ConflictAnswer(const std::vector<MergeConflict>&)> ask;
    // Called on a merged record before it is written (the screen's derived values, its order).
    std::function<void(splittakerdata031&)> finish;
};

struct GuardedSave {
    enum class Outcome { written, merged, cancelled };
    Outcome outcome = Outcome::written;
    // What the file holds now (with `merged`, the file's changes and the screen's).
    splittakerdata031 record;
    std::optional<FileIdentity> identity;  // of the file as written
    bool changedElsewhere = false;         // the file was not the one of the snapshot
    std::size_t runsFromFile = 0;          // runs the file had that the screen did not
    std::vector<MergeConflict> answered;   // what both changed, settled by `answer`
    std::optional<ConflictAnswer> answer;
};

// Reads, merges and writes `target` atomically; the file is written again from a fresh read
// when it changes between the read and the write. The reason when nothing was written (the
// file that changed cannot be read, the write failed).
Expected<GuardedSave, std::string> saveOverRead(const GuardedSaveRequest& request);

// The snapshot after a save: the file as written, and the screen's record as it now shows it.
AnalysisSnapshot snapshotAfterSave(const std::filesystem::path& file, const GuardedSave& saved,
                                   splittakerdata031 screenRecord);

// What a save that met another window's changes did: "splits_MK1_H1.gkx had changed in another
// window: kept both changes"; after the coach's answer about what both changed, "...: replaced
// the file's SMITH H1 (tags) with yours and kept every other change of both" or "...: kept the
// file's SMITH H1 (tags) instead of yours, and every other change of both".
std::string mergedMessage(const std::filesystem::path& file, const std::vector<MergeConflict>& answered = {},
                          std::optional<ConflictAnswer> answer = std::nullopt);
// The same for a file whose conflicts are named by what both changed ("Ana 2026 week 1 session
// Monday 1"), changed `elsewhere` ("in another program").
std::string mergedMessage(const std::filesystem::path& file, const std::vector<std::string>& answered,
                          std::optional<ConflictAnswer> answer, const std::string& elsewhere);

// The question for the conflicts: which runs and members both changed.
std::string conflictQuestion(const std::filesystem::path& file, const std::vector<MergeConflict>& conflicts);

}  // namespace gt
