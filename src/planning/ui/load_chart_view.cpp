// The load chart's view: its plot under the week columns, its bars moved in place, a click on a
// bar, and the selected week's outline.
#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>

#include "planning/ui/planning_views.h"

namespace gt::planning_ui {

// A fixed plot area switches off the chart's own layout, so this must run again when the height
// changes. For a height of 200 the plot is 160 high, from 16 to 176, which leaves 24 below it for
// the labels.
void alignPlotWithWeekColumns(QChart* chart, int height) {
    // The weeks' slots fall under the week columns of the tables above; the margins hold the
    // halves of the end labels of the value axis that lie outside the plot.
    if (chart) chart->setMargins(QMargins(2, 9, 2, 9));
    if (chart)
        chart->setPlotArea(
            QRectF(titleColumnWidth, 16, planning::weeksPerSeason * weekColumnWidth, height - 40));
}

// Works in two passes: the first checks every bar and changes nothing, the second moves them. A
// false result therefore means an untouched chart, which the caller can rebuild. Each bar is an
// area series whose upper line has two points, its left and right edge.
bool moveBarsInPlace(QChart* chart, int firstSeries, const QList<QPointF>& bars, const QList<QColor>& colours,
                     double barWidth) {
    if (!chart) return false;
    const QList<QAbstractSeries*> series = chart->series();
    // Series before firstSeries and after the last bar are allowed and stay as they are.
    if (series.size() - firstSeries < bars.size() || firstSeries < 0) return false;
    const double half = barWidth / 2;
    std::vector<QAreaSeries*> areas;
    areas.reserve(static_cast<std::size_t>(bars.size()));
    for (qsizetype n = 0; n < bars.size(); ++n) {
        auto* area = qobject_cast<QAreaSeries*>(series[firstSeries + n]);
        // Just the height may differ. The left edge is compared exactly: a bar at 5 with width 0.9
        // must start at 5 - 0.45. A height that is not finite also sends the caller to the
        // rebuild.
        if (!area || !area->upperSeries() || area->upperSeries()->count() != 2 ||
            !std::isfinite(bars[n].y()) || area->upperSeries()->at(0).x() != bars[n].x() - half)
            return false;
        areas.push_back(area);
    }
    for (qsizetype n = 0; n < bars.size(); ++n) {
        QAreaSeries* area = areas[static_cast<std::size_t>(n)];
        const QPointF bar = bars[n];
        // Both points are replaced in one call, and unchanged bars are skipped to spare the chart
        // needless updates.
        if (area->upperSeries()->at(0).y() != bar.y())
            area->upperSeries()->replace(
                QList<QPointF>{{bar.x() - half, bar.y()}, {bar.x() + half, bar.y()}});
        // Colours repeat when there are fewer than bars: with 3 colours, bar 4 takes colour 1. An
        // empty list keeps each bar's own colour and avoids a division by zero.
        const QColor colour = colours.isEmpty() ? area->color() : colours[n % colours.size()];
        if (area->color() != colour) {
            area->setColor(colour);
            area->setBorderColor(colour);
            // Comes after the border colour, which is set through the pen; the bar then has no
            // outline.
            area->setPen(Qt::NoPen);
        }
    }
    return true;
}

// Moves the old bars when both specs have one data set with equally many bars of the same width;
// otherwise, or when the move is refused, the chart is built anew.
void LoadChartView::showBars(const charts::BarChartSpec& barChart) {
    const bool same = spec_ && barChart.dataSets.size() == 1 && spec_->dataSets.size() == 1 &&
                      spec_->dataSets[0].bars.size() == barChart.dataSets[0].bars.size() &&
                      spec_->barWidth == barChart.barWidth;
    if (!same || !moveBarsInPlace(chart(), 0, barChart.dataSets[0].bars, barChart.dataSets[0].colors,
                                  barChart.barWidth))
        setSpec(barChart);
    // Needed after a move in place as well: mouseReleaseEvent looks for the clicked bar in spec_
    // and would otherwise test the old heights.
    spec_ = barChart;
    alignPlotWithWeekColumns(chart(), height());
}

// Just remembers the place; whether it was a click is decided at the release.
void LoadChartView::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    event->accept();
}

void LoadChartView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The distance is the sum of both directions: 3 across and 3 down is 6 and still a click, 4
    // and 3 is a drag.
    if ((event->position() - pressedAt_).manhattanLength() > 6) return;  // a drag, not a click
    QChart* c = chart();
    // The position goes from view to scene to chart to axis values before barAt sees it. Without a
    // chart, a spec or a series the entry stays empty, which counts as a click beside the bars.
    std::optional<charts::SelectedEntry> entry;
    if (c && spec_ && !c->series().isEmpty())
        entry = charts::barAt(*spec_, c->mapToValue(c->mapFromScene(mapToScene(event->position().toPoint())),
                                                    c->series().front()));
    if (entry)
        emit valueSelected(*entry);
    else
        emit nothingSelected();
}

// The outline is no chart item but is painted in drawForeground, so a repaint of the viewport is
// enough to show, move or, with no value, remove it.
void LoadChartView::setOutlinedBar(std::optional<QPointF> bar) {
    outlined_ = bar;
    viewport()->update();
}

void LoadChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    SelectableChartView::drawForeground(painter, rect);
    QChart* c = chart();
    if (!outlined_ || !c || c->series().isEmpty()) return;
    constexpr double halfWidth = 0.45;  // bars take 0.9 of a week's slot
    // For week 10 the frame runs from 9.55 to 10.45 on the week axis, turned into pixels here.
    // Computed at every paint, it follows a changed size or scale.
    const QPointF topLeft =
        c->mapToPosition(QPointF(outlined_->x() - halfWidth, outlined_->y()), c->series().front());
    const QPointF bottomRight =
        c->mapToPosition(QPointF(outlined_->x() + halfWidth, 30), c->series().front());
    // Pixels grow downwards and values upwards, so the corners may come out swapped: normalized()
    // puts them in order. The cut keeps the frame inside the plot, and a bar wholly outside it is
    // not drawn.
    QRectF bar = QRectF(topLeft, bottomRight).normalized().intersected(c->plotArea());
    if (bar.isEmpty()) return;
    painter->save();
    painter->setPen(QPen(QColor(20, 20, 255), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bar);
    painter->restore();
}

}  // namespace gt::planning_ui
