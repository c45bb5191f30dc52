// The chart's lines painted over the plot: opaque lines as segments, translucent ones in short
// runs, the vertical lines and the description.
#include <QChart>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "kit/boatmotion/motion_chart.h"

namespace gt::boatmotion {

namespace {

// True when `p` lies within `tolerance` pixels of the segment from `a` to `b`.
bool nearLine(const QPointF& a, const QPointF& b, const QPointF& p, double tolerance) {
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (length2 <= 0) return false;
    const double t = ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2;
    if (t < 0 || t > 1) return false;
    const double cross = (p.x() - a.x()) * d.y() - (p.y() - a.y()) * d.x();
    return cross * cross <= tolerance * tolerance * length2;
}

}  // namespace

// The lines are drawn here rather than as chart series: Qt Charts lays every series out again
// (with a stroked outline for hovering) on each change, which costs more than the whole
// picture of a window's few thousand points.
void MotionChart::drawForeground(QPainter* painter, const QRectF& rect) {
    charts::ChartCanvas::drawForeground(painter, rect);
    const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
    if (area.width() <= 0 || area.height() <= 0) return;
    painter->save();
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing);
    const double sx = area.width() / (xMax_ - xMin_);
    auto mapper = [&](const AxisBounds& b) {
        const double span = b.max > b.min ? b.max - b.min : 1e-9;
        const double sy = area.height() / span;
        return [&, sy, b](const QPointF& p) {
            // Far-off values are held near the plot so the raster engine never sees huge numbers.
            const double py =
                std::clamp(area.bottom() - (p.y() - b.min) * sy, area.top() - 1e4, area.bottom() + 1e4);
            return QPointF(area.left() + (p.x() - xMin_) * sx, py);
        };
    };
    const auto toLeft = mapper(left_);
    const auto toRight = mapper(right_);
    QPolygonF polygon;
    QVector<QLineF> segments;
    for (std::size_t i = 0; i < sets_.size() && i < shown_.size(); ++i) {
        const MotionDataSet& set = sets_[i];
        polygon.resize(shown_[i].size());
        for (qsizetype k = 0; k < shown_[i].size(); ++k)
            polygon[k] = set.rightAxis ? toRight(shown_[i][k]) : toLeft(shown_[i][k]);
        QPen pen(set.color);
        pen.setWidthF(set.width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        if (set.color.alpha() == 255) {
            // An opaque line as separate segments with square caps: the raster engine fills
            // each one directly, about twice as fast as stroking an outline with joins, and the
            // caps' overlap closes the seams (it would darken a translucent line at each point).
            pen.setCapStyle(Qt::SquareCap);
            painter->setPen(pen);
            segments.clear();
            // A point that lies within a fifth of a pixel of the line past it adds nothing a
            // pen this wide shows: the segment runs on over it.
            qsizetype kept = 0;
            for (qsizetype k = 1; k < polygon.size(); ++k) {
                if (k + 1 < polygon.size() && nearLine(polygon[kept], polygon[k + 1], polygon[k], 0.2))
                    continue;
                segments.append(QLineF(polygon[kept], polygon[k]));
                kept = k;
            }
            painter->drawLines(segments);
            continue;
        }
        // In short runs: a wide pen's outline is filled scan line by scan line, and one long
        // zigzag puts thousands of edges on every line.
        constexpr qsizetype run = 24;
        for (qsizetype k = 0; k + 1 < polygon.size(); k += run)
            painter->drawPolyline(polygon.constData() + k,
                                  static_cast<int>(std::min(run + 1, polygon.size() - k)));
    }
    for (const VerticalLine& line : lines_) {
        QPen pen(line.color);
        pen.setWidthF(line.width);
        painter->setPen(pen);
        const double px = area.left() + (line.x - xMin_) * sx;
        painter->drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }
    if (!description_.isEmpty()) {
        painter->setPen(QColor(90, 90, 90));
        painter->drawText(area.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, description_);
    }
    painter->restore();
}

}  // namespace gt::boatmotion
