/*
 * Steps a whole number with two arrow buttons. A click goes through stepBy, which clamps the sum
 * to the range and emits stepped just when the value changed, while setRange and setValue clamp
 * without a signal.
 */
#include "crosstaker/cross_stepper.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace gt::crosstaker {

CrossStepper::CrossStepper(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("upB"));
    down_->setObjectName(QStringLiteral("downB"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        // An arrow held down repeats its click.
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        box->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void CrossStepper::setRange(int minimum, int maximum) {
    min_ = minimum;
    // std::clamp needs a lower bound not above the upper one: 6 to 3 becomes 6 to 6.
    max_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, min_, max_);
}

void CrossStepper::setValue(int value) {
    value_ = std::clamp(value, min_, max_);
}

void CrossStepper::stepBy(int steps) {
    const int next = std::clamp(value_ + steps, min_, max_);
    // At a maximum of 10, a step up gives 10 again and emits nothing.
    if (next == value_) return;
    value_ = next;
    emit stepped(value_);
}

}  // namespace gt::crosstaker
