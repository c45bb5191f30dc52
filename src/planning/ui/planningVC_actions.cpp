// The planning screen's actions: athlete and season choice, a week picked in the load chart, the
// test table's documents, the week goals and the companion windows.
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/log.h"
#include "planning/planning_files.h"
#include "planning/season_view.h"
#include "planning/ui/planningVC.h"
#include "reports/report_screens.h"

namespace gt {

// Keeps the chosen athlete and season as two indices into the shared planning, and passes that
// choice on to the charts, tables and companion windows. Changing either index ends in
// refreshPlaceFields, which rebuilds what the screen derives from the season. selectedSeason and
// selectedWeek look the record up again on every call, one for reading and one for writing
// straight into the planning. Companion windows receive the indices as named properties through
// openWindow, and planningEdited lets code outside the class ask for a refresh.
void planningVC::athleteSelectionChanged() {
    if (athletePUB->currentText() == QLatin1String("---")) return;
    selectedAthlete = athletePUB->currentIndex();
    yearPUB->clear();
    if (const auto* athlete = planning::athleteAt(appState().curPlanning, selectedAthlete))
        for (const auto& season : athlete->year) yearPUB->addItem(QString::number(season.year));
    selectedYear = 0;
    refreshPlaceFields();  // redraws the load chart too
}

void planningVC::chartWeekSelected(double x) {
    // The negated test also turns away NaN, which x <= 0 would let through to an undefined
    // conversion to int.
    if (!(x > 0)) return;
    const int week = static_cast<int>(x);
    log(QStringLiteral("selected micro %1 entry %2").arg(week).arg(x));
    selectWeek(week);
}

void planningVC::showTestAttachment(int tag) {
    const int row = tag / 100;
    // A tag is row * 100 + week + 1, with the week counted from 0. Tag 205 gives row 2 and week
    // 205 - 200 - 1 = 4, so the blood documents of the fifth week.
    const int week = tag - row * 100 - 1;
    log(QStringLiteral("%1 %2").arg(row).arg(week));
    const microsplanning_v5* w = planning::weekAt(selectedSeason(), week);
    const std::vector<Bytes>* docs = !w         ? nullptr
                                     : row == 0 ? &w->testdata.water
                                     : row == 1 ? &w->testdata.endurance
                                     : row == 2 ? &w->testdata.blood
                                                : nullptr;
    if (!docs || docs->empty()) {
        log("No test document for this week");
        return;
    }
    // The documents are held in a list and the last one is shown.
    const Bytes& latest = docs->back();
    showPDFPreview(QByteArray(reinterpret_cast<const char*>(latest.data()), qsizetype(latest.size())));
}

void planningVC::storeWeekGoals() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    // Pads a short list with empty goals so the three writes below stay in range. A longer list is
    // not cut, so entries after the third survive.
    if (w->goals.size() < 3) w->goals.resize(3);
    w->goals[0] = techgoalsTF->text().toStdString();
    w->goals[1] = physiogoalsTF->text().toStdString();
    w->goals[2] = mentalgoalsTF->text().toStdString();
}

void planningVC::openDataImport() {
    openWindow(QStringLiteral("adddataID"),
               {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openSeasonDetails() {
    // Checked ahead of openWindow's own test, so an unregistered window returns here without any
    // log line.
    if (!isControllerRegistered(QStringLiteral("detailsID"))) return;
    log("going");
    openWindow(QStringLiteral("detailsID"),
               {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openPlanningGoals() {
    openWindow(QStringLiteral("planningGoalsID"),
               {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openSeasonCopy() {
    openWindow(QStringLiteral("copytoID"),
               {{"tocopyAthlete", selectedAthlete}, {"tocopyYear", selectedYear}});
}

void planningVC::openReportChooser() {
    showReportChooser(selectedAthlete);
}

void planningVC::loadAthletes() {
    const planningdatac_v6& planning = appState().curPlanning;
    athletePUB->clear();
    if (planning.athletes.empty()) {
        // athleteSelectionChanged compares with this same text to ignore the placeholder, so
        // change both together.
        athletePUB->addItem(QStringLiteral("---"));
        return;
    }
    for (const auto& athlete : planning.athletes) athletePUB->addItem(QString::fromStdString(athlete.name));
    selectedAthlete = 0;
    athletePUB->setCurrentIndex(0);
    yearPUB->clear();
    for (const auto& season : planning.athletes.front().year) yearPUB->addItem(QString::number(season.year));
    selectedYear = 0;
    refreshPlaceFields();  // the load chart too
}

void planningVC::yearPUBA() {
    // The position in the box serves directly as the index into the athlete's seasons, so the box
    // must keep their order.
    selectedYear = yearPUB->currentIndex();
    refreshPlaceFields();  // the load chart too
}

const yearsplannings_v6* planningVC::selectedSeason() const {
    return planning::seasonAt(appState().curPlanning, selectedAthlete, selectedYear);
}

microsplanning_v5* planningVC::selectedWeek() {
    return planning::weekAt(appState().curPlanning, selectedAthlete, selectedYear, selectedMicro);
}

void planningVC::refreshPlaceFields() {
    // The week planner, the session editor and the season copy change the planning and then
    // call this: a status that said "Saved" is checked again.
    if (saved_) refreshSaveStatus();
    weekLabels_ = planning::weekLabels(selectedSeason(), isDarkAppearance(this));
    refreshLoadChart();
    reloadWeekTables();
    layoutMacrocycleLabels();
    layoutMesocycleLabels();
}

void planningEdited() {
    if (auto* season = qobject_cast<planningVC*>(appState().screens.curPlanningVC.data())) {
        // Called directly because refreshPlaceFields checks the status only while saved_ is set.
        // With no planning screen the cast gives null and nothing happens.
        season->refreshSaveStatus();
        season->refreshPlaceFields();
    }
}

}  // namespace gt
