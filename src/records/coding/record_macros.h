#pragma once
// Declaring a record for the coder: list its fields once, in field order.
//
//   struct accelerationCodable { double x; double y; double z; };
//   GT_RECORD(accelerationCodable, x, y, z)
//
// The macro must stand in the record's namespace: the coder finds the field list by
// argument-dependent lookup. Each field's JSON key is its member name, letter for letter.
// A key that cannot be a C++ member name is declared by hand with gt::coding::field:
//
//   constexpr auto gtRecordFields(const odd*) { return std::make_tuple(gt::coding::field("new", &odd::new_));
//   }
#include <string_view>
#include <tuple>

namespace gt::coding {

template <class R, class M>
struct FieldDesc {
    std::string_view name;
    M R::*member;
};

template <class R, class M>
constexpr FieldDesc<R, M> field(std::string_view name, M R::*member) {
    return {name, member};
}

}  // namespace gt::coding

// GT_FOR_EACH(macro, T, a, b, c) expands to macro(T, a), macro(T, b), macro(T, c); up to 256 items.
#define GT_PARENS ()
#define GT_EXPAND(...) GT_EXPAND4(GT_EXPAND4(GT_EXPAND4(GT_EXPAND4(__VA_ARGS__))))
#define GT_EXPAND4(...) GT_EXPAND3(GT_EXPAND3(GT_EXPAND3(GT_EXPAND3(__VA_ARGS__))))
#define GT_EXPAND3(...) GT_EXPAND2(GT_EXPAND2(GT_EXPAND2(GT_EXPAND2(__VA_ARGS__))))
#define GT_EXPAND2(...) GT_EXPAND1(GT_EXPAND1(GT_EXPAND1(GT_EXPAND1(__VA_ARGS__))))
#define GT_EXPAND1(...) __VA_ARGS__
#define GT_FOR_EACH(macro, T, ...) __VA_OPT__(GT_EXPAND(GT_FOR_EACH_HELPER(macro, T, __VA_ARGS__)))
#define GT_FOR_EACH_HELPER(macro, T, a1, ...) \
    macro(T, a1) __VA_OPT__(, GT_FOR_EACH_AGAIN GT_PARENS(macro, T, __VA_ARGS__))
#define GT_FOR_EACH_AGAIN() GT_FOR_EACH_HELPER

#define GT_RECORD_FIELD(T, f) ::gt::coding::field(#f, &T::f)

#define GT_RECORD(T, ...)                                                     \
    [[maybe_unused]] constexpr auto gtRecordFields(const T*) {                \
        return std::make_tuple(GT_FOR_EACH(GT_RECORD_FIELD, T, __VA_ARGS__)); \
    }
