#pragma once
// Field-by-field equality for records whose users need it (the records themselves declare
// none): every field equal, lists element by element, nested records recursively.
#include "records/coding/traits.h"
#include "records/coding/value_types.h"

namespace gt::coding {

template <class T>
bool equalValues(const T& a, const T& b) {
    if constexpr (IsSharedList<T>::value) {
        return equalValues(a.items(), b.items());
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, Bytes>) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!equalValues(a[i], b[i])) return false;
        return true;
    } else if constexpr (Record<T>) {
        return forEachField<T>([&](const auto& fd) { return equalValues(a.*fd.member, b.*fd.member); });
    } else {
        return a == b;
    }
}

}  // namespace gt::coding

namespace gt {
template <class T>
bool sameRecord(const T& a, const T& b) {
    return coding::equalValues(a, b);
}
}  // namespace gt
