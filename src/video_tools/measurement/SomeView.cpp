/*
 * Paints a session it does not own and turns left-button mouse events into signals with y pointing
 * up. The owner feeds those points to the session and then calls refresh, since the view is not
 * told of changes by itself. Strokes, ticks and labels are drawn in paintEvent, while the point
 * marker is a child widget kept in step by placeMarker.
 */
#include "SomeView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "kit/drawing/drawing_views.h"

namespace gt::video_tools {

SomeView::SomeView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

// The pointer is kept and read at each paint, so the session must outlive the view or be replaced
// with null first.
void SomeView::setSession(const MeasurementSession* session) {
    session_ = session;
    refresh();
}

void SomeView::refresh() {
    placeMarker(false);
}

// The last point marker in the session wins. It is rebuilt when its point differs from markedAt_
// or when `again` is set, so a drag that leaves it in place does not recreate the widget. Without
// a marker all direct child widgets are deleted, so nothing else may be parented to this view.
void SomeView::placeMarker(bool again) {
    // The marker is a child view, as the run analysis draws it; it replaces every other one.
    std::optional<QPointF> wanted;
    if (session_)
        for (const MeasurementMark& m : session_->marks())
            if (m.kind == MeasurementMark::Kind::pointMarker) wanted = m.at;
    if (wanted != markedAt_ || again) {
        if (wanted)
            analyzer::addPointMarker(this, *wanted);
        else
            qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        markedAt_ = wanted;
    }
    // Needed even when the marker stands still, because strokes and labels may have changed.
    update();
}

// Qt's y depends on the height: a marker at y 100 sits 400 down in a view 500 high but 500 down in
// one 600 high, so an unchanged point still needs a new widget.
void SomeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The marker keeps its bottom-left place.
    placeMarker(true);
}

void SomeView::paintEvent(QPaintEvent*) {
    if (!session_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const MeasurementStroke& s : session_->strokes()) {
        QPen pen(s.color, s.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path(toQt(s.from));
        if (s.control)
            path.cubicTo(toQt(*s.control), toQt(*s.control), toQt(s.to));
        else
            path.lineTo(toQt(s.to));
        painter.drawPath(path);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const MeasurementMark& m : session_->marks()) {
        if (m.kind == MeasurementMark::Kind::tick) {
            painter.fillRect(toQt(tickRect(m.at)), QColor(255, 0, 0));
        } else if (m.kind == MeasurementMark::Kind::label) {
            const QRectF area = toQt(labelRect(m.at));
            painter.fillRect(area, Qt::white);
            painter.setPen(QColor(255, 0, 0));
            painter.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m.text);
        }
    }
}

void SomeView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed(fromQt(event->position()));
}

void SomeView::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports no button() of its own; the buttons held down are in buttons().
    if (event->buttons() & Qt::LeftButton) emit dragged(fromQt(event->position()));
}

void SomeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released(fromQt(event->position()));
}

}  // namespace gt::video_tools
