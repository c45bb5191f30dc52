// The athlete editor's lists: the athlete's categories and the seasons of the chosen one, added
// to and removed from.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "app/helpers/key_commands.h"
#include "core/log.h"
#include "records/coding/equality.h"
#include "team/athlete_editor.h"
#include "team/ui/myTeamVC.h"
#include "team/ui/newAthleteForMyTeamVC.h"

namespace gt {

// A code that is not in the list leaves the selection as it is. Selecting another row also
// refreshes the season list and the hint, through the signal connected in the constructor.
void newAthleteForMyTeamVC::selectCategory(const std::string& code) {
    for (std::size_t r = 0; r < curNewAthl.cats.size(); ++r)
        if (curNewAthl.cats[r].cat == code) catTV->selectRow(static_cast<int>(r));
}

int newAthleteForMyTeamVC::selectedCategoryRow() const {
    const auto rows = catTV->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void newAthleteForMyTeamVC::reloadCategories() {
    // Row r always shows cats[r]. That shared order is what lets the other methods use a selected
    // row as an index.
    catTV->setRowCount(static_cast<int>(curNewAthl.cats.size()));
    for (int r = 0; r < catTV->rowCount(); ++r)
        catTV->setItem(
            r, 0,
            new QTableWidgetItem(QString::fromStdString(curNewAthl.cats[static_cast<std::size_t>(r)].cat)));
    // The selected row may now stand for another category without any selection signal, so its
    // seasons are read again.
    reloadSeasons();
}

void newAthleteForMyTeamVC::reloadSeasons() {
    const int row = selectedCategoryRow();
    // No selection, or a row beyond the categories, gives an empty season list.
    const auto* category = row >= 0 && row < static_cast<int>(curNewAthl.cats.size())
                               ? &curNewAthl.cats[static_cast<std::size_t>(row)]
                               : nullptr;
    yearTV->setRowCount(category ? static_cast<int>(category->seasons.size()) : 0);
    for (int r = 0; r < yearTV->rowCount(); ++r)
        yearTV->setItem(
            r, 0, new QTableWidgetItem(QString::number(category->seasons[static_cast<std::size_t>(r)].year)));
}

void newAthleteForMyTeamVC::addCategoryToAthlete() {
    const std::string code = catPUB->currentText().toStdString();
    // False means nothing was added and the rows still match.
    if (gt::addCategoryToAthlete(curNewAthl, code)) reloadCategories();
    // The category added (or already there) is the one its seasons go to next.
    selectCategory(code);
    // Selecting a row that is already selected sends no signal, so the hint is refreshed here as
    // well.
    updateSeasonHint();
}

void newAthleteForMyTeamVC::addSeasonToCategory() {
    const int row = selectedCategoryRow();
    if (row < 0 || row >= static_cast<int>(curNewAthl.cats.size())) return;
    if (gt::addSeasonToCategory(curNewAthl.cats[static_cast<std::size_t>(row)],
                                yearPUB->currentText().toLongLong()))
        reloadSeasons();
}

void newAthleteForMyTeamVC::removeSelectedCategory() {
    const int row = selectedCategoryRow();
    if (row < 0 || row >= static_cast<int>(curNewAthl.cats.size())) return;
    log("deleting...");
    log(curNewAthl.cats[static_cast<std::size_t>(row)].cat);
    curNewAthl.cats.erase(curNewAthl.cats.begin() + row);
    // Otherwise the same row number could stay selected and mean the next category: after removing
    // A from A, B, C, row 0 is B, and a second Delete would remove it unasked.
    catTV->clearSelection();
    reloadCategories();
    updateSeasonHint();
}

}  // namespace gt
