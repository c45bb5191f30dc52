/*
 * Places the picture in its view and carries points between view and normalised coordinates; the
 * area from fitImageArea is what the other functions expect as their image area.
 */
#include "tracking_geometry.h"

#include <cmath>

namespace gt::tracking {

std::optional<QRectF> fitImageArea(QSizeF image, QSizeF view) {
    if (!(image.width() > 0) || !(image.height() > 0)) return std::nullopt;
    const double W = view.width(), H = view.height();
    const double aspect = image.width() / image.height();
    const double h = std::floor(W / aspect);
    // Full width is tried first, full height second. A 800 × 400 image in a 1000 × 600 view gets
    // 1000 × 500 at y 50; in a 1000 × 400 view it gets 800 × 400 at x 100.
    if (h <= H) return QRectF(0, std::floor((H - h) * 0.5), W, h);
    const double w = std::floor(aspect * H);
    if (w > W) return QRectF();
    return QRectF(std::floor((W - w) * 0.5), 0, w, H);
}

QRectF normalizedRubberband(const QRectF& a, QPointF s, QPointF p) {
    if (!(a.width() > 0) || !(a.height() > 0)) return {};
    const double minX = std::min(p.x(), s.x()), minY = std::min(p.y(), s.y());
    const double w = std::abs(s.x() - p.x()), h = std::abs(s.y() - p.y());
    // In an area at (0, 50) of 1000 × 500, a drag from (100, 100) to (300, 200) gives x 0.1, y
    // 0.7, size 0.2 × 0.2.
    return {(minX - a.x()) / a.width(), 1 - (minY - a.y()) / a.height() - h / a.height(), w / a.width(),
            h / a.height()};
}

QPointF viewPoint(const QRectF& a, QPointF n) {
    return {a.x() + n.x() * a.width(), a.y() + (1 - n.y()) * a.height()};
}

std::array<QLineF, 4> outlineSegments(const QRectF& a, const TrackedPolyRect& r) {
    const QPointF bl = viewPoint(a, r.bottomLeft), tl = viewPoint(a, r.topLeft);
    const QPointF tr = viewPoint(a, r.topRight), br = viewPoint(a, r.bottomRight);
    return {QLineF(bl, tl), QLineF(tl, tr), QLineF(tr, br), QLineF(br, bl)};
}

}  // namespace gt::tracking
