// The track map: the shared renderer rule, the projection, the overlays in order and what a
// painted map shows where.
#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <cmath>

#include "platform/map/map_overlays.h"
#include "platform/map/track_map_view.h"

namespace gt::map {
namespace {

TEST(TrackOverlayRenderer, TrackRedPositionBlueOthersNothingNothingFilled) {
    struct Case {
        MapOverlay overlay;
        OverlayRenderer expected;
    };
    // The kind of overlay picks the colours, not its points: a polyline without coordinates still
    // gets the red renderer, and a default overlay gets the default one.
    const Case cases[] = {
        {MapOverlay::polyline({{45, 7}, {45.001, 7.001}}), {QColor(220, 20, 20), 1, QColor()}},
        {MapOverlay::polyline({}), {QColor(220, 20, 20), 1, QColor()}},
        {MapOverlay::circle({45, 7}, 1), {QColor(20, 20, 220), 2, QColor()}},
        {MapOverlay{}, {}},
    };
    for (const Case& c : cases) {
        const OverlayRenderer r = trackOverlayRenderer(c.overlay);
        EXPECT_EQ(r, c.expected);
        EXPECT_FALSE(r.fillColor.isValid());
    }
}

TEST(MapProjection, CentreInTheMiddleNorthUpOneScaleBothWays) {
    const CoordinateRegion region{{60, 10}, 0.001, 0.001};
    const MapProjection p(region, QSizeF(400, 200));
    EXPECT_EQ(p.toView({60, 10}), QPointF(200, 100));
    // The latitude span fills the height (the narrower side); longitude shrinks by cos 60° = 0.5.
    const QPointF north = p.toView({60.0005, 10});
    // 200 points over 0.001° make 200000 points per degree, so 0.0005° north is 100 points up,
    // from y = 100 to y = 0; view y grows downward.
    EXPECT_NEAR(north.x(), 200, 1e-9);
    EXPECT_NEAR(north.y(), 0, 1e-6);
    const QPointF east = p.toView({60, 10.001});
    EXPECT_NEAR(east.x(), 300, 1e-6);  // 0.001° east: as far as 0.0005° north
    // The scale is the view height divided by the metres its latitude span covers.
    EXPECT_NEAR(p.pointsPerMeter(), 200 / (0.001 * metersPerDegreeLatitude()), 1e-9);
    // And back.
    const GeoCoordinate back = p.toCoordinate(QPointF(123, 45));
    // The round trip starts from a point off both axes, so an error in either direction would
    // show.
    const QPointF again = p.toView(back);
    EXPECT_NEAR(again.x(), 123, 1e-6);
    EXPECT_NEAR(again.y(), 45, 1e-6);
}

TEST(TrackMapView, TheScaleReadsInPlainDigits) {
    // Large values must not slip into exponent form: 5e6 metres reads as 5000 km, not 5e+03 km.
    const std::pair<double, const char*> cases[] = {{0.5, "0.5 m"}, {20, "20 m"},     {500, "500 m"},
                                                    {2000, "2 km"}, {5e6, "5000 km"}, {2e7, "20000 km"}};
    for (const auto& [meters, text] : cases)
        EXPECT_EQ(gt::map::scaleText(meters), QString::fromLatin1(text)) << meters;
}

TEST(TrackMapView, OverlaysKeepTheirOrderAndTheLastIsTheOneRemoved) {
    TrackMapView view;
    view.addOverlay(MapOverlay::polyline({{1, 1}, {2, 2}}));
    view.addOverlay(MapOverlay::circle({1, 1}, 1));
    view.addOverlay(MapOverlay::circle({2, 2}, 1));
    ASSERT_EQ(view.overlays().size(), 3u);
    view.removeLastOverlay();
    ASSERT_EQ(view.overlays().size(), 2u);
    // Had the polyline or the first circle been removed instead, index 1 would now hold the circle
    // at (2, 2).
    EXPECT_EQ(view.overlays()[1].coordinates.front(), (GeoCoordinate{1, 1}));
    view.removeOverlay(7);  // nothing there: nothing happens
    EXPECT_EQ(view.overlays().size(), 2u);
    view.removeAllOverlays();
    EXPECT_TRUE(view.overlays().empty());
    // Removing the last overlay of an empty list must be harmless too.
    view.removeLastOverlay();
    EXPECT_TRUE(view.overlays().empty());
}

// Searches the square of 2 * radius + 1 pixels a side around a point for one close to the colour.
// Closeness is the sum of the three channel differences, which must stay below 200. The track's
// red (220, 20, 20) and the position's blue (20, 20, 220) are 400 apart, so neither passes for the
// other.
bool hasColourNear(const QImage& image, QPoint at, const QColor& colour, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            // A square that reaches past the edge is clipped, since pixelColor has no valid answer
            // outside the image.
            if (!image.rect().contains(x, y)) continue;
            // Antialiased thin lines blend with the ground: near enough counts.
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                200)
                return true;
        }
    return false;
}

TEST(TrackMapView, PaintsTheTrackInRedAndThePositionInBlueWhereTheyLie) {
    TrackMapView view;
    view.resize(300, 300);
    // With the region centred on a, b lies 0.0004° north and east, inside the half span of
    // 0.0005°, so both ends of the track are in view.
    const GeoCoordinate a{46.0, 8.0}, b{46.0004, 8.0004};
    view.addOverlay(MapOverlay::polyline({a, b}));
    view.addOverlay(MapOverlay::circle(b, 1));
    view.setRegion({a, 0.001, 0.001}, false);
    const QImage image = view.grab().toImage();
    // Taken after the size and region are set, so it matches the painted image.
    const MapProjection p = view.projection();
    const QPointF mid = (p.toView(a) + p.toView(b)) / 2;
    EXPECT_TRUE(hasColourNear(image, mid.toPoint(), QColor(220, 20, 20), 2));
    // The circle has no fill, so the probe looks for its outline 3 points right of the centre. One
    // metre is about 2.7 points here: 300 points over roughly 111 m.
    EXPECT_TRUE(hasColourNear(image, p.toView(b).toPoint() + QPoint(3, 0), QColor(20, 20, 220), 2));
    // The ground elsewhere carries neither colour.
    EXPECT_FALSE(hasColourNear(image, QPoint(20, 20), QColor(220, 20, 20), 3));
}

TEST(TrackMapView, TheOwnersRendererDecidesAndAnInvisibleRendererDrawsNothing) {
    TrackMapView view;
    view.resize(200, 200);
    view.setRegion({{0, 0}, 0.001, 0.001}, false);
    // The diagonal runs through (0, 0), the region's centre, and so crosses the middle of the view
    // at (100, 100), where the checks below look.
    view.addOverlay(MapOverlay::polyline({{-0.0004, -0.0004}, {0.0004, 0.0004}}));
    int asked = 0;
    view.setRendererForOverlay([&](const MapOverlay&) {
        ++asked;
        return OverlayRenderer{};
    });
    const QImage image = view.grab().toImage();
    // At least one call, not exactly one, because the number of times a paint asks is not part of
    // the rule.
    EXPECT_GE(asked, 1);
    EXPECT_FALSE(hasColourNear(image, QPoint(100, 100), QColor(220, 20, 20), 3));
    view.setRendererForOverlay({});  // back to the shared rule
    EXPECT_TRUE(hasColourNear(view.grab().toImage(), QPoint(100, 100), QColor(220, 20, 20), 2));
}

TEST(TrackMapView, AnAnimatedRegionChangeEndsOnTheRegionAskedFor) {
    TrackMapView view;
    view.resize(200, 200);
    // The view must be visible for the change to animate; a hidden one jumps straight to its
    // target, as checked at the end.
    view.show();
    const CoordinateRegion target{{45, 7}, 0.001, 0.001};
    view.setRegion(target, true);
    // region() gives the target as soon as it is set, while shownRegion() follows the animation
    // and needs the event loop to run before it arrives.
    EXPECT_EQ(view.region(), target);
    EXPECT_TRUE(view.hasRegion());
    QTRY_COMPARE(view.shownRegion(), target);
    // A hidden view takes the region at once.
    TrackMapView hidden;
    hidden.setRegion(target, true);
    EXPECT_EQ(hidden.shownRegion(), target);
}

TEST(TrackMapView, TheWheelZoomsAboutThePointerAndADragPans) {
    TrackMapView view;
    view.resize(200, 200);
    view.setRegion({{45, 7}, 0.01, 0.01}, false);
    // The pointer is away from the centre on purpose: a zoom about the centre would pass a test at
    // (100, 100) but would shift the coordinate under (150, 50).
    const QPointF at(150, 50);
    const GeoCoordinate under = view.projection().toCoordinate(at);
    // An angle delta of 120 is one notch of an ordinary wheel, and a positive one zooms in, so the
    // span shrinks.
    QWheelEvent in(at, view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &in);
    EXPECT_LT(view.shownRegion().latitudeDelta, 0.01);
    const QPointF still = view.projection().toView(under);
    EXPECT_NEAR(still.x(), at.x(), 0.01);
    EXPECT_NEAR(still.y(), at.y(), 0.01);

    const GeoCoordinate centre = view.shownRegion().center;
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    // As Qt reports a drag, the move itself has no button, but the left one is in the set of
    // buttons held down.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 100), view.mapToGlobal(QPointF(120, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(120, 100));
    EXPECT_LT(view.shownRegion().center.longitude, centre.longitude);  // dragged east: the map moves west
    // The drag is purely horizontal, so the latitude must stay put.
    EXPECT_NEAR(view.shownRegion().center.latitude, centre.latitude, 1e-12);
}

}  // namespace
}  // namespace gt::map
