// The fixed column sets of the splits and comparison tables and the columns of the
// fixed-camera table. The state holds the columns; the tables show them.
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/column_sets.h"

namespace gt {

using namespace analyzer;

void mainAnalyzerVC::applyColumns(QTableWidget* table, const std::vector<ColumnSpec>& columns) {
    table->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const ColumnSpec& spec = columns[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(spec.title);
        header->setTextAlignment(Qt::AlignCenter);
        header->setData(Qt::UserRole, spec.id);
        table->setHorizontalHeaderItem(c, header);
        table->setColumnWidth(c, static_cast<int>(spec.width));
    }
}

void mainAnalyzerVC::applyRunTableColumns() {
    applyColumns(splitsTV, state_.splitsColumns);
    applyColumns(comparisonTV, state_.comparisonColumns);
}

void mainAnalyzerVC::addFolderColumns() {
    addColumnSet(state_, ColumnSet::folder, shuffleSeed);
    applyRunTableColumns();
    reloadRunTables();
}

void mainAnalyzerVC::addMixedSessionColumns() {
    addColumnSet(state_, ColumnSet::mixedSession, shuffleSeed);
    applyRunTableColumns();
    reloadRunTables();
}

void mainAnalyzerVC::addTagModeColumns() {
    addColumnSet(state_, ColumnSet::tagMode, shuffleSeed);
    applyRunTableColumns();
    reloadRunTables();
}

void mainAnalyzerVC::rebuildFixCameraColumns() {
    if (fixcamerasSV->isHidden()) return;
    state_.fixcamerasColumns = fixCameraColumns(state_.iscomparing, fixCameraCount(state_));
    applyColumns(fixcamerasTV, state_.fixcamerasColumns);
    fixcamerasTV->viewport()->update();
}

}  // namespace gt
