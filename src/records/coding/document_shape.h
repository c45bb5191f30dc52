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
bool hasShapeOf(element v);

namespace shape_detail {
template <class M>
bool memberHasShape(element v) {
    if constexpr (Record<M>) {
        return hasShapeOf<M>(v);
    } else if constexpr (IsSharedList<M>::value) {
        return memberHasShape<std::vector<typename M::value_type>>(v);
    } else if constexpr (IsVector<M>::value) {
        using E = typename M::value_type;
        if constexpr (Record<E> || IsVector<E>::value) {
            if (v.type() != element_type::ARRAY) return false;
            const auto array = v.get_array().value_unsafe();
            for (element first : array) return memberHasShape<E>(first);
            return true;  // an empty list fits any element
        } else {
            return v.type() == element_type::ARRAY;
        }
    } else {
        return true;  // a value: its type is the typed decode's business
    }
}
}  // namespace shape_detail

template <class T>
bool hasShapeOf(element v) {
    static_assert(Record<T>);
    if (v.type() != element_type::OBJECT) return false;
    const auto object = v.get_object().value_unsafe();
    std::size_t fields = 0;
    MemberCursor members(object);
    const bool all = forEachField<T>([&](const auto& fd) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*fd.member)>;
        ++fields;
        element member;
        return members.find(fd.name, member) && shape_detail::memberHasShape<M>(member);
    });
    return all && object.size() == fields;
}

}  // namespace gt::coding
