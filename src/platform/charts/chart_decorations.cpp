/*
 * Paints value texts, a pie's hole colour and its centre text over a chart, using the chart's
 * layout at the moment of painting. Value texts are mapped through their series and the pie's
 * rectangles are recomputed from the plot area on each call, so both follow a resize. Results are
 * in scene coordinates, and each path adds chart.scenePos() exactly once.
 */
#include "platform/charts/chart_decorations.h"

#include <QAbstractSeries>
#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPieSeries>
#include <algorithm>

namespace gt::charts {

ChartDecorations::ChartDecorations(QChart* chart) : QObject(chart) {
    setObjectName(QStringLiteral("chartDecorations"));
}

// Null when no direct child of this type exists; deeper descendants are not searched.
ChartDecorations* ChartDecorations::of(const QChart& chart) {
    return chart.findChild<ChartDecorations*>(QString(), Qt::FindDirectChildrenOnly);
}

QRectF ChartDecorations::pieRect(const QChart& chart) const {
    if (!pie) return {};
    const QRectF plot = chart.plotArea();
    const QPointF centre(plot.left() + pie->horizontalPosition() * plot.width(),
                         plot.top() + pie->verticalPosition() * plot.height());
    // pieSize is a share of the plot's shorter side: 0.85 on a 200 by 100 plot gives a radius of
    // 42.5.
    const double radius = pie->pieSize() * std::min(plot.width(), plot.height()) / 2;
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius)
        .translated(chart.scenePos());
}

QRectF ChartDecorations::holeRect(const QChart& chart) const {
    if (!pie) return {};
    const QRectF outer = pieRect(chart);
    const double radius = pie->holeSize() * std::min(chart.plotArea().width(), chart.plotArea().height()) / 2;
    // This centre already holds the scene offset from pieRect; adding scenePos again would shift
    // the hole off the pie.
    const QPointF c = outer.center();
    return QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
}

void ChartDecorations::paint(QPainter& painter, QChart& chart) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF origin = chart.scenePos();
    for (const ValueLabel& label : valueLabels) {
        // The QPointer turns null when its series is deleted, and without a series the value
        // cannot be mapped.
        if (!label.series || label.text.isEmpty()) continue;
        const QPointF at = chart.mapToPosition(label.value, label.series) + origin;
        const QFontMetricsF metrics(label.font);
        const double h = metrics.height();
        // Above a bar that rises, below one that falls.
        const bool below = label.value.y() < 0;
        const QRectF box(at.x() - 80, below ? at.y() + 2 : at.y() - 2 - h, 160, h);
        painter.setFont(label.font);
        painter.setPen(chart.titleBrush().color());
        painter.drawText(box, Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom), label.text);
    }
    if (pie && pie->holeSize() > 0) {
        const QRectF hole = holeRect(chart);
        if (holeColor.alpha() > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(holeColor);
            painter.drawEllipse(hole);
        }
        if (centreText) drawCentreText(painter, *centreText, hole);
    }
    painter.restore();
}

}  // namespace gt::charts
