#pragma once
// A stepper: a spin box shown as its up and down arrows only, beside the field that shows the
// number. It is sized to its arrows, so no layout squeezes a value field into a sliver beside
// them; the keys and the wheel step it as a spin box.
class QAbstractSpinBox;

namespace gt {

void makeStepper(QAbstractSpinBox* box);

// The width the arrows need within the box's frame.
int stepperWidth(const QAbstractSpinBox* box);

}  // namespace gt
