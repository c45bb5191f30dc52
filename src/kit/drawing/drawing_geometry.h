#pragma once
// The shapes a coach draws over the video, in the drawing layer's own coordinates: origin at
// the lower-left corner, y upwards, W × H the layer's size. Degenerate strokes (coincident
// points, a level band, a zero-length angle leg) give no shape rather than a path of
// not-a-number points.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

namespace gt::analyzer {

// The rectangle spanned by two points: origin at the smaller x and y, size their differences.
QRectF spannedRect(QPointF a, QPointF b);

// One segment: move to `from`, line to `to`.
QPainterPath segmentPath(QPointF from, QPointF to);

// The two ends of the arrow head strokes at `to`: a tenth of the line's length, at 45 degrees
// either side of the line, pointing back at `from`. None when the points coincide.
std::optional<std::array<QPointF, 2>> arrowHeads(QPointF from, QPointF to);
// The line with its head; empty when the points coincide.
QPainterPath arrowPath(QPointF from, QPointF to);

// The four sides top, right, bottom, left as separate segments; a side whose first corner is
// exactly (0, 0) is left out, except the left side, which is always drawn.
QPainterPath rectanglePath(const QRectF& rect);
QPainterPath ovalPath(const QRectF& rect);

// The line through two points from where it enters the layer on the left to where it leaves it
// on the right. `vertical`: the points share their x, which gives no line (the caller draws the
// zero-length mark at the origin). None also when the ends are not finite.
struct ExtendedLine {
    bool vertical = false;
    QPointF start, end;
};
std::optional<ExtendedLine> extendedLine(QPointF from, QPointF to, QSizeF layer);

// The band between the lines through both points that rise to the right with the same ratio,
// from the bottom edge (B) to the top edge (T); the outline as segments B2-T2, T2-T1, T1-B1,
// B2-B1 (a segment starting exactly at (0, 0) left out, except the last) and the area they
// enclose. None for a level drag or coincident points: the ratio is then not finite.
struct Band {
    QPointF t1, t2, b1, b2;
    QPainterPath outline;
    QPolygonF area;
};
std::optional<Band> topToBottomBand(QPointF from, QPointF to, QSizeF layer);

// The angle at `vertex` between the directions to p1 and p2, in degrees as the program counts
// them (× 360 / 6.28318) rounded to hundredths; none when a leg has no length.
std::optional<double> angleDegrees(QPointF vertex, QPointF p1, QPointF p2);
// "90.0º", "33.69º": the shortest form with a fraction digit and the ordinal sign U+00BA.
QString angleText(double degrees);
// Where the angle label's lower-left corner goes: at the vertex, moved down by the label's
// height when both legs end above or both below the vertex, else left by its width when they
// end on either side and both to its right.
QPointF angleLabelOrigin(QPointF vertex, QPointF p1, QPointF p2, QSizeF label);

}  // namespace gt::analyzer
