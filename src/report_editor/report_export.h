#pragma once
// Export: the header shown on the screen and the tag list go into the record, which is written
// over the file it was read from in the current layout, atomically.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"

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
// Encodes the record and replaces `file` with it in one rename; the file keeps its bytes when
// anything fails.
Expected<void, ExportError> writeReport(const std::filesystem::path& file, const splittakerdata031& record);

// Now, in seconds since 2001.
double nowSince2001();

}  // namespace gt::report
