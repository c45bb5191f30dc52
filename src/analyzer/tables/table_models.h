#pragma once
// The run analysis's tables: one model per table that asks for its rows and cells when a view
// needs them (and keeps them until the next reload), and one delegate that paints a cell.
#include <QAbstractTableModel>
#include <QFont>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <vector>

#include "analyzer/analyzer_state.h"
#include "analyzer/tables/cell_values.h"

namespace gt::analyzer {

class RunTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowCount = std::function<int()>;
    using Cell = std::function<CellSpec(int row, const QString& columnId)>;
    RunTableModel(RowCount rows, Cell cell, QObject* parent = nullptr);

    void setColumns(std::vector<ColumnSpec> columns);
    const std::vector<ColumnSpec>& columns() const { return columns_; }
    QString columnId(int column) const;
    // Drops every cell kept: the next paint asks again.
    void reload();
    // Drops the cells kept in the columns named and has them painted again; the rows, the
    // selection and the scroll stay.
    void refreshColumns(const std::vector<QString>& ids);
    // The cell shown at the index (asked for once until the next reload).
    const CellSpec& cellAt(const QModelIndex& index) const;
    void setSelectable(bool selectable) { selectable_ = selectable; }
    void setZoom(double zoom) { zoom_ = zoom; }
    // The header's font per column, smaller where the title would not fit its column.
    void setHeaderFonts(std::vector<QFont> fonts);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    RowCount rows_;
    Cell cell_;
    std::vector<ColumnSpec> columns_;
    std::vector<QFont> headerFonts_;
    int rowCount_ = 0;
    mutable std::vector<std::optional<CellSpec>> cells_;
    bool selectable_ = false;
    double zoom_ = 1;
};

// Paints a CellSpec: background, frame, text, marks, icons, micro-split boxes, check boxes and
// colour wells. The zoom scales the marks and icons.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setZoom(double zoom) { zoom_ = zoom; }
    void setStripeRows(bool stripe) { stripeRows_ = stripe; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    double zoom_ = 1;
    bool stripeRows_ = false;
};

}  // namespace gt::analyzer
