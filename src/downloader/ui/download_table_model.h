#pragma once
// The download table: one row per run, columns by identifier (catID, bibID, nameID, statusID,
// phaseID, fixID, a check box).
#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "downloader/download_rows.h"

namespace gt::downloader {

class DownloadTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DownloadTableModel(std::vector<downloaderStruct>& rows, QObject* parent = nullptr);

    static QString columnIdentifier(int column);
    static int columnOf(const QString& identifier);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The list changed in length or order.
    void reload();
    // Only these rows changed in place (a tick).
    void rowsUpdated(const std::vector<int>& rows);

    std::function<void(int row, bool on)> onFixToggled;

private:
    std::vector<downloaderStruct>& rows_;
};

}  // namespace gt::downloader
