#pragma once
// What a session export puts into its destination, and the worker that does it. An export is
// planned first (the sessions read, every file it will place listed with its target), then run
// on a worker from its own copy of the plan, so a later export can never change the sources of
// one still running. Nothing already in the destination is replaced unless the coach said
// "Replace"; a target that is one of the files the export reads is never written at all. Every
// file lands as a hidden temporary beside its target and is then renamed in, so a full disk or
// a killed program leaves no half file under the target's name.
#include <QString>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct ExportStep {
    enum class Kind { copy, write, clip };
    Kind kind = Kind::copy;
    std::filesystem::path
        source;  // copy and clip: the file read; write: the session it came from (may be empty)
    std::filesystem::path target;
    std::string bytes;      // write: the whole file
    CMTime start{}, end{};  // clip: the stretch of the source
};

struct ExportPlan {
    std::vector<ExportStep> steps;            // copies and writes first, clips last
    std::set<std::filesystem::path> sources;  // every file the export reads (weakly canonical)
    std::vector<QString> problems;            // what the plan left out, and why, for the summary
    std::size_t sessionsRead = 0;

    std::size_t clipCount() const;
    // Adds a step; a copy of a source already copied to the same target is dropped.
    void add(ExportStep step);
    void addSource(const std::filesystem::path& file);
};

// The targets of the plan that already exist (a target that is a source is not among them: it
// is refused whatever the answer).
std::vector<std::filesystem::path> existingTargets(const ExportPlan& plan);

struct ExportReport {
    std::size_t copied = 0, written = 0, clips = 0, clipsPlanned = 0;
    std::vector<std::filesystem::path> kept;  // already there, left as they were
    std::vector<QString> failures;            // one line each: what, and why
    std::vector<QString> problems;            // the plan's
    std::size_t badStretches = 0;

    // Nothing failed or was left out (files kept at the coach's word do not count).
    bool complete() const { return failures.empty() && problems.empty(); }
    // The coach's summary: counts, then the first few failures and left-out items.
    QString title() const;
    QString text(std::size_t firstLines = 6) const;
};

struct ExportCallbacks {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void()> clipWritten;  // worker thread, once per finished clip
    std::function<void(const QString& reason)>
        badStretch;  // worker thread, for every stretch that cannot be cut
};

// Runs the plan on the calling thread (a worker). `replaceExisting`: the coach chose "Replace".
ExportReport runExport(const ExportPlan& plan, bool replaceExisting, const ExportCallbacks& callbacks = {});

// The file-system steps, for the plan runner and its tests. Each writes "<folder>/.<name>.gt-XXXXXX.part"
// and renames it onto `target`: without replacing when `replace` is false (an existing target
// is then an error saying so), over it otherwise. The temporary never outlives a failure.
struct PlaceError {
    bool exists = false;  // the target was there and not to be replaced
    std::string reason;
};
bool placeCopy(const std::filesystem::path& source, const std::filesystem::path& target, bool replace,
               PlaceError& error);
bool placeBytes(const std::string& bytes, const std::filesystem::path& target, bool replace,
                PlaceError& error);

// A video or camera name read from an analysis file names a file in the session's own folder:
// refused when empty, holding "/" or NUL, or "." or "..".
bool isPlainFileName(const std::string& name);

}  // namespace gt
