/*
 * Draws a label in a square balloon whose arrow tip touches a given point. refreshContent or
 * setLabel must supply the text before draw shows anything. The sign of the vertical offset
 * decides which edge carries the arrow.
 */
#include "platform/charts/chart_marker.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/charts/number_format.h"

namespace gt {

Marker::Marker(QColor color_, QFont font_, QColor textColor_, QMarginsF insets_)
    : color(std::move(color_)), font(std::move(font_)), textColor(std::move(textColor_)), insets(insets_) {}

QPointF Marker::offsetForDrawingAtPoint(QPointF) const {
    return offset;
}

void Marker::refreshContent(double entryValue) {
    // Rounds to two decimals before formatting: 33.337 becomes 33.34.
    const double rounded = std::round(entryValue * 100) / 100;
    setLabel(charts::shortestDecimal(rounded) + QLatin1Char('%'));
}

void Marker::setLabel(std::optional<QString> newLabel) {
    label_ = std::move(newLabel);
    // Measured with the font of this moment, so a later font change needs another setLabel. No
    // label leaves an invalid size.
    labelSize_ = label_ ? QFontMetricsF(font).size(0, *label_) : QSizeF();
}

void Marker::draw(QPainter& painter, QPointF p) const {
    if (!label_) return;
    const QPointF off = offsetForDrawingAtPoint(p);
    const double side = balloonSide;
    // The square is centred on the shifted point and ends at it: for p = (100, 100), no offset and
    // a side of 40, it spans x 80 to 120 and y 60 to 100.
    const double ox = p.x() + off.x() - side / 2;
    const double oy = p.y() + off.y() - side;
    const double aw = arrowSize.width();
    const double ah = arrowSize.height();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    double textY = oy + insets.top();
    if (off.y() > 0) {
        // Pointer on the low-y edge.
        path.moveTo(ox, oy + ah);
        path.lineTo(ox + (side - aw) / 2, oy + ah);
        path.lineTo(p);
        path.lineTo(ox + (side + aw) / 2, oy + ah);
        path.lineTo(ox + side, oy + ah);
        path.lineTo(ox + side, oy + side);
        path.lineTo(ox, oy + side);
        path.lineTo(ox, oy + ah);
        // The arrow takes the top ah of the square here, so the text moves down by as much to stay
        // in the body.
        textY += ah;
    } else {
        // Pointer on the high-y edge.
        path.moveTo(ox, oy);
        path.lineTo(ox + side, oy);
        path.lineTo(ox + side, oy + side - ah);
        path.lineTo(ox + (side + aw) / 2, oy + side - ah);
        path.lineTo(p);
        path.lineTo(ox + (side - aw) / 2, oy + side - ah);
        path.lineTo(ox, oy + side - ah);
        path.lineTo(ox, oy);
    }
    painter.fillPath(path, color);
    painter.setFont(font);
    painter.setPen(textColor);
    // Only the top and bottom insets count; the text has the balloon's full width.
    const QRectF textRect(ox, textY, side, side - (insets.top() + insets.bottom()));
    QTextOption option = paragraphStyle.value_or(QTextOption(Qt::AlignHCenter | Qt::AlignTop));
    painter.drawText(textRect, *label_, option);
    painter.restore();
}

}  // namespace gt
