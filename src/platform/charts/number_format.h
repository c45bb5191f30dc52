#pragma once
// Numbers as the chart labels show them: at most a given number of fraction digits (none
// padded), halves rounded to even on the number's shortest decimal form, the locale's decimal
// and optional grouping separators.
#include <QLocale>
#include <QString>
#include <vector>

namespace gt::charts {

struct NumberStyle {
    int maximumFractionDigits = 0;
    bool grouping = false;
    QString suffix;  // " %" for percentages
};

QString formatNumber(double value, const NumberStyle& style, const QLocale& locale = QLocale());

// The fewest fraction digits (at most `most`) that write every gridline value as it is: 2 for
// gridlines at 0.12, 0.24 and 0.36, 1 for 0.5 and 1.5, 0 for whole numbers.
int gridlineDecimals(const std::vector<double>& values, int most = 3);

// The shortest decimal text that reads back as the same double, with at least one fraction
// digit: 7.0, 12.5, 0.33.
QString shortestDecimal(double value);

}  // namespace gt::charts
