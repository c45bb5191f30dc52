#pragma once
// The two number forms of official result tables: C-locale decimals and plain whole numbers,
// each taking the whole text. Independent of the process locale.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gt::official {

// An optional '+' or '-' followed by decimal digits only, within 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text);

// The whole text as a C-locale decimal number ("85.23", "-1", "+2", "1e3"). Only finite values
// count: a word such as "Nan" or "Inf" is a name, and a time of infinity could never be saved.
std::optional<double> parseDecimal(std::string_view text);

// Rounded to two decimals, halves away from zero.
double roundToHundredths(double value);

}  // namespace gt::official
