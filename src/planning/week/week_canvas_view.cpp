// The week canvas's view: the tooltip of the shown view under the pointer, and the mouse handed
// to the screen.
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "planning/week/microcreatorVC.h"

namespace gt {
namespace {

// The topmost, innermost shown widget of `parent` at `at` (in the parent's coordinates), whether
// it takes mouse events or not.
const QWidget* shownChildAt(const QWidget* parent, QPoint at) {
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* child = qobject_cast<const QWidget*>(*it);
        if (!child || child->isWindow() || !child->isVisible() || !child->geometry().contains(at)) continue;
        const QWidget* inner = shownChildAt(child, at - child->pos());
        return inner ? inner : child;
    }
    return nullptr;
}
}  // namespace

bool WeekCanvasView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return viewwithkeyevent::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QWidget* under = shownChildAt(this, help->pos());
    if (!under || under->toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), under->toolTip(), this,
                       QRect(under->mapTo(this, QPoint(0, 0)), under->size()));
    return true;
}

WeekCanvasView::WeekCanvasView(microcreatorVC* screen, QWidget* parent)
    : viewwithkeyevent(parent), screen_(screen) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void WeekCanvasView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    screen_->canvasPressed(event, 1);
}

void WeekCanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    screen_->canvasPressed(event, 2);
}

void WeekCanvasView::mouseMoveEvent(QMouseEvent* event) {
    screen_->canvasMoved(event);
}

void WeekCanvasView::mouseReleaseEvent(QMouseEvent* event) {
    screen_->canvasReleased(event);
}

}  // namespace gt
