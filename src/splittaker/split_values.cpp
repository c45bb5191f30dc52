#include "splittaker/split_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace gt::splittaker {

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // Parse with the sign so that the most negative value fits.
    std::string signedText = negative ? "-" + std::string(digits) : std::string(digits);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    if (ec != std::errc{} || end != signedText.data() + signedText.size()) return std::nullopt;
    return value;
}

std::optional<double> parseDecimalNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);  // from_chars takes no '+'
    if (body.empty() || body.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc{} || end != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string twoDecimals(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    char buffer[64];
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

std::string hundredthsShortest(double seconds) { return shortestDecimal(std::round(seconds * 100.0) / 100.0); }

CMTime recordTime(std::int64_t value, std::int32_t timescale) {
    return {value, timescale, CMTime::Valid, 0};
}

}  // namespace gt::splittaker
