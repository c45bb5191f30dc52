#pragma once
// Whether a parsed document has exactly the members of a record: the same keys at the top, in
// every member that is a record and in the first element of every list of records. Cheap (it
// looks at one element of each list), it tells a file that a writer of this layout wrote from
// one of another layout before any typed decode: the versioned readers use it to refuse a
// damaged current file after one parse instead of trying every older layout on it.
#include <cstddef>

#include "records/coding/decode.h"
#include "records/coding/traits.h"

namespace gt::coding {

template <class T>
bool hasShapeOf(TapeValue v);

namespace shape_detail {
template <class M>
bool memberHasShape(TapeValue v) {
    if constexpr (Record<M>) {
        return hasShapeOf<M>(v);
    } else if constexpr (IsSharedList<M>::value) {
        return memberHasShape<std::vector<typename M::value_type>>(v);
    } else if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        if constexpr (Record<E> || IsVector<E>::value) {
            if (!v.isArray()) return false;
            if (v.first().within(v)) return memberHasShape<E>(v.first());
            return true;  // an empty list fits any element
        } else {
            return v.isArray();
        }
    } else {
        return true;  // a value: its type is the typed decode's business
    }
}
}  // namespace shape_detail

template <class T>
bool hasShapeOf(TapeValue v) {
    static_assert(Record<T>);
    if (!v.isObject()) return false;
    std::size_t fields = 0;
    MemberCursor members(v);
    const bool all = forEachField<T>([&](const auto& fd) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*fd.member)>;
        ++fields;
        TapeValue member;
        return members.find(fd.name, member) && shape_detail::memberHasShape<M>(member);
    });
    return all && v.count() == fields;
}

}  // namespace gt::coding
