// The course area: drawing the design, and the mouse, wheel and gesture input on it.
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "course/course_images.h"
#include "course/designer/courserdesignerVC.h"
#include "course/designer/designer_commands.h"
#include "platform/fonts/font_table.h"

namespace gt {
namespace {

// Marks what is selected: at half opacity behind a selected element's picture, opaque behind a
// selected label.
const QColor selectedColor(253, 214, 86);
const QColor upBorder(220, 20, 20);
const QColor downBorder(20, 220, 20);
const QColor labelBackground(220, 220, 220);

// A Ctrl+wheel notch resizes by a tenth, a Shift+wheel notch turns by five degrees.
constexpr double wheelResizeStep = 0.1;
constexpr double wheelRotateStep = 5.0;

}  // namespace

CourseAreaView::CourseAreaView(courserdesignerVC* screen, QWidget* parent)
    : QWidget(parent), screen_(screen) {
    setObjectName(QStringLiteral("courseView"));
    // Qt then skips clearing the widget before a paint, so paintEvent has to cover the whole
    // rectangle itself; its white fill does that even when there is no background picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events arrive only while a button is held, which is all that dragging needs.
    setMouseTracking(false);
}

void CourseAreaView::setBackgroundName(const QString& name) {
    backgroundName_ = name;
    // The picture is asked for at twice its own size so that it stays sharp when stretched over
    // the area. An empty name gives a null image, and paintEvent then leaves the area white.
    background_ = name.isEmpty() ? QImage() : course::courseImage(name, course::courseImageSize(name) * 2);
    update();
}

// Elements and labels are painted in two passes so that no element covers a label. Within a pass
// later entries lie on top, which is why hit testing in the model lets the last match win. The
// page export renders the widget through here too.
void CourseAreaView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    if (!background_.isNull()) painter.drawImage(QRectF(rect()), background_);

    const auto& model = screen_->model();
    const double h = height();
    const auto& entries = model.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const QRectF frame = course::toQt(e.frame, h);
        // Each element moves and turns the painter; without the matching restore the transforms
        // would add up from one element to the next.
        painter.save();
        // Turned about the element's centre, counter-clockwise as the course's y runs upwards.
        painter.translate(frame.center());
        painter.rotate(-e.rotation);
        // The origin now lies at the element's centre, so the rectangle reaches half its size to
        // each side.
        const QRectF local(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
        if (int(i) == model.selectedGate()) {
            QColor fill = selectedColor;
            fill.setAlphaF(0.5);
            // Half the height as radius turns the mark of a square frame into a circle; a line
            // keeps square corners.
            const double radius = e.isLine() ? 0 : frame.height() / 2;
            QPainterPath round;
            round.addRoundedRect(local, radius, radius);
            painter.fillPath(round, fill);
        }
        // Twice the device pixels: a 40-unit frame at a ratio of 1.5 asks for 120 pixels, which
        // drawImage scales back into the frame.
        const QSize pixels = (frame.size() * devicePixelRatioF() * 2).toSize();
        const QImage picture = course::courseImage(e.kind, pixels);
        if (!picture.isNull()) painter.drawImage(local, picture);
        painter.restore();
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.labelText.isEmpty()) continue;
        const QRectF label = course::toQt(e.label, h);
        painter.fillRect(label, int(i) == model.selectedgateTF() ? selectedColor : labelBackground);
        painter.setPen(QPen(e.isUp() ? upBorder : downBorder, 1));
        // Moving the edges in by half a unit centres the one-unit pen inside the label, so the
        // border is neither blurred nor drawn beyond it.
        painter.drawRect(label.adjusted(0.5, 0.5, -0.5, -0.5));
        // Points are this area's pixels: the font's size is set in them.
        QFont font = fonts::systemFont(e.labelFontSize);
        // At 96 dots an inch a size of 12 becomes 9 points, which is 12 pixels again.
        font.setPointSizeF(e.labelFontSize * 72.0 / logicalDpiY());
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, e.labelText);
    }
}

void CourseAreaView::mousePressEvent(QMouseEvent* event) {
    const QPointF p = course::fromQt(event->position(), height());
    if (event->button() == Qt::RightButton)
        screen_->selectAtPoint(p);
    else if (event->button() == Qt::LeftButton)
        screen_->placeOrGrab(p);
    event->accept();
}

void CourseAreaView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the set of held buttons is tested instead.
    if (event->buttons() & Qt::LeftButton)
        screen_->dragSelection(course::fromQt(event->position(), height()));
    event->accept();
}

void CourseAreaView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) screen_->endDrag(course::fromQt(event->position(), height()));
    event->accept();
}

void CourseAreaView::wheelEvent(QWheelEvent* event) {
    // Desktops without pinch and rotation gestures: Ctrl+wheel resizes, Shift+wheel turns.
    const QPoint delta = event->angleDelta();
    // One wheel notch is 120 units, so 240 gives 2 notches and Ctrl enlarges by 1.2. The
    // horizontal value steps in because some platforms turn a Shift+wheel sideways.
    const double notches = (delta.y() != 0 ? delta.y() : delta.x()) / 120.0;
    const auto modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    // The comparison is exact: Ctrl and Shift together match neither branch and the wheel scrolls.
    if (notches != 0 && modifiers == Qt::ControlModifier) {
        screen_->resizeSelection(wheelResizeStep * notches);
        event->accept();
    } else if (notches != 0 && modifiers == Qt::ShiftModifier) {
        screen_->rotateSelection(wheelRotateStep * notches);
        event->accept();
    } else {
        event->ignore();  // plain wheel: the scroll area scrolls
    }
}

bool CourseAreaView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture reports a change, not a total: 0.05 makes the selection five percent
            // larger.
            screen_->resizeSelection(gesture->value());
            return true;
        }
        if (gesture->gestureType() == Qt::RotateNativeGesture) {
            screen_->rotateSelection(gesture->value());
            return true;
        }
    }
    return QWidget::event(event);
}

void courserdesignerVC::placeOrGrab(QPointF p) {
    // Of the mouse actions only this one is given the undo stack, so moves, resizes and turns are
    // not commands of their own.
    course::pressOnCourse(model_, undoStack_, p);
}
void courserdesignerVC::selectAtPoint(QPointF p) {
    model_.selectAtPoint(p);
}
void courserdesignerVC::dragSelection(QPointF p) {
    model_.dragSelection(p);
}
void courserdesignerVC::endDrag(QPointF p) {
    model_.endDrag(p);
}
void courserdesignerVC::resizeSelection(double m) {
    model_.resizeSelection(m, zoomEqualityB->isChecked());
}
void courserdesignerVC::rotateSelection(double degrees) {
    model_.rotateSelection(degrees);
}

void courserdesignerVC::commitGateNumber() {
    // The typed number is not applied: no renumbering rule exists, the element keeps its place.
    model_.commitGateNumber();
    gatenumberTF->clear();
    gatenumberTF->setEnabled(false);
    gatenumberTF->setPlaceholderText(QStringLiteral("-"));
}

void courserdesignerVC::undoLastElement() {
    undoStack_.undo();
}
void courserdesignerVC::redoLastElement() {
    undoStack_.redo();
}
void courserdesignerVC::clearCourse() {
    course::clearDesign(model_, undoStack_);
}

}  // namespace gt
