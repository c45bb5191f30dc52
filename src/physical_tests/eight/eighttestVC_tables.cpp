// The splits and summary tables: header clicks (sort, chart window), the results window and
// the mark of the current split.
#include <QHeaderView>
#include <QTableView>

#include "app/helpers/highlight_header.h"
#include "physical_tests/eight/eight_models.h"
#include "physical_tests/eight/eighttestVC.h"
#include "physical_tests/eight/eighttestresultsVC.h"
#include "physical_tests/eight/graphVC.h"

namespace gt::eight {

int eighttestVC::selectedRow() const {
    const QModelIndexList rows = splitsTV->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.front().row();
    // A row beyond the end of alldata counts as no selection, so selectedRun can index without a
    // check of its own.
    return row < int(alldata.size()) ? row : -1;
}

Datafor8Ref eighttestVC::selectedRun() const {
    const int row = selectedRow();
    return row >= 0 ? alldata[std::size_t(row)] : nullptr;
}

void eighttestVC::reloadTables() {
    // A reload keeps the selected row, as the tables show the same list afresh.
    const int row = selectedRow();
    splitsModel->reload();
    // The row number is kept, not the run: after a sort, row 2 is selected again whichever run now
    // stands there, and the summary below is set to that run.
    if (row >= 0 && row < int(alldata.size())) splitsTV->selectRow(row);
    dataModel->setRun(selectedRun());
}

void eighttestVC::singleClickOnTable(int column) {
    // Sorts alldata itself, so a row number still indexes the run shown in that row. A column
    // outside 0 to 8 only reloads the tables.
    if (column >= 0 && column <= 8) sortSplitRows(alldata, column, takeSortDirection(minfirst));
    reloadTables();
}

void eighttestVC::singleClickOnTableDos(int column) {
    dataModel->reload();
    openChart(dataModel->columnId(column));
}

// Turns one summary column into points numbered from 1; without a run, or for a column that has no
// chart, no window opens.
void eighttestVC::openChart(const QString& columnId) {
    const auto run = selectedRun();
    if (!run) return;
    std::vector<double> x, y;
    QString title;
    if (columnId == QLatin1String("idenSdv")) {
        title = QStringLiteral("Splits");
        for (int i = 1; i <= 5; ++i) {
            x.push_back(i);
            y.push_back(run->split(i));
        }
    } else if (columnId == QLatin1String("idenRTurnSdv")) {
        // Up to five right turns and four left ones: the points there are.
        title = QStringLiteral("Right turn");
        for (std::size_t i = 0; i < std::min<std::size_t>(5, run->zrotsubmaxR.size()); ++i) {
            x.push_back(double(i + 1));
            y.push_back(run->zrotsubmaxR[i]);
        }
    } else if (columnId == QLatin1String("idenLTurnSdv")) {
        title = QStringLiteral("Left turn");
        for (std::size_t i = 0; i < std::min<std::size_t>(4, run->zrotsubmaxL.size()); ++i) {
            x.push_back(double(i + 1));
            // Left peaks are plotted with the sign reversed, so a stored -1.2 is drawn at 1.2.
            y.push_back(-run->zrotsubmaxL[i]);
        }
    } else {
        return;
    }
    auto controller = instantiateController(QStringLiteral("chart"));
    auto* graph = qobject_cast<graphVC*>(controller.get());
    if (!graph) return;
    // The controller gives up ownership here, otherwise the window would be destroyed when this
    // method returns; graph points to the same object. On the early return above it is still owned
    // and is deleted.
    controller.release()->presentInNewWindow();
    graph->showGraph(x, y, QString::fromStdString(run->athlete), title);
}

void eighttestVC::fullresultsA() {
    auto controller = instantiateController(QStringLiteral("results8"));
    auto* results = qobject_cast<eighttestresultsVC*>(controller.get());
    if (!results) return;
    controller.release()->presentInNewWindow();
    // The results window gets its own list, so later imports or sorts here do not change its rows.
    // The reload must follow the insertion to show them.
    results->alldata.insert(results->alldata.end(), alldata.begin(), alldata.end());
    results->reload();
}

void eighttestVC::highlightSplitColumn(int split) {
    // Split 3 marks the column "idenS3"; a split outside 1 to totalsplits passes -1 in place of a
    // column.
    splitsHeader->setMarkedSection(
        split >= 1 && split <= totalsplits
            ? splitsModel->columnOf(QStringLiteral("idenS") + QString::number(split))
            : -1);
}

}  // namespace gt::eight
