#pragma once
// What a track map holds and how it is drawn: coordinates and regions in degrees, the overlays
// (a track line, a position circle) in the order they were added, the one renderer rule the
// run-analysis map and the boat-motion viewer share, and the equirectangular projection of a
// region into a view.
#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <vector>

namespace gt::map {

struct GeoCoordinate {
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    bool operator==(const GeoCoordinate&) const = default;
};

// A centre and the spans of latitude and longitude the view must show at least.
struct CoordinateRegion {
    GeoCoordinate center;
    double latitudeDelta = 0;
    double longitudeDelta = 0;
    bool operator==(const CoordinateRegion&) const = default;
};

struct MapOverlay {
    enum class Kind { polyline, circle, other };
    Kind kind = Kind::other;
    std::vector<GeoCoordinate> coordinates;  // the line's points in order; a circle's centre
    double radiusMeters = 0;                 // circles only

    static MapOverlay polyline(std::vector<GeoCoordinate> points);
    static MapOverlay circle(GeoCoordinate centre, double radiusMeters);
};

// How one overlay is drawn. An invalid colour draws nothing of that part.
struct OverlayRenderer {
    QColor strokeColor;
    double lineWidth = 0;
    QColor fillColor;
    bool operator==(const OverlayRenderer&) const = default;
};

// The track line in red (220, 20, 20) 1 point wide, the position circle in blue (20, 20, 220)
// 2 points wide, nothing filled; any other overlay gets the plain renderer, which draws nothing.
OverlayRenderer trackOverlayRenderer(const MapOverlay& overlay);

// Metres along a meridian per degree of latitude (mean Earth radius).
double metersPerDegreeLatitude();

// A region shown in a view of `viewSize` points: the region's centre at the view's centre,
// north up, one scale for both directions (longitude shrunk by the cosine of the centre's
// latitude), large enough that both spans fit.
class MapProjection {
public:
    MapProjection(const CoordinateRegion& region, QSizeF viewSize);

    QPointF toView(GeoCoordinate c) const;
    GeoCoordinate toCoordinate(QPointF p) const;
    double pointsPerMeter() const { return pointsPerMeter_; }

private:
    CoordinateRegion region_;
    QSizeF size_;
    double cosLatitude_ = 1;
    double pointsPerMeter_ = 1;
};

}  // namespace gt::map
