/*
 * Turns numbers into label text, and finds how many decimals a set of gridlines needs.
 * formatNumber rounds on decimal digits instead of binary values: it takes the shortest text that
 * reads back as the same number, rounds that text, then adds the locale's separators, the sign and
 * the suffix.
 */
#include "platform/charts/number_format.h"

#include <charconv>
#include <cmath>
#include <string>

namespace gt::charts {
namespace {

std::string shortestFixed(double value) {
    // Fixed notation can run long: the largest doubles have 309 digits, and the smallest need over
    // 320 decimals.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Rounds the unsigned decimal digits "int.frac" to `digits` fraction digits, halves to even.
void roundDigits(std::string& whole, std::string& fraction, int digits) {
    // Nothing to round when there are no more digits than wanted. The count must not be negative,
    // since it serves as an index below.
    if (static_cast<int>(fraction.size()) <= digits) return;
    const char next = fraction[static_cast<std::size_t>(digits)];
    const bool moreAfter =
        fraction.find_first_not_of('0', static_cast<std::size_t>(digits) + 1) != std::string::npos;
    fraction.resize(static_cast<std::size_t>(digits));
    std::string all = whole + fraction;
    const bool lastOdd = !all.empty() && ((all.back() - '0') % 2 == 1);
    // An exact half goes to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38 at two
    // digits. Any non-zero digit after the 5 makes it more than half.
    const bool up = next > '5' || (next == '5' && (moreAfter || lastOdd));
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran past the first digit: 9.96 at one digit goes from "99" to "00" and then
        // "100", which is split again into "10" and "0".
        if (i < 0) all.insert(all.begin(), '1');
    }
    whole = all.substr(0, all.size() - static_cast<std::size_t>(digits));
    fraction = all.substr(all.size() - static_cast<std::size_t>(digits));
}

}  // namespace

int gridlineDecimals(const std::vector<double>& values, int most) {
    // The count is kept from value to value and only grows, so the neediest gridline decides: 0,
    // 0.3 and 0.36 give 0, 1, then 2. An empty list gives 0.
    int digits = 0;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        // Within a millionth of a unit of the last digit: sums of steps carry binary noise.
        while (digits < most) {
            const double scaled = std::fabs(v) * std::pow(10.0, digits);
            if (std::fabs(scaled - std::round(scaled)) <= 1e-6) break;
            ++digits;
        }
    }
    return digits;
}

QString formatNumber(double value, const NumberStyle& style, const QLocale& locale) {
    if (std::isnan(value)) return QStringLiteral("NaN") + style.suffix;
    if (std::isinf(value))
        return (value < 0 ? locale.negativeSign() : QString()) + QStringLiteral("∞") + style.suffix;
    std::string text = shortestFixed(std::fabs(value));
    const auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    roundDigits(whole, fraction, style.maximumFractionDigits);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (whole.empty()) whole.push_back('0');

    QString out;
    const QString group = locale.groupSeparator();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Groups are counted from the right: in "1234567" six and then three digits remain at
        // indexes 1 and 4, where the separators go.
        if (style.grouping && i > 0 && (whole.size() - i) % 3 == 0) out += group;
        out += QLatin1Char(whole[i]);
    }
    if (!fraction.empty())
        out += locale.decimalPoint() +
               QString::fromLatin1(fraction.data(), static_cast<qsizetype>(fraction.size()));
    // Tested after rounding, so that -0.04 at one digit reads "0" without a minus sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    if (std::signbit(value) && !zero) out.prepend(locale.negativeSign());
    return out + style.suffix;
}

QString shortestDecimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    // Whole numbers get a decimal part, so 3 reads "3.0". Without a format to_chars picks the
    // shorter notation; 100000 comes out as "1e+05" and stays so, as do infinity and NaN.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

}  // namespace gt::charts
