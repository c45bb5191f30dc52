// The five week tables: their cells, the selected week's header, header clicks and the week
// planner opened by a second click on the selected week.
#include <QCalendarWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>

#include "app/app_state.h"
#include "app/helpers/highlight_header.h"
#include "core/log.h"
#include "planning/ui/planningVC.h"
#include "planning/ui/planning_views.h"

namespace gt {
namespace planning_ui {

// Feeds the season screen's week tables from one lazily filled cell cache per model, and moves the
// selected week from one column to another. A model computes its cells on the first request after
// a reload and answers paints from them until the next one. A header click is turned into a week
// through the column's identifier; it either selects that week or, when it is already selected,
// hands the athlete, year and week to the planner through AppState. selectedMicro holds the
// selection, with -1 for none, and must be set before the headers and the outline are refreshed.
QColor toColor(const planning::Rgba& c) {
    QColor colour;
    // The colour parts run from 0 to 255 and are scaled to the 0 to 1 that setRgbF takes, so 51
    // becomes 0.2; the alpha is passed on as it is and must already lie between 0 and 1.
    colour.setRgbF(static_cast<float>(c.r / 255.0), static_cast<float>(c.g / 255.0),
                   static_cast<float>(c.b / 255.0), static_cast<float>(c.a));
    return colour;
}

WeekTableModel::WeekTableModel(planningVC* screen, planning::WeekTable table, QObject* parent)
    : QAbstractTableModel(parent), screen_(screen), table_(table) {}

int WeekTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : planning::rowCount(table_);
}

int WeekTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The upper table has one column more than the others, and it stands for no week.
    return planning::weeksPerSeason + (table_ == planning::WeekTable::Upper ? 1 : 0);
}

QVariant WeekTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    // With the bounds checked above, this holds just for the upper table's last column. It shows
    // no number, and its identifier is the one that weekColumnClicked ignores.
    const bool extra = section >= planning::weeksPerSeason;
    if (role == columnIdentifierRole)
        return extra ? QStringLiteral("extraID")
                     : QString::fromStdString(planning::weekColumnIdentifier(section));
    if (role == Qt::DisplayRole) return extra ? QString() : QString::number(section + 1);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

// Fills the whole table when it is stale, then returns the cell of the index, or null for an index
// outside the table. The pointer points into cells_, so it must not be kept past a reload: the
// next fill assigns the vector anew.
const WeekTableModel::Cell* WeekTableModel::cellAt(const QModelIndex& index) const {
    const int rows = rowCount();
    const int columns = columnCount();
    if (stale_) {
        // One flat vector, row after row: with 10 columns, row 2 and column 3 would be at 2 * 10 +
        // 3 = 23. The default cells put here also wipe what the last fill left, so a column
        // skipped below comes out blank.
        cells_.assign(static_cast<std::size_t>(rows * columns), Cell{});
        const bool hasAthletes = !appState().curPlanning.athletes.empty();
        const yearsplannings_v6* season = screen_->selectedSeason();
        for (int c = 0; c < columns; ++c) {
            const auto identifier =
                headerData(c, Qt::Horizontal, columnIdentifierRole).toString().toStdString();
            const std::optional<int> week = planning::weekOfColumn(identifier);
            for (int r = 0; r < rows; ++r) {
                Cell& cell = cells_[static_cast<std::size_t>(r * columns + c)];
                if (table_ == planning::WeekTable::Upper) {
                    // The labels may be fewer than the columns. A week past their end, like the
                    // extra column, keeps its empty cell, for which the delegates draw neither
                    // text nor background.
                    if (!week || static_cast<std::size_t>(*week) >= screen_->weekLabels_.size()) continue;
                    const planning::WeekLabel& label = screen_->weekLabels_[static_cast<std::size_t>(*week)];
                    cell.text = QString::fromStdString(label.text);
                    cell.background = toColor(label.background);
                    cell.foreground = QColor(label.whiteText ? Qt::white : Qt::black);
                    continue;
                }
                if (table_ == planning::WeekTable::Test && !week) continue;
                const planning::WeekCell w =
                    planning::weekCell(table_, r, season, week.value_or(-1), hasAthletes);
                cell.text = QString::fromStdString(w.text);
                // A background left unset stays an invalid QVariant, which tells the delegate to
                // fill nothing.
                if (w.background) cell.background = toColor(*w.background);
                cell.testTag = w.testTag;
                if (w.testTag) cell.foreground = QColor(20, 20, 200);
            }
        }
        stale_ = false;
    }
    if (!index.isValid() || index.row() >= rows || index.column() >= columns) return nullptr;
    return &cells_[static_cast<std::size_t>(index.row() * columns + index.column())];
}

QVariant WeekTableModel::data(const QModelIndex& index, int role) const {
    // The alignment is the same for every cell, so it is answered before cellAt and never sets off
    // a fill.
    if (role == Qt::TextAlignmentRole) return index.isValid() ? QVariant(int(Qt::AlignCenter)) : QVariant();
    const Cell* cell = cellAt(index);
    if (!cell) return {};
    switch (role) {
        case Qt::DisplayRole:
            return cell->text;
        case Qt::ToolTipRole:
            // An event label longer than its turned cell is cut there: the tooltip reads it whole.
            return table_ == planning::WeekTable::Upper && !cell->text.isEmpty() ? QVariant(cell->text)
                                                                                 : QVariant();
        case Qt::BackgroundRole:
            return cell->background;
        case Qt::ForegroundRole:
            return cell->foreground;
        case testTagRole:
            return cell->testTag;
        default:
            return {};
    }
}

Qt::ItemFlags WeekTableModel::flags(const QModelIndex& index) const {
    // Shown only: nothing selectable or editable; the test cells still take a click.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Marks the cells stale and tells the views to ask again; the work waits until a cell is next
// requested. The signal names no roles, which in Qt means that all of them may have changed. An
// empty table has no corner indexes to name, so it sends none.
void WeekTableModel::reload() {
    stale_ = true;
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace planning_ui

void planningVC::reloadWeekTables() {
    for (planning_ui::WeekTableModel* model :
         {middleModel_, upperModel_, trainingscoreModel_, lowerModel_, testModel_})
        model->reload();
}

void planningVC::refreshWeekHeaders() {
    // A table whose header is of another class is passed over by the cast. Section -1 takes the
    // mark away, as after clearWeekSelection.
    for (QTableView* table : {upperTV, middleTV, lowerTV, testTV})
        if (auto* header = qobject_cast<HighlightHeaderView*>(table->horizontalHeader()))
            header->setMarkedSection(
                selectedMicro >= 0 && selectedMicro < planning::weeksPerSeason ? selectedMicro : -1);
    for (planning_ui::WeekTableModel* model : {upperModel_, middleModel_, lowerModel_, testModel_})
        model->reload();
}

// The first click on a week selects it and the second opens its planner: with week 3 selected, a
// click on week 5 goes to selectWeek(5), and another click there to openWeekPlanner. Without both
// an athlete and a year, a click does nothing.
void planningVC::weekColumnClicked(QTableView* table, int column) {
    if (selectedAthlete == -1 || selectedYear == -1) return;
    const QString identifier =
        table->model()->headerData(column, Qt::Horizontal, planning_ui::columnIdentifierRole).toString();
    const std::optional<int> week = planning::weekOfColumn(identifier.toStdString());
    if (!week) return;  // "extraID" selects nothing
    if (selectedMicro != -1 && *week == selectedMicro) {
        openWeekPlanner();
        return;
    }
    selectWeek(*week);
}

// selectedMicro comes first because refreshWeekHeaders reads the week from it, and
// outlineSelectedWeek is passed none.
void planningVC::selectWeek(int week) {
    selectedMicro = week;
    outlineSelectedWeek();
    showWeekInDatePicker(week);
    fillEditingPanel(week);
    refreshWeekHeaders();
}

void planningVC::openWeekPlanner() {
    AppState& state = appState();
    state.planningSelectedMicro = selectedMicro;
    state.planningSelectedAthlete = selectedAthlete;
    state.planningSelectedYear = selectedYear;
    // Without a registered planner this ends with a log line, while the three values above stay
    // set in AppState.
    if (!isControllerRegistered(QStringLiteral("microcreatorID"))) {
        log("The week planner is not available");
        return;
    }
    // The planner reads the three values when it is made: they are set before.
    auto planner = instantiateController(QStringLiteral("microcreatorID"));
    state.screens.curMicrocreatorVC = planner.get();
    // release() empties `planner`, so the pointer is stored in screens before it. From here the
    // planner outlives this call.
    planner.release()->presentInNewWindow();
}

void planningVC::clearWeekSelection() {
    selectedMicro = -1;
    // A null date makes the calendar drop the text formats of every day, so the marked week need
    // not be known here.
    microDP->setDateTextFormat(QDate(), QTextCharFormat());
    {
        // Setting the date would emit selectionChanged; the blocker holds it back until the end of
        // this block.
        const QSignalBlocker quiet(microDP);
        microDP->setSelectedDate(QDate::currentDate());
    }
    outlineSelectedWeek();
    refreshWeekHeaders();
}

}  // namespace gt
