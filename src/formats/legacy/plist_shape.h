#pragma once
// A look at a property list's structure before libplist parses it. libplist recurses once per
// nesting level and expands shared binary objects into copies, so a deeply nested list
// overflows the stack and a few shared containers expand into billions of nodes. Keyed
// archives are shallow and share only plain values, so anything else is refused up front.
#include <cstdint>
#include <string>
#include <string_view>

namespace gt::legacy {

// Deeper than any keyed archive (top dictionary, object table, object, its list, a reference).
inline constexpr int maxPlistNesting = 32;
// Values of one property list, counted as libplist makes them (several million samples of a
// long sensor recording fit; libplist takes about 100 bytes a value).
inline constexpr std::uint64_t maxPlistValues = 8'000'000;

// Empty when libplist may parse the bytes; otherwise the reason to refuse them.
std::string checkPropertyListShape(std::string_view bytes);

}  // namespace gt::legacy
