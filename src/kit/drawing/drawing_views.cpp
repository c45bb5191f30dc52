/*
 * Keeps a stroke's shapes as a list of layers and paints them over whatever lies beneath the view.
 * The draw methods take their paths from the geometry functions and hand them to addLayer, which
 * schedules the repaint; paintEvent then runs paintLayers over the list. Most shapes call
 * clearPreview first, so a drag redraws one shape, while the free path adds to the list and the
 * angle manages its layers by phase. The angle's value and the point marker are child widgets, not
 * layers, and are deleted and made again on each call.
 */
#include "kit/drawing/drawing_views.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "core/log.h"
#include "kit/drawing/drawing_geometry.h"
#include "platform/fonts/font_table.h"

namespace gt::analyzer {

namespace {

QString pointText(QPointF p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

void removeSubviews(QWidget* view, QWidget* keep = nullptr) {
    // Deleted at once, so no pointer to a removed child may be used afterwards. findChildren
    // returns a list of its own, which the deletions do not disturb.
    for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != keep) delete child;
}

}  // namespace

drawingView::drawingView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt then paints no background, and what lies beneath shows between the shapes.
    setAttribute(Qt::WA_NoSystemBackground);
}

QLabel* drawingView::angleLabel() const {
    // Found by the object name that drawAngle sets; the two strings must stay the same. Null when
    // no label exists.
    return findChild<QLabel*>(QStringLiteral("angleLabel"));
}

void drawingView::addLayer(ShapeLayer layer) {
    layers_.push_back(std::move(layer));
    update();
}

void drawingView::clearPreview() {
    const auto children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The first direct child is kept and the others go. With no children null is passed, as
    // front() must not be called on an empty list.
    removeSubviews(this, children.isEmpty() ? nullptr : children.front());
    layers_.clear();
    update();
}

void drawingView::drawPathSegment(QPointF from, QPointF to) {
    addLayer({segmentPath(from, to), color, 5, {}});
}

void drawingView::drawStraightLine(QPointF from, QPointF to) {
    clearPreview();
    addLayer({segmentPath(from, to), color, 5, {}});
}

void drawingView::drawArrow(QPointF from, QPointF to) {
    clearPreview();
    QPainterPath path = arrowPath(from, to);
    // Coincident points give an empty path, and the view then stays cleared.
    if (!path.isEmpty()) addLayer({std::move(path), color, 5, {}});
}

void drawingView::drawRectangle(const QRectF& rect) {
    clearPreview();
    addLayer({rectanglePath(rect), color, 5, {}});
}

void drawingView::drawOval(const QRectF& rect) {
    clearPreview();
    addLayer({ovalPath(rect), color, 5, {}});
}

void drawingView::drawExtendedLine(QPointF from, QPointF to) {
    const auto line = extendedLine(from, to, size());
    // Returning before clearPreview is what keeps the earlier shape.
    if (!line) return;
    clearPreview();
    if (line->vertical) {
        log("other options");
        addLayer({segmentPath({0, 0}, {0, 0}), color, 5, {}});
        return;
    }
    addLayer({segmentPath(line->start, line->end), color, 5, {}});
}

void drawingView::drawLineToTopAndBottom(QPointF from, QPointF to) {
    const auto band = topToBottomBand(from, to, size());
    if (!band) return;
    clearPreview();
    log("Checking points");
    for (QPointF p : {band->t1, band->t2, band->b1, band->b2}) log(pointText(p));
    // A copy, so that `color` itself stays opaque for the outline.
    QColor fill = color;
    fill.setAlphaF(0.7f);
    QPainterPath area;
    area.addPolygon(band->area);
    area.closeSubpath();
    // The area goes first so that the outline is painted over it. Its invalid stroke colour makes
    // paintLayers use no pen.
    addLayer({area, QColor(), 0, fill});
    addLayer({band->outline, color, 5, {}});
}

void drawingView::drawAngle(QPointF point) {
    // The vertex, anglePoints[0], is never written here and must be set before the call. The range
    // check also keeps the index inside the array.
    if (anglePhase >= 1 && anglePhase <= 2) anglePoints[std::size_t(anglePhase)] = point;
    removeSubviews(this);
    // In the second phase layer 0 is the finished first leg: it stays, and only the second leg of
    // the previous call is dropped. In any other phase the leg is drawn afresh.
    if (anglePhase == 2 && !layers_.empty())
        layers_.resize(1);
    else
        layers_.clear();
    addLayer({segmentPath(anglePoints[0], point), QColor(255, 0, 0), 5, {}});

    const auto degrees = angleDegrees(anglePoints[0], anglePoints[1], anglePoints[2]);
    // The leg stays drawn without a value, as the old label has already been deleted.
    if (!degrees) return;
    auto* label = new QLabel(angleText(*degrees), this);
    label->setObjectName(QStringLiteral("angleLabel"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(fonts::systemFont(17));
    label->setStyleSheet(
        QStringLiteral("QLabel { background-color: white; color: red; border-radius: 5px; "
                       "padding: 0 3px; }"));
    label->resize(80, 20);
    // The final size must be known before the origin is worked out, as both the offset and the
    // flip below use it.
    label->adjustSize();
    const QPointF origin = angleLabelOrigin(anglePoints[0], anglePoints[1], anglePoints[2], label->size());
    // The label's lower-left corner at `origin`.
    label->move(QPointF(origin.x(), height() - origin.y() - label->height()).toPoint());
    // A child made after its parent is shown stays hidden until this call.
    label->show();
}

void drawingView::paintLayers(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Together these map (x, y) to (x, height - y). The translation must come first, or the shapes
    // would land above the view. Text painted under this flip would be mirrored.
    p.translate(0, height());
    p.scale(1, -1);
    for (const ShapeLayer& l : layers_) {
        if (l.stroke.isValid() && l.width > 0) {
            QPen pen(l.stroke, l.width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(l.fill.isValid() ? QBrush(l.fill) : Qt::NoBrush);
        p.drawPath(l.path);
    }
    p.restore();
}

void drawingView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLayers(p);
}

void addPointMarker(QWidget* view, QPointF point) {
    if (!view) return;
    removeSubviews(view);
    log(QStringLiteral("I am here ") + pointText(point));
    auto* marker = new QWidget(view);
    marker->setObjectName(QStringLiteral("pointMarker"));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setAutoFillBackground(true);
    QPalette pal = marker->palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    marker->setPalette(pal);
    // The frame (x − 10, y − 10, 20, 20) in bottom-left coordinates.
    marker->setGeometry(int(std::lround(point.x() - 10)), int(std::lround(view->height() - point.y() - 10)),
                        20, 20);
    marker->show();
}

}  // namespace gt::analyzer
