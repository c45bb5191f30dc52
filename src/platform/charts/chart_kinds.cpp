/*
 * Builds a QChart from a line, bar or pie spec. For line and bar charts the data's extent becomes
 * a plan of range, ticks, labels and font, and buildAxis turns that plan into a QCategoryAxis,
 * which must join the chart before any series attaches to it. Planning apart from building lets a
 * range be changed or a margin be measured before the axis exists. Bar and pie charts also get a
 * ChartDecorations child, filled here and painted later. The chart owns its axes, series and
 * decorations.
 */
#include "platform/charts/chart_kinds.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/charts/chart_decorations.h"
#include "platform/charts/chart_parts.h"
#include "platform/fonts/font_table.h"

namespace gt::charts {
namespace {

using parts::ValueRange;

// What planAxis needs from either axis spec. An unset labelWidth or rotatedLabelHeight sets no
// limit in that direction, so it never shrinks the font.
struct AxisLook {
    const AxisValueFormatter* formatter = nullptr;
    std::optional<QFont> font;
    double rotation = 0;
    std::optional<double> labelWidth;
    std::optional<double> rotatedLabelHeight;
    bool gridLines = true;
    bool visible = true;
    bool truncateLabels = true;
};

// Makes a plan without touching a chart. Its ticks and labels are parallel lists that buildAxis
// reads by one index, so an entry dropped from one must be dropped from the other.
parts::AxisPlan planAxis(double min, double max, int labelCount, double granularity, const AxisLook& look) {
    parts::AxisPlan plan;
    plan.min = min;
    plan.max = max;
    // A temporary axis supplies Qt's default label font when the spec names none.
    QFont font = look.font ? chartFont(*look.font) : QCategoryAxis().labelsFont();
    plan.ticks = axisTicks(min, max, labelCount, granularity);
    // Every label names its gridline: as many fraction digits as the gridlines need.
    const int digits = gridlineDecimals(plan.ticks);
    for (double value : plan.ticks)
        plan.labels << (look.formatter ? look.formatter->stringForGridline(value, digits)
                                       : formatNumber(value, NumberStyle{digits, false, {}}));
    // The room a caller gives the labels is kept by a smaller font, never by cutting a label.
    auto fits = [&](const QFont& f) {
        // Measured anew for each size tried: 10, 9.5, 9 and so on. The loop ends at 3 points even
        // if a label is still too wide.
        const QFontMetricsF metrics(f);
        if (look.rotatedLabelHeight && metrics.height() > *look.rotatedLabelHeight) return false;
        if (look.labelWidth)
            for (const QString& label : plan.labels)
                if (metrics.horizontalAdvance(label) > *look.labelWidth) return false;
        return true;
    };
    while (font.pointSizeF() > 3 && !fits(font)) font.setPointSizeF(font.pointSizeF() - 0.5);
    plan.font = font;
    plan.rotation = static_cast<int>(std::lround(look.rotation));
    plan.gridLines = look.gridLines;
    plan.visible = look.visible;
    plan.truncateLabels = look.truncateLabels;
    // Category labels must be unique; a repeated text gets an invisible suffix.
    for (qsizetype i = 1; i < plan.labels.size(); ++i)
        while (plan.labels.mid(0, i).contains(plan.labels[i])) plan.labels[i] += QChar(0x200B);
    return plan;
}

// Two labels of the same text, the invisible suffix that keeps them apart set aside.
bool repeatsALabel(const QStringList& labels) {
    // Compares the visible texts, since planAxis has already made the stored ones differ.
    QStringList seen;
    for (QString label : labels) {
        label.remove(QChar(0x200B));
        if (seen.contains(label)) return true;
        seen << label;
    }
    return false;
}

// QCategoryAxis ignores an appended label whose text it already has or whose value does not exceed
// the one before, so the plan must bring unique labels and rising ticks.
QCategoryAxis* buildAxis(const parts::AxisPlan& plan) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(plan.min, plan.max);
    axis->setStartValue(plan.min);
    axis->setLabelsFont(plan.font);
    axis->setLabelsAngle(plan.rotation);
    axis->setGridLineVisible(plan.gridLines);
    axis->setVisible(plan.visible);
    axis->setTruncateLabels(plan.truncateLabels);
    for (qsizetype i = 0; i < plan.labels.size(); ++i)
        axis->append(plan.labels[i], plan.ticks[static_cast<std::size_t>(i)]);
    return axis;
}

// A y range with a tenth of the data's span above and below, or the caller's minimum. Bars
// rise from 0, so a bar chart keeps 0 as its edge when all bars lie on one side of it.
std::pair<double, double> yRange(ValueRange data, const YAxisSpec& spec, bool fromZero) {
    if (data.empty()) data = ValueRange{0, 1};
    if (fromZero) {
        data.add(0);
    }
    // Data from 10 to 60 has a span of 50 and gives 5 to 65. As bars, 0 joins the data first, the
    // span is 60, and the range is 0 to 66.
    double span = data.max - data.min;
    // Flat data has no span to take a tenth of, so its size stands in, at least 1: a line at 5
    // runs from 4.5 to 5.5, one at 0 from -0.1 to 0.1.
    if (span <= 0) span = std::max(1.0, std::fabs(data.max));
    double lo = data.min - span * 0.1;
    double hi = data.max + span * 0.1;
    if (fromZero && data.min >= 0) lo = 0;
    if (fromZero && data.max <= 0) hi = 0;
    // The caller's limits come last and override both the padding and the zero edge.
    if (spec.minimum) lo = *spec.minimum;
    if (spec.maximum) hi = *spec.maximum;
    // Keeps the range from being empty or reversed. Bars that are all 0 have both edges set to 0
    // above, and with a span of 1 they end up with 0 to 1.
    if (hi <= lo) hi = lo + span;
    return {lo, hi};
}

struct YAxes {
    QCategoryAxis* left = nullptr;
    QCategoryAxis* right = nullptr;
};

// Each side takes its own data's range; a side without data takes the other side's.
YAxes addYAxes(QChart* chart, ValueRange leftData, ValueRange rightData, const YAxisSpec& leftSpec,
               const YAxisSpec& rightSpec, bool fromZero) {
    // If both sides are empty they stay so, and yRange falls back to 0 to 1. A bar chart passes no
    // right data, so its right axis starts from the left side's range.
    if (leftData.empty()) leftData = rightData;
    if (rightData.empty()) rightData = leftData;
    return {parts::addYAxis(chart, Qt::AlignLeft, leftData, leftSpec, fromZero),
            parts::addYAxis(chart, Qt::AlignRight, rightData, rightSpec, fromZero)};
}

}  // namespace

namespace parts {

void ValueRange::add(double v) {
    // One infinite value would stretch the range beyond use, and a NaN has no place in it, so
    // neither counts.
    if (!std::isfinite(v)) return;
    min = std::min(min, v);
    max = std::max(max, v);
}

AxisPlan planYAxis(Qt::AlignmentFlag side, ValueRange data, const YAxisSpec& spec, bool fromZero) {
    // data is passed by value: the zero and the fallback that yRange adds do not reach the
    // flatness test further down.
    auto [lo, hi] = yRange(data, spec, fromZero);
    AxisLook look;
    look.formatter = spec.formatter.get();
    look.font = spec.font;
    look.gridLines = spec.gridLines && side == Qt::AlignLeft;  // one set of grid lines
    look.visible = spec.enabled;
    look.truncateLabels = spec.truncateLabels;
    // A formatter that rounds two steps to one text ("0.1 %" twice over a flat line) gets fewer,
    // wider steps, until every label names its own value.
    AxisPlan plan = planAxis(lo, hi, spec.labelCount, spec.granularity.value_or(0), look);
    bool coarser = false;
    for (int count = spec.labelCount - 1; count >= 1 && repeatsALabel(plan.labels); --count) {
        // Each retry is a complete new plan over the same lo and hi; only the requested label
        // count falls, down to 1 at the lowest.
        plan = planAxis(lo, hi, count, spec.granularity.value_or(0), look);
        coarser = true;
    }
    // Wider steps, or the round room of a flat line, may land on the range's ends, where half of
    // a label has no room: the range then reaches half a step beyond them.
    const bool flat = data.empty() || data.max <= data.min;
    if ((coarser || flat) && plan.ticks.size() > 1 && !repeatsALabel(plan.labels)) {
        // Ticks 0, 1, 2 on a line chart's range of 0 to 2 give half = 0.5, and the range becomes
        // -0.5 to 2.5. Measuring a step takes two ticks, hence the size check.
        const double half = (plan.ticks[1] - plan.ticks[0]) / 2;
        // A minimum from the caller and the zero edge of bars stay where they are. The tolerance
        // of a millionth of half a step treats a tick as on the edge despite rounding error.
        if (!spec.minimum && !(fromZero && lo == 0) && plan.ticks.front() - lo < half * 1e-6)
            plan.min = plan.ticks.front() - half;
        if (!spec.maximum && !(fromZero && hi == 0) && hi - plan.ticks.back() < half * 1e-6)
            plan.max = plan.ticks.back() + half;
    }
    // A range narrower than the formatter's precision: each text once, at its first value.
    if (repeatsALabel(plan.labels)) {
        AxisPlan distinct = plan;
        distinct.labels.clear();
        distinct.ticks.clear();
        QStringList seen;
        for (qsizetype i = 0; i < plan.labels.size(); ++i) {
            // Without the suffix a repeated text is recognised again. Text and tick are kept or
            // skipped together, so the two lists stay parallel.
            const QString text = QString(plan.labels[i]).remove(QChar(0x200B));
            if (seen.contains(text)) continue;
            seen << text;
            distinct.labels << text;
            distinct.ticks.push_back(plan.ticks[std::size_t(i)]);
        }
        plan = distinct;
    }
    return plan;
}

QCategoryAxis* addYAxis(QChart* chart, Qt::AlignmentFlag side, ValueRange data, const YAxisSpec& spec,
                        bool fromZero) {
    QCategoryAxis* axis = buildAxis(planYAxis(side, data, spec, fromZero));
    axis->setObjectName(side == Qt::AlignLeft ? QStringLiteral("leftAxis") : QStringLiteral("rightAxis"));
    // The chart takes ownership of the axis here, and series can attach to it only from now on.
    chart->addAxis(axis, side);
    return axis;
}

AxisPlan planXAxis(ValueRange data, const XAxisSpec& spec) {
    // Unlike the y range, this one gets no padding: points from 1 to 9 give exactly 1 to 9. No
    // data gives 0 to 1, and a single point at 3 gives 3 to 4.
    if (data.empty()) data = ValueRange{0, 1};
    double lo = spec.minimum.value_or(data.min);
    double hi = spec.maximum.value_or(data.max);
    if (hi <= lo) hi = lo + 1;
    AxisLook look;
    look.formatter = spec.formatter.get();
    look.font = spec.font;
    look.rotation = spec.labelRotation;
    look.labelWidth = spec.labelWidth;
    look.rotatedLabelHeight = spec.rotatedLabelHeight;
    look.gridLines = spec.gridLines;
    look.visible = spec.enabled;
    return planAxis(lo, hi, spec.labelCount, spec.granularity, look);
}

QCategoryAxis* addXAxis(QChart* chart, ValueRange data, const XAxisSpec& spec) {
    QCategoryAxis* axis = buildAxis(planXAxis(data, spec));
    axis->setObjectName(QStringLiteral("xAxis"));
    chart->addAxis(axis, Qt::AlignBottom);
    return axis;
}

// Plans all three axes from the spec alone, so makeChart can set the margins from them before
// building any. A side without data borrows the other side's range.
LineAxes planLineAxes(const LineChartSpec& spec) {
    ValueRange x, left, right;
    for (const LineDataSet& set : spec.dataSets) {
        for (const QPointF& p : set.points) {
            x.add(p.x());
            (set.rightAxis ? right : left).add(p.y());
        }
    }
    if (left.empty()) left = right;
    if (right.empty()) right = left;
    return {planXAxis(x, spec.xAxis), planYAxis(Qt::AlignLeft, left, spec.leftAxis, false),
            planYAxis(Qt::AlignRight, right, spec.rightAxis, false)};
}

// Extra right margin for an x label centred on the plot's right edge, half of which hangs outside:
// a label 31 wide needs 16. A visible right axis already takes up space there, and a last tick
// short of the maximum gets none.
int lastLabelRoom(const LineAxes& axes) {
    if (!axes.x.visible || axes.right.visible || axes.x.ticks.empty() || axes.x.rotation != 0) return 0;
    if (std::abs(axes.x.ticks.back() - axes.x.max) > (axes.x.max - axes.x.min) * 1e-6) return 0;
    return int(std::ceil(QFontMetricsF(axes.x.font).horizontalAdvance(axes.x.labels.back()) / 2));
}

QChart* newChart() {
    auto* chart = new QChart;
    chart->setMargins(QMargins(2, 2, 2, 2));
    // The layout is a second source of outer space besides the margins, so it is set to zero too.
    if (chart->layout()) chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    return chart;
}

void addLineSet(QChart* chart, const LineDataSet& set, int bezierSamples, QCategoryAxis* x,
                QCategoryAxis* y) {
    auto* series = new QLineSeries;
    series->setName(set.label);
    // The series holds the sampled curve for a bezier set, so the original points are kept beside
    // it as a property.
    series->append(set.horizontalBezier ? sampleHorizontalBezier(set.points, bezierSamples) : set.points);
    if (set.horizontalBezier) series->setProperty(bezierKnotsProperty, QVariant::fromValue(set.points));
    QPen pen(set.color);
    pen.setWidthF(set.width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    series->setPen(pen);
    series->setPointsVisible(false);
    // Must come before attachAxis, which works only when series and axis belong to the same chart.
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Draws each bar as its own area between a line at the bar's value and one at 0. A width of 0.8 at
// x = 3 covers 2.6 to 3.4, and a negative value puts the bar below 0.
void addBarSet(QChart* chart, ChartDecorations& decorations, const BarDataSet& set, double barWidth,
               QCategoryAxis* x, QCategoryAxis* y) {
    const double half = barWidth / 2;
    const barValueFormatter plain;
    const QFont defaultValueFont = chartFont(fonts::systemFont(10));
    QAreaSeries* first = nullptr;
    for (qsizetype n = 0; n < set.bars.size(); ++n) {
        const QPointF bar = set.bars[n];
        if (!std::isfinite(bar.x()) || !std::isfinite(bar.y())) continue;
        auto* upper = new QLineSeries;
        upper->append(bar.x() - half, bar.y());
        upper->append(bar.x() + half, bar.y());
        auto* lower = new QLineSeries;
        lower->append(bar.x() - half, 0);
        lower->append(bar.x() + half, 0);
        auto* area = new QAreaSeries(upper, lower);
        // Parented to the area, so that both edge lines are deleted along with it.
        upper->setParent(area);
        lower->setParent(area);
        area->setName(set.label);
        // Indexed by the bar's place in the set, skipped bars included, so a skipped bar does not
        // shift later colours. With 3 colours the fourth bar takes the first one again.
        const QColor color = set.colors.isEmpty() ? defaultDataColor : set.colors[n % set.colors.size()];
        area->setColor(color);
        area->setBorderColor(color);
        area->setPen(Qt::NoPen);
        chart->addSeries(area);
        area->attachAxis(x);
        area->attachAxis(y);
        // Every area brings its own legend marker, so all but the first drawn bar's are hidden and
        // the set appears once. The markers exist only after addSeries.
        if (!first)
            first = area;
        else
            for (QLegendMarker* m : chart->legend()->markers(area)) m->setVisible(false);
        if (set.drawValues) {
            const QString text = set.valueFormatter ? set.valueFormatter->stringForValue(bar.y())
                                                    : plain.stringForValue(bar.y());
            // Stores the value in chart units with its series; ChartDecorations::paint finds the
            // position when it draws, using the layout of that moment.
            decorations.valueLabels.push_back(
                {bar, area, text, set.valueFont ? chartFont(*set.valueFont) : defaultValueFont});
        }
    }
}

}  // namespace parts

QChart* makeChart(const LineChartSpec& spec) {
    QChart* chart = parts::newChart();
    chart->legend()->setVisible(spec.legend);
    const parts::LineAxes axes = parts::planLineAxes(spec);
    // Margins are set from the plan; lastLabelRoom returns 0 where the last x label needs no extra
    // room.
    chart->setMargins(QMargins(2, 2, 2 + parts::lastLabelRoom(axes), 2));
    QCategoryAxis* xAxis = buildAxis(axes.x);
    xAxis->setObjectName(QStringLiteral("xAxis"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    QCategoryAxis* left = buildAxis(axes.left);
    left->setObjectName(QStringLiteral("leftAxis"));
    chart->addAxis(left, Qt::AlignLeft);
    // The right axis is built even when its spec hides it, because sets marked rightAxis still
    // need it for their scale.
    QCategoryAxis* right = buildAxis(axes.right);
    right->setObjectName(QStringLiteral("rightAxis"));
    chart->addAxis(right, Qt::AlignRight);
    for (const LineDataSet& set : spec.dataSets)
        parts::addLineSet(chart, set, spec.bezierSamples, xAxis, set.rightAxis ? right : left);
    return chart;
}

QChart* makeChart(const BarChartSpec& spec) {
    QChart* chart = parts::newChart();
    auto* decorations = new ChartDecorations(chart);
    const double half = spec.barWidth / 2;
    ValueRange x, values;
    for (const BarDataSet& set : spec.dataSets) {
        for (const QPointF& bar : set.bars) {
            // Both edges of a bar count, so the outermost bars are not cut in half: bars at 1 to 3
            // with a width of 0.8 give an x range of 0.6 to 3.4.
            x.add(bar.x() - half);
            x.add(bar.x() + half);
            values.add(bar.y());
        }
    }
    QCategoryAxis* xAxis = parts::addXAxis(chart, x, spec.xAxis);
    const YAxes y = addYAxes(chart, values, ValueRange{}, spec.leftAxis, spec.rightAxis, true);
    // The highest value label stands half above the plot, and without an x axis under it the
    // lowest half below: room for those halves where no legend is above and no axis below, or
    // the picture's edge cuts them ("0 %").
    if (spec.leftAxis.enabled || spec.rightAxis.enabled) {
        // Y plans set no label room, so planAxis does not shrink their font and the spec's font
        // has the height of the drawn labels. A height of 13 adds 7 to the margin.
        const std::optional<QFont>& font = spec.leftAxis.enabled ? spec.leftAxis.font : spec.rightAxis.font;
        const int half = int(
            std::ceil(QFontMetricsF(font ? chartFont(*font) : QCategoryAxis().labelsFont()).height() / 2));
        chart->setMargins(QMargins(2, spec.legend ? 2 : 2 + half, 2, spec.xAxis.enabled ? 2 : 2 + half));
    }
    for (const BarDataSet& set : spec.dataSets)
        parts::addBarSet(chart, *decorations, set, spec.barWidth, xAxis, y.left);
    chart->legend()->setVisible(spec.legend);
    if (spec.legendFont) chart->legend()->setFont(chartFont(*spec.legendFont));
    return chart;
}

QChart* makeChart(const PieChartSpec& spec) {
    QChart* chart = parts::newChart();
    auto* decorations = new ChartDecorations(chart);
    auto* series = new QPieSeries;
    // The hole is set first because the pie's size depends on it: a hole of 0.5 leaves the pie at
    // 0.85, one of 0.9 widens it to 0.95, so a ring of at least 0.05 remains.
    series->setHoleSize(std::clamp(spec.holeSize, 0.0, 0.95));
    series->setPieSize(std::max(series->holeSize() + 0.05, 0.85));  // room for a lifted slice
    const QFont labelFont = chartFont(spec.labelFont.value_or(fonts::systemFont(10)));
    const QLocale locale;
    for (const PieSlice& s : spec.slices) {
        // A share that is no number (nothing counted) keeps its place but draws nothing.
        const bool drawn = std::isfinite(s.value) && s.value > 0;
        // Undrawn entries still become slices of 0, which keeps slice i, spec entry i and marker i
        // in step in the loops below.
        auto* slice = new QPieSlice(s.label, drawn ? s.value : 0);
        // The slice's own label is replaced further down by the text drawn on it, so the entry's
        // name is kept here.
        slice->setProperty("entryLabel", s.label);
        series->append(slice);
    }
    chart->addSeries(series);
    // After adding: the chart's theme styles new slices and would override these.
    for (std::size_t i = 0; i < spec.slices.size(); ++i) {
        const PieSlice& s = spec.slices[i];
        QPieSlice* slice = series->slices()[static_cast<qsizetype>(i)];
        // The slice's value was already set to 0 for anything not drawable, so this repeats the
        // first loop's decision.
        const bool drawn = slice->value() > 0;
        QStringList lines;
        // Qt draws slice labels as rich text: one line each for the value and the entry.
        if (spec.drawValues && drawn) lines << formatNumber(s.value, spec.valueStyle, locale).toHtmlEscaped();
        if (spec.drawLabels && drawn && !s.label.isEmpty()) lines << s.label.toHtmlEscaped();
        slice->setLabel(lines.join(QStringLiteral("<br>")));
        slice->setLabelVisible(!lines.isEmpty());
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelFont(labelFont);
        slice->setLabelColor(spec.labelColor);
        slice->setColor(s.color);
        slice->setBorderColor(s.color);
        slice->setBorderWidth(0);
    }
    // The legend names the entries, not the value texts drawn on them.
    const QList<QLegendMarker*> markers = chart->legend()->markers(series);
    // Bounded by both lists, so neither is read past its end if their sizes differ.
    for (qsizetype i = 0; i < markers.size() && i < static_cast<qsizetype>(spec.slices.size()); ++i)
        markers[i]->setLabel(spec.slices[static_cast<std::size_t>(i)].label);
    chart->legend()->setVisible(spec.legend);
    chart->legend()->setFont(chartFont(fonts::systemFont(spec.legendFontSize)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (spec.legendOffset > 0) chart->legend()->setContentsMargins(0, 0, 0, spec.legendOffset);
    // The decorations need the series itself: paint reads its hole size, pie size and position at
    // drawing time.
    decorations->pie = series;
    decorations->holeColor = spec.holeColor;
    decorations->centreText = spec.centreText;
    // The fonts are converted in the decorations' own copy, and the spec stays as the caller
    // passed it.
    if (decorations->centreText)
        for (TextRun& run : decorations->centreText->runs) run.font = chartFont(run.font);
    return chart;
}

}  // namespace gt::charts
