/*
 * Moves data between the editor's form and its working lists: tables and fields are filled from
 * `races_` and `categories_`, and the add handlers write the fields back. Table rows and list
 * positions correspond one to one, so a selected row serves directly as an index and a table has
 * to be reloaded after its list changes. The selection decides whether a handler changes an
 * existing entry or appends a new one. The edits stay in the editor's lists until these are stored
 * into the series in use.
 */
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "app/app_state.h"
#include "core/numbers.h"
#include "core/values.h"
#include "records/coding/equality.h"
#include "selection/screens/newselectionraceVC.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/series_edits.h"

namespace gt {

namespace {

QTableWidgetItem* label(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// -1 means that no row is selected; callers have to test for it before using the row as an index.
int selectedRow(const QTableWidget* table) {
    const auto rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

// The bonus slot of an age-group item, by its title.
int slotOf(const QString& title) {
    for (std::size_t g = 0; g < selection::ageGroups.size(); ++g)
        if (title == QString::fromStdString(selection::ageGroups[g])) return static_cast<int>(g);
    // A title that matches no group, such as the empty text of an unfilled box, falls back to the
    // first slot.
    return 0;
}

}  // namespace

int newselectionraceVC::selectedRace() const {
    return selectedRow(racesTV);
}
int newselectionraceVC::selectedAthlete() const {
    return selectedRow(athletesTV);
}

// The pointer leads into the chosen category's own list and stays valid only until that list grows
// or shrinks, so fetch it anew instead of keeping it. Null covers no selection, no category and a
// row beyond the list.
srAthleteStruct_v3* newselectionraceVC::athleteAt(int row) {
    const int c = categoryPUB->currentIndex();
    if (row < 0 || c < 0 || static_cast<std::size_t>(c) >= categories_.size()) return nullptr;
    auto& athletes = categories_[static_cast<std::size_t>(c)].athletes;
    return static_cast<std::size_t>(row) < athletes.size() ? &athletes[static_cast<std::size_t>(row)]
                                                           : nullptr;
}

void newselectionraceVC::reloadRaces() {
    // With signals blocked, the refill does not run selectionChanged, which would rewrite the
    // form. The selection is dropped, so after a rename the next press adds a race instead of
    // renaming the same one again.
    const QSignalBlocker block(racesTV);
    racesTV->clearSelection();
    racesTV->setRowCount(static_cast<int>(races_.size()));
    for (int r = 0; r < racesTV->rowCount(); ++r)
        racesTV->setItem(r, 0, label(QString::fromStdString(races_[static_cast<std::size_t>(r)].location)));
}

void newselectionraceVC::reloadAthletes() {
    const QSignalBlocker block(athletesTV);
    const int c = categoryPUB->currentIndex();
    const bool valid = c >= 0 && static_cast<std::size_t>(c) < categories_.size();
    // Read before the row count changes, because shrinking the table can take the selected row
    // with it.
    const int keep = selectedAthlete();
    athletesTV->setRowCount(valid ? static_cast<int>(categories_[static_cast<std::size_t>(c)].athletes.size())
                                  : 0);
    for (int r = 0; r < athletesTV->rowCount(); ++r) {
        const srAthleteStruct_v3& a =
            categories_[static_cast<std::size_t>(c)].athletes[static_cast<std::size_t>(r)];
        athletesTV->setItem(r, 0, label(QString::fromStdString(a.name)));
        athletesTV->setItem(r, 1, label(QString::number(a.year)));
        athletesTV->setItem(r, 2, label(QString::fromStdString(a.club)));
    }
    if (keep >= athletesTV->rowCount()) athletesTV->clearSelection();
}

void newselectionraceVC::addOrRenameRace() {
    const std::string text = addRaceTF->text().toStdString();
    if (text.empty()) return;
    const int r = selectedRace();
    // Without a selected race the text becomes a new one. Otherwise only the location is replaced,
    // and the athletes' results for that race stay as they are.
    if (r < 0) {
        selection::addRace(races_, categories_, text);
        addRaceTF->clear();
        reloadRaces();
        reloadAthletes();
    } else {
        races_[static_cast<std::size_t>(r)].location = text;
        reloadRaces();
        addRaceTF->clear();
    }
}

void newselectionraceVC::refreshAgeGroups() {
    addAthleteAgeGroupPUB->clear();
    addAthleteAgeGroupPUB->setEnabled(false);
    // The first group is offered whatever the year, so the loop below skips the first entry of the
    // year's groups. Without a readable year it remains the only entry and the box stays disabled.
    addAthleteAgeGroupPUB->addItem(QString::fromStdString(selection::ageGroups[0]));
    const auto year = parseWholeNumber(addAthleteYearTF->text().toStdString());
    if (!year) return;
    const auto groups = selection::ageGroupsForYear(*year);
    for (std::size_t i = 1; i < groups.size(); ++i)
        addAthleteAgeGroupPUB->addItem(QString::fromStdString(groups[i]));
    addAthleteAgeGroupPUB->setEnabled(true);
}

void newselectionraceVC::showBonus() {
    const srAthleteStruct_v3* a = athleteAt(selectedAthlete());
    if (!a) return;
    // The slot is found by title, not by the box's index, because the box is refilled for each
    // year and its positions need not match the slots.
    const auto slot = static_cast<std::size_t>(slotOf(addAthleteAgeGroupPUB->currentText()));
    const double bonus = slot < a->bonuses.size() ? a->bonuses[slot] : -1.0;
    // No bonus shows as an empty field, which addOrUpdateAthlete reads back as -1.0; a bonus of 0
    // is shown as a number.
    addAthleteBonusTF->setText(bonus > -1.0 ? twoDecimalString(bonus) : QString());
}

// Both tables report here, so a change in either one refreshes the race field and the athlete
// fields together.
void newselectionraceVC::selectionChanged() {
    const srAthleteStruct_v3* a = athleteAt(selectedAthlete());
    if (!a) {
        addAthletesCB->setCurrentText(QString());
        addAthleteClubTF->clear();
        addAthletePreselectedPUB->setCurrentIndex(0);
        addAthleteBonusTF->clear();
    } else {
        addAthletesCB->setCurrentText(QString::fromStdString(a->name));
        addAthleteClubTF->setText(QString::fromStdString(a->club));
        const auto g = static_cast<std::size_t>(addAthletePreselectedGroupPUB->currentIndex());
        // A box without a choice gives -1, which turns into a huge unsigned number, fails the size
        // test and so reads as "No".
        addAthletePreselectedPUB->setCurrentIndex(g < a->preselected.size() && a->preselected[g] ? 1 : 0);
        // The stepper is limited to 1974 to 2007. Setting it silently keeps its handler from
        // copying a limited year into the field and refilling the age groups. An athlete born in
        // 1970 shows 1970 in the field beside a stepper standing at 1974.
        const QSignalBlocker block(addAthleteYearS);
        addAthleteYearS->setValue(static_cast<int>(a->year));
        addAthleteYearTF->setText(QString::number(a->year));
    }
    const int r = selectedRace();
    addRaceTF->setText(r >= 0 ? QString::fromStdString(races_[static_cast<std::size_t>(r)].location)
                              : QString());
    // The order matters: the refill puts the age-group box back on its first entry, and showBonus
    // picks the slot from the entry then shown.
    refreshAgeGroups();
    if (a) showBonus();
}

void newselectionraceVC::addOrUpdateAthlete() {
    Dialogs& dialogs = appState().dialogs();
    // A new athlete is created for the current number of races, so at least one has to exist.
    if (races_.empty()) {
        dialogs.message(QStringLiteral("Careful!"), QStringLiteral("Add a race first."));
        return;
    }
    const std::string name = addAthletesCB->currentText().toStdString();
    if (name.empty()) return;
    const auto year = parseWholeNumber(addAthleteYearTF->text().toStdString());
    if (!year) {
        dialogs.message(QStringLiteral("Careful!"),
                        QStringLiteral("The year of birth must be a whole number."));
        return;
    }
    // At most one group is marked, and an update replaces the athlete's whole list with this one:
    // "Yes" with group 1 gives false, true, false.
    std::vector<bool> preselected{false, false, false};
    const int group = addAthletePreselectedGroupPUB->currentIndex();
    if (addAthletePreselectedPUB->currentIndex() == 1 && group >= 0 && group < 3)
        preselected[static_cast<std::size_t>(group)] = true;
    const int c = categoryPUB->currentIndex();
    if (c < 0 || static_cast<std::size_t>(c) >= categories_.size()) return;
    if (srAthleteStruct_v3* a = athleteAt(selectedAthlete())) {
        a->name = name;
        a->club = addAthleteClubTF->text().toStdString();
        a->year = *year;
        a->preselected = preselected;
        const auto slot = static_cast<std::size_t>(slotOf(addAthleteAgeGroupPUB->currentText()));
        // A shorter list from a file is padded with "no bonus" so that the slot can be written;
        // slots already present keep their values.
        if (a->bonuses.size() < 3) a->bonuses.resize(3, -1.0);
        const QString bonus = addAthleteBonusTF->text();
        // An empty field removes the bonus and a number replaces it, while text that is no number
        // leaves the stored bonus alone.
        if (bonus.isEmpty())
            a->bonuses[slot] = -1.0;
        else if (auto value = parseDecimalNumber(bonus.toStdString()))
            a->bonuses[slot] = *value;
    } else {
        categories_[static_cast<std::size_t>(c)].athletes.push_back(selection::newAthlete(
            name, *year, addAthleteClubTF->text().toStdString(), races_.size(), preselected));
    }
    reloadAthletes();
    // The year is left in place for the next athlete.
    addAthletesCB->setCurrentText(QString());
    addAthleteClubTF->clear();
    addAthletePreselectedPUB->setCurrentIndex(0);
}

}  // namespace gt
