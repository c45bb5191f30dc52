#pragma once
// Saving the time-trial list into the `crossracedata` of an analysis file. A new file holds an
// empty session with the venue and the category; an existing analysis file keeps everything but
// its kayak-cross block, and the screen's time trials are merged into those it holds (another
// window's or an earlier session's stay); one that cannot be read is left as it was.
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "formats/analysis/analysis_merge.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::crosstaker {

// Seconds since 1 January 2001 now.
double nowSince2001();

// The block that is saved: the screen's record with the category title, the roll position and
// the gate row (course_setup.h).
crossdata030 blockToSave(const crossdata030& screenRecord, const QString& categoryTitle,
                         std::int64_t rollAfter, std::vector<std::int64_t> gates = {});

// A new analysis file: no runs, an empty session dated `now` at `place` in `category`.
splittakerdata031 newCrossFile(const crossdata030& block, const QString& place, const QString& category,
                               double now);

struct CrossSaveError {
    enum Kind { unreadable, unencodable, unwritable } kind;
    std::string reason;
};

struct CrossSaveRequest {
    std::filesystem::path file;
    crossdata030 block;
    // What this screen last wrote into `file`; none when it never did: every time trial of the
    // file is then kept beside the screen's.
    std::optional<crossdata030> base;
    QString place, category;  // of a new file
    double now = 0;
    // Asked once when a time trial was changed both here and in the file; none cancels.
    std::function<ConflictAnswer(const std::vector<MergeConflict>&)> ask;
};

struct CrossSaved {
    bool cancelled = false;               // nothing was written
    bool merged = false;                  // the file had time trials of its own that were kept
    std::size_t runsFromFile = 0;         // time trials of the file the screen did not have
    crossdata030 block;                   // what the file holds now
    std::vector<MergeConflict> answered;  // what both changed, settled by `answer`
    std::optional<ConflictAnswer> answer;
};

// Writes the request's block into its file as described above.
Expected<CrossSaved, CrossSaveError> saveCrossFile(const CrossSaveRequest& request);
// The same with no base and no question.
Expected<CrossSaved, CrossSaveError> saveCrossFile(const std::filesystem::path& file,
                                                   const crossdata030& block, const QString& place,
                                                   const QString& category, double now);

}  // namespace gt::crosstaker
