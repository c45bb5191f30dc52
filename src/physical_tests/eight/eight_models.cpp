/*
 * Feeds the figure-eight tables from runs that live outside the models. The base class answers the
 * view's questions by role and asks the subclass for a finished cell, and the subclass picks the
 * value, its text and its band. Models with bands keep them from the last reload, so after the
 * rows change reload must run before the cells are right again. The row vectors are held by
 * pointer and must outlive their models.
 */
#include "physical_tests/eight/eight_models.h"

namespace gt::eight {

EightTableModel::EightTableModel(QStringList ids, QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), ids_(std::move(ids)), titles_(std::move(titles)) {}

// A valid parent is a cell, and cells in a flat table have no children, hence 0 there and in
// columnCount.
int EightTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows();
}

int EightTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(ids_.size());
}

QVariant EightTableModel::data(const QModelIndex& index, int role) const {
    // The subclasses index their rows unchecked, so this test is what keeps an index past the
    // current rows away from cell.
    if (!index.isValid() || index.row() >= rows() || index.column() >= columnCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return cell(index.row(), index.column()).text;
        case Qt::BackgroundRole: {
            const auto bg = cell(index.row(), index.column()).background;
            return bg ? QVariant(*bg) : QVariant();
        }
        case Qt::ForegroundRole:
            return QColor(Qt::black);
        case Qt::TextAlignmentRole:
            return int(cell(index.row(), index.column()).alignment);
        default:
            return {};
    }
}

// The column's identifier travels under the user role. The column count comes from the
// identifiers, and a missing title would give an empty heading.
QVariant EightTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return titles_.value(section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::UserRole) return ids_.value(section);
    return {};
}

void EightTableModel::reload() {
    beginResetModel();
    // Worked out inside the reset, so the views find the new bands when they read the cells again.
    // The reset also clears a view's selection without a selectionChanged signal; a caller that
    // wants to keep the row must select it again.
    recomputeBands();
    endResetModel();
}

// ---- Splits ----

SplitsTableModel::SplitsTableModel(const std::vector<Datafor8Ref>* rows, QObject* parent)
    : EightTableModel(
          {"idenName", "idenCat", "idenS1", "idenS2", "idenS3", "idenS4", "idenS5", "idenTot", "idenSdv"},
          {"Name", "Cat", "S1", "S2", "S3", "S4", "S5", "Total", "Sdv"}, parent),
      rows_(rows) {
    // Called here because a virtual call from the base constructor would not reach this class. The
    // vector may be empty but must already exist.
    recomputeBands();
}

double SplitsTableModel::value(const datafor8& run, int column) const {
    // Columns 2 to 6 are splits 1 to 5, so column 4 asks for split(3). Whatever is neither a split
    // nor column 7 falls through to sdv, so callers must keep the text columns out.
    if (column >= 2 && column <= 6) return run.split(column - 1);
    return column == 7 ? run.totalsplit : run.sdv;
}

void SplitsTableModel::recomputeBands() {
    // Indexed by table column; entries 0 and 1 stay empty because those columns hold text.
    bands_.assign(9, {});
    for (int column = 2; column < 9; ++column) {
        std::vector<double> values;
        values.reserve(rows_->size());
        for (const auto& r : *rows_) values.push_back(value(*r, column));
        bands_[std::size_t(column)] = columnBands(values);
    }
}

EightCell SplitsTableModel::cell(int row, int column) const {
    const datafor8& run = *(*rows_)[std::size_t(row)];
    if (column == 0) return {QString::fromStdString(run.athlete), std::nullopt};
    if (column == 1) return {QString::fromStdString(run.cat), std::nullopt};
    const double v = value(run, column);
    return {numberText(v), bandColor(bands_[std::size_t(column)], v)};
}

// ---- Summary ----

SummaryTableModel::SummaryTableModel(QObject* parent)
    : EightTableModel(
          {"idenName", "idenSdv", "idenRTurnSdv", "idenLTurnSdv", "idenTurnSdv", "idenTimeP", "idenTotal"},
          {"Name", "Splits sdv", "Right turn sdv", "Left turn sdv", "Turns sdv", "Time", "Total"}, parent) {}

void SummaryTableModel::setRun(Datafor8Ref run) {
    // An empty run is allowed: rows() then gives 0 and the table shows nothing.
    run_ = std::move(run);
    reload();
}

EightCell SummaryTableModel::cell(int, int column) const {
    // Needs a run. Without one the row count is 0, so data() does not come this far.
    const datafor8& run = *run_;
    switch (column) {
        case 0:
            return {QString::fromStdString(run.athlete), std::nullopt, Qt::AlignLeft | Qt::AlignVCenter};
        case 1:
            return {numberText(run.sdv), std::nullopt};
        case 2:
            return {numberText(runValue(run, 2)), std::nullopt};
        case 3:
            return {numberText(runValue(run, 3)), std::nullopt};
        case 4:
            return {numberText(runValue(run, 4)), std::nullopt};
        case 5:
            // Time comes before the total here, the other way round than in the results table, so
            // the column number cannot serve as the kind.
            return {timePercentText(run.totalsplit), std::nullopt};
        default:
            return {numberText(runValue(run, 5)), std::nullopt};
    }
}

// ---- Results ----

ResultsTableModel::ResultsTableModel(const std::vector<Datafor8Ref>* rows, QObject* parent)
    : EightTableModel(
          {"idenPos", "idenName", "idenSdv", "idenRTurnSdv", "idenLTurnSdv", "idenTurnSdv", "idenTotal",
           "idenTimeP"},
          {"Pos", "Name", "Splits sdv", "Right turn sdv", "Left turn sdv", "Turns sdv", "Total", "Time %"},
          parent),
      rows_(rows) {
    recomputeBands();
}

void ResultsTableModel::recomputeBands() {
    // Slot 0 stays unused, since kind 0 stands for the position and name columns. Runs without a
    // value are left out and do not move the percentiles.
    for (int kind = 1; kind <= 6; ++kind) bands_[std::size_t(kind)] = columnBands(columnValues(*rows_, kind));
}

EightCell ResultsTableModel::cell(int row, int column) const {
    const datafor8& run = *(*rows_)[std::size_t(row)];
    // The position follows the present order of the rows: after a new sort, whichever run is on
    // top shows 1.
    if (column == 0) return {QString::number(row + 1), std::nullopt};
    if (column == 1) return {QString::fromStdString(run.athlete), std::nullopt};
    const int kind = kindOf(column);
    // A missing spread comes back as no value, which gives the text "-" and no colour.
    const auto v = runValue(run, kind);
    return {numberText(v), bandColor(bands_[std::size_t(kind)], v)};
}

// ---- Analyzer ----

AnalyzerTableModel::AnalyzerTableModel(const std::vector<eighttestcodable>* rows, QObject* parent)
    : EightTableModel(
          {"ID0", "ID1", "ID2", "ID3", "ID4", "ID5", "ID6"},
          {"Athlete", "Time", "Splits sdv", "Max turn", "Left turns sdv", "Right turns sdv", "Score"},
          parent),
      rows_(rows) {}

EightCell AnalyzerTableModel::cell(int row, int column) const {
    const eighttestcodable& r = (*rows_)[std::size_t(row)];
    switch (column) {
        case 0:
            return {QString::fromStdString(r.athlete), std::nullopt};
        case 1:
            return {numberText(r.time), std::nullopt};
        case 2:
            return {numberText(r.splitsd), std::nullopt};
        // A figure with too few turns behind it holds the stand-in 5.0, which is no measurement:
        // its cell stays empty (the score still counts the stand-in).
        case 3:
            return {r.allturns.empty() ? QString() : numberText(r.maxturn), std::nullopt};
        case 4:
            // A spread needs two turns where the maximum needs one. With one left and three right
            // turns, this cell is empty while the maximum and the right spread are shown.
            return {r.leftturns.size() < 2 ? QString() : numberText(r.lturnsd), std::nullopt};
        case 5:
            return {r.rightturns.size() < 2 ? QString() : numberText(r.rturnsd), std::nullopt};
        default:
            return {numberText(r.score), std::nullopt};
    }
}

}  // namespace gt::eight
