/*
 * Turns mouse and drop events over the run-analysis screen into moves, signals and calls on the
 * screen, and draws a hand scene from a cached image. A drop is first judged by its kind, then its
 * paths go to the screen in one call. The movable panel changes its own position, while the border
 * strip only emits where the border should go and waits to be placed. The scene view renders when
 * a picture is asked for, so setting a scene costs no drawing by itself.
 */
#include "analyzer/analyzer_views.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "analyzer/mainAnalyzerVC.h"

namespace gt::analyzer {

AnalyzerDropTarget::AnalyzerDropTarget(mainAnalyzerVC* screen, QWidget* parent) : DropTarget(screen, parent) {
    setTakesText(QStringLiteral("videos, analysis files (.gkx), fixed-camera files (.gkf) or folders"));
}

bool AnalyzerDropTarget::acceptsKind(DroppedKind kind) {
    return kind == DroppedKind::folder || kind == DroppedKind::analysisFile ||
           kind == DroppedKind::fixedCameraFile || kind == DroppedKind::video;
}

bool AnalyzerDropTarget::acceptsDraggedItem(const DraggedItem& item) const {
    return acceptsKind(item.kind);
}

bool AnalyzerDropTarget::takeDroppedItem(const DraggedItem& item) {
    auto* vc = qobject_cast<mainAnalyzerVC*>(screen());
    // The cast gives null when there is no screen or it is of another class; the drop is then
    // reported as not taken.
    if (!vc) return false;
    std::vector<std::filesystem::path> paths = item.paths;
    // The item's own path must lead the list: path a with paths {b, c} becomes {a, b, c}, and an
    // empty list becomes {a}.
    if (paths.empty() || paths.front() != item.path) paths.insert(paths.begin(), item.path);
    vc->openDroppedPaths(paths, item.filesBelow);
    return true;
}

std::optional<FolderWalkRule> AnalyzerDropTarget::folderWalkRule() const {
    return FolderWalkRule{{"gkx", "gkf"}, {}};
}

movableNSView::movableNSView(QWidget* parent) : QWidget(parent) {}

void movableNSView::mousePressEvent(QMouseEvent* event) {
    if (!parentWidget()) return QWidget::mousePressEvent(event);
    firstMouseDownPoint_ = event->position();
    event->accept();
}

void movableNSView::mouseMoveEvent(QMouseEvent* event) {
    if (!parentWidget() || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    // The press point is kept, so the grabbed spot stays under the pointer.
    const QPointF delta = event->position() - firstMouseDownPoint_;
    // Event positions are relative to the panel, which moves too: pressed at x 10, a pointer now
    // at 15 shifts it by 5, after which the same pointer reads 10 again and the delta is zero.
    move(pos() + delta.toPoint());
    event->accept();
}

void movableNSView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

PlayerBorderHandle::PlayerBorderHandle(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::SplitHCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Drag to give the video or the tables more room"));
    // A press passes the focus up to the first parent that takes it by a click (the screen),
    // unless the widget pressed stands for the one that has it: the handle stands for its
    // window's focused field, which so keeps the keys through a drag.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && now->window() == window()) setFocusProxy(now);
    });
}

void PlayerBorderHandle::placeAt(double x) {
    const int h = parentWidget() ? parentWidget()->height() : height();
    // With a thickness of 8, x = 300.4 rounds to 300 and the strip covers pixels 296 to 303.
    setGeometry(int(std::lround(x)) - thickness / 2, 0, thickness, h);
}

void PlayerBorderHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    grabOffset_ = event->position().x() - thickness / 2.0;
    dragging_ = true;
    event->accept();
}

void PlayerBorderHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    // Parent coordinates keep the result right wherever the strip now lies: at left edge 296,
    // grabbed at 6, the offset is 2 and the border comes out as 296 + 6 - 2 = 300.
    emit dragged(mapToParent(event->position()).x() - grabOffset_);
    event->accept();
}

void PlayerBorderHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    // The last position goes out before the release, so a listener to `released` already has the
    // final border.
    emit dragged(mapToParent(event->position()).x() - grabOffset_);
    emit released();
    event->accept();
}

void PlayerBorderHandle::paintEvent(QPaintEvent*) {
    // A grip of two short lines in the middle; the rest of the strip lets the panes show.
    QPainter p(this);
    p.setPen(QPen(QColor(90, 90, 90, 200), 1));
    const int cx = width() / 2, cy = height() / 2;
    for (int dx : {-2, 1}) p.drawLine(cx + dx, cy - 14, cx + dx, cy + 14);
}

HandSceneView::HandSceneView(QWidget* parent) : QWidget(parent) {}

void HandSceneView::setScene(std::optional<HandScene> scene) {
    scene_ = std::move(scene);
    // `picture` compares only size and pixel ratio, so without this a new scene of the same size
    // would still show the old image.
    cached_ = QImage();
    update();
}

const QImage& HandSceneView::picture() {
    const qreal ratio = devicePixelRatioF();
    if (!scene_) {
        cached_ = QImage();
    } else if (cached_.isNull() || cached_.size() != size() * ratio || cached_.devicePixelRatio() != ratio) {
        cached_ = scene_->render(size(), ratio);
        ++renders_;
    }
    return cached_;
}

void HandSceneView::paint(QPainter& painter) {
    const QImage& image = picture();
    if (!image.isNull()) painter.drawImage(QPointF(0, 0), image);
}

void HandSceneView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p);
}

}  // namespace gt::analyzer
