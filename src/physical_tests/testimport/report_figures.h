#pragma once
// The figures the test reports print beside their charts: a peak and the time to it, the drop
// at the end of a sprint, averages and the changes from lap to lap. Shown numbers are rounded
// to hundredths, halves away from zero, with two decimals ("2.13", "-2.13"); a figure whose
// divisor is 0 has no value and reads "-".
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <vector>

namespace gt::tests {

struct Peak {
    double value = 0;       // 0 when no value is above 0
    std::size_t index = 0;  // the first index of the peak
};
Peak peakOf(const std::vector<double>& values);

// times[index] - times[0]; 0 when the list is too short.
double timeToPeak(const std::vector<double>& times, std::size_t index);

// (1 - mean of the last `window` of the first `count` values / peak) x 100, percent.
double dropOverLast(const std::vector<double>& values, std::size_t count, std::size_t window, double peak);

double average(const std::vector<double>& values);  // 0 for an empty list

// The mean of the first (last) `count` values; not a number for an empty list.
double meanOfFirst(const std::vector<double>& values, std::size_t count);
double meanOfLast(const std::vector<double>& values, std::size_t count);

// p[0] = 0, p[i] = (v[i] / v[i-1] - 1) x 100: the change from the previous lap, percent.
std::vector<double> changeList(const std::vector<double>& values);

// (last / first - 1) x 100 over the first `laps` values; 0 when there are not so many.
double totalChange(const std::vector<double>& values, std::size_t laps);

// A row's date (seconds since 2001) in the local time zone.
QDateTime localDate(double secondsSince2001);

QString shown(double value);  // the report's number text
// The number and its unit ("12.00 s"), or "-" alone when there is no value.
QString shownWith(double value, const QString& unit);
// prefix + "+" + number + " %" when the change (before rounding) is above 0, else without "+".
QString signedPercent(const QString& prefix, double change);

}  // namespace gt::tests
