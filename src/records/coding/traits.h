#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "records/coding/record_macros.h"

namespace gt::coding {

template <class R>
concept Record = requires {
    gtRecordFields(static_cast<const R*>(nullptr));
};

template <Record R>
inline constexpr auto recordFields = gtRecordFields(static_cast<const R*>(nullptr));

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Calls f(field) for every field descriptor of R, in order, while f returns true.
template <Record R, class F>
constexpr bool forEachField(F&& f) {
    return std::apply([&](const auto&... fd) { return (f(fd) && ...); }, recordFields<R>);
}

}  // namespace gt::coding
