#pragma once
// The numbers people type and outside tables hold (split times, penalties, result rows, ranking
// points): each function takes the whole text, in the C locale whatever the process locale.
#include <cstdint>
#include <optional>
#include <string_view>

namespace gt {

// An optional '+' or '-' followed by decimal digits only, within 64 bits.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// The whole text as a decimal number with a dot ("52.31", "-1", "+2", "1e3"): no blank, no comma,
// nothing after it. Only finite values count: "nan" or "inf" is a word, and a time of infinity
// could never be saved.
std::optional<double> parseDecimalNumber(std::string_view text);

// Rounded to two decimals, halves away from zero.
double roundToHundredths(double value);

}  // namespace gt
