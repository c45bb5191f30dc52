// The figures of the report's intervals: their count, an interval's bounds and its four blocks
// with their peaks and averages.
#include <algorithm>

#include "boatmotion/sprintcreator/sprint_report.h"
#include "core/values.h"

namespace gt::boatmotion {

namespace {

// Computes peak and average in one pass over the points' y values: 2, 4 and 6 give peak 6 and
// average 4. The points are read through `b.points`, because the parameter has been moved from by
// then.
MetricBlock blockOf(QString title, QString suffix, QList<QPointF> points) {
    MetricBlock b{std::move(title), std::move(points), 0, std::nullopt, std::move(suffix)};
    double sum = 0;
    for (const QPointF& p : b.points) {
        b.peak = std::max(b.peak, p.y());
        sum += p.y();
    }
    // An empty block skips the division by zero and leaves the average unset, which averageText
    // prints as "-" without a unit.
    if (!b.points.isEmpty()) b.average = sum / static_cast<double>(b.points.size());
    return b;
}

}  // namespace

QString MetricBlock::peakText() const {
    return QStringLiteral("Peak: ") + twoDecimalString(peak) + suffix;
}

QString MetricBlock::averageText() const {
    return QStringLiteral("Average: ") +
           (average ? twoDecimalString(*average) + suffix : QStringLiteral("-"));
}

std::int64_t reportIntervalCount(const std::vector<smartBMdata_v3>& records) {
    // Starting at 1 lets the marks -1 and 0 of unnumbered strokes drop out of the maximum.
    std::int64_t n = 1;
    for (const smartBMdata_v3& r : records) n = std::max(n, r.segment);
    return n;
}

// Each run of s overwrites the bounds of the run before it, so the last one stands. With segments
// 1, 1, 0, 1 dated 10, 11, 12, 13, both start and end are 13: a run of one record is its own first
// and last.
IntervalBounds intervalBounds(const std::vector<smartBMdata_v3>& records, std::int64_t s, double now) {
    IntervalBounds b{now, now};
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (records[k].segment != s) continue;
        if (k == 0 || records[k - 1].segment != s) b.start = records[k].date;
        if (k + 1 == records.size() || records[k + 1].segment != s) b.end = records[k].date;
    }
    return b;
}

std::array<MetricBlock, 4> intervalBlocks(const std::vector<smartBMdata_v3>& records,
                                          const std::vector<gpsrawdata>& gps, std::int64_t s, double now) {
    QList<QPointF> rate, maxAcce, aveAcce, speed;
    // The zero of the time axis is the whole test's first record, so an interval that begins 40 s
    // into the test is drawn from x = 40.
    const double firstRecord = records.empty() ? 0.0 : records.front().date;
    for (const smartBMdata_v3& r : records) {
        // Takes every record numbered s, whereas the speeds below are limited to the bounds of the
        // last run of s.
        if (r.segment != s) continue;
        const double x = r.date - firstRecord;
        rate.append({x, r.stroke.strokeRate});
        maxAcce.append({x, r.stroke.maxAcce});
        aveAcce.append({x, r.stroke.aveAcce});
    }
    const IntervalBounds bounds = intervalBounds(records, s, now);
    // Put in order so that the GPS filter still has a valid range when the records are not in time
    // order. Both ends are inclusive.
    const double from = std::min(bounds.start, bounds.end), to = std::max(bounds.start, bounds.end);
    const double firstGps = gps.empty() ? 0.0 : gps.front().date;
    for (const gpsrawdata& g : gps)
        if (g.date >= from && g.date <= to) speed.append({g.date - firstGps, g.speed});
    const QString acce = QStringLiteral(" (m/s\u00b2)");
    // sprintIntervalPage places the blocks by index, so this order is part of the page layout.
    return {
        blockOf(QStringLiteral("Stroke rate (stroke/min)"), QStringLiteral(" strokes/min"), std::move(rate)),
        blockOf(QStringLiteral("Speed (m/s)"), QStringLiteral(" m/s"), std::move(speed)),
        blockOf(QStringLiteral("Max acce") + acce, acce, std::move(maxAcce)),
        blockOf(QStringLiteral("Ave acce") + acce, acce, std::move(aveAcce))};
}

}  // namespace gt::boatmotion
