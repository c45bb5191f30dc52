/*
 * Computes the length of a track as the sum of the geodesics between neighbouring points. Each
 * geodesic is found by repeating a correction to the longitude difference until it settles, then
 * turning the angle between the points into metres. If it doesn't settle, or the result is
 * unusable, a plain sphere gives the answer.
 */
#include "platform/map/geo_distance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gt::map {

namespace {

constexpr double kA = 6378137.0;          // semi-major axis
constexpr double kF = 1 / 298.257223563;  // flattening
constexpr double kB = kA * (1 - kF);      // semi-minor axis
constexpr double kMeanRadius = 6371008.8;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Haversine formula. Rounding can lift the root slightly above 1, where asin gives NaN, hence the
// min.
double sphericalDistance(GeoPoint a, GeoPoint b) {
    const double p1 = radians(a.latitude), p2 = radians(b.latitude);
    const double dp = p2 - p1, dl = radians(b.longitude - a.longitude);
    const double h = std::sin(dp / 2) * std::sin(dp / 2) +
                     std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * kMeanRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace

double distanceMeters(GeoPoint a, GeoPoint b) {
    if (a.latitude == b.latitude && a.longitude == b.longitude) return 0;
    // May lie outside ±180 degrees: from 179 to -179 it is -358. That does no harm, because lambda
    // is used through sin and cos, which see the same angle as 2 degrees.
    const double L = radians(b.longitude - a.longitude);
    const double U1 = std::atan((1 - kF) * std::tan(radians(a.latitude)));
    const double U2 = std::atan((1 - kF) * std::tan(radians(b.latitude)));
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1), sinU2 = std::sin(U2), cosU2 = std::cos(U2);
    double lambda = L;
    // Nearly antipodal points can keep lambda swinging, so the rounds are capped.
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double sinL = std::sin(lambda), cosL = std::cos(lambda);
        const double sinSigma =
            std::sqrt((cosU2 * sinL) * (cosU2 * sinL) +
                      (cosU1 * sinU2 - sinU1 * cosU2 * cosL) * (cosU1 * sinU2 - sinU1 * cosU2 * cosL));
        // Must stay ahead of sinAlpha, which divides by sinSigma.
        if (sinSigma == 0) return 0;  // coincident points
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosL;
        const double sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinL / sinSigma;
        const double cos2Alpha = 1 - sinAlpha * sinAlpha;
        // With both points on the equator cos2Alpha is 0 and the division would be 0/0. C and B
        // then vanish too, and the result is kA times L: 1 degree gives about 111,319.5 m.
        const double cos2SigmaM =
            cos2Alpha != 0 ? cosSigma - 2 * sinU1 * sinU2 / cos2Alpha : 0;  // equatorial line
        const double C = kF / 16 * cos2Alpha * (4 + kF * (4 - 3 * cos2Alpha));
        const double previous = lambda;
        lambda =
            L + (1 - C) * kF * sinAlpha *
                    (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM)));
        // The tolerance is in radians, under a hundredth of a millimetre on the ground.
        if (std::abs(lambda - previous) < 1e-12) {
            const double u2 = cos2Alpha * (kA * kA - kB * kB) / (kB * kB);
            const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
            const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
            const double deltaSigma = B * sinSigma *
                                      (cos2SigmaM + B / 4 *
                                                        (cosSigma * (-1 + 2 * cos2SigmaM * cos2SigmaM) -
                                                         B / 6 * cos2SigmaM * (-3 + 4 * sinSigma * sinSigma) *
                                                             (-3 + 4 * cos2SigmaM * cos2SigmaM)));
            const double s = kB * A * (sigma - deltaSigma);
            return std::isfinite(s) && s >= 0 ? s : sphericalDistance(a, b);
        }
    }
    return sphericalDistance(a, b);
}

double trackLengthMeters(std::span<const GeoPoint> points) {
    double total = 0;
    // Starting at 1 avoids size() - 1, which would wrap for an empty span.
    for (std::size_t i = 1; i < points.size(); ++i) total += distanceMeters(points[i - 1], points[i]);
    return total;
}

}  // namespace gt::map
