// The fixed column sets of the splits and comparison tables and the columns of the
// fixed-camera table. The state holds the columns; the tables show them.
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/screen/column_sets.h"

namespace gt {

using namespace analyzer;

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
