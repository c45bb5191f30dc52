#pragma once
// A stepper: two small arrow buttons that step a whole number between a minimum and a maximum.
// It takes no text and never the keyboard focus, so the screen's letter keys stay the screen's;
// a label beside it shows the value.
#include <QWidget>

class QToolButton;

namespace gt::crosstaker {

class CrossStepper : public QWidget {
    Q_OBJECT
public:
    explicit CrossStepper(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setValue(int value);  // clamped; no signal
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // A step as the arrows take it: emits `stepped` when the value changed.
    void stepBy(int steps);

signals:
    void stepped(int value);

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int min_ = 0;
    int max_ = 99;
    int value_ = 0;
};

}  // namespace gt::crosstaker
