#pragma once
// A box for a name picked from a list or typed, in a frame that may be too narrow for the
// longest names: while not typed in (also just chosen from the list, the keyboard still in the
// box), a name that does not fit is shown cut at its tail with an ellipsis and whole in the box's
// tooltip; the pop-up list is as wide as its longest name. The box's text stays the whole name.
#include <QComboBox>
#include <QLineEdit>

namespace gt::crosstaker {

class NameEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)
public:
    using QLineEdit::QLineEdit;

    // The text as the field shows it: whole while typed in or when it fits its field, else cut
    // at its tail with an ellipsis.
    QString shownText() const;
    bool fits() const;
    // A name chosen from the list is not typed in, though the keyboard stays in the field.
    void showChosen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect textRect() const;
    bool typedIn() const { return hasFocus() && typing_; }

    bool typing_ = false;  // keys or a click went into the field since it took the keyboard
};

class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);

    NameEdit* nameEdit() const { return edit_; }
    void showPopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showWholeInTooltip();

    NameEdit* edit_ = nullptr;
};

}  // namespace gt::crosstaker
