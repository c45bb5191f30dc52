#pragma once
// The table analyzer's two tables: one model per table over the screen's state (cells asked
// for when a view needs them, kept until the next reload) and one delegate that paints a cell
// as a flat button: its colour, its centred text, the team-radio mark. Cells hold no widgets.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <vector>

#include "video_tools/tableanalyzer/split_cells.h"

namespace gt::video_tools {

class SplitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { TeamRadioRole = Qt::UserRole + 1, ColumnIdRole };
    using Rows = std::function<int()>;
    using Cell = std::function<TableCell(int row, const QString& columnId)>;
    SplitTableModel(Rows rows, Cell cell, QObject* parent = nullptr);

    void setColumns(std::vector<SplitColumn> columns);
    const std::vector<SplitColumn>& columns() const { return columns_; }
    QString columnId(int column) const;
    int columnOf(const QString& id) const;  // -1 when none
    // Drops the cells kept: the views ask again.
    void reload();
    TableCell cellAt(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Rows rows_;
    Cell cell_;
    std::vector<SplitColumn> columns_;
    int rowCount_ = 0;
    mutable std::vector<std::optional<TableCell>> cells_;
};

class SplitCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace gt::video_tools
