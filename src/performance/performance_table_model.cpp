// The model of the screen's athlete and race tables: the columns, the cells and the ticks.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

#include "app/helpers/segmented_control.h"
#include "app/images.h"
#include "core/log.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"

namespace gt {

// Serves five tables with one class: table_ picks the columns, the row source and the cell text in
// each switch. The model keeps no rows of its own and reads the screen's lists through screen_ on
// every call, so code that changes the length of a list has to call reload() for the views to
// notice. The one edit is a race's tick, which goes through setData into the screen's race list
// and then redraws the sections.
PerformanceTableModel::PerformanceTableModel(performanceanalysisVC* screen, Table table)
    : QAbstractTableModel(screen), screen_(screen), table_(table) {}

// The order here fixes the column numbers that data, setData, flags and headerData test.
// columnCount is the length of this list, so a new column also needs its title and its cell.
QStringList PerformanceTableModel::columnIdentifiers() const {
    switch (table_) {
        case Table::athletes:
            return {QStringLiteral("nameID")};
        case Table::races:
            return {QStringLiteral("checkID"), QStringLiteral("raceNameID"), QStringLiteral("raceYearID")};
        case Table::raceResults:
            return {QStringLiteral("raceID"), QStringLiteral("posID"), QStringLiteral("phaseID"),
                    QStringLiteral("icf pointsID")};
        case Table::toInclude:
        case Table::included:
            return {QStringLiteral("testID")};
    }
    return {};
}

int PerformanceTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid()) return 0;
    switch (table_) {
        case Table::athletes:
            return static_cast<int>(screen_->athletes.size());
        case Table::races:
            return static_cast<int>(screen_->data.races.size());
        case Table::raceResults:
            return static_cast<int>(screen_->raceResults.size());
        case Table::toInclude:
            // Without the type pop-up the season list is used. "Race" gives 1 row, any other type
            // 7.
            return static_cast<int>(screen_->exportTypePUB &&
                                            screen_->exportTypePUB->currentText() == QStringLiteral("Race")
                                        ? screen_->racesWhattoExport.size()
                                        : screen_->seasonSummaryWhattoExport.size());
        case Table::included:
            return static_cast<int>(screen_->includedToReport.size());
    }
    return 0;
}

int PerformanceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnIdentifiers().size());
}

QVariant PerformanceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    static const QStringList athletes{QStringLiteral("Athlete")};
    static const QStringList races{QString(), QStringLiteral("Race"), QStringLiteral("Year")};
    static const QStringList results{QStringLiteral("Race"), QStringLiteral("Pos"), QStringLiteral("Phase"),
                                     QStringLiteral("ICF Points")};
    switch (table_) {
        case Table::athletes:
            return athletes.value(section);
        case Table::races:
            return races.value(section);
        case Table::raceResults:
            return results.value(section);
        case Table::toInclude:
            return section == 0 ? QStringLiteral("To include") : QVariant();
        case Table::included:
            return section == 0 ? QStringLiteral("Included") : QVariant();
    }
    return {};
}

QVariant PerformanceTableModel::data(const QModelIndex& index, int role) const {
    // checkIndex also compares the row with the current rowCount, so an index left over from a
    // longer list stops here and the indexing by row below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    // The tick column has to leave before the switch, where any races column other than 1 yields
    // the year as text.
    if (table_ == Table::races && index.column() == 0) {
        if (role == Qt::CheckStateRole) return screen_->data.races[row].check ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    switch (table_) {
        case Table::athletes:
            return QString::fromStdString(screen_->athletes[row].athlete);
        case Table::races:
            return index.column() == 1 ? QString::fromStdString(screen_->data.races[row].event)
                                       : QString::number(screen_->data.races[row].year);
        case Table::raceResults: {
            const auto& r = screen_->raceResults[row];
            // The points are worked out from the row and the counted races at each request. The
            // other three columns are stored strings, and at() throws if a row has fewer.
            if (index.column() == 3) return QString::fromStdString(icfPointsText(r, screen_->countedRaces()));
            return QString::fromStdString(r.at(static_cast<std::size_t>(index.column())));
        }
        case Table::toInclude:
            // Has to choose the same list as rowCount, or rows and texts would disagree.
            return (screen_->exportTypePUB->currentText() == QStringLiteral("Race")
                        ? screen_->racesWhattoExport
                        : screen_->seasonSummaryWhattoExport)
                .value(index.row());
        case Table::included:
            return screen_->includedToReport.value(index.row());
    }
    return {};
}

bool PerformanceTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (table_ != Table::races || index.column() != 0 || role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Only a full tick counts: a partial state is stored as false. The store comes before the
    // signal and the refresh because both lead to reads of the new value.
    screen_->data.races[static_cast<std::size_t>(index.row())].check = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    screen_->refreshSections();
    return true;
}

Qt::ItemFlags PerformanceTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Race rows can't be selected, and only column 0 carries the flag that lets a click toggle its
    // box.
    if (table_ == Table::races)
        return index.column() == 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PerformanceTableModel::reload() {
    // The list itself is already changed by the caller. The empty reset makes attached views ask
    // for everything again, and it also drops their selection.
    beginResetModel();
    endResetModel();
}

}  // namespace gt
