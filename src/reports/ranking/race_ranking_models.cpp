// The two tables of the race ranking screen as models: the ranking of the chosen category and
// the races imported.
#include "app/app_state.h"
#include "core/values.h"
#include "reports/ranking/racereportVC.h"

namespace gt {

// --- the ranking table ----------------------------------------------------------------------

RaceRankingModel::RaceRankingModel(const racereportVC* screen)
    : QAbstractTableModel(nullptr), screen_(screen) {}

// The order matches the column numbers used in data(), the titles in headerData() and the widths
// set by the screen, so a new or moved column must change in all of them.
QStringList RaceRankingModel::columnIdentifiers() {
    return {QStringLiteral("idPos"), QStringLiteral("idName"), QStringLiteral("idTotal"),
            QStringLiteral("idRaces")};
}

int RaceRankingModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent must give 0. The count is read from the
    // screen's state each time; the model keeps no copy.
    return parent.isValid() ? 0 : static_cast<int>(screen_->state().tabledata.size());
}

int RaceRankingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant RaceRankingModel::data(const QModelIndex& index, int role) const {
    // Besides invalid indexes this rejects rows beyond the current count, which keeps the access
    // to tabledata below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return {};
    const tableracedata& row = screen_->state().tabledata[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case 0:
            // The position is just the row number plus one, which is right only while tabledata is
            // sorted with the ranked rows first. Equal totals still get different positions, such
            // as 1 and 2.
            return row.ranked ? QVariant(index.row() + 1) : QVariant(QString());
        case 1:
            return QString::fromStdString(row.name);
        case 2:
            return row.ranked ? twoDecimalString(row.totalpoints) : QString();
        case 3:
            // std::int64_t is a different built-in type on different platforms; the cast gives the
            // variant one fixed type.
            return QVariant::fromValue(static_cast<qlonglong>(row.totalraces));
        default:
            return {};
    }
}

Qt::ItemFlags RaceRankingModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant RaceRankingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The bound on section also protects the lookup in titles.
    if (orientation != Qt::Horizontal || section < 0 || section >= 4) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"Pos", "Name", "Total", "Races"};
    return QString::fromLatin1(titles[section]);
}

void RaceRankingModel::reload() {
    // The rows live in the screen's state, so the reset only makes the views read them again.
    // Without it they would go on showing the old row count.
    beginResetModel();
    endResetModel();
}

ImportedRacesModel::ImportedRacesModel(const racereportVC* screen)
    : QAbstractTableModel(nullptr), screen_(screen) {}

int ImportedRacesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(screen_->state().importeddata.size());
}

int ImportedRacesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant ImportedRacesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const importedracesdata& race = screen_->state().importeddata[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return QString::fromStdString(race.name);
    // The tooltip repeats the whole line, as a long one can be cut off in the narrow list.
    if (role == Qt::ToolTipRole) return QString::fromStdString(race.name);
    return {};
}

QVariant ImportedRacesModel::headerData(int, Qt::Orientation, int) const {
    // The base class would number the column and the rows; the screen hides both headers anyway.
    return {};
}

void ImportedRacesModel::reload() {
    beginResetModel();
    endResetModel();
}

}  // namespace gt
