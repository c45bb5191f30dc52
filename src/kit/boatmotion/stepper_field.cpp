/*
 * Joins a line edit and two arrow buttons around one double that is kept within bounds. Steps and
 * calls from code go through setValue, which clamps and rewrites the text, while typed text is
 * parsed in takeText. Only stepping and typing emit signals; setting the value or bounds from code
 * is silent, so a listener can call setValue without starting a loop.
 */
#include "kit/boatmotion/stepper_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/numbers.h"

namespace gt::boatmotion {

StepperField::StepperField(QWidget* parent)
    : QWidget(parent), field_(new QLineEdit(this)), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    field_->setObjectName(QStringLiteral("stepperTF"));
    up_->setObjectName(QStringLiteral("stepperUpB"));
    down_->setObjectName(QStringLiteral("stepperDownB"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Without focus on the arrows, clicking one leaves the keyboard in the field.
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow down repeats its clicked signal, so the value keeps moving.
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
    }
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(field_, 1);
    row->addLayout(arrows);
    // show calls format_, so it must be set before the first show at the end of the constructor.
    format_ = &StepperField::defaultText;
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // Text is taken when editing ends, by Return or by leaving the field, not at each key.
    connect(field_, &QLineEdit::editingFinished, this, &StepperField::takeText);
    show(value_);
}

QString StepperField::defaultText(double value) {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3. A whole 10 gains
    // ".0", while an exponent form such as 1e+20 is left as it is.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains('.') && !text.contains('e')) text += QStringLiteral(".0");
    return text;
}

void StepperField::setBounds(double minimum, double maximum) {
    // The bounds may come in either order; std::clamp needs the lower one first. The held value is
    // then clamped again.
    min_ = std::min(minimum, maximum);
    max_ = std::max(minimum, maximum);
    setValue(value_);
}

// The function must be callable, as it is used at once and at each later show.
void StepperField::setFormatter(std::function<QString(double)> format) {
    format_ = std::move(format);
    show(value_);
}

void StepperField::setValue(double value) {
    value_ = std::clamp(value, min_, max_);
    show(value_);
}

void StepperField::show(double value) {
    field_->setText(format_(value));
}

void StepperField::stepBy(int steps) {
    const double before = value_;
    setValue(value_ + steps * step_);
    // A step that runs into a bound is silent when nothing moved: from 99.5 with step 1 and
    // maximum 100 the first step signals 100, the next one nothing.
    if (value_ != before) emit valueChanged(value_);
}

void StepperField::takeText() {
    const QString text = field_->text();
    const auto number = parseDecimalNumber(text.toStdString());
    if (!number) {
        // The rejected text stays in the field, and value_ still holds the last accepted number.
        emit textRejected(text);
        return;
    }
    value_ = std::clamp(*number, min_, max_);
    // The text is rewritten only if clamping changed the number: with maximum 100, "150" becomes
    // "100.0", but a typed "7" stays "7".
    if (value_ != *number) show(value_);
    emit valueChanged(value_);
}

}  // namespace gt::boatmotion
