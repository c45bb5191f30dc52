/*
 * Paints the picture, the rubber band and the tracked outlines, and passes left-button mouse
 * actions on as signals. Each repaint first lays the picture out, and the area it stores is what
 * the outlines and the normalised rubber band are measured against. The mouse handlers change no
 * state themselves: the band is drawn from two public points that the owner sets.
 */
#include "TrackingImageView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/log.h"
#include "video_tools/tracking/tracking_geometry.h"

namespace gt::tracking {

TrackingImageView::TrackingImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMinimumSize(160, 120);
}

QRectF TrackingImageView::normalizedRubberband() const {
    // Uses the area of the last layout, so it follows a changed image or view size only after the
    // next repaint or fitImageArea call.
    return tracking::normalizedRubberband(imageAreaRect, rubberbandingStart, rubberbandingVector);
}

bool TrackingImageView::fitImageArea(QSizeF size) {
    // Cleared first, so a failed layout leaves no area from an earlier picture behind.
    imageAreaRect = QRectF();
    if (image.isNull()) return false;
    const auto area = tracking::fitImageArea(QSizeF(image.size()), size);
    if (!area) return false;
    imageAreaRect = *area;
    return true;
}

void TrackingImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Source mode replaces the old pixels with transparent ones; painting transparent in the
    // normal mode would change nothing, so the normal mode returns only afterwards.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!fitImageArea(QSizeF(size()))) {
        gt::log("Failed to newImage");
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageAreaRect, image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Pen dashes are counted in pen widths: 4 and 2 points at a width of 2.
    constexpr qreal width = 2.0;
    QList<qreal> dashes;
    // Lengths 4 and 2 at width 2 give the pattern {2, 1}.
    for (qreal length : dashedLinesLengths) dashes << length / width;

    // Works for a drag in any direction: from (50, 80) to (20, 100) the band is at (20, 80), 30
    // wide and 20 high.
    const QRectF band(std::min(rubberbandingStart.x(), rubberbandingVector.x()),
                      std::min(rubberbandingStart.y(), rubberbandingVector.y()),
                      std::abs(rubberbandingStart.x() - rubberbandingVector.x()),
                      std::abs(rubberbandingStart.y() - rubberbandingVector.y()));
    // Null means both width and height are 0, so a plain click draws nothing while a level drag
    // still shows a line.
    if (!band.isNull()) {
        QPen pen(Qt::blue, width, Qt::SolidLine, Qt::FlatCap);
        pen.setDashPattern(dashes);
        pen.setDashOffset(dashedPhase);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
    }
    for (const TrackedPolyRect& q : polyRects) {
        // Flat ends, or square caps would fill the 2-point gaps.
        QPen pen(q.color, width, Qt::SolidLine, Qt::FlatCap);
        if (q.style == TrackedPolyRectStyle::dashed) {
            pen.setDashPattern(dashes);
            pen.setDashOffset(dashedPhase);
        }
        painter.setPen(pen);
        QPainterPath path;
        for (const QLineF& side : outlineSegments(imageAreaRect, q)) {
            path.moveTo(side.p1());
            path.lineTo(side.p2());
        }
        painter.drawPath(path);
    }
}

void TrackingImageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed(event->position());
}

void TrackingImageView::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton) emit dragged(event->position());
}

void TrackingImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(event->position());
}

}  // namespace gt::tracking
