#pragma once
// The selection-race file ("gksr"): one series as JSON. Files of layouts 2 and 1 are upgraded in
// place when opened.
#include <filesystem>
#include <optional>
#include <string>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/selection/selection_records.h"

namespace gt {

struct SelectionReadError {
    std::string message;  // the error of the last attempt
};

struct SelectionRead {
    selectionracesStruct_v3 series;
    // Set when the file held an older layout that could not be rewritten: the series is the one
    // converted in memory, the file keeps its bytes, and this says why.
    std::optional<std::string> keptOlderLayout;
};

// Brings a file of layout 2 or 1 (tried in that order) to the current layout and rewrites it
// atomically; prints "doing v2", "doing v1" and, when nothing decodes, the error and "I could
// not" (the file stays untouched). Returns the converted series, or nothing; `written` tells
// whether the file was replaced.
// A series of a few seasons of races is a few megabytes at most.
inline constexpr FileKind selectionSeriesFileKind{"selection series", std::uint64_t{256} << 20};

std::optional<selectionracesStruct_v3> upgradeSelectionRaceFile(const std::filesystem::path& file,
                                                                bool* written = nullptr);

// Decodes the file as the current layout; when that fails prints the error and "Trying old
// versions...", upgrades it and decodes it again. A converted series whose rewrite failed is
// still handed back (see SelectionRead). On failure prints "Failed to open selection race file"
// and the error.
Expected<SelectionRead, SelectionReadError> readSelectionRaceFile(const std::filesystem::path& file);

// Encodes and writes the series as the chosen file (writeChosenFile: only over the file as it
// was chosen); on failure prints "Failed to save selection race file" and the error and gives the
// error back. The file a series was read from is saved through saveRecordOverRead.
Expected<void, std::string> writeSelectionRaceFile(const ChosenFile& file,
                                                   const selectionracesStruct_v3& series);

}  // namespace gt
