/*
 * Keeps the run list dData and the entry fields in step: runs are added, changed, removed or moved
 * to another phase from the fields, and a selected run is shown back in them. The text of addB,
 * "Add" or "Change", is the state that decides what the fields do, and showSelectedRow sets it
 * from the selection. Row numbers are positions in dData, so methods that sort or shorten the list
 * read the selection first, drop it and finish with rowsChanged. Adding runs also takes over the
 * picked race day and stops a running session.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "downloader/athletes_of_interest.h"
#include "downloader/run_codes.h"
#include "downloader/ui/download_table_model.h"
#include "downloader/ui/downloaderproVC.h"

namespace gt::downloader {

// Row numbers in ascending order, whatever order the rows were clicked in, so back() is the
// highest selected row.
std::vector<int> downloaderproVC::selectedRows() const {
    std::vector<int> out;
    for (const QModelIndex& i : downloadTV->selectionModel()->selectedRows()) out.push_back(i.row());
    std::sort(out.begin(), out.end());
    return out;
}

void downloaderproVC::rowsChanged() {
    model_->reload();
    showSelectedRow();
}

void downloaderproVC::showSelectedRow() {
    const auto selected = selectedRows();
    // With no row selected the button adds, with one it changes that row; from two on it is
    // disabled, which also blocks Enter in nameCB.
    addB->setEnabled(selected.size() < 2);
    if (selected.empty()) {
        addB->setText("Add");
        nameCB->setEditText({});
        bibTF->clear();
        bibTF->setPlaceholderText("Bib #");
        return;
    }
    // The current index can lie on a row that is not selected, for example after a Ctrl+click that
    // deselects it. With rows 2 and 5 selected and the current index on 7, r becomes 5.
    const QModelIndex current = downloadTV->selectionModel()->currentIndex();
    int r = current.isValid() && downloadTV->selectionModel()->isRowSelected(current.row()) ? current.row()
                                                                                            : selected.back();
    if (r < 0 || r >= int(dData.size())) return;
    const downloaderStruct& row = dData[std::size_t(r)];
    addB->setText("Change");
    nameCB->setEditText(QString::fromStdString(row.name));
    bibTF->setText(QString::number(row.bib));
    // A bib of 0 moves into the placeholder and the field itself stays empty, so a number can be
    // typed without deleting the 0 first.
    if (bibTF->text() == "0") {
        bibTF->clear();
        bibTF->setPlaceholderText("0");
    }
}

// Copies the picked day into the three fields that startDownloadSession reads, and into the
// session at once when there is one.
void downloaderproVC::setRaceDayFromPicker() {
    const QDate d = dateDP->date();
    today = d.day(), year = d.year(), month = d.month();
    if (session_) session_->setDate(year, month, today);
}

void downloaderproVC::addOrChangeRow() {
    if (addB->text() == "Add")
        addRunFromFields();
    else if (addB->text() == "Change")
        changeSelectedRunFromFields();
}

void downloaderproVC::addRunFromFields() {
    RunEntry entry{categoryPUB->currentText().toStdString(),
                   phasePUB->currentText().toStdString(),
                   bibTF->text().toStdString(),
                   nameCB->currentText().toStdString(),
                   eventCB->currentText().toStdString(),
                   modeSC->selectedSegment() == 2};
    AddRunResult result = addRun(entry);
    if (result.bibRefused) {
        // Nothing has been changed up to here, so the entry can be corrected and added again. The
        // red stays until the next edit, when validateNumberFields repaints the field.
        bibTF->setStyleSheet("background-color: rgba(255, 0, 0, 128);");
        return;
    }
    setRaceDayFromPicker();
    stopDownloadSession();
    if (entry.phaseTitle != "EXTREME FL") {
        // Only the first new row is compared, and a duplicate leaves dData and the fields as they
        // are. "EXTREME FL" skips this test and prints the download string of each new row.
        if (isDuplicateRun(dData, result.rows.front())) {
            appState().dialogs().alert({"Careful!", "You already have downloaded that bib!", {}});
            return;
        }
    } else {
        for (const auto& r : result.rows) std::puts(r.downloadString.c_str());
    }
    dData.insert(dData.end(), result.rows.begin(), result.rows.end());
    nameCB->setEditText({});
    bibTF->clear();
    if (!locationCB->currentText().isEmpty() && !eventCB->currentText().isEmpty()) startB->setEnabled(true);
    sortIntoListOrder(dData);
    // Sorting moves runs to other row numbers, so a selection kept from before could mark a
    // different run.
    downloadTV->clearSelection();
    rowsChanged();
}

void downloaderproVC::changeSelectedRunFromFields() {
    const QModelIndex current = downloadTV->selectionModel()->currentIndex();
    const auto selected = selectedRows();
    // The same choice as in showSelectedRow, so the row written is the one the fields show; -1,
    // for no selection, is turned away by the range test.
    int r = current.isValid() && downloadTV->selectionModel()->isRowSelected(current.row())
                ? current.row()
                : (selected.empty() ? -1 : selected.back());
    if (r < 0 || r >= int(dData.size())) return;
    RunEntry entry{categoryPUB->currentText().toStdString(),
                   phasePUB->currentText().toStdString(),
                   bibTF->text().toStdString(),
                   nameCB->currentText().toStdString(),
                   {},
                   false};
    // r counts in the present order, so the row is written before the list is sorted.
    changeSelectedRun(dData[std::size_t(r)], entry);
    nameCB->setEditText({});
    bibTF->clear();
    bibTF->setPlaceholderText("Bib #");
    startB->setEnabled(true);
    sortIntoListOrder(dData);
    downloadTV->clearSelection();
    rowsChanged();
    addB->setText("Add");
}

void downloaderproVC::toggleFix(int row, bool on) {
    if (row < 0 || row >= int(dData.size())) return;
    dData[std::size_t(row)].fix = on;
    // The second format has no %s; printf ignores the surplus name.
    std::printf(on ? "fix %s true\n" : "fix false\n", dData[std::size_t(row)].name.c_str());
}

void downloaderproVC::removeSelectedRows() {
    // Taken before clearSelection, which empties the selection and runs showSelectedRow at once.
    const auto selected = selectedRows();
    downloadTV->clearSelection();
    removeRows(dData, selected);
    nameCB->setEditText({});
    bibTF->clear();
    rowsChanged();
    addB->setText("Add");
}

void downloaderproVC::changePhaseOfSelectedRows() {
    const auto selected = selectedRows();
    if (selected.empty()) return;
    std::printf("%zu\n", selected.size());
    changePhaseOfRows(dData, selected, phasePUB->currentText().toStdString());
    // No sort follows, so the same row numbers are handed to the model instead of a full reload.
    model_->rowsUpdated(selected);
}

void downloaderproVC::addAthletesOfInterest() {
    const auto& list = appState().myPoIList;
    const std::string title = categoryPUB->currentText().toStdString();
    if (!list) {
        appState().dialogs().alert(
            {"No athletes of interest",
             "There is no list of athletes of interest yet: add them in Settings, My team.",
             {}});
        return;
    }
    auto rows = interestRows(*list, title, phasePUB->currentText().toStdString(), dateDP->date().day(),
                             bibTF->text().toStdString());
    if (rows.empty()) {
        appState().dialogs().alert({"No athletes of interest",
                                    "The athletes of interest hold no athlete of " +
                                        categoryPUB->currentText() + ": add them in Settings, My team.",
                                    {}});
        return;
    }
    setRaceDayFromPicker();
    stopDownloadSession();
    // Only prints a line for each matching entry; the rows to add were already made by
    // interestRows.
    for (const poiCatsStruct& entry : list->cats)
        if (interestCategoryMatches(entry.cat, title)) std::puts("It should add");
    dData.insert(dData.end(), rows.begin(), rows.end());
    nameCB->setEditText({});
    bibTF->clear();
    if (!locationCB->currentText().isEmpty() && !eventCB->currentText().isEmpty()) startB->setEnabled(true);
    rowsChanged();
}

}  // namespace gt::downloader
