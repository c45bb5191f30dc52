#pragma once
// The analysis file ("gkx") of any older layout, 0.30 down to 0.2, brought to splittakerdata031,
// and the one way every reader opens an analysis file.
#include <filesystem>
#include <string>
#include <utility>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// Tries the older layouts newest first (printing "Trying version 0.30" ... "Trying version 0.2"),
// converts the first one that decodes and replaces the file atomically with the current
// layout. When none decodes it prints why and leaves the file untouched. Never throws; what it
// has to say goes to the console. A current file decodes as 0.30, so it is rewritten with a new
// lastSavedDate: callers decode first and upgrade only when that fails.
void upgradeAnalysisFile(const std::filesystem::path& file);

struct AnalysisReadError {
    std::string message;  // the read or decoding error of the last attempt
};

namespace analysis_detail {
Expected<std::string, AnalysisReadError> readBytes(const std::filesystem::path& file);
// Prints the failure of the first decode and "Updating... <url>".
void announceUpgrade(const std::filesystem::path& file, const AnalysisReadError& error);

template <class Layout>
Expected<Layout, AnalysisReadError> decodeAs(const Expected<std::string, AnalysisReadError>& bytes) {
    if (!bytes) return Unexpected(bytes.error());
    auto decoded = decodeDocument<Layout>(*bytes);
    if (!decoded) return Unexpected(AnalysisReadError{decoded.error().message()});
    return std::move(*decoded);
}
}  // namespace analysis_detail

// The reader protocol: decode the file as `Layout` (mostly splittakerdata031; a few readers keep
// an older layout); when that fails, announce it, upgrade the file in place and decode it once
// more. What to do when the second decode fails too is the caller's business.
template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file) {
    auto first = analysis_detail::decodeAs<Layout>(analysis_detail::readBytes(file));
    if (first) return first;
    analysis_detail::announceUpgrade(file, first.error());
    upgradeAnalysisFile(file);
    return analysis_detail::decodeAs<Layout>(analysis_detail::readBytes(file));
}

// The same with the first read already done by the caller (the session import reads the files
// itself, to bound how many buffers it holds); `bytes` is released before any upgrade.
template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file,
                                                       Expected<std::string, AnalysisReadError> bytes) {
    {
        auto first = analysis_detail::decodeAs<Layout>(bytes);
        bytes = std::string();
        if (first) return first;
        analysis_detail::announceUpgrade(file, first.error());
    }
    upgradeAnalysisFile(file);
    return analysis_detail::decodeAs<Layout>(analysis_detail::readBytes(file));
}

inline Expected<splittakerdata031, AnalysisReadError> readAnalysisFile(const std::filesystem::path& file) {
    return readAnalysisFileAs<splittakerdata031>(file);
}

}  // namespace gt
