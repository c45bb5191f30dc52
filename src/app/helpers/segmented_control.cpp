/*
 * A row of checkable buttons that acts as one choice. Each button's id in the group is its title's
 * position, and the methods find buttons by that id. A QButtonGroup is exclusive by default, so
 * checking one button unchecks the previous one.
 */
#include "app/helpers/segmented_control.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QToolButton>

namespace gt {

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(titles[i]);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setMinimumWidth(56);
        group_->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    if (!titles.isEmpty()) group_->button(0)->setChecked(true);
    // idClicked follows clicks, not checked state, so setSelectedSegment changes the choice
    // silently while clickSegment also triggers activated.
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
}

void SegmentedControl::setSelectedSegment(int index) {
    // button() gives null for an id it does not know, so an index out of range is ignored.
    if (QAbstractButton* b = group_->button(index)) b->setChecked(true);
}

void SegmentedControl::clickSegment(int index) {
    // click() does nothing on a disabled button.
    if (QAbstractButton* b = group_->button(index)) b->click();
}

void SegmentedControl::setSegmentEnabled(int index, bool enabled) {
    if (QAbstractButton* b = group_->button(index)) b->setEnabled(enabled);
}

bool SegmentedControl::isSegmentEnabled(int index) const {
    const QAbstractButton* b = group_->button(index);
    return b && b->isEnabled();
}

}  // namespace gt
