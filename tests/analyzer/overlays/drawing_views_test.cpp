// The drawing layers: one shape per stroke for every tool but the free path, the angle's two
// legs and label, the band and extended line that keep the straight line when they cannot be
// made, and the point marker.
#include <gtest/gtest.h>
#include <QLabel>

#include "kit/drawing/drawing_views.h"
#include "support/log_capture.h"

namespace gt::analyzer {
namespace {

struct Layer : ::testing::Test {
    Layer() { view.resize(400, 300); }
    drawingView view;
};

TEST_F(Layer, StrokesReplaceTheirPreviewTheFreePathAddsUp) {
    for (int i = 0; i < 5; ++i) view.drawStraightLine({0, 0}, {10.0 * i, 5});
    EXPECT_EQ(view.layers().size(), 1u);
    for (int i = 0; i < 5; ++i) view.drawArrow({0, 0}, {10.0 * i + 10, 5});
    EXPECT_EQ(view.layers().size(), 1u);
    view.drawRectangle(QRectF(10, 10, 30, 20));
    view.drawOval(QRectF(10, 10, 30, 20));
    EXPECT_EQ(view.layers().size(), 1u);
    drawingView free;
    for (int i = 0; i < 7; ++i) free.drawPathSegment({double(i), 0}, {double(i + 1), 1});
    EXPECT_EQ(free.layers().size(), 7u);
    EXPECT_EQ(free.layers()[3].stroke, QColor(0, 255, 0));  // green until the screen sets one
    EXPECT_EQ(free.layers()[3].width, 5);
    // An arrow of one point draws nothing (no infinite head).
    view.drawArrow({50, 50}, {50, 50});
    EXPECT_TRUE(view.layers().empty());
}

TEST_F(Layer, BandAndExtendedLineFinishAStraightStrokeOrKeepIt) {
    gt::test::LogCapture log;
    view.color = QColor(0, 0, 255);
    view.drawStraightLine({100, 200}, {200, 100});
    view.drawLineToTopAndBottom({100, 200}, {200, 100});
    ASSERT_EQ(view.layers().size(), 2u);  // the filled area and its outline
    EXPECT_NEAR(view.layers()[0].fill.alphaF(), 0.7, 0.001);
    EXPECT_EQ(view.layers()[1].stroke, QColor(0, 0, 255));
    EXPECT_TRUE(log.contains("Checking points"));
    EXPECT_TRUE(log.contains("(200, 300)"));

    view.drawStraightLine({50, 80}, {150, 80});
    view.drawLineToTopAndBottom({50, 80}, {150, 80});  // level: the straight line stays
    ASSERT_EQ(view.layers().size(), 1u);
    EXPECT_EQ(view.layers()[0].path.elementAt(1).x, 150);

    view.drawExtendedLine({50, 80}, {150, 80});
    ASSERT_EQ(view.layers().size(), 1u);
    EXPECT_EQ(view.layers()[0].path.elementAt(0).x, 0);
    EXPECT_EQ(view.layers()[0].path.elementAt(1).x, 400);
    view.drawExtendedLine({50, 80}, {50, 180});
    EXPECT_TRUE(log.contains("other options"));
}

TEST_F(Layer, AnAngleOverTwoStrokesKeepsItsFirstLegAndShowsItsValue) {
    view.anglePoints[0] = {100, 100};
    view.anglePhase = 1;
    view.drawAngle({150, 100});
    view.drawAngle({200, 100});  // the first leg follows the pointer
    ASSERT_EQ(view.layers().size(), 1u);
    EXPECT_EQ(view.layers()[0].stroke, QColor(255, 0, 0));
    // While the first leg is drawn the label measures against the direction to the origin.
    ASSERT_TRUE(view.angleLabel());
    EXPECT_EQ(view.angleLabel()->text(), QStringLiteral("135.0º"));
    view.anglePhase = 2;  // the stroke ended
    view.drawAngle({100, 150});
    view.drawAngle({100, 200});
    ASSERT_EQ(view.layers().size(), 2u);
    EXPECT_EQ(view.anglePoints[1], QPointF(200, 100));
    EXPECT_EQ(view.anglePoints[2], QPointF(100, 200));
    ASSERT_TRUE(view.angleLabel());
    EXPECT_EQ(view.angleLabel()->text(), QStringLiteral("90.0º"));
    // The label's lower-left corner at the vertex (Qt's y downwards).
    EXPECT_EQ(view.angleLabel()->geometry().left(), 100);
    EXPECT_EQ(view.angleLabel()->geometry().bottom() + 1, 300 - 100);
    EXPECT_EQ(view.findChildren<QLabel*>().size(), 1);
    // A leg of no length: no label ("nanº").
    view.drawAngle({100, 100});
    EXPECT_FALSE(view.angleLabel());
}

TEST(PointMarker, ARedSquareCentredOnThePointAloneInItsView) {
    gt::test::LogCapture log;
    QWidget view;
    view.resize(200, 100);
    new QLabel(QStringLiteral("old"), &view);
    addPointMarker(&view, {50, 30});
    const auto children = view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->geometry(), QRect(40, 60, 20, 20));  // (40, 20) from the bottom
    EXPECT_EQ(children[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(log.contains("I am here (50, 30)"));
}

}  // namespace
}  // namespace gt::analyzer
