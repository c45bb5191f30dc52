#pragma once
// Saving the time-trial list: the screen's kayak-cross block becomes the `crossracedata` of an
// analysis file. A new file holds an empty session with the venue and the category; an existing
// analysis file keeps everything but its kayak-cross block; one that cannot be read is left as it
// was. Written atomically.
#include <QString>
#include <filesystem>
#include <string>

#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::crosstaker {

// Seconds since 1 January 2001 now.
double nowSince2001();

// The block that is saved: the screen's record with the category title and the roll position.
crossdata030 blockToSave(const crossdata030& screenRecord, const QString& categoryTitle,
                         std::int64_t rollAfter);

// A new analysis file: no runs, an empty session dated `now` at `place` in `category`.
splittakerdata031 newCrossFile(const crossdata030& block, const QString& place, const QString& category,
                               double now);

struct CrossSaveError {
    enum Kind { unreadable, unencodable, unwritable } kind;
    std::string reason;
};

// Writes `block` into `file` as described above.
Expected<void, CrossSaveError> saveCrossFile(const std::filesystem::path& file, const crossdata030& block,
                                             const QString& place, const QString& category, double now);

}  // namespace gt::crosstaker
