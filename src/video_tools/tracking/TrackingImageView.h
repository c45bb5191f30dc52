#pragma once
// The picture of the object-tracking screen: the current frame in the largest centred area of
// the view that keeps its proportions (letterboxed, never stretched, drawn once), the tracked
// outlines over it in their colours, solid or dashed, and the blue rubber band while a box is
// dragged. Geometry is in the view's own coordinates (y down); outlines are normalised, y up,
// and turned over once where they are drawn (tracking_geometry.h).
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "video_tools/tracking/tracked_types.h"

namespace gt::tracking {

class TrackingImageView : public QWidget {
    Q_OBJECT
public:
    explicit TrackingImageView(QWidget* parent = nullptr);

    QImage image;
    QList<TrackedPolyRect> polyRects;
    QRectF imageAreaRect;  // where the picture lay at the last redraw
    const qreal dashedPhase = 0;
    const QList<qreal> dashedLinesLengths{4, 2};
    QPointF rubberbandingStart;
    QPointF rubberbandingVector;  // the pointer's position, not a difference

    // The rubber band as a normalised box of the picture (y up); zero without a picture area.
    QRectF normalizedRubberband() const;
    // Lays the picture out for a view of `size`: sets imageAreaRect; false without a picture.
    bool fitImageArea(QSizeF size);

signals:
    void pressed(QPointF at);
    void dragged(QPointF at);
    void released(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace gt::tracking
