#include "platform/charts/chart_picture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/charts/chart_decorations.h"
#include "platform/charts/chart_kinds.h"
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
template <typename Map>
QPainterPath curvePath(const QList<QPointF>& points, bool bezier, Map at) {
    QPainterPath path;
    if (points.size() < 2) return path;
    path.moveTo(at(points.front()));
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF p0 = points[i];
        const QPointF p1 = points[i + 1];
        if (!bezier) {
            path.lineTo(at(p1));
            continue;
        }
        const double xm = p0.x() + (p1.x() - p0.x()) / 2;
        path.cubicTo(at({xm, p0.y()}), at({xm, p1.y()}), at(p1));
    }
    return path;
}

QPainterPath linePath(QChart& chart, QLineSeries* series, QPointF origin) {
    auto at = [&](QPointF value) { return chart.mapToPosition(value, series) + origin; };
    const QVariant knotsValue = series->property(parts::bezierKnotsProperty);
    if (knotsValue.isValid() && linearAxes(*series)) {
        const auto knots = knotsValue.value<QList<QPointF>>();
        if (knots.size() >= 2) return curvePath(knots, true, at);
    }
    return curvePath(series->points(), false, at);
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
    const QRect picture(0, 0, qRound(painter.device()->width() * ratio),
                        qRound(painter.device()->height() * ratio));
    const QRect box = painter.deviceTransform()
                          .mapRect(path.controlPointRect().adjusted(-reach, -reach, reach, reach))
                          .toAlignedRect() &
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
QRectF lineClip(const QRectF& plot) {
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
    painter.setClipRect(lineClip(chart.plotArea().translated(origin)));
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

namespace {

// ---- A line chart painted directly ------------------------------------------------------------
// The geometry below is the one Qt Charts gives makeChart's charts (category axes with their
// labels on the values, the light theme, margins of 2): the picture must not change when a page
// stops building a chart for it.

constexpr double chartMargin = 2;   // newChart's margins
constexpr double labelPadding = 4;  // between an axis line and its labels, also the tick length
constexpr double textMargin = 0.5;  // around a label's text
const QColor labelColour(0x40, 0x40, 0x44);
const QColor gridColour(0xe2, 0xe2, 0xe2);
const QColor axisColour(0xd6, 0xd6, 0xd6);

// A label's box as the chart measures its text item: the laid out line with the text margin
// around it and room for a cursor, its height on whole units.
struct LabelMetrics {
    explicit LabelMetrics(const QFont& font) : font(font) {
        const QFontMetricsF metrics(font);
        height = std::ceil(metrics.ascent() + metrics.descent() + std::max(0.0, metrics.leading())) +
                 4 * textMargin;
    }
    double width(const QString& text) const {
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.naturalTextWidth() + 4 * textMargin;
    }
    QFont font;
    double height = 0;
};

// The longest head of the text that with "..." fits `room`; "..." alone when none does.
QString truncated(const LabelMetrics& m, const QString& text, double room) {
    if (m.width(text) <= room) return text;
    const QString ellipsis = QStringLiteral("...");
    for (qsizetype n = text.size() - 1; n >= 1; --n) {
        const QString candidate = text.left(n) + ellipsis;
        if (m.width(candidate) <= room) return candidate;
    }
    return ellipsis;
}

// The text centred in its box, on the line a text document gives it.
void drawLabel(QPainter& painter, const LabelMetrics& m, QPointF topLeft, const QString& text) {
    if (text.isEmpty()) return;
    QTextLayout layout(text, m.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    layout.draw(&painter, topLeft + QPointF(2 * textMargin, 2 * textMargin));
}

QPen chartPen(const QColor& colour) {
    QPen pen(colour, 1);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

struct Mapping {
    QRectF plot;
    double x0, x1, y0, y1;
    double x(double v) const { return plot.left() + (v - x0) / (x1 - x0) * plot.width(); }
    double y(double v) const { return plot.bottom() - (v - y0) / (y1 - y0) * plot.height(); }
};

// Labels Qt Charts would read as markup, and turned labels, are left to the chart itself.
bool plainLabels(const parts::AxisPlan& axis) {
    if (axis.rotation != 0) return false;
    for (const QString& label : axis.labels)
        if (label.contains(QLatin1Char('<')) || label.contains(QLatin1Char('&'))) return false;
    return true;
}

// Never narrower than "...", the least a cut label shows.
double widestLabel(const parts::AxisPlan& axis, const LabelMetrics& m) {
    double w = m.width(QStringLiteral("..."));
    for (const QString& label : axis.labels) w = std::max(w, m.width(label));
    return w;
}

}  // namespace

std::optional<QImage> renderLineChartImage(const LineChartSpec& spec, QSize size, qreal scale,
                                           const QColor& background) {
    if (spec.legend || size.width() <= 0 || size.height() <= 0) return std::nullopt;
    const parts::LineAxes axes = parts::planLineAxes(spec);
    if (!plainLabels(axes.x) || !plainLabels(axes.left) || !plainLabels(axes.right)) return std::nullopt;
    const LabelMetrics xm(axes.x.font), lm(axes.left.font), rm(axes.right.font);

    // The plot: the content less each visible axis' labels, padding and line.
    const QRectF content =
        QRectF(QPointF(0, 0), QSizeF(size))
            .adjusted(chartMargin, chartMargin, -chartMargin - parts::lastLabelRoom(axes), -chartMargin);
    const double leftWidth = axes.left.visible ? widestLabel(axes.left, lm) + labelPadding + 1 : 0;
    const double rightWidth = axes.right.visible ? widestLabel(axes.right, rm) + labelPadding + 1 : 0;
    const double bottomHeight = axes.x.visible ? xm.height + labelPadding + 1 : 0;
    // Qt Charts squeezes axes wider than this share of the chart, and cuts their labels.
    const int verticalAxes = 2;
    const double widest = 0.4 * content.width() / verticalAxes;
    if (leftWidth > widest || rightWidth > widest || bottomHeight > 0.4 * content.height())
        return std::nullopt;
    const QRectF plot = content.adjusted(std::max(leftWidth, 0.5), 0.5, -std::max(rightWidth, 0.5),
                                         -std::max(bottomHeight, 0.5));
    if (plot.width() <= 0 || plot.height() <= 0) return std::nullopt;
    // Nor are y labels packed tighter than their height: the chart cuts those too.
    auto crowded = [&](const parts::AxisPlan& axis, const LabelMetrics& m) {
        return axis.visible && m.height > plot.height() / double(axis.ticks.size() + 1) - 2 * labelPadding;
    };
    if (crowded(axes.left, lm) || crowded(axes.right, rm)) return std::nullopt;

    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const Mapping left{plot, axes.x.min, axes.x.max, axes.left.min, axes.left.max};
    const Mapping right{plot, axes.x.min, axes.x.max, axes.right.min, axes.right.max};
    // Each axis' points: its start, then every labelled value.
    auto points = [](const parts::AxisPlan& axis, auto map) {
        std::vector<double> at{map(axis.min)};
        for (double v : axis.ticks) at.push_back(map(v));
        return at;
    };
    const std::vector<double> xs = points(axes.x, [&](double v) { return left.x(v); });
    const std::vector<double> leftYs = points(axes.left, [&](double v) { return left.y(v); });
    const std::vector<double> rightYs = points(axes.right, [&](double v) { return right.y(v); });

    // Grid lines: the x axis' and the left axis', each closed by the plot's edges.
    painter.setPen(chartPen(gridColour));
    if (axes.x.visible && axes.x.gridLines) {
        for (double x : xs) painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.right(), plot.top()), QPointF(plot.right(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    }
    if (axes.left.visible && axes.left.gridLines) {
        for (double y : leftYs) painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
        painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    }

    // The x axis: its line, ticks and labels, a label hidden where it would overlap the one before
    // or leave the chart.
    if (axes.x.visible) {
        painter.setPen(chartPen(axisColour));
        painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
        for (double x : xs)
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + labelPadding));
        painter.setFont(axes.x.font);
        painter.setPen(labelColour);
        const double room = content.width() / double(xs.size()) - 2 * labelPadding;
        double taken = 0;
        for (qsizetype i = 0; i < axes.x.labels.size(); ++i) {
            const QString text =
                axes.x.truncateLabels ? truncated(xm, axes.x.labels[i], room) : axes.x.labels[i];
            const double w = xm.width(text);
            const QPointF at =
                QPointF(xs[static_cast<std::size_t>(i) + 1] - w / 2, plot.bottom() + labelPadding).toPoint();
            if (at.x() < taken || at.x() < content.left() - 1 || at.x() - 1 > content.right()) continue;
            taken = at.x() + w;
            drawLabel(painter, xm, at, text);
        }
    }

    // A y axis: its line on the plot's edge (on a whole unit), ticks outwards, labels beside them.
    auto yAxis = [&](const parts::AxisPlan& axis, const LabelMetrics& m, const std::vector<double>& ys,
                     bool onLeft) {
        if (!axis.visible) return;
        const double x = std::floor(onLeft ? plot.left() : plot.right());
        const double outwards = onLeft ? -labelPadding : labelPadding;
        painter.setPen(chartPen(axisColour));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        for (double y : ys) painter.drawLine(QPointF(x + outwards, y), QPointF(x, y));
        painter.setFont(axis.font);
        painter.setPen(labelColour);
        double below = plot.bottom() + m.height;  // the top of the label below
        for (qsizetype i = 0; i < axis.labels.size(); ++i) {
            const QString& text = axis.labels[i];
            const double w = m.width(text);
            const double y = ys[static_cast<std::size_t>(i) + 1];
            const QPointF at =
                QPointF(onLeft ? x - labelPadding - w : x + labelPadding, y - m.height / 2).toPoint();
            const double middle = at.y() + m.height / 2;
            if (at.y() + m.height > below || middle < plot.top() - 1 || middle - 1 > plot.bottom()) continue;
            below = at.y();
            drawLabel(painter, m, at, text);
        }
    };
    yAxis(axes.left, lm, leftYs, true);
    yAxis(axes.right, rm, rightYs, false);

    // The lines, in order, clipped to the plot.
    painter.save();
    painter.setClipRect(lineClip(plot));
    for (const LineDataSet& set : spec.dataSets) {
        const Mapping& map = set.rightAxis ? right : left;
        const QPainterPath path = curvePath(set.points, set.horizontalBezier,
                                            [&](QPointF v) { return QPointF(map.x(v.x()), map.y(v.y())); });
        if (path.elementCount() < 2) continue;
        QPen pen(set.color);
        pen.setWidthF(set.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        strokeLine(painter, path, pen);
    }
    painter.restore();
    painter.end();
    return image;
}

QImage renderChartSpecImage(const ChartSpec& spec, QSize size, qreal scale, const QColor& background) {
    // A line chart is painted directly where it can be; building a chart costs most of a page.
    if (const auto* line = std::get_if<LineChartSpec>(&spec))
        if (auto image = renderLineChartImage(*line, size, scale, background)) return *std::move(image);
    std::unique_ptr<QChart> chart(std::visit([](const auto& s) { return makeChart(s); }, spec));
    return renderChartImage(std::move(chart), size, scale, background);
}

void installChartPainter() {
    setChartPainter(&renderChartSpecImage);
}

}  // namespace gt::charts
