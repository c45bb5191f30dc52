#pragma once
// Reading the numbers a coach types and writing the times the screen shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "records/coding/coding.h"

namespace gt::splittaker {

// Typed numbers are read by the program's one rule (core/numbers.h).
using gt::parseDecimalNumber;
using gt::parseWholeNumber;

// Rounded to hundredths, halves away from zero, with two decimals ("12.35").
std::string twoDecimals(double value);

// The shortest text that reads back as the same double, always with a fractional part or an
// exponent: 95 -> "95.0", 12.34 -> "12.34", 0.00001 -> "1e-05".
std::string shortestDecimal(double value);

// Seconds rounded to hundredths, then written as shortestDecimal (tag marks: 12 -> "12.0").
std::string hundredthsShortest(double seconds);

// A media time of the player as the record stores it, and back.
CMTime recordTime(std::int64_t value, std::int32_t timescale);

}  // namespace gt::splittaker
