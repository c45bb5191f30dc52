// The week tables' painters: a centred cell on its colour, and the upright week label cut to
// the room of its cell.
#include <QFontMetrics>
#include <QPainter>

#include "planning/ui/planning_views.h"

namespace gt {
namespace planning_ui {

void WeekCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid()) painter->fillRect(option.rect, background.value<QColor>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, text);
}

QSize WeekLabelDelegate::textRoom(const QRect& cell) {
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    return {inside.height() - 8, inside.width()};
}

void WeekLabelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.isValid()) painter->fillRect(cell, background.value<QColor>());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    // Turned by -90 degrees about the cell's bottom-left corner: the text runs upwards.
    painter->translate(cell.left(), cell.bottom());
    painter->rotate(-90);
    const QRect turned(QPoint(4, 0), textRoom(option.rect));
    // A long place is cut at its tail, the whole label in the cell's tooltip.
    const QString text =
        QFontMetrics(option.font)
            .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, turned.width());
    painter->drawText(turned, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

}  // namespace planning_ui
}  // namespace gt
