// The drawn shapes in the layer's bottom-left coordinates, and what a degenerate stroke gives.
#include <gtest/gtest.h>
#include <cmath>

#include "kit/drawing/drawing_geometry.h"

namespace gt::analyzer {
namespace {

bool finitePath(const QPainterPath& p) {
    for (int i = 0; i < p.elementCount(); ++i)
        if (!std::isfinite(p.elementAt(i).x) || !std::isfinite(p.elementAt(i).y)) return false;
    return true;
}

TEST(ExtendedLine, ReachesTheLayersBordersOnBothSides) {
    const QSizeF layer(400, 300);
    const struct {
        QPointF a, b, start, end;
    } cases[] = {
        {{100, 100}, {200, 150}, {0, 50}, {400, 250}},
        {{200, 150}, {100, 100}, {0, 50}, {400, 250}},  // dragged right to left
        {{100, 200}, {200, 100}, {0, 300}, {300, 0}},
        {{50, 80}, {150, 80}, {0, 80}, {400, 80}},     // level
        {{100, 10}, {110, 110}, {99, 0}, {129, 300}},  // steep: top and bottom edges
    };
    for (const auto& c : cases) {
        const auto line = extendedLine(c.a, c.b, layer);
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->vertical);
        EXPECT_NEAR(line->start.x(), c.start.x(), 1e-9);
        EXPECT_NEAR(line->start.y(), c.start.y(), 1e-9);
        EXPECT_NEAR(line->end.x(), c.end.x(), 1e-9);
        EXPECT_NEAR(line->end.y(), c.end.y(), 1e-9);
    }
    EXPECT_TRUE(extendedLine({100, 10}, {100, 200}, layer)->vertical);
    EXPECT_TRUE(extendedLine({100, 10}, {100, 10}, layer)->vertical);
    // A level line outside the layer has no finite end.
    EXPECT_FALSE(extendedLine({50, -80}, {150, -80}, layer));
}

TEST(ArrowHeads, TenthOfTheLengthAtFortyFiveDegreesAndNoneForOnePoint) {
    const auto heads = arrowHeads({0, 0}, {100, 0});
    ASSERT_TRUE(heads);
    EXPECT_NEAR((*heads)[0].x(), 92.93, 0.005);
    EXPECT_NEAR((*heads)[0].y(), 7.07, 0.005);
    EXPECT_NEAR((*heads)[1].x(), 92.93, 0.005);
    EXPECT_NEAR((*heads)[1].y(), -7.07, 0.005);
    const auto back = arrowHeads({100, 0}, {0, 0});
    ASSERT_TRUE(back);
    EXPECT_NEAR((*back)[0].x(), 7.07, 0.005);
    const auto up = arrowHeads({0, 0}, {0, 100});
    ASSERT_TRUE(up);
    EXPECT_NEAR((*up)[0].y(), 92.93, 0.005);
    EXPECT_FALSE(arrowHeads({5, 5}, {5, 5}));
    EXPECT_TRUE(arrowPath({5, 5}, {5, 5}).isEmpty());
    EXPECT_TRUE(finitePath(arrowPath({0, 0}, {0, 100})));
}

TEST(Band, BetweenTheBottomAndTopEdgesAndLevelDragsMakeNone) {
    const QSizeF layer(400, 300);
    // Down to the right: a parallelogram between the two lines through the points.
    const auto down = topToBottomBand({100, 200}, {200, 100}, layer);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->t1, QPointF(200, 300));
    EXPECT_EQ(down->b1, QPointF(-100, 0));
    EXPECT_EQ(down->t2, QPointF(400, 300));
    EXPECT_EQ(down->b2, QPointF(100, 0));
    EXPECT_GT(std::abs(down->area.boundingRect().width()), 0);
    // Up to the right: both lines coincide, one line from the bottom to the top edge.
    const auto up = topToBottomBand({100, 100}, {200, 200}, layer);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->t1, up->t2);
    EXPECT_EQ(up->b1, up->b2);
    EXPECT_FALSE(topToBottomBand({100, 100}, {200, 100}, layer));  // level: no finite ratio
    EXPECT_FALSE(topToBottomBand({100, 100}, {100, 100}, layer));
    EXPECT_TRUE(finitePath(down->outline));
}

TEST(Rectangle, SidesAsSeparateSegmentsOneFromTheOriginLeftOut) {
    // Four sides: four move-line pairs.
    EXPECT_EQ(rectanglePath(spannedRect({30, 40}, {10, 20})).elementCount(), 8);
    EXPECT_EQ(spannedRect({30, 40}, {10, 20}), QRectF(10, 20, 20, 20));
    // With the top-left corner at the origin (a rectangle below the bottom edge, dragged out of
    // the layer) the top side starts at (0, 0) and is left out; the left side always stays.
    EXPECT_EQ(rectanglePath(QRectF(0, -20, 50, 20)).elementCount(), 6);
}

TEST(Angle, DegreesByTheProgramsRuleTextAndLabelPlace) {
    const QPointF v(100, 100);
    const auto right = angleDegrees(v, {200, 100}, {100, 200});
    ASSERT_TRUE(right);
    EXPECT_EQ(angleText(*right), QStringLiteral("90.0º"));
    EXPECT_EQ(angleText(*angleDegrees({0, 0}, {3, 0}, {3, 2})), QStringLiteral("33.69º"));
    EXPECT_EQ(angleText(*angleDegrees({0, 0}, {1, 0}, {1, 1})), QStringLiteral("45.0º"));
    // The straight angle: the cosine rounds a hair below −1 on the way; still a number.
    EXPECT_EQ(angleText(*angleDegrees({0, 0}, {0.1, 0.3}, {-0.1, -0.3})), QStringLiteral("180.0º"));
    EXPECT_FALSE(angleDegrees(v, v, {1, 1}));  // a leg of no length
    EXPECT_FALSE(angleDegrees({0, 0}, {1, 1}, {0, 0}));
    const QSizeF label(60, 24);
    EXPECT_EQ(angleLabelOrigin(v, {200, 100}, {100, 200}, label), v);                // first leg level
    EXPECT_EQ(angleLabelOrigin(v, {150, 150}, {50, 160}, label), QPointF(100, 76));  // both above
    EXPECT_EQ(angleLabelOrigin(v, {150, 50}, {50, 40}, label), QPointF(100, 76));    // both below
    EXPECT_EQ(angleLabelOrigin(v, {150, 150}, {160, 50}, label), QPointF(40, 100));  // either side, right
    EXPECT_EQ(angleLabelOrigin(v, {50, 150}, {160, 50}, label), v);
}

}  // namespace
}  // namespace gt::analyzer
