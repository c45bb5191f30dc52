#pragma once
// The pick lists of the video utilities (athletes, the videos of a folder): one column of rows
// drawn as flat buttons, the current row tinted. A click on a row chooses it (rowChosen); the
// list itself never shows a selection of its own, and it never takes the keyboard focus, so the
// screen's keys still reach the screen.
#include <QAbstractListModel>
#include <QColor>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

namespace gt::video_tools {

class PickListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PickListModel(QObject* parent = nullptr);

    void setTitles(const QStringList& titles);
    const QStringList& titles() const { return titles_; }
    void setTitle(int row, const QString& title);
    // The tinted row; -1 (or any row outside the list): none.
    void setCurrentRow(int row);
    int currentRow() const { return current_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static constexpr int IsCurrentRole = Qt::UserRole + 1;

private:
    QStringList titles_;
    int current_ = -1;
};

class PickRowDelegate : public QStyledItemDelegate {
public:
    PickRowDelegate(QColor tint, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    const QColor& tint() const { return tint_; }

private:
    QColor tint_;
};

// A list view over its own model and delegate; `tint` is the current row's colour (its alpha
// included).
class PickList : public QListView {
    Q_OBJECT
public:
    PickList(QColor tint, QWidget* parent = nullptr);
    PickListModel* pickModel() const { return model_; }
    // A click as on the row's button.
    void clickRow(int row);

signals:
    void rowChosen(int row);

private:
    PickListModel* model_;
};

}  // namespace gt::video_tools
