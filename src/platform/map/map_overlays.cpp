/*
 * Builds overlays, picks their colours and converts between degrees and view points. The
 * projection works out one scale in its constructor, and both conversions use it, so each undoes
 * the other. It is a snapshot: a changed region or view size needs a new one.
 */
#include "platform/map/map_overlays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gt::map {

MapOverlay MapOverlay::polyline(std::vector<GeoCoordinate> points) {
    MapOverlay o;
    o.kind = Kind::polyline;
    o.coordinates = std::move(points);
    return o;
}

MapOverlay MapOverlay::circle(GeoCoordinate centre, double radiusMeters) {
    MapOverlay o;
    o.kind = Kind::circle;
    o.coordinates = {centre};
    o.radiusMeters = radiusMeters;
    return o;
}

OverlayRenderer trackOverlayRenderer(const MapOverlay& overlay) {
    switch (overlay.kind) {
        case MapOverlay::Kind::polyline:
            return {QColor(220, 20, 20), 1.0, QColor()};
        case MapOverlay::Kind::circle:
            return {QColor(20, 20, 220), 2.0, QColor()};
        case MapOverlay::Kind::other:
            break;
    }
    return {};
}

double metersPerDegreeLatitude() {
    return 6371008.8 * std::numbers::pi / 180.0;
}

MapProjection::MapProjection(const CoordinateRegion& region, QSizeF viewSize)
    : region_(region), size_(viewSize) {
    // The floor keeps the divisions by the cosine finite at the poles. At 60 degrees it is 0.5, so
    // a degree of longitude takes half the points of one of latitude.
    cosLatitude_ = std::max(1e-6, std::cos(region.center.latitude * std::numbers::pi / 180.0));
    const double m = metersPerDegreeLatitude();
    // A region around a single point can have zero spans; the floors here and below keep the scale
    // finite.
    const double spanY = std::max(region.latitudeDelta, 1e-9) * m;
    const double spanX = std::max(region.longitudeDelta, 1e-9) * m * cosLatitude_;
    const double w = std::max(1.0, viewSize.width()), h = std::max(1.0, viewSize.height());
    // The smaller scale wins so both spans fit: 4000 m by 1500 m in 400 by 300 points gives
    // min(0.1, 0.2) = 0.1, and the height fills only 150 points.
    pointsPerMeter_ = std::min(w / spanX, h / spanY);
}

QPointF MapProjection::toView(GeoCoordinate c) const {
    const double m = metersPerDegreeLatitude() * pointsPerMeter_;
    const double x = (c.longitude - region_.center.longitude) * cosLatitude_ * m;
    const double y = (c.latitude - region_.center.latitude) * m;
    // View y grows downwards while latitude grows northwards, hence the minus.
    return {size_.width() / 2 + x, size_.height() / 2 - y};
}

GeoCoordinate MapProjection::toCoordinate(QPointF p) const {
    const double m = metersPerDegreeLatitude() * pointsPerMeter_;
    return {region_.center.latitude - (p.y() - size_.height() / 2) / m,
            region_.center.longitude + (p.x() - size_.width() / 2) / (m * cosLatitude_)};
}

}  // namespace gt::map
