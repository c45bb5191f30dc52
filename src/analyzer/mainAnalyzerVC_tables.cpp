// The screen's table and team-radio actions, handed to the objects that own them
// (analyzer/tables/run_tables.h, analyzer/tables/team_radio_panel.h).
#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/run_tables.h"
#include "analyzer/tables/team_radio_panel.h"

namespace gt {

using namespace analyzer;

// Connects the screen to its run tables and its team-radio panel. The make functions build the two
// owners around a reference to the screen, and the remaining methods forward through tables_ and
// teamRadio_, which must both be set by then. Most add nothing of their own; applyRunTableColumns
// is the exception, as it joins the column lists in state_ to the two tables and then has the
// border placed again.
std::shared_ptr<RunTables> mainAnalyzerVC::makeTables(mainAnalyzerVC& screen) {
    return std::make_shared<RunTables>(screen);
}

std::shared_ptr<TeamRadioPanel> mainAnalyzerVC::makeTeamRadio(mainAnalyzerVC& screen) {
    return std::make_shared<TeamRadioPanel>(screen);
}

RunTableModel* mainAnalyzerVC::tableModel(const QTableView* view) const {
    return tables_->model(view);
}

void mainAnalyzerVC::reloadRunTables() {
    tables_->reloadRunTables();
}

void mainAnalyzerVC::reloadTagTables() {
    tables_->reloadTagTables();
}

void mainAnalyzerVC::reloadLinesTable() {
    tables_->reloadLinesTable();
}

double mainAnalyzerVC::analysisRowHeight() const {
    return tables_->rowHeight();
}

void mainAnalyzerVC::applyColumns(QTableView* table, const std::vector<ColumnSpec>& columns) {
    tables_->applyColumns(table, columns);
}

// Call this after changing splitsColumns or comparisonColumns in state_, as it reads both lists
// afresh. The border is placed last, once both tables have their new columns; placed between the
// two calls, it would miss the widths of the comparison table.
void mainAnalyzerVC::applyRunTableColumns() {
    tables_->applyColumns(splitsTV, state_.splitsColumns);
    tables_->applyColumns(comparisonTV, state_.comparisonColumns);
    placeBorder();  // columns of another width may ask the border for room
}

void mainAnalyzerVC::rebuildSplitsTableColumns(std::int64_t totalsplits, const std::vector<QString>& titles) {
    tables_->rebuildSplitsColumns(totalsplits, titles);
}

void mainAnalyzerVC::sortRunsByColumn(const QString& columnId) {
    tables_->sortByColumn(columnId);
}

void mainAnalyzerVC::showhidenopotential() {
    tables_->showhidenopotential();
}

void mainAnalyzerVC::showhideSD() {
    tables_->showhideSD();
}

void mainAnalyzerVC::showhidenotimers() {
    tables_->showhidenotimers();
}

void mainAnalyzerVC::toggleFixCamerasView() {
    tables_->toggleFixCamerasView();
}

void mainAnalyzerVC::selectFixCamerasSection() {
    tables_->selectFixCamerasSection();
}

void mainAnalyzerVC::updateTeamRadioPanel(int value) {
    teamRadio_->show(value);
}

void mainAnalyzerVC::teamradioplayBA() {
    teamRadio_->playPause();
}

void mainAnalyzerVC::updateTeamRadioProgress() {
    teamRadio_->followProgress();
}

}  // namespace gt
