#pragma once
// A box for a name picked from a list or typed, in a frame too narrow for the longest names of
// a start list: while not typed in, a name that does not fit is shown cut at its tail with an
// ellipsis and whole in the box's tooltip; the pop-up list is as wide as its longest name. The
// box's text stays the whole name.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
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
