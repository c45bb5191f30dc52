// The screen's own views: the gauge, the movable panel and the hand scene view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>

#include "analyzer/analyzer_views.h"
#include "analyzer/gauge2_view.h"

using namespace gt::analyzer;

TEST(Gauge2View, TheDialOverflowsItsFrame) {
    QWidget host;
    host.resize(1000, 1000);
    Gauge2View g(220, 200, 20, 25, "Test", &host);
    EXPECT_EQ(g.size(), QSize(260, 260));
    g.placeFrame({100, 50, 200, 200});
    EXPECT_EQ(g.geometry(), QRect(70, 720, 260, 260));
    EXPECT_EQ(g.hostFrame(), (Frame{100, 50, 200, 200}));
    const QImage picture = g.grab().toImage();
    // The dial reaches 130 points from the centre, beyond the 200 x 200 frame.
    const QColor outside = picture.pixelColor(QPoint(8, 130) * picture.devicePixelRatio());
    EXPECT_EQ(outside, QColor(Qt::black));
    // The hub is red at the centre.
    EXPECT_EQ(picture.pixelColor(QPoint(130, 130) * picture.devicePixelRatio()), QColor(Qt::red));
}

TEST(Gauge2View, TheNeedleTurnsLinearly) {
    Gauge2View g(220, 200, 20, 25, "Test");
    EXPECT_DOUBLE_EQ(g.shownNeedleAngle(), 25.0 / 200 * 220 - 110);
    g.setTitle("Impulse [NS]");
    g.setSteperSplit(23);
    EXPECT_FALSE(g.isNeedleTurning());  // title and step move nothing
    const double from = g.shownNeedleAngle();
    g.setValue(200);
    ASSERT_TRUE(g.isNeedleTurning());
    EXPECT_EQ(g.needleAnimation().duration(), 350);
    EXPECT_EQ(g.needleAnimation().easingCurve().type(), QEasingCurve::Linear);
    g.needleAnimation().setCurrentTime(175);
    EXPECT_NEAR(g.shownNeedleAngle(), (from + 110) / 2, 1e-6);
    g.needleAnimation().setCurrentTime(350);
    EXPECT_DOUBLE_EQ(g.shownNeedleAngle(), 110);
    g.setMaxValue(0);  // no scale: the first mark
    EXPECT_DOUBLE_EQ(g.targetNeedleAngle(), -110);
    g.needleAnimation().setCurrentTime(350);
    EXPECT_DOUBLE_EQ(g.shownNeedleAngle(), -110);
}

TEST(MovableView, FollowsTheMouseFromWhereItWasGrabbed) {
    QWidget window;
    window.resize(800, 600);
    movableNSView panel(&window);
    panel.setGeometry(100, 200, 300, 150);
    window.show();
    auto send = [&](QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
        QMouseEvent e(type, local, panel.mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&panel, &e);
    };
    send(QEvent::MouseButtonPress, {10, 40}, Qt::LeftButton);
    // 30 to the right and 10 up; the panel moves under the pointer, so its local point comes back.
    send(QEvent::MouseMove, {40, 30}, Qt::LeftButton);
    EXPECT_EQ(panel.pos(), QPoint(130, 190));
    EXPECT_EQ(panel.firstMouseDownPoint(), QPointF(10, 40));
    send(QEvent::MouseMove, {10 - 200, 40}, Qt::LeftButton);  // past the window's edge is allowed
    EXPECT_EQ(panel.pos(), QPoint(-70, 190));
    send(QEvent::MouseButtonRelease, {10, 40}, Qt::NoButton);
    send(QEvent::MouseMove, {50, 40}, Qt::NoButton);  // no button held: no drag
    EXPECT_EQ(panel.pos(), QPoint(-70, 190));
}

TEST(HandSceneView, ThePictureIsDrawnOncePerSize) {
    auto scene = HandScene::load(HandScene::resourcePath());
    ASSERT_TRUE(scene.has_value());
    HandSceneView view;
    view.resize(320, 240);
    view.setScene(std::move(*scene));
    view.grab();
    view.grab();
    EXPECT_EQ(view.renderCount(), 1);
    view.resize(200, 150);
    view.grab();
    EXPECT_EQ(view.renderCount(), 2);
    HandSceneView empty;
    empty.resize(100, 100);
    EXPECT_TRUE(empty.picture().isNull());
}
