/*
 * Computes the figures of the test reports from plain lists of numbers and turns them into text.
 * The calculations hold no state, and several let a division by zero through as a value that is
 * not finite; the text functions then print "-" for it.
 */
#include "physical_tests/testimport/report_figures.h"

#include <algorithm>
#include <cmath>

#include "core/values.h"
#include "records/sensors/sensor_samples.h"

namespace gt::tests {

// The comparison is strict, so the first of equal peaks wins: {2, 5, 5} gives the value 5 at index
// 1. A value that is not a number never compares as greater and is passed over.
Peak peakOf(const std::vector<double>& values) {
    Peak peak;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] > peak.value) peak = {values[i], i};
    return peak;
}

double timeToPeak(const std::vector<double>& times, std::size_t index) {
    return index < times.size() ? times[index] - times[0] : 0;
}

namespace {
// The mean of `count` values from `from` walking by `step` (+1 forward, -1 backward).
double meanWalking(const std::vector<double>& values, std::ptrdiff_t from, std::ptrdiff_t step,
                   std::size_t count) {
    // Does no range check; the callers limit count to the size of the list.
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += values[std::size_t(from + step * std::ptrdiff_t(i))];
    return count ? sum / static_cast<double>(count) : std::nan("");
}
}  // namespace

double meanOfFirst(const std::vector<double>& values, std::size_t count) {
    return meanWalking(values, 0, 1, std::min(count, values.size()));
}

double meanOfLast(const std::vector<double>& values, std::size_t count) {
    return meanWalking(values, std::ptrdiff_t(values.size()) - 1, -1, std::min(count, values.size()));
}

double dropOverLast(const std::vector<double>& values, std::size_t count, std::size_t window, double peak) {
    // With 10 values, a window of 3 and a peak of 4, indexes 9, 8 and 7 are averaged; a mean of 3
    // gives (1 - 3 / 4) * 100 = 25.
    count = std::min(count, values.size());
    return (1 - meanWalking(values, std::ptrdiff_t(count) - 1, -1, std::min(window, count)) / peak) * 100;
}

double average(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

std::vector<double> changeList(const std::vector<double>& values) {
    std::vector<double> p(values.size(), 0.0);
    // {10, 11, 9.9} gives {0, 10, -10}.
    for (std::size_t i = 1; i < values.size(); ++i) p[i] = (values[i] / values[i - 1] - 1) * 100;
    return p;
}

double totalChange(const std::vector<double>& values, std::size_t laps) {
    if (laps == 0 || values.size() < laps) return 0;
    return (values[laps - 1] / values[0] - 1) * 100;
}

QDateTime localDate(double secondsSince2001) {
    return QDateTime::fromMSecsSinceEpoch(std::llround((secondsFrom1970To2001 + secondsSince2001) * 1000))
        .toLocalTime();
}

QString shown(double value) {
    if (!std::isfinite(value)) return QStringLiteral("-");  // a figure with no value, never "nan"
    return twoDecimalString(value);
}

QString shownWith(double value, const QString& unit) {
    return std::isfinite(value) ? twoDecimalString(value) + unit : QStringLiteral("-");
}

QString signedPercent(const QString& prefix, double change) {
    if (!std::isfinite(change)) return prefix + QStringLiteral("-");
    // The sign comes from the unrounded change, so 0.001 prints as "+0.00 %". A negative number
    // brings its own minus.
    return prefix + (change > 0 ? QStringLiteral("+") : QString()) + shown(change) + QStringLiteral(" %");
}

}  // namespace gt::tests
