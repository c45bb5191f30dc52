#pragma once
// Download-list files ("gkd"): one category's runs, written from the list and read back for
// the phase the pop-ups show.
#include <string>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "downloader/download_rows.h"
#include "records/lists/download_list.h"

namespace gt::downloader {

// A download list of a whole event is a few megabytes.
inline constexpr FileKind downloadListFileKind{"download list", std::uint64_t{64} << 20};

inline constexpr const char* exportMixText = "You are about to export more than one cat!";
inline constexpr const char* listUpdatedTitle = "Updated!";
inline constexpr const char* listUpdatedText = "Your file has been updated.\n\nPlease try to import again.";

// The record of the list, or nothing when rows of different categories follow each other.
struct DownloadListExport {
    bool mixed = false;
    gkdData_v2 record;
    std::string proposedName;  // the category and "s", safe as a file name
};
DownloadListExport exportDownloadList(const std::vector<downloaderStruct>& rows);

// Rows of a current-layout list for the pop-ups' category and phase.
std::vector<downloaderStruct> downloadListRows(const gkdData_v2& list, const std::string& categoryTitle,
                                               const std::string& phaseTitle);

// The outcome of importing a file: rows to add, or the first layout rewritten (no rows), or a
// failure with its console text.
struct DownloadListImport {
    enum class Kind { Rows, Upgraded, Failed } kind = Kind::Failed;
    std::vector<downloaderStruct> rows;
    std::string error;   // the console's text
    std::string reason;  // the screen's: why the list was not used
};
DownloadListImport importDownloadListFile(const std::string& path, const std::string& categoryTitle,
                                          const std::string& phaseTitle);

}  // namespace gt::downloader
