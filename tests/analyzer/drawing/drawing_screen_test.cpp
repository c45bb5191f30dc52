// Drawing over the run analysis's players: every drawing tool as U and the mouse drive it, the
// angle over two strokes, the release rules, undo, redo and clearing, and the drawings in the
// frame picture.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "../screen_fixture.h"
#include "analyzer/drawing/drawing_layers.h"
#include "app/helpers/key_event_views.h"
#include "kit/drawing/drawing_views.h"
#include "support/log_capture.h"

namespace gt::test {
namespace {

class DrawingScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        open();
    }
    // The pointer at Qt point (x, y) of the container, as mouse tracking reports it.
    void pointerAt(QPointF p) {
        QMouseEvent move(QEvent::MouseMove, p, vc->drawingV->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vc->drawingV, &move);
    }
    // One stroke as U held over `points` and released: a tick at every point.
    void stroke(const std::vector<QPointF>& points) {
        pointerAt(points.front());
        vc->startDrawingTimer();
        for (QPointF p : points) {
            pointerAt(p);
            vc->drawing().drawingTimerTick();
        }
        vc->drawing().handleDrawingMouseUp();
    }
    QPointF up(QPointF qt) const { return {qt.x(), vc->drawingV->height() - qt.y()}; }
    std::vector<analyzer::drawingView*> drawn() const {
        std::vector<analyzer::drawingView*> out;
        for (QObject* o : vc->drawingV->children())
            if (auto* v = qobject_cast<analyzer::drawingView*>(o); v && !v->layers().empty())
                out.push_back(v);
        return out;
    }
    void tool(QPushButton* b) { vc->drawing().selectDrawingTool(b); }
};

TEST_F(DrawingScreenTest, EveryToolDrawsItsShapeAndEarlierShapesStay) {
    gt::test::LogCapture log;
    vc->toggleDrawingView();
    ASSERT_TRUE(vc->drawingV->isVisible());
    EXPECT_TRUE(vc->fakedrawing->isVisible());
    vc->choosecolorA(QColor(255, 128, 0));

    tool(vc->lineB);  // free path: one segment a tick
    stroke({{10, 10}, {20, 20}, {30, 25}, {40, 40}});
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0]->layers().size(), 4u);  // the first tick draws a dot
    EXPECT_EQ(drawn()[0]->layers()[0].stroke, QColor(255, 128, 0));
    EXPECT_FALSE(vc->drawingTimer.isActive());

    tool(vc->line2B);  // straight line: follows the pointer from the start
    stroke({{100, 100}, {150, 120}, {200, 150}});
    ASSERT_EQ(drawn().size(), 2u);
    const auto& line = drawn()[1]->layers();
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].path.elementAt(0), up({100, 100}));
    EXPECT_EQ(line[0].path.elementAt(1), up({200, 150}));

    tool(vc->arrowB);
    stroke({{300, 300}, {400, 300}});
    EXPECT_EQ(drawn().size(), 3u);
    EXPECT_EQ(drawn()[2]->layers()[0].path.elementCount(), 5);  // line and two head strokes

    tool(vc->boxB);
    stroke({{50, 300}, {120, 350}});
    tool(vc->circleB);
    stroke({{150, 300}, {220, 350}});
    EXPECT_EQ(drawn().size(), 5u);
    EXPECT_EQ(drawn()[4]->layers()[0].path.boundingRect().size(), QSizeF(70, 50));

    tool(vc->pasilloB);  // band: a straight line until the release
    pointerAt({100, 450});
    vc->startDrawingTimer();
    vc->drawing().drawingTimerTick();
    pointerAt({200, 500});
    vc->drawing().drawingTimerTick();
    EXPECT_EQ(drawn().back()->layers().size(), 1u);
    vc->drawing().handleDrawingMouseUp();
    EXPECT_EQ(drawn().back()->layers().size(), 2u);  // area and outline
    EXPECT_TRUE(log.contains("Checking points"));

    tool(vc->planeLineB);
    stroke({{100, 200}, {200, 250}});
    const auto& extended = drawn().back()->layers()[0].path;
    EXPECT_EQ(extended.elementAt(0).x, 0);
    EXPECT_EQ(extended.elementAt(1).x, vc->drawingV->width());
    EXPECT_EQ(drawn().size(), 7u);
    EXPECT_TRUE(log.contains("Mouse up 1"));

    // The drawings show in the frame picture.
    QImage picture(vc->drawingV->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    vc->drawing().renderDrawingLayer(p, QRectF(QPointF(0, 0), QSizeF(vc->drawingV->size())));
    p.end();
    EXPECT_EQ(picture.pixelColor(150, 125).rgb(), QColor(255, 128, 0).rgb());

    // Undo takes the latest shape away and redo brings it back; clearing leaves one empty layer.
    vc->undoredoA(0);
    EXPECT_EQ(drawn().size(), 6u);
    vc->undoredoA(1);
    EXPECT_EQ(drawn().size(), 7u);
    vc->removeDrawingsA();
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(vc->drawingV->findChildren<analyzer::drawingView*>().size(), 1);
    EXPECT_EQ(vc->drawing().latestDrawingView()->color, QColor(255, 128, 0));
}

TEST_F(DrawingScreenTest, AnAngleOverTwoStrokesAndTheReleaseRules) {
    gt::test::LogCapture log;
    vc->toggleDrawingView();
    tool(vc->compassB);
    stroke({{100, 400}, {150, 400}, {200, 400}});  // the vertex, then the first leg
    EXPECT_TRUE(log.contains("adding start point"));
    analyzer::drawingView* angle = vc->drawing().latestDrawingView();
    EXPECT_EQ(angle->anglePhase, 2);
    stroke({{100, 350}, {100, 300}});  // the second leg, same layer
    EXPECT_EQ(vc->drawing().latestDrawingView(), angle);
    ASSERT_EQ(angle->layers().size(), 2u);
    ASSERT_TRUE(angle->angleLabel());
    EXPECT_EQ(angle->angleLabel()->text(), QStringLiteral("90.0º"));

    // The release stops the timer and empties the end point.
    tool(vc->line2B);
    pointerAt({10, 10});
    vc->startDrawingTimer();
    EXPECT_TRUE(vc->drawingTimer.isActive());
    vc->drawing().drawingTimerTick();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), vc->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vc.get(), &release);
    EXPECT_FALSE(vc->drawingTimer.isActive());
    EXPECT_FALSE(vc->state().endpoint);

    // Drawing mode off: the release empties the end point; the timer does not start.
    vc->toggleDrawingView();
    vc->state().endpoint = QPointF(1, 1);
    vc->drawing().handleDrawingMouseUp();
    EXPECT_FALSE(vc->state().endpoint);
    vc->startDrawingTimer();
    EXPECT_FALSE(vc->drawingTimer.isActive());
}

TEST_F(DrawingScreenTest, ADragBeforeAnyStrokeDrawsNothingAndNoToolDrawsNothing) {
    vc->toggleDrawingView();
    tool(vc->line2B);
    vc->drawing().handleDrawingDrag(vc->drawingV->mapTo(vc.get(), QPointF(50, 50)));
    EXPECT_TRUE(drawn().empty());
    // With no tool, holding U draws nothing and the release keeps the end point.
    tool(vc->line2B);  // deselects
    EXPECT_EQ(vc->state().drawingStyle, -1);
    pointerAt({10, 10});
    vc->drawing().drawingTimerTick();
    vc->drawing().handleDrawingMouseUp();
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(vc->state().endpoint);
}

}  // namespace
}  // namespace gt::test
