/*
 * Turns typed or imported text into numbers and rounds them. Both parsers hand the whole text to
 * std::from_chars, which ignores the process locale, and accept a result only if conversion
 * stopped exactly at the end. Bad, empty or out-of-range input comes back as nullopt, so a caller
 * can tell it from a real zero.
 */
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace gt {

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // This loop also refuses a second sign: "+-5" loses its '+' above and then fails here on '-'.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Parsed with the sign in place, so that the most negative value fits.
    std::string digits(negative ? "-" : "");
    digits.append(text);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Twenty nines pass the digit check but overflow 64 bits; from_chars reports that through ec.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    // from_chars takes no leading '+', which the C conversion accepts; "+-1" stays refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "52.31s", ec refuses "1e999", and isfinite refuses "inf", which
    // from_chars itself accepts.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double roundToHundredths(double value) {
    // 2.125 becomes 212.5, then 213, then 2.13; -2.125 gives -2.13.
    return std::round(value * 100.0) / 100.0;
}

}  // namespace gt
