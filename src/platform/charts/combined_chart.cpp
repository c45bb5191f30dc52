/*
 * Builds one chart from bar sets and line sets in two passes over the spec. The first pass
 * collects the x range and a value range for each side; the axes are made from these, and the
 * second pass adds the sets against them. The axes therefore have to wait until every set has been
 * read.
 */
#include "platform/charts/combined_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>

#include "platform/charts/chart_decorations.h"
#include "platform/charts/chart_parts.h"

namespace gt::charts {

QChart* makeCombinedChart(const CombinedChartSpec& spec) {
    QChart* chart = parts::newChart();
    auto* decorations = new ChartDecorations(chart);
    parts::ValueRange x, left, right;
    bool leftBars = false, rightBars = false;
    for (const CombinedBarSet& set : spec.barSets) {
        for (const QPointF& bar : set.bars) {
            // Both outer edges count, so a bar at x 3 with width 0.85 widens the range to 2.575
            // and 3.425.
            x.add(bar.x() - set.width / 2);
            x.add(bar.x() + set.width / 2);
            (set.rightAxis ? right : left).add(bar.y());
        }
        (set.rightAxis ? rightBars : leftBars) = true;
    }
    for (const LineDataSet& set : spec.lineSets)
        for (const QPointF& p : set.points) {
            x.add(p.x());
            (set.rightAxis ? right : left).add(p.y());
        }
    // A side without data reads like the other one, as in the single charts.
    if (left.empty()) left = right, leftBars = leftBars || rightBars;
    // Only one of the two copies can bring in data: if the left side was empty it already equals
    // the right. With no data at all both ranges stay empty.
    if (right.empty()) right = left, rightBars = rightBars || leftBars;

    QCategoryAxis* xAxis = parts::addXAxis(chart, x, spec.xAxis);
    QCategoryAxis* leftAxis = parts::addYAxis(chart, Qt::AlignLeft, left, spec.leftAxis, leftBars);
    QCategoryAxis* rightAxis = parts::addYAxis(chart, Qt::AlignRight, right, spec.rightAxis, rightBars);
    for (const CombinedBarSet& set : spec.barSets)
        parts::addBarSet(chart, *decorations, set, set.width, xAxis, set.rightAxis ? rightAxis : leftAxis);
    for (const LineDataSet& set : spec.lineSets)
        parts::addLineSet(chart, set, spec.bezierSamples, xAxis, set.rightAxis ? rightAxis : leftAxis);

    chart->legend()->setVisible(spec.legend);
    if (spec.background) {
        chart->setBackgroundVisible(true);
        chart->setBackgroundBrush(*spec.background);
        // Square corners and no outline let the colour fill the chart's whole rectangle.
        chart->setBackgroundRoundness(0);
        chart->setBackgroundPen(Qt::NoPen);
    }
    return chart;
}

}  // namespace gt::charts
