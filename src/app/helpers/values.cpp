/*
 * Formats numbers, tests closed ranges and reads the hardware model name, with no state kept
 * between calls.
 */
#include "app/helpers/values.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace gt {

QString twoDecimalString(double value) {
    // For example 0.125 becomes 12.5, then 13, then 0.13.
    const double rounded = std::round(value * 100.0) / 100.0;  // std::round takes halves away from zero
    return QString::asprintf("%.02f", rounded);
}

bool isBetweenDates(const QDateTime& date, const QDateTime& a, const QDateTime& b) {
    const QDateTime& lower = std::min(a, b);
    const QDateTime& upper = std::max(a, b);
    return lower <= date && date <= upper;
}

bool isBetweenValues(double value, double a, double b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

std::optional<QString> machineModel(const QString& dmiFolder) {
    QFile file(dmiFolder + QStringLiteral("/product_name"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.read(4096);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Bytes that are not UTF-8 give no model rather than a name with replacement characters.
    if (decoder.hasError()) return std::nullopt;
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString shortestDecimalString(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
    // to_chars writes the shortest text that reads back as the same double, so 3.0 arrives as "3"
    // and leaves as "3.0". Text with an exponent, such as 1e+30, and infinities or NaN stay as
    // they are.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

}  // namespace gt
