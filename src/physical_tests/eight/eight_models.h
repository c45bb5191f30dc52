#pragma once
// The table models of the figure-eight screens: the test screen's splits and summary tables,
// the results window's table and the analyzer's two tables. Each column has its identifier
// (columnId); cells give their text, their band as the background role and black text. Bands
// are worked out once per reload from all rows, never while painting. QtGui only.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "physical_tests/eight/datafor8.h"
#include "physical_tests/eight/eight_analyzer.h"
#include "physical_tests/eight/eight_values.h"

namespace gt::eight {

struct EightCell {
    QString text;
    std::optional<QColor> background;
    Qt::Alignment alignment = Qt::AlignCenter;
};

class EightTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    EightTableModel(QStringList ids, QStringList titles, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString columnId(int column) const { return ids_.value(column); }
    int columnOf(const QString& id) const { return int(ids_.indexOf(id)); }
    // The rows changed (order, count or values): the bands are worked out again.
    void reload();

    virtual EightCell cell(int row, int column) const = 0;

protected:
    virtual int rows() const = 0;
    virtual void recomputeBands() {}

private:
    QStringList ids_;
    QStringList titles_;
};

// The test screen's splits table: one row per run.
class SplitsTableModel : public EightTableModel {
    Q_OBJECT
public:
    SplitsTableModel(const std::vector<Datafor8Ref>* rows, QObject* parent = nullptr);
    EightCell cell(int row, int column) const override;

protected:
    int rows() const override { return int(rows_->size()); }
    void recomputeBands() override;

private:
    double value(const datafor8& run, int column) const;
    const std::vector<Datafor8Ref>* rows_;
    std::vector<ColumnBands> bands_;  // per column; empty for the text columns
};

// The test screen's summary table: one row for the chosen run, none without one.
class SummaryTableModel : public EightTableModel {
    Q_OBJECT
public:
    explicit SummaryTableModel(QObject* parent = nullptr);
    void setRun(Datafor8Ref run);
    const Datafor8Ref& run() const { return run_; }
    EightCell cell(int row, int column) const override;

protected:
    int rows() const override { return run_ ? 1 : 0; }

private:
    Datafor8Ref run_;
};

// The results window: one row per run, position first, every number banded.
class ResultsTableModel : public EightTableModel {
    Q_OBJECT
public:
    ResultsTableModel(const std::vector<Datafor8Ref>* rows, QObject* parent = nullptr);
    EightCell cell(int row, int column) const override;
    // The number kind of a column (1 to 6), 0 for position and name.
    static int kindOf(int column) { return column >= 2 && column <= 7 ? column - 1 : 0; }

protected:
    int rows() const override { return int(rows_->size()); }
    void recomputeBands() override;

private:
    const std::vector<Datafor8Ref>* rows_;
    std::array<ColumnBands, 7> bands_{};  // by kind
};

// The analyzer's results and comparison tables: "ID0" to "ID6".
class AnalyzerTableModel : public EightTableModel {
    Q_OBJECT
public:
    AnalyzerTableModel(const std::vector<eighttestcodable>* rows, QObject* parent = nullptr);
    EightCell cell(int row, int column) const override;

protected:
    int rows() const override { return int(rows_->size()); }

private:
    const std::vector<eighttestcodable>* rows_;
};

}  // namespace gt::eight
