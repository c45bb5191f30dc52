/*
 * Turns axis positions and bar values into text by list lookup, by splitting a position into year
 * and place, or by number formatting with a fixed style and locale. Gridline labels may raise the
 * style's digit limit; stringForValue keeps the limit as it is.
 */
#include "platform/charts/chart_formatters.h"

#include <algorithm>
#include <cmath>

namespace gt {

stringToAxis::stringToAxis()
    : xString(QStringList{"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"}) {}

QString stringToAxis::label(const std::optional<QStringList>& labels, double value) {
    if (!labels || !std::isfinite(value)) return QStringLiteral("?");
    // Truncation goes toward zero, so 2.9 picks label 2. The range is checked on the double
    // because casting one too large for the integer type is undefined.
    const double index = std::trunc(value);
    if (index < 0 || index >= static_cast<double>(labels->size())) return QStringLiteral("?");
    return labels->at(static_cast<qsizetype>(index));
}

QString stringToAxis::stringForValue(double value) const {
    return label(xString, value);
}

QString YAxisPercentageValueFormatter::stringForValue(double value) const {
    return charts::formatNumber(value, numFormatter, locale);
}

QString YAxisIntValueFormatter::stringForValue(double value) const {
    return charts::formatNumber(value, numFormatter, locale);
}

namespace {

charts::NumberStyle withAtLeast(charts::NumberStyle style, int decimals) {
    // Raises the limit but never lowers it: a style of 1 becomes 2 for 2 decimals and stays 1 for
    // 0.
    style.maximumFractionDigits = std::max(style.maximumFractionDigits, decimals);
    return style;
}

}  // namespace

QString YAxisPercentageValueFormatter::stringForGridline(double value, int decimals) const {
    return charts::formatNumber(value, withAtLeast(numFormatter, decimals), locale);
}

QString YAxisIntValueFormatter::stringForGridline(double value, int decimals) const {
    return charts::formatNumber(value, withAtLeast(numFormatter, decimals), locale);
}

QString XAxisICFRankingValueFormatter::stringForValue(double value) const {
    if (!std::isfinite(value)) return {};
    // With firstYear 2017, position 4 gives trunc(0.95) = 0 and reads "2017-4"; position 5 gives
    // trunc(1.2) = 1, r drops to 1, and it reads "2018-1".
    const int year = firstYear + static_cast<int>(std::trunc((value - 0.2) * 0.25));
    double r = value;
    if (r > 4) r -= 4 * std::ceil((r - 4) / 4);  // the same as subtracting 4 until r <= 4
    if (r == 0) return {};
    return QString::number(year) + QLatin1Char('-') + QString::number(static_cast<long long>(std::trunc(r)));
}

QString barValueFormatter::stringForValue(double value, int) const {
    return charts::formatNumber(value, numFormatter, locale);
}

}  // namespace gt
