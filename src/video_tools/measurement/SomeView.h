#pragma once
// The measuring overlay of the measurement tool: a transparent layer over the player that
// paints a MeasurementSession's strokes, ticks and labels in its own bottom-left coordinates
// (y up), and marks a pressed angle point with the run analysis's point marker. Mouse events
// are handed on as points in those coordinates.
#include <QPointF>
#include <QWidget>
#include <optional>

#include "video_tools/measurement/measurement_geometry.h"

namespace gt::video_tools {

class SomeView : public QWidget {
    Q_OBJECT
public:
    explicit SomeView(QWidget* parent = nullptr);

    // Not owned; null paints nothing.
    void setSession(const MeasurementSession* session);
    // Repaints after the session changed, and places the point marker.
    void refresh();

    // Bottom-left coordinates of this view to Qt's and back.
    QPointF toQt(QPointF p) const { return {p.x(), height() - p.y()}; }
    QRectF toQt(const QRectF& r) const {
        return {r.x(), height() - r.y() - r.height(), r.width(), r.height()};
    }
    QPointF fromQt(QPointF p) const { return {p.x(), height() - p.y()}; }

signals:
    void pressed(QPointF at);
    void dragged(QPointF at);
    void released(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeMarker(bool again);
    const MeasurementSession* session_ = nullptr;
    std::optional<QPointF> markedAt_;
};

}  // namespace gt::video_tools
