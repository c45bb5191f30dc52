// Placeholder bodies of operations whose own files land later: the screen's actions and
// windows, the help and the data-import cells (planningVC_actions.cpp, planningVC_help.cpp,
// data_import_cell.cpp), and the online save (planningVC_online.cpp). Each lands by deleting
// its bodies here; the last one deletes the file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include "app/app_state.h"
#include "core/log.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"

namespace gt {

// ---- Actions and windows -------------------------------------------------------------------

void planningVC::athleteSelectionChanged() {
    if (athletePUB->currentText() == QLatin1String("---")) return;
    selectedAthlete = athletePUB->currentIndex();
    yearPUB->clear();
    if (const auto* athlete = planning::athleteAt(appState().curPlanning, selectedAthlete))
        for (const auto& season : athlete->year) yearPUB->addItem(QString::number(season.year));
    selectedYear = 0;
    refreshPlaceFields();  // the load chart too
}

void planningVC::chartWeekSelected(double x) {
    if (x <= 0) return;
    selectWeek(static_cast<int>(x));
}

void planningVC::showTestAttachment(int tag) { log(QStringLiteral("test %1 week %2").arg(tag / 100).arg(tag % 100 - 1)); }

void planningVC::storeWeekGoals() {
    microsplanning_v5* w = selectedWeek();
    if (!w) return;
    if (w->goals.size() < 3) w->goals.resize(3);
    w->goals[0] = techgoalsTF->text().toStdString();
    w->goals[1] = physiogoalsTF->text().toStdString();
    w->goals[2] = mentalgoalsTF->text().toStdString();
}

void planningVC::openDataImport() {
    openWindow(QStringLiteral("adddataID"), {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openSeasonDetails() {
    openWindow(QStringLiteral("detailsID"), {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openPlanningGoals() {
    openWindow(QStringLiteral("planningGoalsID"), {{"selectedAthlete", selectedAthlete}, {"selectedYear", selectedYear}});
}

void planningVC::openSeasonCopy() {
    openWindow(QStringLiteral("copytoID"), {{"tocopyAthlete", selectedAthlete}, {"tocopyYear", selectedYear}});
}

void planningVC::openReportChooser() {
    openWindow(QStringLiteral("detailspdfID"), {{"selectedAthlete", selectedAthlete}});
}

// ---- Help ----------------------------------------------------------------------------------

void planningVC::showPlanningHelp() {
    appState().dialogs().message(QStringLiteral("Planning help"),
                                 QStringLiteral("Ctrl + i: Import a planning file (.planning)\n"
                                                "Left/right arrows: Move between microcycles\n"
                                                "Keyboard e: Edit current microcycle data\n"
                                                "Ctrl + s: Save the current planning"));
}

// ---- Online save ---------------------------------------------------------------------------

void planningVC::saveOnline() {
    // Until the group upload lands, the planning is kept in its local file: nothing is lost.
    log("Online save not available: saving locally");
    writePlanningInBackground(appState().planningFileURL->toLocalFile());
}

// ---- Data-import cells ---------------------------------------------------------------------

QWidget* dataImportCell(adddataVC& screen, const QString& column, int row) {
    if (column == QLatin1String("idAction") || column == QLatin1String("idRemoveAction")) {
        const bool import = column == QLatin1String("idAction");
        auto* button = new QPushButton(import ? QStringLiteral("Import") : QStringLiteral("Remove"));
        button->setFlat(true);
        button->setProperty("tag", row);
        QObject::connect(button, &QPushButton::clicked, &screen, [&screen, row, import] {
            if (import) screen.importData(row);
            else screen.removeData(row);
        });
        return button;
    }
    auto* cell = new QLabel;
    if (column == QLatin1String("idData")) cell->setText(screen.dataStrings.value(row));
    else if (column == QLatin1String("idLastUpdate")) cell->setText(QStringLiteral("Unknown"));
    else if (const yearsplannings_v6* s = screen.chosenSeason()) {
        const std::size_t counts[] = {s->heartdata.resting.size(),
                                      s->statisticsdata.racedata.date.size() + s->statisticsdata.pendata.date.size(),
                                      s->healthdata.size(), s->icfdata.release.size()};
        if (row >= 0 && row < 4) cell->setText(QString::number(counts[row]));
    }
    return cell;
}

}  // namespace gt
