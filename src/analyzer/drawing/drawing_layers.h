#pragma once
// Drawing over the run-analysis screen's players. The container (`drawingV`) covers the main
// player, and in a comparison the second player too; each stroke's layer lies over the player
// the stroke starts on, and its points are the layer's own, bottom-left, y up. The drawing
// timer samples the pointer while a stroke is drawn; undone layers wait on a hidden shelf.
#include <QObject>
#include <QPointF>

class QColor;
class QPainter;
class QPushButton;
class QRectF;
class QWidget;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class drawingView;
struct Frame;

class DrawingLayers : public QObject {
public:
    explicit DrawingLayers(mainAnalyzerVC& vc) : vc_(vc) {}

    // The tools' panel, its buttons, the redo shelf, the pointer watch and the drawing timer.
    void setUpDrawingOptions();
    void placeDrawingArea();
    void setDrawingArea(const Frame& frame);
    void toggleDrawingView();
    void selectDrawingTool(QPushButton* toolButton);
    void choosecolorA(const QColor& colour);
    // Undo (tag 0) takes the latest shape away, redo (1) puts it back.
    void undoredoA(int tag);
    void resetDrawingViews();
    drawingView* latestDrawingView() const;

    // A stroke: the timer starts on U held or a press that reaches the screen in drawing mode,
    // samples the pointer at every tick, and stops at the mouse's release.
    void startDrawingTimer();
    void drawingTimerTick();
    void handleDrawingDrag(QPointF windowPos);
    void handleDrawingMouseUp();
    void finishStroke();
    // The pointer as mouse tracking last saw it over the container.
    QPointF drawingPointer() const { return drawingPointer_; }
    // Draws every drawing layer into `target` of the painter (the frame picture).
    void renderDrawingLayer(QPainter& painter, const QRectF& target) const;

    QPushButton* drawingColorWell = nullptr;
    QPushButton* removeDrawingsB = nullptr;
    QPushButton* undoB = nullptr;
    QPushButton* redoB = nullptr;

private:
    // A new layer over `player` (the main player when null).
    drawingView* addDrawingView(int anglePhase = 0, const QWidget* player = nullptr);
    // The player a stroke starting at `containerPoint` (bottom-left) draws on.
    const QWidget* playerAt(QPointF containerPoint) const;
    // A point of the container (bottom-left) in `layer`'s own coordinates.
    QPointF pointOnLayer(const drawingView* layer, QPointF containerPoint) const;
    void drawStep(drawingView* layer);

    mainAnalyzerVC& vc_;
    QPointF drawingPointer_;
    QWidget* redoShelf_ = nullptr;
};

}  // namespace gt::analyzer
