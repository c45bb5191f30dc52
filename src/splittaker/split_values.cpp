/*
 * Formats times for display and for editing, and builds the media times that records store.
 */
#include "splittaker/split_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace gt::splittaker {

std::string twoDecimals(double value) {
    const double rounded = roundToHundredths(value);
    char buffer[64];
    // A small negative such as -0.001 can round to negative zero, which would print as "-0.00"; it
    // equals 0, so plain 0.0 is written instead.
    std::snprintf(buffer, sizeof buffer, "%.02f", rounded == 0 ? 0.0 : rounded);
    return buffer;
}

std::string shortestDecimal(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return "0.0";
    std::string text(buffer, end);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // 'n': inf and nan stay as they are
    return text;
}

std::string hundredthsShortest(double seconds) {
    return shortestDecimal(roundToHundredths(seconds));
}

CMTime recordTime(std::int64_t value, std::int32_t timescale) {
    return {value, timescale, CMTime::Valid, 0};
}

}  // namespace gt::splittaker
