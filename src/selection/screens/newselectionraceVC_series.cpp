// The series as the editor keeps it: a race or an athlete deleted, the series stored into the
// selection and saved, and what is unsaved.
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

bool newselectionraceVC::deleteSelected() {
    // Delete acts on the table that has the focus, so one press never removes an athlete and a
    // race with all its results together.
    if (athletesTV->hasFocus()) {
        const int row = selectedAthlete();
        if (row < 0) return false;
        auto& athletes = categories_[static_cast<std::size_t>(categoryPUB->currentIndex())].athletes;
        athletes.erase(athletes.begin() + row);
        athletesTV->clearSelection();
        addAthletesCB->setCurrentText(QString());
        addAthleteClubTF->clear();
        addAthletePreselectedPUB->setCurrentIndex(0);
        reloadAthletes();
        return true;
    }
    if (racesTV->hasFocus()) {
        const int r = selectedRace();
        if (r < 0) return false;
        const QString location = QString::fromStdString(races_[static_cast<std::size_t>(r)].location);
        const int choice = appState().dialogs().alert(
            {QStringLiteral("Are you sure you want to delete ") + location + QLatin1Char('?'),
             {},
             {QStringLiteral("Delete"), QStringLiteral("Cancel")}});
        if (choice != 0) return true;
        selection::removeRace(races_, categories_, static_cast<std::size_t>(r));
        addRaceTF->clear();
        reloadRaces();
        return true;
    }
    return false;
}

void newselectionraceVC::storeSeries() {
    appState().curSelectionRaces =
        selectionracesStruct_v3{QDate::currentDate().year(), "", races_, categories_};
    storedRaces_ = races_;
    storedCategories_ = categories_;
    if (auto* screen = qobject_cast<selectionracesVC*>(appState().screens.curSelectionracesVC.data())) {
        screen->showSeries();
        screen->rebuildColumns();
        screen->markChanged();
    }
}

void newselectionraceVC::saveSeries() {
    storeSeries();
    close();
}

bool newselectionraceVC::hasUnsavedChanges() const {
    return !sameRecord(races_, storedRaces_) || !sameRecord(categories_, storedCategories_);
}

bool newselectionraceVC::saveChanges() {
    storeSeries();
    return true;
}

}  // namespace gt
