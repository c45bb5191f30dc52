/*
 * Shows titles as flat, button-like rows and reports which one was clicked. The model holds the
 * titles and the number of the current row, the delegate paints from the model's roles, and the
 * view turns a click into rowChosen. A click does not move the tint by itself: the receiver must
 * call setCurrentRow.
 */
#include "video_tools/folderplayer/pick_list.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace gt::video_tools {

PickListModel::PickListModel(QObject* parent) : QAbstractListModel(parent) {}

// The reset makes attached views read everything again. current_ is kept, so a caller with a new
// list sets it afterwards.
void PickListModel::setTitles(const QStringList& titles) {
    beginResetModel();
    titles_ = titles;
    endResetModel();
}

void PickListModel::setTitle(int row, const QString& title) {
    if (row < 0 || row >= titles_.size()) return;
    titles_[row] = title;
    emit dataChanged(index(row), index(row));
}

// current_ is stored before the signals, so a view that asks at once gets the new answer. Going
// from row 2 to row 5 refreshes both; with -1 only the old row is refreshed. The range test also
// covers an old row beyond a list that has since become shorter.
void PickListModel::setCurrentRow(int row) {
    const int old = current_;
    current_ = row;
    for (int r : {old, row})
        if (r >= 0 && r < titles_.size())
            emit dataChanged(index(r), index(r), {IsCurrentRole, Qt::BackgroundRole});
}

int PickListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(titles_.size());
}

QVariant PickListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= titles_.size()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return titles_[index.row()];
        case IsCurrentRole:
            return index.row() == current_;
        default:
            return {};
    }
}

Qt::ItemFlags PickListModel::flags(const QModelIndex& index) const {
    // Enabled but never selectable: rows are chosen as buttons are pressed.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

PickRowDelegate::PickRowDelegate(QColor tint, QObject* parent) : QStyledItemDelegate(parent), tint_(tint) {}

void PickRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    if (index.data(PickListModel::IsCurrentRole).toBool()) painter->fillRect(r, tint_);
    // The hover colour is nearly transparent and painted after the tint, so a current row still
    // shows its tint under the mouse.
    if (option.state & QStyle::State_MouseOver) {
        QColor hover = option.palette.color(QPalette::Text);
        hover.setAlphaF(0.07f);
        painter->fillRect(r, hover);
    }
    painter->setPen(option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    const QString text =
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideMiddle, r.width() - 8);
    painter->drawText(r, Qt::AlignCenter, text);
    painter->restore();
}

QSize PickRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // At least 5 pixels above and below the text: a font 16 high gives a row of 26 or more.
    s.setHeight(std::max(s.height(), option.fontMetrics.height() + 10));
    return s;
}

PickList::PickList(QColor tint, QWidget* parent) : QListView(parent), model_(new PickListModel(this)) {
    setModel(model_);
    setItemDelegate(new PickRowDelegate(tint, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // Lets the view follow the mouse with no button held, which the hover effect in paint relies
    // on.
    setMouseTracking(true);
    setUniformItemSizes(true);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit rowChosen(i.row());
    });
}

void PickList::clickRow(int row) {
    if (row >= 0 && row < model_->rowCount()) emit rowChosen(row);
}

}  // namespace gt::video_tools
