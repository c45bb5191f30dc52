#pragma once
// The time-trial list as a table model: one row per timed run, columns by their identifiers
// (time_trial_columns.h). The runs and the gate row are the screen's; `reload` shows them again.
#include <QAbstractTableModel>
#include <vector>

#include "crosstaker/time_trial_columns.h"

namespace gt::crosstaker {

class TimeTrialTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TimeTrialTableModel(QObject* parent = nullptr);

    // `runs` must outlive the model or be replaced by the next call.
    void setRuns(const std::vector<ttdata030>* runs);
    // New columns for the row; no columns when `row` is empty.
    void setColumns(std::vector<TimeTrialColumn> columns, std::vector<GateButton> row);
    void reload();

    const std::vector<TimeTrialColumn>& columns() const { return columns_; }
    // The column with this identifier; -1 when there is none.
    int columnOf(const QString& identifier) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<ttdata030>* runs_ = nullptr;
    std::vector<TimeTrialColumn> columns_;
    std::vector<GateButton> row_;
};

}  // namespace gt::crosstaker
