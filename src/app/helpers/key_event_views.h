#pragma once
// Small view classes the screens make by name.
#include <QCheckBox>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QWidget>

namespace gt {

// Containers that take keyboard focus.
class viewwithkeyevent : public QWidget {
    Q_OBJECT
public:
    explicit viewwithkeyevent(QWidget* parent = nullptr);
};

class imagewithkeyevent : public QLabel {
    Q_OBJECT
public:
    explicit imagewithkeyevent(QWidget* parent = nullptr);
};

// An overlay that lets every mouse event through to the widgets behind it.
class UserInterectionDisabledView : public QWidget {
    Q_OBJECT
public:
    explicit UserInterectionDisabledView(QWidget* parent = nullptr);
};

// A diagnostic drawing surface: prints "TEST" on a click and "TEST d" on a right click.
class drawingTestView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Table rows whose selection is gold instead of the accent colour (Qt draws rows through the
// item delegate, so the row view is one).
class MyRowView : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// A switch that shows its on state in gold.
class mySwitch : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gt
