// The canvas's mouse: hovering names a slot or a box, a press picks it up as a red ghost, a drag
// moves the ghost (the week grid) or the box (the time grid), a release on a slot moves the
// slot's sessions there, or copies them with Ctrl alone, and a box let go on the time grid goes
// back to its own time; a double click opens the editor.
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "app/helpers/segmented_control.h"
#include "core/log.h"
#include "planning/week/canvas_geometry.h"
#include "planning/week/microcreatorVC.h"
#include "planning/week/week_canvas_views.h"
#include "planning/week/week_sessions.h"

namespace gt {
namespace {

// The view's picture under a red veil of half opacity.
QLabel* makeGhost(QWidget* view, QWidget* canvas) {
    QPixmap picture = view->grab();
    {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor::fromRgbF(1.0f, 0.4f, 0.4f, 0.5f));
    }
    auto* ghost = new QLabel(canvas);
    ghost->setObjectName(QStringLiteral("shadowExample"));
    ghost->setPixmap(picture);
    ghost->setGeometry(view->geometry());
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    return ghost;
}

// The frame of a view on the canvas drawn `across`, in canvas points (y up).
planning::Frame frameOf(const QWidget* view, planning::CanvasX across) {
    const QRect g = view->geometry();
    const double left = across.fromQt(g.x());
    return {left, planning::canvasHeight - g.y() - g.height(), across.fromQt(g.x() + g.width()) - left,
            static_cast<double>(g.height())};
}

}  // namespace

void microcreatorVC::canvasMoved(QMouseEvent* event) {
    const QPointF p = planning::canvasPoint(event->position(), across_);
    const int segment = viewselectionSC->selectedSegment();
    if (segment == 0) {
        selectedtrainingview = planning::slotTagAt(p).value_or(-1);
    } else if (segment == 2) {
        int tag = -1;
        for (QWidget* box : setup3Vs)
            if (box != draggedBox && box->geometry().contains(event->position().toPoint()))
                tag = box->property("vTag").toInt();
        selectedtrainingview = tag;
    }
    if (!dragging) {
        if (segment != 1)
            submainV->setCursor(selectedtrainingview != -1 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    if (!originalPoint || !clickPoint) return;
    const QPointF origin = *originalPoint + (p - *clickPoint);
    if (segment == 0) {
        submainV->setCursor(planning::copiesOnDrop(event->modifiers()) ? Qt::DragCopyCursor
                                                                       : Qt::ClosedHandCursor);
        if (shadowExample) {
            const QSize size = shadowExample->size();
            shadowExample->move(
                planning::toQt({origin.x(), origin.y(), 0, static_cast<double>(size.height())},
                               planning::canvasHeight, across_)
                    .topLeft()
                    .toPoint());
        }
    } else if (segment == 2 && draggedBox) {
        submainV->setCursor(Qt::ClosedHandCursor);
        const double h = draggedBox->height();
        draggedBox->move(planning::toQt({origin.x(), origin.y(), 0, h}, planning::canvasHeight, across_)
                             .topLeft()
                             .toPoint());
        if (auto* box = dynamic_cast<planning_ui::SessionBox*>(draggedBox.data()))
            box->setTimeText(planning::dragTimeText(origin.y() + h));
    }
}

void microcreatorVC::canvasPressed(QMouseEvent* event, int clickCount) {
    const int segment = viewselectionSC->selectedSegment();
    if (segment == 1) return;
    canvasMoved(event);  // the press names what is under it, as hovering would have
    const QPointF p = planning::canvasPoint(event->position(), across_);
    if (segment == 0) {
        if (selectedtrainingview == -1) return;
        const int tag = selectedtrainingview;
        const int position = planning::positionOfTag(tag).value_or(0);
        log(QStringLiteral("%1 %2 %3").arg(tag / 10).arg(tag % 10).arg(position));
        if (clickCount >= 2) {
            shouldOpen = true;
            return;
        }
        submainV->setCursor(Qt::OpenHandCursor);
        shouldOpen = false;
        if (position >= static_cast<int>(trainingsVs.size()) ||
            !frameOf(trainingsVs[static_cast<std::size_t>(position)], across_).contains(p)) {
            log("Nope :(");
            return;
        }
        QWidget* slot = trainingsVs[static_cast<std::size_t>(position)];
        dragging = true;
        const planning::Frame f = frameOf(slot, across_);
        originalPoint = QPointF(f.x, f.y);
        clickPoint = p;
        shadowExample = makeGhost(slot, submainV);
        shadowExample->raise();
        shadowExample->show();
        commingFromIndex = position;
        commingTrainingView = tag;
        log("I have it! :)");
        return;
    }
    if (segment == 2) {
        if (selectedtrainingview == -1) {
            log("I should add new one");
            return;
        }
        QWidget* box = nullptr;
        for (QWidget* b : setup3Vs)
            if (b->property("vTag").toInt() == selectedtrainingview) box = b;
        if (!box || !frameOf(box, across_).contains(p)) {
            log("NOT YEET");
            return;
        }
        submainV->setCursor(Qt::OpenHandCursor);
        dragging = true;
        const planning::Frame f = frameOf(box, across_);
        originalPoint = QPointF(f.x, f.y);
        clickPoint = p;
        draggedBox = box;
        draggedFrom_ = box->geometry();
        if (auto* painted = dynamic_cast<planning_ui::SessionBox*>(box);
            painted && !painted->contents().empty())
            draggedTime_ = painted->contents().back().time;
        // The ghost stays at the box's starting place, under the moving box.
        shadowExample = makeGhost(box, submainV);
        shadowExample->stackUnder(box);
        shadowExample->show();
    }
}

void microcreatorVC::canvasReleased(QMouseEvent* event) {
    submainV->setCursor(Qt::ArrowCursor);
    const int segment = viewselectionSC->selectedSegment();
    if (segment == 1) return;
    const QPointF p = planning::canvasPoint(event->position(), across_);
    if (segment == 2) {
        if (!dragging) return;
        dragging = false;
        delete shadowExample.data();
        // Nothing is stored: the box goes back to its session's own place and time, so the
        // timeline never shows a time the session does not have.
        if (draggedBox) {
            draggedBox->setGeometry(draggedFrom_);
            if (auto* box = dynamic_cast<planning_ui::SessionBox*>(draggedBox.data()))
                box->setTimeText(draggedTime_);
        }
        draggedBox = nullptr;
        return;
    }
    if (dragging) {
        dragging = false;
        delete shadowExample.data();
        const std::optional<int> target = planning::slotTagAt(p);
        if (target) {
            const bool copy = planning::copiesOnDrop(event->modifiers());
            log(copy ? "It should copy" : "Continue");
            if (microsplanning_v5* week = shownWeek())
                planning::dropSessions(*week, commingTrainingView, *target, copy);
            weekChanged();
        }
    }
    if (selectedtrainingview != -1 && shouldOpen) openEditorForSlot(selectedtrainingview);
}

}  // namespace gt
