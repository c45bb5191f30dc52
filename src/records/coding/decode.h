#pragma once
// The reading side of the record coding rule, over a simdjson DOM. Strict: a member that is
// missing, null, of the wrong JSON type or out of range fails the whole decode; members a
// record does not know are skipped.
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "records/coding/coding_path.h"
#include "records/coding/record_checks.h"
#include "records/coding/traits.h"
#include "records/coding/value_types.h"

namespace gt::coding {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Finds members by name, expecting them in field order: the search starts after the last hit
// and wraps round, so a document in field order is read in one pass.
class MemberCursor {
public:
    explicit MemberCursor(simdjson::dom::object obj) : begin_(obj.begin()), end_(obj.end()), at_(begin_) {}

    bool find(std::string_view key, element& value) {
        for (auto it = at_; it != end_; ++it)
            if (it.key() == key) return hit(it, value);
        for (auto it = begin_; it != at_; ++it)
            if (it.key() == key) return hit(it, value);
        return false;
    }

private:
    bool hit(simdjson::dom::object::iterator it, element& value) {
        value = it.value();
        at_ = it;
        ++at_;
        return true;
    }
    simdjson::dom::object::iterator begin_, end_, at_;
};

inline bool decodeWhole(element v, std::int64_t& out, FailureTrail& trail) {
    switch (v.type()) {
        case element_type::INT64:
            out = v.get_int64().value_unsafe();
            return true;
        case element_type::UINT64:
            trail.fail("integer out of range");
            return false;
        case element_type::DOUBLE: {
            const double d = v.get_double().value_unsafe();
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
        default:
            trail.fail(v.is_null() ? "null" : "expected a number");
            return false;
    }
}

template <class T>
bool decodeValue(element v, T& out, FailureTrail& trail);

template <class I>
requires std::is_integral_v<I> &&
    (!std::is_same_v<I, bool>)bool decodeInteger(element v, I& out, FailureTrail& trail) {
    std::int64_t wide;
    if (v.type() == element_type::UINT64 && std::is_same_v<I, std::uint64_t>) {
        out = static_cast<I>(v.get_uint64().value_unsafe());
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

inline bool decodeNumber(element v, double& out, FailureTrail& trail) {
    switch (v.type()) {
        case element_type::DOUBLE:
            out = v.get_double().value_unsafe();
            return true;
        case element_type::INT64:
            out = static_cast<double>(v.get_int64().value_unsafe());
            return true;
        case element_type::UINT64:
            out = static_cast<double>(v.get_uint64().value_unsafe());
            return true;
        default:
            trail.fail(v.is_null() ? "null" : "expected a number");
            return false;
    }
}

inline bool decodeString(element v, std::string_view& out, FailureTrail& trail) {
    if (v.type() != element_type::STRING) {
        trail.fail(v.is_null() ? "null" : "expected a string");
        return false;
    }
    out = v.get_string().value_unsafe();
    return true;
}

// [x, y]: exactly two numbers; an object {"x":..,"y":..} or any other length fails.
inline bool decodePoint(element v, CGPoint& out, FailureTrail& trail) {
    if (v.type() != element_type::ARRAY) {
        trail.fail(v.is_null() ? "null" : "expected an array of two numbers");
        return false;
    }
    const auto array = v.get_array().value_unsafe();
    if (array.size() != 2) {
        trail.fail("expected an array of two numbers");
        return false;
    }
    double* coordinates[2] = {&out.x, &out.y};
    std::size_t index = 0;
    for (element item : array) {
        if (!decodeNumber(item, *coordinates[index], trail)) {
            trail.pushIndex(index);
            return false;
        }
        ++index;
    }
    return true;
}

template <Record R>
bool decodeRecord(element v, R& out, FailureTrail& trail) {
    if (v.type() != element_type::OBJECT) {
        trail.fail(v.is_null() ? "null" : "expected an object");
        return false;
    }
    MemberCursor members(v.get_object().value_unsafe());
    const bool decoded = forEachField<R>([&](const auto& fd) {
        element member;
        if (!members.find(fd.name, member)) {
            trail.fail("missing member");
            trail.pushKey(fd.name);
            return false;
        }
        if (!decodeValue(member, out.*fd.member, trail)) {
            trail.pushKey(fd.name);
            return false;
        }
        return true;
    });
    if constexpr (CheckedRecord<R>)
        return decoded && gtRecordCheck(static_cast<const R&>(out), trail);
    else
        return decoded;
}

template <class T>
bool decodeValue(element v, T& out, FailureTrail& trail) {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.type() != element_type::BOOL) {
            trail.fail(v.is_null() ? "null" : "expected true or false");
            return false;
        }
        out = v.get_bool().value_unsafe();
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
        if (!decodeString(v, s, trail)) return false;
        if (!isValidAbsoluteUrl(s)) {
            trail.fail("not an absolute URL");
            return false;
        }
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
        if (v.type() != element_type::ARRAY) {
            trail.fail(v.is_null() ? "null" : "expected an array");
            return false;
        }
        const auto array = v.get_array().value_unsafe();
        out.clear();
        out.reserve(array.size());
        std::size_t index = 0;
        for (element item : array) {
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
