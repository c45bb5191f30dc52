// The chain of attempts over the older analysis layouts, the write-back and the reader protocol.
#include <chrono>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/available_memory.h"
#include "core/byte_sizes.h"
#include "core/file_identity.h"
#include "core/file_urls.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_conversions.h"
#include "formats/analysis/current_analysis_file.h"
#include "formats/rewrite_in_place.h"
#include "records/coding/document_shape.h"

namespace gt {
namespace {

// What the console shows of a failed attempt before the next one.
enum class FailureLines { none, value, valueAndDescription };

struct AttemptFailure {
    std::string value;        // the error as a value: its kind and where it struck
    std::string description;  // the error in words
    bool refused = false;     // the layout matched and a value in it is one no writer writes
};

AttemptFailure failureOf(const DecodeError& e) {
    return {"DecodeError(path: \"" + e.path + "\", reason: \"" + e.reason + "\")", e.message()};
}

double secondsSince2001() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() - secondsFrom1970To2001;
}

using analysis_detail::ParsedAnalysis;

// The reason coding::countWithin gives a count no writer writes: "<value> is outside <low> to
// <high>". A layout whose members all decoded and whose check refused a count names a file of
// that layout that is refused, not one of another layout.
bool isCountRefusal(const std::string& reason) {
    static const std::regex form("-?[0-9]+ is outside -?[0-9]+ to -?[0-9]+");
    return std::regex_match(reason, form);
}

// `decodedNow` runs once the layout decoded, before the conversion (which may print lines of its own).
template <class Layout>
std::optional<splittakerdata031> attempt(const ParsedAnalysis& doc, AttemptFailure& failure,
                                         const std::function<void()>& decodedNow) {
    if (!doc.parsed()) {
        failure = {doc.failureValue(), doc.failure().message};
        return std::nullopt;
    }
    coding::FailureTrail trail;
    Layout record{};
    if (!coding::decodeValue(doc.root(), record, trail)) {
        failure = failureOf(DecodeError{trail.path(), trail.reason()});
        failure.refused = isCountRefusal(trail.reason());
        return std::nullopt;
    }
    decodedNow();
    return upgradeRecord(record, secondsSince2001());
}

using Attempt = std::optional<splittakerdata031> (*)(const ParsedAnalysis&, AttemptFailure&,
                                                     const std::function<void()>&);

struct Version {
    const char* line;
    Attempt attempt;
    FailureLines onFailure;
};

// Newest first; the current layout itself is not among them (it decodes as 0.30).
constexpr Version versions[] = {
    {"Trying version 0.30", attempt<splittakerdata030>, FailureLines::none},
    {"Trying version 0.29", attempt<splittakerdata029>, FailureLines::none},
    {"Trying version 0.28", attempt<splittakerdata028>, FailureLines::none},
    {"Trying version 0.27", attempt<splittakerdata027>, FailureLines::none},
    {"Trying version 0.26", attempt<splittakerdata026>, FailureLines::none},
    {"Trying version 0.25", attempt<splittakerdata025>, FailureLines::none},
    {"Trying version 0.24", attempt<splittakerdata024>, FailureLines::none},
    {"Trying version 0.23", attempt<splittakerdata023>, FailureLines::none},
    {"Trying version 0.22", attempt<splittakerdata022>, FailureLines::none},
    {"Trying version 0.21", attempt<splittakerdata021>, FailureLines::none},
    {"Trying version 0.20", attempt<splittakerdata020>, FailureLines::none},
    {"Trying version 0.19", attempt<splittakerdata019>, FailureLines::none},
    {"Trying version 0.18", attempt<splittakerdata018>, FailureLines::none},
    {"Trying version 0.17", attempt<splittakerdata017>, FailureLines::none},
    {"Trying version 0.16", attempt<splittakerdata016>, FailureLines::none},
    {"Trying version 0.15", attempt<splittakerdata015>, FailureLines::none},
    {"Trying version 0.14", attempt<splittakerdata014>, FailureLines::none},
    {"Trying version 0.13", attempt<splittakerdata013>, FailureLines::none},
    {"Trying version 0.12", attempt<splittakerdata012>, FailureLines::valueAndDescription},
    {"Trying version 0.11", attempt<splittakerdata011>, FailureLines::value},
    {"Trying version 0.5", attempt<splittakerdata05>, FailureLines::value},
    {"Trying version 0.4", attempt<splittakerdataOLD2>, FailureLines::valueAndDescription},
    {"Trying version 0.2", attempt<splittakerdataOLD>, FailureLines::value},
};

// The old content is replaced whole, through a temporary file in the same folder and a rename:
// a crash or a full disk leaves the old file or the new one, never a torn or empty one. The
// reason of a failure, or nothing.
std::string writeBack(const std::filesystem::path& file, const splittakerdata031& record,
                      const std::string& readHash) {
    const std::string url = fileUrlText(file);
    log("I am wriwriting in " + url);
    std::string error, reason;
    if (auto bytes = encodeDocument(record); !bytes) {
        error = reason = bytes.error().message();
    } else if (auto written = replaceIfUnchanged(file, readHash, *bytes, changedWhileConverted); !written) {
        if (written.error() == changedWhileConverted) {
            logKeptOlderLayout(file, written.error());
            return written.error();
        }
        error = describeFileError(FileError{file.string(), written.error()});
        reason = written.error();
    } else {
        return {};
    }
    log("Failed to create file");
    log("The file: " + url);
    log(error);
    logKeptOlderLayout(file, reason);
    return reason;
}

// The bytes, their parse and the record together, about what decoding a file costs at most.
constexpr std::uint64_t kDecodeCostPerByte = 4;
// Files below this are read without asking how much memory is free.
constexpr std::uint64_t kMemoryCheckFrom = std::uint64_t{64} << 20;

}  // namespace

std::optional<AnalysisUpgrade> upgradeAnalysisFile(const std::filesystem::path& file) {
    ParsedAnalysis doc(readWholeFile(file, analysisFileKind));
    return analysis_detail::upgradeParsed(file, doc);
}

namespace analysis_detail {

ParsedAnalysis::ParsedAnalysis(Expected<std::string, AnalysisReadError> bytes,
                               std::optional<AnalysisReadError> refusal) {
    if (!bytes) {
        unread_ = true;
        failure_ = bytes.error();
        failureValue_ = "FileError(reason: \"" + failure_.message + "\")";
    } else if (refusal) {
        failure_ = std::move(*refusal);
        failureValue_ = "DecodeError(path: \"\", reason: \"" + failure_.message + "\")";
    } else {
        parse(std::move(*bytes));
    }
}

ParsedAnalysis::ParsedAnalysis(Expected<std::string, FileError> bytes) {
    if (bytes) {
        parse(std::move(*bytes));
        return;
    }
    unread_ = true;
    failure_ = AnalysisReadError{describeFileError(bytes.error())};
    failureValue_ = "FileError(path: \"" + validUtf8(bytes.error().path) + "\", reason: \"" +
                    bytes.error().reason + "\")";
}

void ParsedAnalysis::parse(std::string bytes) {
    bytes_ = std::move(bytes);
    coding::FailureTrail trail;
    try {
        parsed_ = coding::parseDocument(bytes_, root_, trail, bytes_.capacity());
    } catch (const std::bad_alloc&) {
        trail = coding::FailureTrail();
        trail.failDocument("not enough memory to decode it");
        parsed_ = false;
    }
    if (!parsed_) {
        const DecodeError error{trail.path(), trail.reason()};
        failure_ = AnalysisReadError{error.message()};
        failureValue_ = failureOf(error).value;
        release();
    }
}

ParsedAnalysis::~ParsedAnalysis() {
    release();
}

void ParsedAnalysis::release() {
    parsed_ = false;
    root_ = coding::TapeValue();
    bytes_ = std::string();
    coding::releaseLargeParserMemory();
}

bool otherLayoutsMayDecode(const DecodeError& error) {
    return !error.path.empty();
}

bool refusedAsDamagedCurrent(const std::filesystem::path& file, const ParsedAnalysis& doc,
                             const AnalysisReadError& first) {
    if (!doc.parsed() || !coding::hasShapeOf<splittakerdata031>(doc.root())) return false;
    log(first.message);
    log("The file has the current layout and does not decode: " + fileUrlText(file));
    return true;
}

namespace {
std::optional<AnalysisUpgrade> upgradeParsedShowing(const std::filesystem::path& file, ParsedAnalysis& doc,
                                                    std::vector<std::string> announced,
                                                    std::string* refusal) {
    std::optional<splittakerdata031> record;
    AttemptFailure failure;
    // Held until the chain ends: a file refused on the way shows its refusal, not the progress.
    std::vector<std::string> progress = std::move(announced);
    auto showProgress = [&] {
        for (const std::string& line : progress) log(line);
        progress.clear();
    };
    try {
        for (const Version& v : versions) {
            progress.push_back(v.line);
            if ((record = v.attempt(doc, failure, showProgress))) break;
            if (failure.refused) {
                doc.release();
                log(failure.description);
                log("I could not do " + fileUrlText(file));
                if (refusal) *refusal = failure.description;
                return std::nullopt;
            }
            if (v.onFailure != FailureLines::none) progress.push_back(failure.value);
            if (v.onFailure == FailureLines::valueAndDescription) progress.push_back(failure.description);
        }
    } catch (const std::bad_alloc&) {
        record.reset();
        showProgress();
        log("not enough memory to convert " + fileUrlText(file));
    }
    showProgress();
    const std::string readHash = record ? hashOfBytes(doc.bytes()) : std::string();
    doc.release();
    if (!record) {
        log("I have no more options, sorry");
        log("I could not do " + fileUrlText(file));
        return std::nullopt;
    }
    // Another window or program may have written the file since it was read: its bytes are
    // never replaced by the conversion of the older ones.
    std::string notRewritten;
    const auto now = identityOf(file);
    if (!now || now->hash != readHash) {
        notRewritten = changedWhileConverted;
        logKeptOlderLayout(file, notRewritten);
    } else {
        notRewritten = writeBack(file, *record, readHash);
    }
    return AnalysisUpgrade{std::move(*record), std::move(notRewritten)};
}

}  // namespace

std::optional<AnalysisUpgrade> upgradeParsed(const std::filesystem::path& file, ParsedAnalysis& doc) {
    return upgradeParsedShowing(file, doc, {}, nullptr);
}

std::optional<AnalysisUpgrade> upgradeAfterFailedDecode(const std::filesystem::path& file,
                                                        ParsedAnalysis& doc, AnalysisReadError& error) {
    if (doc.unread()) {  // refused or unreadable: no layout to try
        log(error.message);
        return std::nullopt;
    }
    std::string refusal;
    auto upgraded =
        upgradeParsedShowing(file, doc, {error.message, "Updating... " + fileUrlText(file)}, &refusal);
    if (!upgraded && !refusal.empty()) error = AnalysisReadError{std::move(refusal)};
    return upgraded;
}

Expected<std::string, AnalysisReadError> readBytes(const std::filesystem::path& file) {
    // Ordinary files are read at once: the read takes the file's size from the open file and
    // refuses, before reading anything, one that is too large for this first try. Only such a
    // file, or a failed read, takes the checks below and is read (or refused) again with them,
    // so a folder of small files costs one path lookup a file, not two.
    if (auto bytes = readWholeFile(file, FileKind{analysisFileKind.name, kMemoryCheckFrom - 1}))
        return std::move(*bytes);
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxAnalysisFileBytes)
        return Unexpected(AnalysisReadError{tooLargeText(file, analysisFileKind, size)});
    if (!ec && size >= kMemoryCheckFrom)
        if (const auto free = availableMemory(); free && size * kDecodeCostPerByte > *free)
            return Unexpected(AnalysisReadError{
                validUtf8(file.string()) + ": not enough free memory to decode it (" +
                megabytesText(size * kDecodeCostPerByte) + " needed, " + megabytesText(*free) + " free)"});
    auto bytes = readWholeFile(file, analysisFileKind);
    if (!bytes) return Unexpected(AnalysisReadError{describeFileError(bytes.error())});
    return std::move(*bytes);
}

}  // namespace analysis_detail

Expected<splittakerdata031, StoredFileError> readCurrentAnalysisFile(const std::filesystem::path& file) {
    return readStoredFile<splittakerdata031>(file, analysisFileKind);
}

}  // namespace gt
