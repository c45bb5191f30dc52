#pragma once
// Checking a document as the strict decode reads it, without building its records: the same
// refusals with the same reasons and paths, no record, list or text made. For a caller that only
// needs to know whether bytes it passes on are a valid file (the group planning an athlete's
// save splices into), where making and freeing the records would be most of the work.
#include <new>
#include <string_view>

#include "core/expected.h"
#include "records/coding/coding.h"

namespace gt {
namespace coding {

template <class T>
bool checkValue(TapeValue v, FailureTrail& trail);

template <Record R>
bool checkRecord(TapeValue v, FailureTrail& trail) {
    if constexpr (CheckedRecord<R>) {
        // Its own check reads the decoded fields: such records are small, decoded as they are.
        R out{};
        return decodeRecord(v, out, trail);
    } else {
        return forEachMember<R>(v, trail, [&](const auto& fd, TapeValue member) {
            using M = std::remove_cvref_t<decltype(std::declval<R&>().*fd.member)>;
            return checkValue<M>(member, trail);
        });
    }
}

template <class T>
bool checkValue(TapeValue v, FailureTrail& trail) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::string_view s;
        return decodeString(v, s, trail);
    } else if constexpr (std::is_same_v<T, Url>) {
        std::string_view s;
        return decodeUrlText(v, s, trail);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        // The Base64 rule is the decoder's own; its buffer is kept for the next one.
        thread_local Bytes scratch;
        const bool decoded = decodeValue(v, scratch, trail);
        if (scratch.capacity() > (std::size_t{1} << 20)) Bytes().swap(scratch);
        return decoded;
    } else if constexpr (IsSharedList<T>::value) {
        return checkValue<std::vector<typename T::value_type>>(v, trail);
    } else if constexpr (IsVector<T>::value) {
        if (!v.isArray()) {
            trail.fail(v.isNull() ? "null" : "expected an array");
            return false;
        }
        std::size_t index = 0;
        for (TapeValue item = v.first(); item.within(v); item = item.next()) {
            if (!checkValue<typename T::value_type>(item, trail)) {
                trail.pushIndex(index);
                return false;
            }
            ++index;
        }
        return true;
    } else if constexpr (Record<T>) {
        return checkRecord<T>(v, trail);
    } else {
        // Numbers, flags and points: the decoder's own rule, into a value on the stack.
        T scratch{};
        return decodeValue(v, scratch, trail);
    }
}

}  // namespace coding

// Whether `json` decodes as a T, and if not the very failure decodeDocument<T> gives (path and
// reason), without making the record. `capacity` as for decodeDocument.
template <class T>
Expected<void, DecodeError> checkDocument(std::string_view json, std::size_t capacity = 0) {
    coding::FailureTrail trail;
    bool ok = false;
    try {
        coding::TapeValue root;
        ok = coding::parseDocument(json, root, trail, capacity) && coding::checkValue<T>(root, trail);
    } catch (const std::bad_alloc&) {
        trail = coding::FailureTrail();
        trail.failDocument("not enough memory to decode it");
    }
    if (!ok) return Unexpected(DecodeError{trail.path(), trail.reason()});
    return {};
}

}  // namespace gt
