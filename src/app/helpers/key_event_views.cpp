/*
 * Small widget and delegate subclasses that each change one behaviour of their Qt base: focus
 * policy, mouse transparency, a logged click or a gold background. The two gold painters fill the
 * background first and then leave the rest of the drawing to the base class.
 */
#include "app/helpers/key_event_views.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/colors.h"
#include "core/log.h"

namespace gt {

viewwithkeyevent::viewwithkeyevent(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

imagewithkeyevent::imagewithkeyevent(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

UserInterectionDisabledView::UserInterectionDisabledView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void drawingTestView::mousePressEvent(QMouseEvent* event) {
    log(event->button() == Qt::RightButton ? "TEST d" : "TEST");
}

void MyRowView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!(option.state & QStyle::State_Selected)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Gold under the row's content, as a row background would be.
    painter->fillRect(option.rect, goldColor());
    // The option is const, so the selected flag is cleared on a copy; with the flag still set, the
    // base would paint its own selection over the gold.
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
}

void mySwitch::paintEvent(QPaintEvent* event) {
    if (isChecked()) {
        QPainter painter(this);
        painter.fillRect(event->rect(), goldColor());
    }
    // Called last, so that the indicator and text land on top of the gold.
    QCheckBox::paintEvent(event);
}

}  // namespace gt
