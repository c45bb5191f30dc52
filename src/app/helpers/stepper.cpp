#include "app/helpers/stepper.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace gt {

int stepperWidth(const QAbstractSpinBox* box) {
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.rect = QRect(0, 0, 100, box->sizeHint().height());
    const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
    const int frame = box->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, box);
    return up.width() + 2 * frame + 2;
}

void makeStepper(QAbstractSpinBox* box) {
    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The number is shown by the field beside; the arrows alone are seen. Keys typed into the
    // focused stepper still set its value.
    if (auto* own = box->findChild<QLineEdit*>()) own->hide();
    box->setFixedWidth(stepperWidth(box));
}

}  // namespace gt
