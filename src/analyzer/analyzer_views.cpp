#include "analyzer/analyzer_views.h"

#include <QMouseEvent>
#include <QPainter>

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
    if (!vc) return false;
    std::vector<std::filesystem::path> paths = item.paths;
    if (paths.empty() || paths.front() != item.path) paths.insert(paths.begin(), item.path);
    vc->openDroppedPaths(paths);
    return true;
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
    move(pos() + delta.toPoint());
    event->accept();
}

void movableNSView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

HandSceneView::HandSceneView(QWidget* parent) : QWidget(parent) {}

void HandSceneView::setScene(std::optional<HandScene> scene) {
    scene_ = std::move(scene);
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
