/*
 * Lets the user correct one stored result by hand and handles the screen's key commands. The
 * chosen category, the selected table row and the chosen race together address one result inside
 * the program's series. Selecting a row shows that result's stored values as placeholders;
 * accepting writes the typed values straight into the series, copies it to savedData_ and redraws
 * the table.
 */
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>

#include "app/app_state.h"
#include "core/numbers.h"
#include "selection/screens/selectionracesVC.h"

namespace gt {

namespace {

// The pointer leads into the series' own vectors, so use it before anything replaces or resizes
// them. The table row serves directly as the athlete's index: row 4 means athletes[4] of the
// category. The overview's race of -1 gives null.
saRaceStruct* selectedResult(QTableWidget* table, std::optional<selectionracesStruct_v3>& series,
                             int category, int race) {
    const auto rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList{};
    if (rows.isEmpty() || !series || race < 0 || category < 0) return nullptr;
    const auto c = static_cast<std::size_t>(category);
    const auto row = static_cast<std::size_t>(rows.first().row());
    if (c >= series->categories.size() || row >= series->categories[c].athletes.size()) return nullptr;
    auto& racedata = series->categories[c].athletes[row].racedata;
    return static_cast<std::size_t>(race) < racedata.size() ? &racedata[static_cast<std::size_t>(race)]
                                                            : nullptr;
}

}  // namespace

void selectionracesVC::loadRaceEntryFields() {
    const int k = chosenRace();
    if (k < 0) return;
    saRaceStruct* d =
        selectedResult(resultsTV, appState().curSelectionRaces, categoriesPUB->currentIndex(), k);
    for (QLineEdit* f : {racePosTF, raceTimeTF, racePenTF}) f->setEnabled(d != nullptr);
    if (!d) return;
    racePosTF->setPlaceholderText(QString::number(d->pos));
    raceTimeTF->setPlaceholderText(QString::asprintf("%.02f", roundToHundredths(d->resultTime)));
    racePenTF->setPlaceholderText(QString::number(d->pen));
}

void selectionracesVC::applyRaceEntry() {
    saRaceStruct* d =
        selectedResult(resultsTV, appState().curSelectionRaces, categoriesPUB->currentIndex(), chosenRace());
    if (!d) return;
    // Each field stands alone: text that does not parse leaves its stored value as it was.
    if (auto pos = parseWholeNumber(racePosTF->text().toStdString())) d->pos = *pos;
    if (auto time = parseDecimalNumber(raceTimeTF->text().toStdString())) d->resultTime = *time;
    if (auto pen = parseWholeNumber(racePenTF->text().toStdString())) d->pen = *pen;
    savedData_ = appState().curSelectionRaces;
    unsaved_ = true;
    reloadTable();
    for (QLineEdit* f : {racePosTF, raceTimeTF, racePenTF}) f->clear();
}

bool selectionracesVC::handleSelectionKeys(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && event->key() == Qt::Key_S) {
        saveSelectionRaceFile(appState().selectionRaceFileURL.has_value());
        return true;
    }
    if (mods != Qt::ControlModifier) return false;
    switch (event->key()) {
        case Qt::Key_S:
            saveSelectionRaceFile(false);
            return true;
        case Qt::Key_O:
            openSelectionRaceFile();
            return true;
        case Qt::Key_E:
            // isHidden() reads the panel's own flag, so the toggle does not depend on whether the
            // window is showing.
            exportV->setVisible(exportV->isHidden());
            return true;
        default:
            return false;
    }
}

}  // namespace gt
