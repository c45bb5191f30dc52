/*
 * Gathers left-button strokes into one path and paints that whole path at each repaint. The menu's
 * colours and titles are kept here too, matched by position.
 */
#include "video_tools/folderplayer/DrawView.h"

#include <QMouseEvent>
#include <QPainter>

namespace gt::video_tools {

DrawView::DrawView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
}

void DrawView::clear() {
    path_ = QPainterPath();
    update();
}

void DrawView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // moveTo begins a separate stroke, so no line joins it to the end of the previous one.
    path_.moveTo(event->position());
    update();
}

void DrawView::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    path_.lineTo(event->position());
    update();
}

void DrawView::paintEvent(QPaintEvent*) {
    if (path_.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path_);
}

// The cases follow the order of drawingColorTitles; an index of -1 gives no colour.
std::optional<QColor> drawingColorAt(int index) {
    switch (index) {
        case 0:
            return QColor(Qt::black);
        case 1:
            return QColor(Qt::blue);
        case 2:
            return QColor(Qt::red);
        default:
            return std::nullopt;
    }
}

QStringList drawingColorTitles() {
    return {QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Red")};
}

}  // namespace gt::video_tools
