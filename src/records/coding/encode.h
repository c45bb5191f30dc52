/*
 * Turns a typed value into JSON text, picking a branch by C++ type at compile time; encodeValue
 * and encodeRecord call each other until plain values are left. Text goes to the JsonWriter as it
 * is produced, so after a false return the output holds a broken document that must not be used.
 * The FailureTrail gets the reason where the failure occurs, then a key or index from each
 * enclosing level as the calls return, innermost first.
 */
#pragma once
// The writing side of the record coding rule: every field in field order, whatever it holds.
// A NaN or infinity, or text that is not valid UTF-8, anywhere fails the whole encode: the
// program never writes a file its own reader refuses.
#include <simdjson.h>

#include <cmath>

#include "records/coding/coding_path.h"
#include "records/coding/json_writer.h"
#include "records/coding/traits.h"
#include "records/coding/value_types.h"

namespace gt::coding {

template <class T>
bool encodeValue(JsonWriter& w, const T& v, FailureTrail& trail);

inline bool encodeText(JsonWriter& w, std::string_view s, FailureTrail& trail) {
    if (!simdjson::validate_utf8(s.data(), s.size())) {
        trail.fail("not valid UTF-8");
        return false;
    }
    w.string(s);
    return true;
}

template <Record R>
bool encodeRecord(JsonWriter& w, const R& r, FailureTrail& trail) {
    w.beginObject();
    bool first = true;
    const bool ok = forEachField<R>([&](const auto& fd) {
        if (!first) w.comma();
        first = false;
        w.plainKey(fd.name);
        if (!encodeValue(w, r.*fd.member, trail)) {
            trail.pushKey(fd.name);
            return false;
        }
        return true;
    });
    w.endObject();
    return ok;
}

template <class T>
bool encodeValue(JsonWriter& w, const T& v, FailureTrail& trail) {
    // bool comes before the integral branch because it is an integral type too and would be
    // written as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
        w.boolean(v);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        if (!std::isfinite(v)) {
            trail.fail("not a finite number");
            return false;
        }
        // A float keeps its own width: 0.1f is written as 0.1, where widening it to double first
        // would give 0.10000000149011612.
        if constexpr (std::is_same_v<T, double>)
            w.real(v);
        else
            w.real32(v);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            w.integer(v);
        else
            w.unsignedInteger(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return encodeText(w, v, trail);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        w.string(base64::encode(v.data(), v.size()));
    } else if constexpr (std::is_same_v<T, Url>) {
        return encodeText(w, v.text, trail);
    } else if constexpr (std::is_same_v<T, CGPoint>) {
        w.beginArray();
        if (!encodeValue(w, v.x, trail)) {
            trail.pushIndex(0);
            return false;
        }
        w.comma();
        if (!encodeValue(w, v.y, trail)) {
            trail.pushIndex(1);
            return false;
        }
        w.endArray();
    } else if constexpr (IsSharedList<T>::value) {
        return encodeValue(w, v.items(), trail);
    } else if constexpr (IsVector<T>::value) {
        w.beginArray();
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) w.comma();
            if (!encodeValue(w, v[i], trail)) {
                // With a NaN in the y of the third point of a list, index 1 is pushed by the
                // point, then 2 here, then the member's key by encodeRecord.
                trail.pushIndex(i);
                return false;
            }
        }
        w.endArray();
    } else if constexpr (Record<T>) {
        return encodeRecord(w, v, trail);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for a
        // type.
        static_assert(sizeof(T) == 0, "no coding for this type");
    }
    return true;
}

}  // namespace gt::coding
