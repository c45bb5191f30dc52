/*
 * Draws header sections directly instead of through the style: background, mark tint, separator
 * line, then title. The set of marked sections is the only state; setMarkedSections replaces it
 * and asks for repaints, and paintSection reads it back for the section being drawn.
 */
#include "app/helpers/highlight_header.h"

#include <QPainter>

namespace gt {

HighlightHeaderView::HighlightHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(true);
    setHighlightSections(false);
}

void HighlightHeaderView::setMarkedSections(const QSet<int>& logicalIndexes) {
    if (logicalIndexes == marked_) return;
    // The sections in exactly one of the two sets: going from {1, 2} to {2, 3} gives {1, 3}, so
    // section 2 keeps its mark without a repaint.
    const QSet<int> changed = (marked_ - logicalIndexes) | (logicalIndexes - marked_);
    marked_ = logicalIndexes;
    for (int section : changed) updateSection(section);
}

void HighlightHeaderView::setMarkedSection(int logicalIndex) {
    // Any negative index clears the marks, not just -1.
    setMarkedSections(logicalIndex < 0 ? QSet<int>{} : QSet<int>{logicalIndex});
}

void HighlightHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Button));
    // The mark colour is translucent, so it has to go over the button colour just filled in.
    if (marked_.contains(logicalIndex)) painter->fillRect(rect, markColor());
    // A hairline between sections, so that unmarked columns stay apart.
    painter->setPen(palette().color(QPalette::Mid));
    if (orientation() == Qt::Horizontal)
        painter->drawLine(rect.topRight(), rect.bottomRight());
    else
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QAbstractItemModel* m = model();
    const QString title =
        m ? m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    painter->setPen(palette().color(QPalette::ButtonText));
    // A font set here lasts until restore() below, so it does not carry over to the next section.
    if (const QVariant font = m ? m->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
        font.canConvert<QFont>())
        painter->setFont(font.value<QFont>());
    painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, title);
    painter->restore();
}

}  // namespace gt
