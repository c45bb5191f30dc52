#pragma once
// The parts makeChart builds its charts from, for charts that combine kinds (combined_chart.h):
// a chart without decoration, the axes, and the series of one line or bar data set. Every part
// looks exactly as in the chart kind it comes from.
#include <QChart>
#include <QFont>
#include <QStringList>
#include <limits>
#include <vector>

#include "platform/charts/chart_kinds.h"

class QCategoryAxis;

namespace gt::charts {

class ChartDecorations;

namespace parts {

// A horizontal Bézier line's series carries the points it was sampled through (a
// QList<QPointF>), so a picture can draw the curve itself.
inline constexpr char bezierKnotsProperty[] = "horizontalBezierKnots";

// The span of the values a set of series shows.
struct ValueRange {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void add(double v);
    bool empty() const { return min > max; }
};

// What an axis shows: its range, its labels at their values, and its look.
struct AxisPlan {
    double min = 0;
    double max = 1;
    std::vector<double> ticks;
    QStringList labels;  // one per tick, each unique
    QFont font;
    int rotation = 0;
    bool gridLines = true;
    bool visible = true;
    bool truncateLabels = true;
};
AxisPlan planXAxis(ValueRange data, const XAxisSpec& spec);
AxisPlan planYAxis(Qt::AlignmentFlag side, ValueRange data, const YAxisSpec& spec, bool fromZero);

// The three axes of a line chart: each side takes its own data's range, a side without data the
// other side's.
struct LineAxes {
    AxisPlan x;
    AxisPlan left;
    AxisPlan right;
};
LineAxes planLineAxes(const LineChartSpec& spec);

// The room beyond the usual margin on the right that the last x label needs when it stands at
// the plot's end with no y axis's labels beside it: half the label, which would otherwise hang
// past the chart's edge and be cut. Whole units, as the chart's margins take them. (A first label
// with no axis on its left is left out by the chart itself, not cut.)
int lastLabelRoom(const LineAxes& axes);

// A clear chart without margins, background or drop shadow.
QChart* newChart();

// The x axis, at the bottom: the spec's range, or the data's.
QCategoryAxis* addXAxis(QChart* chart, ValueRange data, const XAxisSpec& spec);
// A value axis on one side: the spec's minimum and maximum, otherwise a tenth of the data's
// span beyond it (with 0 kept as the edge when `fromZero` and the data lie on one side of it).
// Grid lines are drawn from the left axis only.
QCategoryAxis* addYAxis(QChart* chart, Qt::AlignmentFlag side, ValueRange data, const YAxisSpec& spec,
                        bool fromZero);

// The line of one data set, straight or as a horizontal Bézier, against the given axes.
void addLineSet(QChart* chart, const LineDataSet& set, int bezierSamples, QCategoryAxis* x, QCategoryAxis* y);
// The bars of one data set, each its own rectangle of `barWidth` x units, in its colour, with
// its value text when the set draws values; one legend entry per set.
void addBarSet(QChart* chart, ChartDecorations& decorations, const BarDataSet& set, double barWidth,
               QCategoryAxis* x, QCategoryAxis* y);

}  // namespace parts
}  // namespace gt::charts
