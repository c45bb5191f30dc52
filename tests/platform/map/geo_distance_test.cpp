#include <gtest/gtest.h>

#include <vector>

#include "platform/map/geo_distance.h"

namespace {

using gt::map::distanceMeters;
using gt::map::GeoPoint;

TEST(GeoDistance, KnownDistancesOnTheEllipsoid) {
    struct Case {
        const char* name;
        GeoPoint a, b;
        double metres, tolerance;
    };
    for (const Case& c : {
             // One degree along the equator: the semi-major axis times pi / 180.
             Case{"equator degree", {0, 0}, {0, 1}, 111319.49, 0.01},
             // One degree of latitude from the equator (WGS-84 meridian arc).
             Case{"meridian degree", {0, 0}, {1, 0}, 110574.39, 0.01},
             // Flinders Peak to Buninyong, the classic check of the inverse formula.
             Case{"Vincenty's example",
                  {-37.95103342, 144.42486789},
                  {-37.65282114, 143.92649554},
                  54972.271,
                  0.01},
             // A lap of a slalom course: metres, where the track length adds up.
             Case{"short stretch", {46.0500, 14.5000}, {46.0509, 14.5000}, 100.03, 0.05},
             Case{"same point", {46.05, 14.5}, {46.05, 14.5}, 0, 0},
             // Nearly antipodal: the formula does not settle, the sphere answers.
             Case{"antipodes", {0, 0}, {0.5, 179.7}, 19936000, 60000},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(distanceMeters(c.a, c.b), c.metres, c.tolerance);
        EXPECT_NEAR(distanceMeters(c.b, c.a), c.metres, c.tolerance);
    }
}

TEST(GeoDistance, ATrackIsTheSumOfItsSteps) {
    const std::vector<GeoPoint> track{{46.05, 14.5}, {46.0509, 14.5}, {46.0518, 14.5}};
    EXPECT_NEAR(gt::map::trackLengthMeters(track), 200.06, 0.1);
    EXPECT_EQ(gt::map::trackLengthMeters(std::vector<GeoPoint>{{1, 2}}), 0);
    EXPECT_EQ(gt::map::trackLengthMeters({}), 0);
}

}  // namespace
