#pragma once
// The analysis file ("gkx") of any older layout, 0.30 down to 0.2, brought to splittakerdata031,
// and the one way every reader opens an analysis file.
#include <cstdint>
#include <filesystem>
#include <new>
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
inline constexpr FileKind analysisFileKind{"analysis", maxAnalysisFileBytes};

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

template <class Layout>
Expected<Layout, AnalysisReadError> decodeAs(const Expected<std::string, AnalysisReadError>& bytes) {
    if (!bytes) return Unexpected(bytes.error());
    auto decoded = decodeDocument<Layout>(*bytes, bytes->capacity());
    coding::releaseLargeParserMemory();
    if (!decoded) return Unexpected(AnalysisReadError{decoded.error().message()});
    return std::move(*decoded);
}

// One read of a file, parsed once on the calling thread's parser: the document every layout is
// tried on, or the reason no layout can be (the read failed, the bytes are not JSON). Gives the
// parser's memory back when it goes. While it lives the thread parses nothing else.
class ParsedAnalysis {
public:
    // Parses the bytes unless `refusal` already says why no layout decodes them (the bytes
    // are then dropped unparsed).
    ParsedAnalysis(Expected<std::string, AnalysisReadError> bytes,
                   std::optional<AnalysisReadError> refusal = {});
    // The bytes of a read that tells its error as the system gave it.
    explicit ParsedAnalysis(Expected<std::string, FileError> bytes);
    ~ParsedAnalysis();
    ParsedAnalysis(const ParsedAnalysis&) = delete;
    ParsedAnalysis& operator=(const ParsedAnalysis&) = delete;

    bool parsed() const { return parsed_; }
    // The read itself failed or was refused (too large, not enough memory): there are no bytes
    // for any layout to try.
    bool unread() const { return unread_; }
    const coding::TapeValue& root() const { return root_; }
    const AnalysisReadError& failure() const { return failure_; }
    // The failure as a value for the console: "FileError(...)" or "DecodeError(...)".
    const std::string& failureValue() const { return failureValue_; }
    // Frees the bytes and the parser's buffers now (the root is then gone).
    void release();
    // The bytes read, until release.
    std::string_view bytes() const { return bytes_; }

    // Decodes the document as `Layout`; a failure, and running out of memory, as the error.
    template <class Layout>
    Expected<Layout, AnalysisReadError> decode() const {
        if (!parsed_) return Unexpected(failure_);
        coding::FailureTrail trail;
        try {
            Layout out{};
            if (coding::decodeValue(root_, out, trail)) return out;
        } catch (const std::bad_alloc&) {
            return Unexpected(AnalysisReadError{"not enough memory to decode it"});
        }
        return Unexpected(AnalysisReadError{DecodeError{trail.path(), trail.reason()}.message()});
    }

private:
    std::string bytes_;
    coding::TapeValue root_;
    bool parsed_ = false;
    bool unread_ = false;
    AnalysisReadError failure_;
    std::string failureValue_;
    void parse(std::string bytes);
};

// The layouts of older files tried on the one parse of the file, newest first, as
// upgradeAnalysisFile does; the document is released before the converted record is written
// back.
std::optional<AnalysisUpgrade> upgradeParsed(const std::filesystem::path& file, ParsedAnalysis& doc);

// upgradeParsed after the first decode failed with `error`, which the console shows with
// "Updating... <url>" before the chain. A file refused unread, or refused by a layout that
// matches it for a value no writer writes (a count beyond its range), shows its refusal alone,
// no progress: it is no older file to convert. When nothing converts the file, `error` is the
// reason to give: the refusal, else the first decode's error.
std::optional<AnalysisUpgrade> upgradeAfterFailedDecode(const std::filesystem::path& file,
                                                        ParsedAnalysis& doc, AnalysisReadError& error);

// Whether a failed decode of a whole document leaves any layout a chance: one that failed on
// the document itself (not JSON, not an object, out of memory) fails every layout alike.
bool otherLayoutsMayDecode(const DecodeError& error);

// A parsed file with exactly the members of the current layout was written in it: when it does
// not decode it is damaged, not older, and no older layout is tried on it (the console says
// so). False for every other document, which then goes through the older layouts.
bool refusedAsDamagedCurrent(const std::filesystem::path& file, const ParsedAnalysis& doc,
                             const AnalysisReadError& first);

// The read of a file whose first decode failed with `first`: the older layouts on `doc`, and
// the record as `Layout`. When no layout decodes, the first decode's error.
template <class Layout>
Expected<Layout, AnalysisReadError> upgradeAndDecode(const std::filesystem::path& file, ParsedAnalysis& doc,
                                                     AnalysisReadError first, UpgradeNote* note) {
    if (refusedAsDamagedCurrent(file, doc, first)) return Unexpected(std::move(first));
    std::optional<AnalysisUpgrade> upgraded = upgradeAfterFailedDecode(file, doc, first);
    if (!upgraded) return Unexpected(std::move(first));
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
// record, written back or not. The bytes are parsed once: the older layouts are tried on the
// same document (a large file is first decoded side by side from its bytes, and parsed whole
// for the older layouts only when it is JSON at all). `note`, when given, says whether the file
// was upgraded and why it stays old on disk. What to do when nothing decodes is the caller's
// business.
template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file,
                                                       Expected<std::string, AnalysisReadError> bytes,
                                                       UpgradeNote* note = nullptr) {
    using analysis_detail::ParsedAnalysis;
    if (bytes && bytes->size() >= coding::kSideBySideFrom) {
        auto first = decodeDocument<Layout>(*bytes, bytes->capacity());
        coding::releaseLargeParserMemory();
        if (first) return std::move(*first);
        std::optional<AnalysisReadError> refusal;
        if (!analysis_detail::otherLayoutsMayDecode(first.error()))
            refusal = AnalysisReadError{first.error().message()};
        ParsedAnalysis doc(std::move(bytes), refusal);
        return analysis_detail::upgradeAndDecode<Layout>(file, doc,
                                                         AnalysisReadError{first.error().message()}, note);
    }
    ParsedAnalysis doc(std::move(bytes));
    auto first = doc.decode<Layout>();
    if (first) return first;
    return analysis_detail::upgradeAndDecode<Layout>(file, doc, first.error(), note);
}

template <class Layout>
Expected<Layout, AnalysisReadError> readAnalysisFileAs(const std::filesystem::path& file,
                                                       UpgradeNote* note = nullptr) {
    return readAnalysisFileAs<Layout>(file, analysis_detail::readBytes(file), note);
}

inline Expected<splittakerdata031, AnalysisReadError> readAnalysisFile(const std::filesystem::path& file,
                                                                       UpgradeNote* note = nullptr) {
    return readAnalysisFileAs<splittakerdata031>(file, note);
}

}  // namespace gt
