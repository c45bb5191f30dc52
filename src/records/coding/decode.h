#pragma once
// The reading side of the record coding rule, over a parsed document's tape (tape_value.h).
// Strict: a member that is missing, null, of the wrong JSON type or out of range fails the whole
// decode; members a record does not know are skipped.
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "records/coding/coding_path.h"
#include "records/coding/record_checks.h"
#include "records/coding/tape_value.h"
#include "records/coding/traits.h"
#include "records/coding/value_types.h"

namespace gt::coding {

// Finds members by name, expecting them in field order: the member after the last hit is
// tried first, inline, then the search goes on from there and wraps round, so a document in
// field order is read in one pass.
class MemberCursor {
public:
    explicit MemberCursor(TapeValue object) : object_(object), begin_(object.first()), at_(begin_) {}

    [[gnu::always_inline]] bool find(std::string_view key, TapeValue& value) {
        if (at_.within(object_) && at_.keyText() == key) return hit(at_, value);
        return search(key, value);
    }

private:
    [[gnu::noinline]] bool search(std::string_view key, TapeValue& value) {
        for (TapeValue k = at_; k.within(object_); k = k.afterMember())
            if (k.keyText() == key) return hit(k, value);
        for (TapeValue k = begin_; !(k == at_); k = k.afterMember())
            if (k.keyText() == key) return hit(k, value);
        return false;
    }
    [[gnu::always_inline]] bool hit(TapeValue key, TapeValue& value) {
        value = key.keyValue();
        at_ = key.afterMember();
        return true;
    }
    TapeValue object_, begin_, at_;
};

inline bool decodeWhole(TapeValue v, std::int64_t& out, FailureTrail& trail) {
    if (v.isInt64()) {
        out = v.int64Value();
        return true;
    }
    if (v.isUint64()) {
        trail.fail("integer out of range");
        return false;
    }
    if (v.isDouble()) {
        const double d = v.doubleValue();
        if (std::trunc(d) != d) {
            trail.fail("expected a whole number");
            return false;
        }
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) {
            trail.fail("integer out of range");
            return false;
        }
        out = static_cast<std::int64_t>(d);
        return true;
    }
    trail.fail(v.isNull() ? "null" : "expected a number");
    return false;
}

template <class T>
bool decodeValue(TapeValue v, T& out, FailureTrail& trail);

template <class I>
requires std::is_integral_v<I> &&
    (!std::is_same_v<I, bool>)bool decodeInteger(TapeValue v, I& out, FailureTrail& trail) {
    std::int64_t wide;
    if (std::is_same_v<I, std::uint64_t> && v.isUint64()) {
        out = static_cast<I>(v.uint64Value());
        return true;
    }
    if (!decodeWhole(v, wide, trail)) return false;
    if (!std::in_range<I>(wide)) {
        trail.fail("integer out of range");
        return false;
    }
    out = static_cast<I>(wide);
    return true;
}

inline bool decodeNumber(TapeValue v, double& out, FailureTrail& trail) {
    if (v.isDouble()) {
        out = v.doubleValue();
        return true;
    }
    if (v.isInt64()) {
        out = static_cast<double>(v.int64Value());
        return true;
    }
    if (v.isUint64()) {
        out = static_cast<double>(v.uint64Value());
        return true;
    }
    trail.fail(v.isNull() ? "null" : "expected a number");
    return false;
}

inline bool decodeString(TapeValue v, std::string_view& out, FailureTrail& trail) {
    if (!v.isString()) {
        trail.fail(v.isNull() ? "null" : "expected a string");
        return false;
    }
    out = v.stringValue();
    return true;
}

// [x, y]: exactly two numbers; an object {"x":..,"y":..} or any other length fails.
inline bool decodePoint(TapeValue v, CGPoint& out, FailureTrail& trail) {
    if (!v.isArray()) {
        trail.fail(v.isNull() ? "null" : "expected an array of two numbers");
        return false;
    }
    if (v.count() != 2) {
        trail.fail("expected an array of two numbers");
        return false;
    }
    double* coordinates[2] = {&out.x, &out.y};
    std::size_t index = 0;
    for (TapeValue item = v.first(); item.within(v); item = item.next()) {
        if (!decodeNumber(item, *coordinates[index], trail)) {
            trail.pushIndex(index);
            return false;
        }
        ++index;
    }
    return true;
}

// The members of a record of type R, in field order, each found by name and handed to
// `each(fd, member)`: the walk the decode and the check without records share, so their reasons
// and paths are one. A missing member, or one `each` refuses, fails it with the member's name.
template <Record R, class Each>
bool forEachMember(TapeValue v, FailureTrail& trail, Each&& each) {
    if (!v.isObject()) {
        trail.fail(v.isNull() ? "null" : "expected an object");
        return false;
    }
    MemberCursor members(v);
    return forEachField<R>([&](const auto& fd) {
        TapeValue member;
        if (!members.find(fd.name, member)) {
            trail.fail("missing member");
            trail.pushKey(fd.name);
            return false;
        }
        if (!each(fd, member)) {
            trail.pushKey(fd.name);
            return false;
        }
        return true;
    });
}

// A URL member's text: a string that is an absolute URL.
inline bool decodeUrlText(TapeValue v, std::string_view& s, FailureTrail& trail) {
    if (!decodeString(v, s, trail)) return false;
    if (!isValidAbsoluteUrl(s)) {
        trail.fail("not an absolute URL");
        return false;
    }
    return true;
}

template <Record R>
bool decodeRecord(TapeValue v, R& out, FailureTrail& trail) {
    const bool decoded = forEachMember<R>(v, trail, [&](const auto& fd, TapeValue member) {
        return decodeValue(member, out.*fd.member, trail);
    });
    if constexpr (CheckedRecord<R>)
        return decoded && gtRecordCheck(static_cast<const R&>(out), trail);
    else
        return decoded;
}

template <class T>
bool decodeValue(TapeValue v, T& out, FailureTrail& trail) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.isBool()) {
            trail.fail(v.isNull() ? "null" : "expected true or false");
            return false;
        }
        out = v.boolValue();
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        return decodeNumber(v, out, trail);
    } else if constexpr (std::is_same_v<T, float>) {
        double d;
        if (!decodeNumber(v, d, trail)) return false;
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            trail.fail("number out of 32-bit range");
            return false;
        }
        out = static_cast<float>(d);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return decodeInteger(v, out, trail);
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view s;
        if (!decodeString(v, s, trail)) return false;
        out.assign(s);
        return true;
    } else if constexpr (std::is_same_v<T, Bytes>) {
        std::string_view s;
        if (!decodeString(v, s, trail)) return false;
        if (!base64::decode(s, out)) {
            trail.fail("not standard Base64");
            return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, Url>) {
        std::string_view s;
        if (!decodeUrlText(v, s, trail)) return false;
        out.text.assign(s);
        return true;
    } else if constexpr (std::is_same_v<T, CGPoint>) {
        return decodePoint(v, out, trail);
    } else if constexpr (IsSharedList<T>::value) {
        std::vector<typename T::value_type> items;
        if (!decodeValue(v, items, trail)) return false;
        out = T(std::move(items));
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!v.isArray()) {
            trail.fail(v.isNull() ? "null" : "expected an array");
            return false;
        }
        out.clear();
        out.reserve(v.count());
        std::size_t index = 0;
        for (TapeValue item = v.first(); item.within(v); item = item.next()) {
            bool decoded;
            if constexpr (std::is_same_v<T, std::vector<bool>>) {  // packed: no element reference
                bool flag = false;
                decoded = decodeValue(item, flag, trail);
                out.push_back(flag);
            } else {
                decoded = decodeValue(item, out.emplace_back(), trail);
            }
            if (!decoded) {
                trail.pushIndex(index);
                out.clear();
                return false;
            }
            ++index;
        }
        return true;
    } else if constexpr (Record<T>) {
        return decodeRecord(v, out, trail);
    } else {
        static_assert(sizeof(T) == 0, "no coding for this type");
    }
}

}  // namespace gt::coding
