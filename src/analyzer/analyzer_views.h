#pragma once
// The run-analysis screen's own views: the panel the coach drags across the window, the border
// between the players and the tables, the view of the still hand scene, and the drop target over
// the splits table.
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "analyzer/screen/hand_scene.h"
#include "app/helpers/drop_target.h"

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

// The drop target over the splits table: a folder, an analysis or fixed-camera file, or videos.
// It belongs to its own screen, whichever analysis screen opened last.
class AnalyzerDropTarget final : public DropTarget {
    Q_OBJECT
public:
    AnalyzerDropTarget(mainAnalyzerVC* screen, QWidget* parent);
    static bool acceptsKind(DroppedKind kind);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool readsEveryPath() const override { return true; }
    bool takeDroppedItem(const DraggedItem& item) override;
    std::optional<FolderWalkRule> folderWalkRule() const override;
};

// A panel that follows the mouse: the point where it was grabbed stays under the pointer. It may
// be dragged past the window's edges.
class movableNSView : public QWidget {
    Q_OBJECT
public:
    explicit movableNSView(QWidget* parent = nullptr);
    QPointF firstMouseDownPoint() const { return firstMouseDownPoint_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF firstMouseDownPoint_;
};

// The thin strip on the border between the players and the tables. Dragging it reports where the
// border should go (in the parent's coordinates, the grabbed spot kept under the pointer); the
// screen decides where it goes and places the strip. It never takes the keyboard focus, so a
// field being typed into keeps it through a drag.
class PlayerBorderHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int thickness = 8;
    explicit PlayerBorderHandle(QWidget* parent = nullptr);
    // Centred on the border at `x`, from the parent's top to its bottom.
    void placeAt(double x);

signals:
    void dragged(double borderX);
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double grabOffset_ = 0;  // from the border to the pointer at the press
    bool dragging_ = false;
};

// Shows the hand scene as a still picture, drawn once per size and reused for every repaint.
class HandSceneView : public QWidget {
    Q_OBJECT
public:
    explicit HandSceneView(QWidget* parent = nullptr);

    void setScene(std::optional<HandScene> scene);
    const std::optional<HandScene>& scene() const { return scene_; }
    // The picture at the view's size and pixel ratio (empty without a scene).
    const QImage& picture();
    int renderCount() const { return renders_; }
    // What a repaint draws: the cached picture at the top left.
    void paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<HandScene> scene_;
    QImage cached_;
    int renders_ = 0;
};

}  // namespace gt::analyzer
