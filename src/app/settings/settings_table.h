/*
 * Builds the tables and reads them back. makeTable keeps a column's identifier in its header item
 * under Qt::UserRole, and columnIdentifier and columnWithIdentifier look there, so a lookup does
 * not depend on the title shown. selectedRows and selectedRow turn the table's selection into row
 * numbers.
 */
#pragma once
// The settings screen's tables: columns told apart by identifier, rows 22 points high, cells of
// centred, read-only text.
#include <QColor>
#include <QHeaderView>
#include <QTableWidget>
#include <utility>
#include <vector>

namespace gt::settingsui {

inline constexpr int rowHeight = 22;

inline QTableWidget* makeTable(QWidget* parent, const char* outlet,
                               const std::vector<std::pair<const char*, const char*>>& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(outlet));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        // In a pair, first is the identifier and second the title shown.
        auto* header = new QTableWidgetItem(QString::fromUtf8(columns[static_cast<std::size_t>(c)].second));
        header->setData(Qt::UserRole, QString::fromLatin1(columns[static_cast<std::size_t>(c)].first));
        table->setHorizontalHeaderItem(c, header);
    }
    table->verticalHeader()->hide();
    // The vertical header still sets the height of the rows while it is hidden.
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

inline QString columnIdentifier(const QTableWidget* table, int column) {
    const QTableWidgetItem* header = table->horizontalHeaderItem(column);
    return header ? header->data(Qt::UserRole).toString() : QString();
}

// Gives the leftmost match, or -1. An empty id matches a column that has no header item, since
// columnIdentifier gives an empty string for it.
inline int columnWithIdentifier(const QTableWidget* table, const QString& id) {
    for (int c = 0; c < table->columnCount(); ++c)
        if (columnIdentifier(table, c) == id) return c;
    return -1;
}

inline QTableWidgetItem* textCell(const QString& text, const QColor& color = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A default QColor is invalid, so without a colour the cell keeps the table's own text colour.
    if (color.isValid()) item->setForeground(color);
    return item;
}

inline std::vector<int> selectedRows(const QTableWidget* table) {
    std::vector<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection model promises no row order; sorting makes front() in selectedRow the topmost
    // row.
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline int selectedRow(const QTableWidget* table) {
    const auto rows = selectedRows(table);
    return rows.empty() ? -1 : rows.front();
}

}  // namespace gt::settingsui
