#pragma once
// The analysis file ("gkx") of any older layout, 0.30 down to 0.2, brought to splittakerdata031,
// and the one way every reader opens an analysis file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "formats/upgrade_note.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

// No real analysis file comes near this size (a long session with every sensor is tens of
// megabytes); a larger file is refused before it is read.
inline constexpr std::uint64_t maxAnalysisFileBytes = std::uint64_t{1} << 30;

struct AnalysisUpgrade {
    splittakerdata031 record;
    std::string notRewritten;  // why the write-back failed; empty when the file holds the record now
};

// Tries the older layouts newest first (printing "Trying version 0.30" ... "Trying version 0.2"),
// converts the first one that decodes and replaces the file atomically with the current
// layout. When the write-back fails the file keeps its bytes and the converted record is still
// returned (the console says why). When no layout decodes it prints why, leaves the file
// untouched and returns nothing. Never throws. A current file decodes as 0.30, so it is
// rewritten with a new lastSavedDate: callers decode first and upgrade only when that fails.
std::optional<AnalysisUpgrade> upgradeAnalysisFile(const std::filesystem::path& file);

struct AnalysisReadError {
    std::string message;  // the read or decoding error of the last attempt
};

namespace analysis_detail {
// The file's bytes (padded for an in-place parse), refused above maxAnalysisFileBytes or when
// there is not the memory to decode them.
Expected<std::string, AnalysisReadError> readBytes(const std::filesystem::path& file);
// Prints the failure of the first decode and "Updating... <url>".
void announceUpgrade(const std::filesystem::path& file, const AnalysisReadError& error);

template <class Layout>
Expected<Layout, AnalysisReadError> decodeAs(const Expected<std::string, AnalysisReadError>& bytes) {
    if (!bytes) return Unexpected(bytes.error());
    auto decoded = decodeDocument<Layout>(*bytes, bytes->capacity());
    coding::releaseLargeParserMemory();
    if (!decoded) return Unexpected(AnalysisReadError{decoded.error().message()});
    return std::move(*decoded);
}

// Upgrades the file and gives its record as `Layout`: the converted record itself, from memory
// whether or not it could be written back. When no older layout decodes, the error of decoding
// the file once more.
template <class Layout>
Expected<Layout, AnalysisReadError> upgradeAndDecode(const std::filesystem::path& file, UpgradeNote* note) {
    std::optional<AnalysisUpgrade> upgraded = upgradeAnalysisFile(file);
    if (!upgraded) return decodeAs<Layout>(readBytes(file));
    if (note) {
        note->upgraded = true;
        note->notRewritten = upgraded->notRewritten;
    }
    if constexpr (std::is_same_v<Layout, splittakerdata031>) {
        return std::move(upgraded->record);
    } else {
        auto bytes = encodeDocument(upgraded->record);
        if (!bytes) return Unexpected(AnalysisReadError{bytes.error().message()});
        auto decoded = decodeDocument<Layout>(*bytes);
        if (!decoded) return Unexpected(AnalysisReadError{decoded.error().message()});
        return std::move(*decoded);
    }
}
}  // namespace analysis_detail

// The reader protocol: decode the file as `Layout` (mostly splittakerdata031; a few readers keep
// an older layout); when that fails, announce it, upgrade the file in place and use the upgraded
// record, written back or not. `note`, when given, says whether the file was upgraded and why
// it stays old on disk. What to do when nothing decodes is the caller's business.
template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file, UpgradeNote* note = nullptr) {
    {
        auto first = analysis_detail::decodeAs<Layout>(analysis_detail::readBytes(file));
        if (first) return first;
        analysis_detail::announceUpgrade(file, first.error());
    }
    return analysis_detail::upgradeAndDecode<Layout>(file, note);
}

// The same with the first read already done by the caller; `bytes` is released before any
// upgrade.
template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file,
                                                       Expected<std::string, AnalysisReadError> bytes,
                                                       UpgradeNote* note = nullptr) {
    {
        auto first = analysis_detail::decodeAs<Layout>(bytes);
        bytes = std::string();
        if (first) return first;
        analysis_detail::announceUpgrade(file, first.error());
    }
    return analysis_detail::upgradeAndDecode<Layout>(file, note);
}

inline Expected<splittakerdata031, AnalysisReadError> readAnalysisFile(const std::filesystem::path& file,
                                                                       UpgradeNote* note = nullptr) {
    return readAnalysisFileAs<splittakerdata031>(file, note);
}

}  // namespace gt
