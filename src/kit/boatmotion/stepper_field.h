#pragma once
// A number field with up and down steps: a line edit beside two small buttons, holding a double
// within bounds. Typing a whole decimal number (no blanks, nothing after it) sets the value,
// clamped to the bounds; other text leaves the value as it was. A step moves it by `step`
// within the bounds and shows it (at least one decimal: 10 shows "10.0").
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace gt::boatmotion {

class StepperField : public QWidget {
    Q_OBJECT
public:
    explicit StepperField(QWidget* parent = nullptr);

    void setBounds(double minimum, double maximum);
    void setStep(double step) { step_ = step; }
    void setValue(double value);  // clamped; shown
    double value() const { return value_; }
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double step() const { return step_; }

    // How the value is shown in the field (default: shortest form with at least one decimal).
    void setFormatter(std::function<QString(double)> format);
    static QString defaultText(double value);

    QLineEdit* field() const { return field_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    void stepBy(int steps);

signals:
    void valueChanged(double value);         // by typing or a step
    void textRejected(const QString& text);  // typed text that is not a number

private:
    void takeText();
    void show(double value);

    QLineEdit* field_;
    QToolButton* up_;
    QToolButton* down_;
    double min_ = 0;
    double max_ = 100;
    double step_ = 1;
    double value_ = 0;
    std::function<QString(double)> format_;
};

}  // namespace gt::boatmotion
