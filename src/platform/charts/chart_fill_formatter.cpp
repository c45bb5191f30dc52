/*
 * Scans all points for the smallest x instead of taking the first, so the series need not be
 * sorted by x.
 */
#include "platform/charts/chart_fill_formatter.h"

#include <QXYSeries>
#include <algorithm>

namespace gt {

double strokeFillFormatter::getFillLinePosition(const QXYSeries& dataSet) const {
    const QList<QPointF> points = dataSet.points();
    if (points.isEmpty()) return 0;
    double smallest = points.front().x();
    for (const QPointF& p : points) smallest = std::min(smallest, p.x());
    return smallest;
}

}  // namespace gt
