#pragma once
// The one coding rule of every stored file: a record is a JSON object whose members are its
// fields, named exactly as the fields and written in field order. Decoding is strict (every
// field required, nothing defaulted, unknown members ignored), which is how the versioned
// readers tell a file's layout: the newest layout that decodes it.
//
// Declare a record once with GT_RECORD (record_macros.h); then
//   gt::decodeDocument<T>(bytes)  ->  Expected<T, DecodeError>
//   gt::encodeDocument(record)    ->  Expected<std::string, EncodeError>
// work for it, for CMTime and for std::vector of either.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/expected.h"
#include "records/coding/decode.h"
#include "records/coding/decode_side_by_side.h"
#include "records/coding/encode.h"
#include "records/coding/equality.h"
#include "records/coding/record_macros.h"
#include "records/coding/value_types.h"

namespace gt {

// A media time: value / timescale seconds, with the validity flags of the media framework.
struct CMTime {
    std::int64_t value;
    std::int32_t timescale;
    std::uint32_t flags;
    std::int64_t epoch;

    enum Flag : std::uint32_t {
        Valid = 1,
        HasBeenRounded = 2,
        PositiveInfinity = 4,
        NegativeInfinity = 8,
        Indefinite = 16,
    };

    // value / timescale when valid; +/- infinity for the infinite flags; NaN when invalid or
    // indefinite.
    double seconds() const;

    // (0, 1, 1, 0): the value that writers store for a mark not taken.
    static constexpr CMTime zero() { return {0, 1, Valid, 0}; }
    // (0, 0, 0, 0): the invalid time.
    static constexpr CMTime invalid() { return {0, 0, 0, 0}; }
    bool isZeroMark() const { return value == 0 && timescale == 1 && flags == Valid && epoch == 0; }

    friend bool operator==(const CMTime&, const CMTime&) = default;
};
GT_RECORD(CMTime, value, timescale, flags, epoch)

struct DecodeError {
    std::string path;    // e.g. "athletes[3].sections[0].times[2]"; empty for the document itself
    std::string reason;  // short, e.g. "missing member"
    std::string message() const { return path.empty() ? reason : path + ": " + reason; }
};

struct EncodeError {
    std::string path;
    std::string reason;
    std::string message() const { return path.empty() ? reason : path + ": " + reason; }
};

namespace coding {
// Parses the bytes with a per-thread parser; false with the trail filled on invalid JSON.
// `capacity` is the size of the buffer holding the bytes: with simdjson's padding beyond the
// bytes (readWholeFile leaves it) they are parsed in place, otherwise copied first. A leading
// UTF-8 byte-order mark is skipped.
bool parseDocument(std::string_view json, TapeValue& root, FailureTrail& trail, std::size_t capacity = 0);
// Gives back the per-thread parser's buffers when they grew for a large document, so a thread
// that met one large file does not hold its memory for good; the readers of stored files call
// it after each file (a thread decoding one document again and again keeps them). Invalidates
// the values of the last parseDocument: call it once they are no longer used.
void releaseLargeParserMemory();
}  // namespace coding

namespace coding {
template <class T>
Expected<T, DecodeError> decodeGuarded(std::string_view json, std::size_t capacity, bool sideBySide) {
    FailureTrail trail;
    T out{};
    bool ok = false;
    try {
        auto outcome = side_by_side_detail::Outcome::decodeWhole;
        if constexpr (Record<T>)
            if (sideBySide) outcome = side_by_side_detail::decode(json, capacity, out, trail);
        if (outcome == side_by_side_detail::Outcome::decodeWhole) {
            out = T{};
            trail = FailureTrail();
            TapeValue root;
            ok = parseDocument(json, root, trail, capacity) && decodeValue(root, out, trail);
        } else {
            ok = outcome == side_by_side_detail::Outcome::decoded;
        }
    } catch (const std::bad_alloc&) {
        trail = FailureTrail();
        trail.failDocument("not enough memory to decode it");
        ok = false;
    }
    if (!ok) return Unexpected(DecodeError{trail.path(), trail.reason()});
    return out;
}

// Decodes `json` as decodeDocument does, its biggest list of records side by side whatever its
// size. `capacity` as for decodeDocument: without simdjson's padding after the bytes the
// document is decoded whole.
template <Record T>
Expected<T, DecodeError> decodeDocumentSideBySide(std::string_view json, std::size_t capacity) {
    return decodeGuarded<T>(json, capacity, true);
}
}  // namespace coding

// Decodes a whole document. Pass the capacity of the buffer holding `json` (for a std::string,
// its capacity()) to let the parser read it in place; a large one is then decoded on several
// threads (decode_side_by_side.h). Running out of memory is a decoding failure like any other,
// never an exception.
template <class T>
Expected<T, DecodeError> decodeDocument(std::string_view json, std::size_t capacity = 0) {
    return coding::decodeGuarded<T>(json, capacity, json.size() >= coding::kSideBySideFrom);
}

template <class T>
Expected<std::string, EncodeError> encodeDocument(const T& record) {
    coding::FailureTrail trail;
    std::string out;
    // A thread writes documents of much the same size again and again (autosaves, exports):
    // reserving the last size saves the copies of a growing buffer.
    thread_local std::size_t lastSize = 0;
    out.reserve(lastSize + lastSize / 16);
    coding::JsonWriter writer(out);
    if (!coding::encodeValue(writer, record, trail))
        return Unexpected(EncodeError{trail.path(), trail.reason()});
    lastSize = out.size();
    if (out.capacity() > 2 * out.size() + 4096) out.shrink_to_fit();  // a small one after a big one
    return out;
}

}  // namespace gt
