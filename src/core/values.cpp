/*
 * Formats numbers for tables, tests closed ranges and reads the machine's model name. The
 * functions share no state.
 */
#include "core/values.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace gt {

QString twoDecimalString(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;  // std::round takes halves away from zero
    // Rounding comes first because printf alone takes an exact tie to the even digit: 0.125 would
    // print as 0.12, while here it becomes 13 hundredths and prints 0.13.
    return QString::asprintf("%.02f", rounded);
}

bool isBetweenDates(const QDateTime& date, const QDateTime& a, const QDateTime& b) {
    const QDateTime& lower = std::min(a, b);
    const QDateTime& upper = std::max(a, b);
    return lower <= date && date <= upper;
}

bool isBetweenValues(double value, double a, double b) {
    // Bounds 5 and 2 accept 2, 3.5 and 5 alike; a NaN value is in no range, as every comparison
    // with it is false.
    return std::min(a, b) <= value && value <= std::max(a, b);
}

std::optional<QString> machineModel(const QString& dmiFolder) {
    QFile file(dmiFolder + QStringLiteral("/product_name"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The name is one short line, so the read is capped rather than trusting whatever dmiFolder
    // points at to be small.
    const QByteArray bytes = file.read(4096);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    // Trimming drops the closing newline, and a file of nothing but blanks then counts as no name.
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString shortestDecimalString(double value) {
    // Plain digits between 1e-4 and 1e16 (100000.0, 0.0001), the exponent form outside (1e-05,
    // 1e+16): what a spreadsheet reads back as the same number without surprising the coach.
    const double magnitude = std::fabs(value);
    // Zero is named separately since its magnitude lies below 1e-4; without that it would take the
    // exponent form.
    const bool plain = !std::isfinite(value) || value == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    char buffer[400];
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    const auto end =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
    // 7 comes out as "7" and gains ".0"; "1e+16" has an 'e' and stays, as do "inf" and "nan".
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

}  // namespace gt
