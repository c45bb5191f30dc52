/*
 * Finds the chart entry under a click and reports it by signal. Setting a spec stores a copy and
 * builds a new chart from it; entryAt later searches that copy rather than the drawn series, which
 * serve only to convert coordinates. Lines are searched by distance in view pixels, bars by
 * containment in chart values. At most one of the two specs is held at a time, and which one it is
 * decides the search.
 */
#include "platform/charts/chart_selection.h"

#include <QAbstractSeries>
#include <QChart>
#include <QMouseEvent>
#include <cmath>
#include <limits>

namespace gt::charts {

std::optional<SelectedEntry> nearestLineEntry(const LineChartSpec& spec, QPointF viewPoint, double tolerance,
                                              const std::function<QPointF(int, QPointF)>& toView) {
    std::optional<SelectedEntry> best;
    // The limit shrinks with each hit, so the last one kept is the nearest. A distance equal to
    // the tolerance still counts, and of two equally near entries the later one wins. A NaN
    // distance fails the comparison and is passed over.
    double bestDistance = tolerance;
    for (std::size_t s = 0; s < spec.dataSets.size(); ++s) {
        const auto& points = spec.dataSets[s].points;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF at = toView(static_cast<int>(s), points[i]);
            const double d = std::hypot(at.x() - viewPoint.x(), at.y() - viewPoint.y());
            if (d <= bestDistance) {
                bestDistance = d;
                best = SelectedEntry{static_cast<int>(s), static_cast<int>(i), points[i]};
            }
        }
    }
    return best;
}

std::optional<SelectedEntry> barAt(const BarChartSpec& spec, QPointF value) {
    const double half = spec.barWidth / 2;
    for (std::size_t s = 0; s < spec.dataSets.size(); ++s) {
        const auto& bars = spec.dataSets[s].bars;
        for (qsizetype i = 0; i < bars.size(); ++i) {
            const QPointF b = bars[i];
            if (!std::isfinite(b.x()) || !std::isfinite(b.y())) continue;
            // Edges count as inside. A bar at x 3 with height 5 and width 0.85 takes x from 2.575
            // to 3.425 and y from 0 to 5; one with height -2 takes y from -2 to 0. Where bars
            // overlap, the first in spec order is returned.
            const bool inX = value.x() >= b.x() - half && value.x() <= b.x() + half;
            const bool inY =
                b.y() >= 0 ? value.y() >= 0 && value.y() <= b.y() : value.y() <= 0 && value.y() >= b.y();
            if (inX && inY) return SelectedEntry{static_cast<int>(s), static_cast<int>(i), b};
        }
    }
    return std::nullopt;
}

SelectableChartView::SelectableChartView(QWidget* parent) : ChartCanvas(new QChart, parent) {}
SelectableChartView::~SelectableChartView() = default;

void SelectableChartView::replaceChart(QChart* next) {
    // The order matters: the marker goes before its series does, setChart hands the old chart back
    // to the caller, and only then may it be deleted. The label fitting is connected last because
    // it attaches to the chart now shown.
    clearHighlight();
    QChart* old = chart();
    setChart(next);
    delete old;
    keepAxisLabelsWhole();
    viewport()->update();
}

void SelectableChartView::setSpec(const LineChartSpec& spec) {
    line_ = spec;
    bar_.reset();
    replaceChart(makeChart(spec));
}

void SelectableChartView::setSpec(const BarChartSpec& spec) {
    bar_ = spec;
    line_.reset();
    replaceChart(makeChart(spec));
}

std::optional<SelectedEntry> SelectableChartView::entryAt(QPointF viewPoint) const {
    QChart* c = chart();
    if (!c || c->series().isEmpty()) return std::nullopt;
    const QPointF scenePoint = mapToScene(viewPoint.toPoint());
    const QPointF chartPoint = c->mapFromScene(scenePoint);
    if (line_) {
        const auto series = c->series();
        return nearestLineEntry(*line_, viewPoint, clickTolerance, [&](int s, QPointF value) {
            // Each data set is converted through the series of the same index, so its own axes
            // apply. An index without a series falls back to the first one.
            QAbstractSeries* on = series.value(s, series.front());
            return QPointF(mapFromScene(c->mapToScene(c->mapToPosition(value, on))));
        });
    }
    if (bar_) return barAt(*bar_, c->mapToValue(chartPoint, c->series().front()));
    return std::nullopt;
}

void SelectableChartView::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    // Accepted without calling the base class, so the chart view's own mouse handling does not
    // run.
    event->accept();
}

void SelectableChartView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The sum of both distances counts: 3 right and 3 down is still a click, 4 and 3 is a drag and
    // emits nothing.
    if ((event->position() - pressedAt_).manhattanLength() > 6) return;  // a drag, not a click
    if (auto e = entryAt(event->position()))
        emit valueSelected(*e);
    else
        emit nothingSelected();
}

}  // namespace gt::charts
