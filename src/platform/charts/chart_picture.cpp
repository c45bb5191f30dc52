#include "platform/charts/chart_picture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "platform/charts/chart_decorations.h"
#include "platform/charts/chart_parts.h"

namespace gt::charts {
namespace {

// Qt Charts strokes a line series one segment at a time, each with its own caps, so a curve of
// many samples costs a stroke per sample (and a translucent pen darkens at every joint). The
// picture draws such a line itself as one path with the series' pen, after the chart.
struct OwnLine {
    QLineSeries* series;
    QPen pen;
};

std::vector<OwnLine> takeOverLines(QChart& chart) {
    std::vector<OwnLine> lines;
    for (QAbstractSeries* s : chart.series()) {
        if (s->type() != QAbstractSeries::SeriesTypeLine || !s->isVisible()) continue;
        auto* series = static_cast<QLineSeries*>(s);
        const QPen pen = series->pen();
        if (pen.style() != Qt::SolidLine || series->pointsVisible() || series->pointLabelsVisible() ||
            !series->selectedPoints().isEmpty())
            continue;
        // The legend keeps the look it takes from the pen.
        for (QLegendMarker* marker : chart.legend()->markers(series)) {
            marker->setPen(marker->pen());
            marker->setBrush(marker->brush());
        }
        series->setPen(Qt::NoPen);
        lines.push_back({series, pen});
    }
    return lines;
}

bool linearAxes(QAbstractSeries& series) {
    for (const QAbstractAxis* axis : series.attachedAxes())
        if (axis->type() == QAbstractAxis::AxisTypeLogValue) return false;
    return true;
}

// A horizontal Bézier line is drawn as the curve its samples come from: smoother, and a
// tenth of the segments to stroke. Positions are linear in the values, so mapping the control
// points maps the curve.
QPainterPath linePath(QChart& chart, QLineSeries* series, QPointF origin) {
    auto at = [&](QPointF value) { return chart.mapToPosition(value, series) + origin; };
    const QVariant knotsValue = series->property(parts::bezierKnotsProperty);
    if (knotsValue.isValid() && linearAxes(*series)) {
        const auto knots = knotsValue.value<QList<QPointF>>();
        if (knots.size() >= 2) {
            QPainterPath path(at(knots.front()));
            for (qsizetype i = 0; i + 1 < knots.size(); ++i) {
                const QPointF p0 = knots[i];
                const QPointF p1 = knots[i + 1];
                const double xm = p0.x() + (p1.x() - p0.x()) / 2;
                path.cubicTo(at({xm, p0.y()}), at({xm, p1.y()}), at(p1));
            }
            return path;
        }
    }
    const QList<QPointF> points = series->points();
    QPainterPath path;
    if (points.size() < 2) return path;
    path.moveTo(at(points.front()));
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(at(points[i]));
    return path;
}

// A translucent stroke blends every pixel it covers, which Qt's raster engine hands out to its
// thread pool in small batches: most of its cost is the hand-over. The same picture comes from
// stroking opaquely into a layer of the line's extent and laying the layer on at the pen's alpha.
void strokeLine(QPainter& painter, const QPainterPath& path, const QPen& pen) {
    const QColor colour = pen.color();
    if (colour.alpha() == 255 || pen.brush().style() != Qt::SolidPattern) {
        painter.strokePath(path, pen);
        return;
    }
    // The box in device pixels; the layer shares the picture's pixel ratio, so both painters work
    // in the same logical units.
    const qreal ratio = painter.device()->devicePixelRatio();
    const double reach = pen.widthF();
    const QRect picture(0, 0, qRound(painter.device()->width() * ratio), qRound(painter.device()->height() * ratio));
    const QRect box =
        painter.deviceTransform().mapRect(path.controlPointRect().adjusted(-reach, -reach, reach, reach)).toAlignedRect() &
        picture;
    if (box.isEmpty()) return;
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    const QPointF corner = QPointF(box.topLeft()) / ratio;
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        onLayer.setTransform(painter.transform() * QTransform::fromTranslate(-corner.x(), -corner.y()));
        QPen opaque = pen;
        opaque.setColor(QColor(colour.red(), colour.green(), colour.blue()));
        onLayer.strokePath(path, opaque);
    }
    painter.save();
    painter.resetTransform();
    painter.setOpacity(painter.opacity() * colour.alphaF());
    painter.drawImage(corner, layer);
    painter.restore();
}

// The plot as Qt Charts clips its lines: widened by up to a pixel, so that a line along an edge
// of the plot is not cut on whole pixels.
QRectF lineClip(const QChart& chart) {
    const QRectF plot = chart.plotArea().translated(chart.scenePos());
    const double x1 = plot.x() - int(plot.x());
    const double y1 = plot.y() - int(plot.y());
    const double x2 = (plot.width() + 0.5) - int(plot.width() + 0.5);
    const double y2 = (plot.height() + 0.5) - int(plot.height() + 0.5);
    return plot.adjusted(-x1, -y1, std::max(x1, x2), std::max(y1, y2));
}

// In series order, clipped as Qt Charts clips its lines.
void drawOwnLines(QPainter& painter, QChart& chart, const std::vector<OwnLine>& lines) {
    const QPointF origin = chart.scenePos();
    painter.save();
    painter.setClipRect(lineClip(chart));
    for (const OwnLine& line : lines) {
        const QPainterPath path = linePath(chart, line.series, origin);
        if (path.elementCount() < 2) continue;
        painter.setOpacity(line.series->opacity());
        strokeLine(painter, path, line.pen);
    }
    painter.restore();
}

}  // namespace

QImage renderChartImage(std::unique_ptr<QChart> owned, QSize size, qreal scale, const QColor& background) {
    QGraphicsScene scene;
    // Every item is drawn once: an index would only cost its upkeep.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QChart& chart = *owned;
    scene.addItem(owned.release());
    const QRectF area(QPointF(0, 0), QSizeF(size));
    scene.setSceneRect(area);
    const std::vector<OwnLine> lines = takeOverLines(chart);
    chart.setGeometry(area);
    if (chart.layout()) chart.layout()->activate();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    drawOwnLines(painter, chart, lines);
    if (const ChartDecorations* decorations = ChartDecorations::of(chart)) decorations->paint(painter, chart);
    return image;
}

}  // namespace gt::charts
