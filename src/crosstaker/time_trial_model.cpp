/*
 * Presents a borrowed vector of timed runs and its own copy of the columns to Qt's views as a
 * table. Cell texts are not stored: data() asks timeTrialCell for them on each request, passing
 * the run, the column's identifier and the gate row kept by setColumns. The setters and reload all
 * reset the model, so views drop their selection and persistent indexes each time.
 */
#include "crosstaker/time_trial_model.h"

namespace gt::crosstaker {

TimeTrialTableModel::TimeTrialTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TimeTrialTableModel::setRuns(const std::vector<ttdata030>* runs) {
    beginResetModel();
    runs_ = runs;
    endResetModel();
}

void TimeTrialTableModel::setColumns(std::vector<TimeTrialColumn> columns, std::vector<GateButton> row) {
    beginResetModel();
    columns_ = std::move(columns);
    row_ = std::move(row);
    endResetModel();
}

// The model gets no notice when the vector behind runs_ is edited or changes size. The empty reset
// makes views ask for the row count and the cells again.
void TimeTrialTableModel::reload() {
    beginResetModel();
    endResetModel();
}

int TimeTrialTableModel::columnOf(const QString& identifier) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].identifier == identifier) return static_cast<int>(i);
    return -1;
}

int TimeTrialTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent gives 0. Before any runs are set the
    // list has no rows, though its columns can already show.
    if (parent.isValid() || !runs_) return 0;
    return static_cast<int>(runs_->size());
}

int TimeTrialTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TimeTrialTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !runs_ || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const TimeTrialColumn& column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return timeTrialCell((*runs_)[static_cast<std::size_t>(index.row())], column.identifier, row_);
        case Qt::TextAlignmentRole:
            return column.identifier == QLatin1String("idName")
                       ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                       : QVariant(int(Qt::AlignCenter));
        // Gives callers the column's identifier, so they need not rely on its position, which
        // changes with the gate row.
        case Qt::UserRole:
            return column.identifier;
        default:
            return {};
    }
}

QVariant TimeTrialTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount()) return {};
    const TimeTrialColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
            return column.title;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::UserRole:
            return column.identifier;
        default:
            return {};
    }
}

}  // namespace gt::crosstaker
