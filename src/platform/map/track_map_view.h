#pragma once
// A map of a GPS track drawn by ourselves: a plain ground with a metre grid and a scale bar,
// and the overlays on top in the order they were added, each drawn by the renderer its owner
// gives for it (the shared track rule by default). The shown region moves to a new one over a
// quarter of a second when asked to animate. The wheel zooms about the pointer and a drag pans.
#include <QPointF>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/map/map_overlays.h"

class QPainter;

namespace gt::map {

class TrackMapView : public QWidget {
    Q_OBJECT
public:
    using RendererFor = std::function<OverlayRenderer(const MapOverlay&)>;

    explicit TrackMapView(QWidget* parent = nullptr);

    // The owner's answer for each overlay, asked at every paint.
    void setRendererForOverlay(RendererFor renderer);
    OverlayRenderer rendererFor(const MapOverlay& overlay) const;

    const std::vector<MapOverlay>& overlays() const { return overlays_; }
    void addOverlay(MapOverlay overlay);
    void removeOverlay(std::size_t index);
    void removeLastOverlay();
    void removeAllOverlays();

    // The region asked for last (the one the view shows once an animation has ended).
    const CoordinateRegion& region() const { return region_; }
    bool hasRegion() const { return hasRegion_; }
    void setRegion(const CoordinateRegion& region, bool animated);
    // The region drawn now, while an animation runs too.
    CoordinateRegion shownRegion() const { return shown_; }
    MapProjection projection() const { return MapProjection(shown_, size()); }

    QSize sizeHint() const override { return {370, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showRegion(const CoordinateRegion& region);
    void paintGrid(QPainter& p, const MapProjection& proj) const;

    std::vector<MapOverlay> overlays_;
    RendererFor renderer_;
    CoordinateRegion region_;
    CoordinateRegion shown_;
    CoordinateRegion animationStart_;
    bool hasRegion_ = false;
    QVariantAnimation animation_;
    std::optional<QPointF> dragFrom_;
};

// The scale bar's length: metres below 1 km, else kilometres, in plain digits ("5000 km").
QString scaleText(double meters);

}  // namespace gt::map
