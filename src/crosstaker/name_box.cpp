/*
 * Shows a name cut or whole depending on whether the user is typing in it. Key presses and clicks
 * set a typing flag, while losing focus or choosing from the list clears it; painting reads the
 * flag together with the focus. The measurement that decides on cutting the name also decides
 * whether the box has a tooltip, so the two agree on what fits.
 */
#include "crosstaker/name_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace gt::crosstaker {

namespace {
// The room a line edit keeps on each side of its text.
constexpr int textMargin = 2;
}  // namespace

// Taken from the style on each call, so the result follows the current size, frame and text
// margins.
QRect NameEdit::textRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).adjusted(textMargin, 0, -textMargin, 0);
}

bool NameEdit::fits() const {
    return fontMetrics().horizontalAdvance(text()) <= textRect().width();
}

QString NameEdit::shownText() const {
    if (typedIn() || fits()) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

void NameEdit::showChosen() {
    // The focus stays in the field after a choice, so the flag has to be cleared here and a
    // repaint asked for.
    typing_ = false;
    update();
}

void NameEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that step through the list or leave the field type nothing.
    static const int notTyping[] = {Qt::Key_Up,    Qt::Key_Down,    Qt::Key_PageUp, Qt::Key_PageDown,
                                    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Return,
                                    Qt::Key_Enter, Qt::Key_F4};
    // Any key outside the list counts as typing, even one that changes no text, such as an arrow
    // to the left.
    if (std::find(std::begin(notTyping), std::end(notTyping), event->key()) == std::end(notTyping)) {
        typing_ = true;
        update();
    }
    QLineEdit::keyPressEvent(event);
}

void NameEdit::mousePressEvent(QMouseEvent* event) {
    typing_ = true;
    update();
    QLineEdit::mousePressEvent(event);
}

void NameEdit::focusOutEvent(QFocusEvent* event) {
    typing_ = false;
    QLineEdit::focusOutEvent(event);
}

void NameEdit::paintEvent(QPaintEvent* event) {
    if (typedIn() || fits()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Only the panel and the cut text are drawn here, without cursor or selection; the stored text
    // is not touched.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRect(), int(Qt::AlignLeft | Qt::AlignVCenter), shownText());
}

NameBox::NameBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    edit_ = new NameEdit(this);
    // The box takes ownership of the field and drops the default one made by setEditable. edit_
    // stays valid only while no other line edit is set.
    setLineEdit(edit_);
    connect(this, &QComboBox::editTextChanged, this, [this] { showWholeInTooltip(); });
    connect(this, &QComboBox::activated, edit_, &NameEdit::showChosen);
}

void NameBox::showWholeInTooltip() {
    setToolTip(edit_->fits() ? QString() : currentText());
}

void NameBox::resizeEvent(QResizeEvent* event) {
    // The base class lays out the field first, since fits() measures the field's new width.
    QComboBox::resizeEvent(event);
    showWholeInTooltip();
}

void NameBox::showPopup() {
    QAbstractItemView* list = view();
    // Every item whole: the widest item with some air, the list's frame and the scroll bar of a
    // long list.
    int room = list->sizeHintForColumn(0) + 8 + 2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    if (count() > maxVisibleItems()) room += list->verticalScrollBar()->sizeHint().width();
    // Set before the base call opens the list, and never narrower than the box itself.
    list->setMinimumWidth(std::max(width(), room));
    QComboBox::showPopup();
}

}  // namespace gt::crosstaker
