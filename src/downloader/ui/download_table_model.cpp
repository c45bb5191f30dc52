/*
 * Shows the downloader's runs to a Qt view straight from the list its owner holds, without a copy.
 * The list must therefore outlive the model, and whoever changes it must call reload or
 * rowsUpdated afterwards, or the view goes on showing old rows. Cells are chosen by column
 * identifier, and the tick of the fix column is the one value the view can edit.
 */
#include "downloader/ui/download_table_model.h"

namespace gt::downloader {
namespace {
// Both arrays and the count go together: position c in each is column c, so a new column needs an
// entry in both, a higher count and a branch in data.
const char* const identifiers[] = {"catID", "bibID", "nameID", "statusID", "phaseID", "fixID"};
const char* const titles[] = {"Cat", "Bib", "Name", "Status", "Phase", "Fix"};
constexpr int columns = 6;
}  // namespace

DownloadTableModel::DownloadTableModel(std::vector<downloaderStruct>& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows) {}

QString DownloadTableModel::columnIdentifier(int column) {
    return column >= 0 && column < columns ? QString::fromLatin1(identifiers[column]) : QString();
}

int DownloadTableModel::columnOf(const QString& identifier) {
    for (int c = 0; c < columns; ++c)
        if (identifier == QLatin1String(identifiers[c])) return c;
    return -1;
}

int DownloadTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(rows_.size());
}
int DownloadTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

QVariant DownloadTableModel::data(const QModelIndex& index, int role) const {
    // The owner may have shortened the list before calling reload, so an index the view still
    // holds can point past its end.
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const downloaderStruct& r = rows_[std::size_t(index.row())];
    const QString id = columnIdentifier(index.column());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::ToolTipRole && id == "nameID") return QString::fromStdString(r.name);
    if (id == "fixID")
        return role == Qt::CheckStateRole ? QVariant(r.fix ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role != Qt::DisplayRole) return {};
    if (id == "catID") return QString::fromStdString(r.cat);
    if (id == "bibID") return QString::number(r.bib);
    if (id == "nameID") return QString::fromStdString(r.name);
    if (id == "statusID") return QString::fromStdString(r.status);
    if (id == "phaseID") return QString::fromStdString(r.phase);
    return {};
}

QVariant DownloadTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns)
        return QString::fromLatin1(titles[section]);
    return QAbstractTableModel::headerData(section, o, role);
}

Qt::ItemFlags DownloadTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && columnIdentifier(index.column()) == "fixID") f |= Qt::ItemIsUserCheckable;
    return f;
}

bool DownloadTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || columnIdentifier(index.column()) != "fixID")
        return false;
    if (index.row() >= int(rows_.size())) return false;
    const bool on = value.toInt() == Qt::Checked;
    // With a handler set, the model leaves the row alone and the handler has to store the tick;
    // without one the model writes it. The view is told to read the cell again in both cases.
    if (onFixToggled)
        onFixToggled(index.row(), on);
    else
        rows_[std::size_t(index.row())].fix = on;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

void DownloadTableModel::reload() {
    // The reset comes after the list has already changed. It makes views drop their selection and
    // persistent indexes, so a mere tick goes through rowsUpdated instead.
    beginResetModel();
    endResetModel();
}

void DownloadTableModel::rowsUpdated(const std::vector<int>& rows) {
    for (int r : rows)
        if (r >= 0 && r < int(rows_.size())) emit dataChanged(index(r, 0), index(r, columns - 1));
}

}  // namespace gt::downloader
