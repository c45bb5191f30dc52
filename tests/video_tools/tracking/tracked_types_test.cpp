/*
 * Pins the plain values and the coordinate arithmetic that tracking rests on, without any video.
 * The first tests cover raw values, line styles, pauses, colours and error texts; the last two
 * cover the way between view pixels, with y down, and normalised boxes, with y up. A box
 * normalised from a drag is turned back into outline segments, so the two conversions are checked
 * against each other.
 */
#include <gtest/gtest.h>

#include "video_tools/tracking/tracked_types.h"
#include "video_tools/tracking/tracking_geometry.h"

#include <limits>
#include <set>

namespace gt::tracking {
namespace {

TEST(TrackedTypes, RawValuesStylesAndPause) {
    EXPECT_EQ(trackedObjectTypeFromRaw(0), TrackedObjectType::object);
    EXPECT_EQ(trackedObjectTypeFromRaw(1), TrackedObjectType::rectangle);
    EXPECT_EQ(trackedObjectTypeFromRaw(2), std::nullopt);
    EXPECT_EQ(trackedObjectTypeFromRaw(-1), std::nullopt);
    EXPECT_EQ(trackedObjectTypeName(TrackedObjectType::rectangle), "rectangle");

    // Exactly 0.5 still counts as low confidence: solid starts above it.
    EXPECT_EQ(styleForConfidence(0.5), TrackedPolyRectStyle::dashed);
    EXPECT_EQ(styleForConfidence(0.0), TrackedPolyRectStyle::dashed);
    EXPECT_EQ(styleForConfidence(0.51), TrackedPolyRectStyle::solid);
    EXPECT_EQ(styleForConfidence(1.0), TrackedPolyRectStyle::solid);

    EXPECT_EQ(framePause(30), 30000u);
    EXPECT_EQ(framePause(25), 25000u);
    // The result is the argument times 1000. 29.97f is slightly below 29.97, so this also pins
    // that the product does not drop to 29969.
    EXPECT_EQ(framePause(29.97f), 29970u);
    EXPECT_EQ(framePause(0), 0u);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion.
    EXPECT_EQ(framePause(std::numeric_limits<float>::quiet_NaN()), 0u);
}

TEST(TrackedTypes, CornersFromABoxAndTheirBoundingBox) {
    const TrackedPolyRect r = TrackedPolyRect::fromBox({0.1, 0.2, 0.3, 0.4}, Qt::green);
    // With y up, the box's y of 0.2 is its bottom edge, and the top is 0.2 + 0.4 = 0.6.
    EXPECT_EQ(r.topLeft, QPointF(0.1, 0.6));
    EXPECT_EQ(r.topRight, QPointF(0.4, 0.6));
    EXPECT_EQ(r.bottomLeft, QPointF(0.1, 0.2));
    EXPECT_EQ(r.bottomRight, QPointF(0.4, 0.2));
    EXPECT_EQ(r.style, TrackedPolyRectStyle::solid);
    const QRectF b = r.boundingBox();
    EXPECT_DOUBLE_EQ(b.x(), 0.1);
    EXPECT_DOUBLE_EQ(b.y(), 0.2);
    EXPECT_DOUBLE_EQ(b.width(), 0.3);
    EXPECT_DOUBLE_EQ(b.height(), 0.4);

    // A skewed quadrilateral: the box holds every corner.
    const TrackedPolyRect q{{0.2, 0.9}, {0.8, 0.7}, {0.1, 0.3},
                            {0.7, 0.1}, Qt::red,    TrackedPolyRectStyle::dashed};
    EXPECT_EQ(q.boundingBox(), QRectF(0.1, 0.1, 0.7, 0.8));
}

TEST(TrackedTypes, PaletteAndRandomColoursBeyondIt) {
    EXPECT_EQ(paletteColor(0), QColor::fromRgbF(0, 1, 0));
    EXPECT_EQ(paletteColor(1), QColor::fromRgbF(0, 1, 1));
    EXPECT_EQ(paletteColor(2), QColor::fromRgbF(1, 0.5, 0));
    EXPECT_EQ(paletteColor(11).alpha(), 0);  // clear, as given
    EXPECT_EQ(paletteColor(15), QColor::fromRgbF(0, 0, 1));
    std::set<QRgb> seen;
    for (int i = 0; i < 40; ++i) {
        const QColor c = paletteColor(16 + i);
        EXPECT_EQ(c.alpha(), 255);
        seen.insert(c.rgb());
    }
    // Random draws may repeat, so only two different colours among the 40 are required.
    EXPECT_GT(seen.size(), 1u);  // new draws, not one fixed colour
}

TEST(TrackedTypes, ErrorMessages) {
    using E = VisionTrackerProcessorError;
    EXPECT_EQ(errorMessage(E::readerInitializationFailed),
              "Cannot create a Video Reader for selected video.");
    EXPECT_EQ(errorMessage(E::firstFrameReadFailed), "Cannot read the first frame from selected video.");
    EXPECT_EQ(errorMessage(E::objectTrackingFailed), "Tracking of one or more objects failed.");
    EXPECT_EQ(errorMessage(E::rectangleDetectionFailed),
              "Rectagle Detector failed to detect rectangles on the first frame of selected video.");
    EXPECT_EQ(errorName(E::firstFrameReadFailed), "firstFrameReadFailed");
}

TEST(TrackingGeometry, ImageAreaKeepsProportions) {
    const struct {
        QSizeF image, view;
        QRectF area;
    } cases[] = {
        {{1920, 1080}, {800, 600}, {0, 75, 800, 450}},
        {{1080, 1920}, {800, 600}, {231, 0, 337, 600}},
        {{1920, 1080}, {800, 450}, {0, 0, 800, 450}},
        {{800, 600}, {800, 600}, {0, 0, 800, 600}},
    };
    // 1920 × 1080 in 800 × 600 scales by 800 / 1920, giving a height of 450 and a margin of (600 -
    // 450) / 2 = 75. The portrait case would be 337.5 wide; area values are whole pixels, rounded
    // down.
    for (const auto& c : cases) EXPECT_EQ(fitImageArea(c.image, c.view), c.area) << c.image.width();
    EXPECT_EQ(fitImageArea({0, 0}, {800, 600}), std::nullopt);
    EXPECT_EQ(fitImageArea({100, 0}, {800, 600}), std::nullopt);
}

TEST(TrackingGeometry, RubberbandRoundTripsToWhereItWasDragged) {
    const QRectF area(0, 75, 800, 450);
    // The drag runs leftwards, yet the width is positive: x is 50 / 800, and y is 1 - (300 - 75) /
    // 450 = 0.5, the lower edge.
    const QRectF n = normalizedRubberband(area, {100, 100}, {50, 300});
    EXPECT_DOUBLE_EQ(n.x(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(n.y(), 0.5);
    EXPECT_DOUBLE_EQ(n.width(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(n.height(), 4.0 / 9);

    const auto sides = outlineSegments(area, TrackedPolyRect::fromBox(n, Qt::green));
    // bottomLeft → topLeft runs up the left side of the dragged box.
    EXPECT_NEAR(sides[0].p1().x(), 50, 1e-9);
    EXPECT_NEAR(sides[0].p1().y(), 300, 1e-9);
    EXPECT_NEAR(sides[1].p1().y(), 100, 1e-9);
    EXPECT_NEAR(sides[1].p2().x(), 100, 1e-9);
    EXPECT_NEAR(sides[2].p2().y(), 300, 1e-9);
    EXPECT_EQ(sides[3].p2(), sides[0].p1());

    // An area without width or height would mean dividing by zero, so the result is an empty box.
    EXPECT_EQ(normalizedRubberband({}, {1, 1}, {5, 5}), QRectF());
    EXPECT_EQ(normalizedRubberband({0, 0, 0, 100}, {1, 1}, {5, 5}), QRectF());
}

}  // namespace
}  // namespace gt::tracking
