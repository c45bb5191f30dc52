#pragma once
// Distances between two positions on the WGS-84 ellipsoid, in metres: what a GPS track's
// length is summed from.
#include <span>

namespace gt::map {

struct GeoPoint {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees
};

// The geodesic distance (Vincenty's inverse formula; a spherical estimate for the nearly
// antipodal pairs it does not settle on). 0 for equal points; never negative, never NaN for
// finite input.
double distanceMeters(GeoPoint a, GeoPoint b);

// The sum of the distances between consecutive points; 0 for fewer than two.
double trackLengthMeters(std::span<const GeoPoint> points);

}  // namespace gt::map
