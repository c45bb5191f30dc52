/*
 * Computes the paths and label positions of the drawn shapes from plain points, keeping no state
 * between calls. The functions that divide by a difference of coordinates let the division run to
 * infinity or not-a-number, then test the result with finite() and return nothing if it failed.
 * Outlines made of separate sides go through separateSegments, which both the rectangle and the
 * band use. Callers must test the optional results before drawing.
 */
#include "kit/drawing/drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/values.h"

namespace gt::analyzer {

namespace {

bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The moveTo starts a new subpath, so segments added one after another are not joined to each
// other.
void addSegment(QPainterPath& path, QPointF from, QPointF to) {
    path.moveTo(from);
    path.lineTo(to);
}

// Sides whose first point is exactly the origin are left out, except the last one.
QPainterPath separateSegments(const std::array<std::pair<QPointF, QPointF>, 4>& sides) {
    QPainterPath path;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const auto& [a, b] = sides[i];
        if (i + 1 < sides.size() && a == QPointF(0, 0)) continue;
        addSegment(path, a, b);
    }
    return path;
}

}  // namespace

// The size is never negative, whichever way the drag ran: (30, 10) and (10, 50) give origin (10,
// 10) and size 20 x 40.
QRectF spannedRect(QPointF a, QPointF b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

QPainterPath segmentPath(QPointF from, QPointF to) {
    QPainterPath path;
    addSegment(path, from, to);
    return path;
}

std::optional<std::array<QPointF, 2>> arrowHeads(QPointF from, QPointF to) {
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    if (dx == 0 && dy == 0) return std::nullopt;
    // A vertical line divides by zero to plus or minus infinity, whose arc tangent is the right
    // quarter turn. The arc tangent covers only directions to the right, so a line to the left
    // needs the half turn added below.
    double theta = std::atan(dy / dx);
    if (dx < 0) theta += std::numbers::pi;
    const double length = std::hypot(dx, dy) / 10;
    const double phi = std::numbers::pi - theta;
    const double q = std::numbers::pi / 4;
    // `phi` is the backward direction mirrored in y, and subtracting the sine mirrors it back. For
    // (0, 0) to (100, 0) the length is 10 and the ends are about (92.93, 7.07) and (92.93, -7.07).
    const QPointF a(to.x() + length * std::cos(phi + q), to.y() - length * std::sin(phi + q));
    const QPointF b(to.x() + length * std::cos(phi - q), to.y() - length * std::sin(phi - q));
    if (!finite(a) || !finite(b)) return std::nullopt;
    return std::array<QPointF, 2>{a, b};
}

QPainterPath arrowPath(QPointF from, QPointF to) {
    const auto heads = arrowHeads(from, to);
    if (!heads) return {};
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    path.lineTo((*heads)[0]);
    // Back to the tip, or the second stroke would start at the end of the first.
    path.moveTo(to);
    path.lineTo((*heads)[1]);
    return path;
}

QPainterPath rectanglePath(const QRectF& r) {
    const QPointF tl(r.left(), r.bottom()), tr(r.right(), r.bottom());  // y up: top is the larger y
    const QPointF br(r.right(), r.top()), bl(r.left(), r.top());
    return separateSegments({{{tl, tr}, {tr, br}, {br, bl}, {tl, bl}}});
}

QPainterPath ovalPath(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

std::optional<ExtendedLine> extendedLine(QPointF from, QPointF to, QSizeF layer) {
    const QPointF L = to.x() < from.x() ? to : from;
    const QPointF R = to.x() < from.x() ? from : to;
    // Written as a negation so that an x that is not a number also ends here.
    if (!(L.x() < R.x())) return ExtendedLine{true, {0, 0}, {0, 0}};
    const double W = layer.width(), H = layer.height();
    // Horizontal distance per unit of height. A level line makes it infinite, so the divisions by
    // k below give 0 and the line keeps its height from edge to edge.
    const double k = std::abs((L.x() - R.x()) / (L.y() - R.y()));
    QPointF start, end;
    if (R.y() < L.y()) {
        start = H - L.y() >= L.x() / k ? QPointF(0, L.y() + L.x() / k) : QPointF(L.x() - k * (H - L.y()), H);
        end = R.y() * k >= W - R.x() ? QPointF(W, R.y() - (W - R.x()) / k) : QPointF(R.x() + k * R.y(), 0);
    } else {
        // Rising or level line. (20, 30) to (60, 50) in a 200 x 100 layer has k 2: it starts at
        // (0, 20), and as e is 120, above the layer, it ends on the top edge at (160, 100).
        start = L.y() < L.x() / k ? QPointF(L.x() - k * L.y(), 0) : QPointF(0, L.y() - L.x() / k);
        const double e = R.y() + (W - R.x()) / k;
        end = e <= H ? QPointF(W, e) : QPointF(R.x() + k * (H - R.y()), H);
    }
    if (!finite(start) || !finite(end)) return std::nullopt;
    return ExtendedLine{false, start, end};
}

std::optional<Band> topToBottomBand(QPointF from, QPointF to, QSizeF layer) {
    // Without a sign, so both lines lean right even for a falling drag: (10, 60) to (30, 20) with
    // H 100 gives k 0.5, top ends at x 30 and 70, bottom ends at x -20 and 20. The ends may lie
    // outside the layer's width.
    const double k = std::abs(from.x() - to.x()) / std::abs(from.y() - to.y());
    if (!std::isfinite(k)) return std::nullopt;
    const double H = layer.height();
    Band b;
    b.t1 = {from.x() + k * (H - from.y()), H};
    b.t2 = {to.x() + k * (H - to.y()), H};
    b.b1 = {from.x() - k * from.y(), 0};
    b.b2 = {to.x() - k * to.y(), 0};
    if (!finite(b.t1) || !finite(b.t2) || !finite(b.b1) || !finite(b.b2)) return std::nullopt;
    b.outline = separateSegments({{{b.b2, b.t2}, {b.t2, b.t1}, {b.t1, b.b1}, {b.b2, b.b1}}});
    b.area = QPolygonF({b.b2, b.t2, b.t1, b.b1});
    return b;
}

std::optional<double> angleDegrees(QPointF vertex, QPointF p1, QPointF p2) {
    const QPointF a = p1 - vertex, b = p2 - vertex;
    const double la = std::hypot(a.x(), a.y()), lb = std::hypot(b.x(), b.y());
    // The negated tests also turn away lengths that are not a number, before the division below.
    if (!(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb)) return std::nullopt;
    // Rounding can take the cosine a hair past ±1, whose arc cosine is not a number.
    const double cosine = std::clamp((a.x() * b.x() + a.y() * b.y()) / (la * lb), -1.0, 1.0);
    const double degrees = std::acos(cosine) * 360 / 6.28318;
    // The result lies from 0 to 180 whatever the order of the legs. The rounding also hides the
    // shortened 6.28318: a right angle comes to about 90.00008 and is returned as 90.
    return std::round(degrees * 100) / 100;
}

QString angleText(double degrees) {
    return shortestDecimalString(degrees) + QStringLiteral("º");
}

QPointF angleLabelOrigin(QPointF v, QPointF p1, QPointF p2, QSizeF label) {
    // The comparisons are strict, so a leg end level with the vertex counts as neither above nor
    // below. With a 40 x 20 label and vertex (100, 100), legs to (80, 150) and (120, 150) give
    // (100, 80), and legs to (150, 150) and (150, 50) give (60, 100).
    const bool bothAbove = v.y() < p1.y() && v.y() < p2.y();
    const bool bothBelow = p1.y() < v.y() && p2.y() < v.y();
    if (bothAbove || bothBelow) return {v.x(), v.y() - label.height()};
    const bool eitherSide = (v.y() < p1.y() && p2.y() < v.y()) || (p1.y() < v.y() && v.y() < p2.y());
    if (eitherSide && v.x() < p1.x() && v.x() < p2.x()) return {v.x() - label.width(), v.y()};
    return v;
}

}  // namespace gt::analyzer
