#pragma once
// Export: the header shown on the screen and the tag list go into the record, which is written
// over the file it was read from in the current layout, atomically.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/analysis/splittakerdata031.h"
#include "report_editor/report_state.h"

namespace gt::report {

struct HeaderEdit {
    std::optional<double> date;  // seconds since 2001; absent: the record's date stays exactly
    std::string place, session, event, category, comments;
    std::vector<std::string> tags;
};

// The record with the header copied in and `savedAt` as its last saved date.
splittakerdata031 withHeader(splittakerdata031 record, const HeaderEdit& header, double savedAt);

struct ExportError {
    std::string reason;
};
// Encodes the record and writes it as the chosen file in one rename, only over that file as it
// was chosen (writeChosenFile); the file keeps its bytes when anything fails.
Expected<void, ExportError> writeReport(const ChosenFile& file, const splittakerdata031& record);

// Export through the save guard: `record` written only over the file that was read, the changes
// made to that file meanwhile kept; the snapshot follows the written file. The outcome, or why
// nothing was written.
Expected<GuardedSave, ExportError> exportOverRead(
    ReportState& state, const splittakerdata031& record,
    const std::function<ConflictAnswer(const std::vector<MergeConflict>&)>& ask);

// Now, in seconds since 2001.
double nowSince2001();

}  // namespace gt::report
