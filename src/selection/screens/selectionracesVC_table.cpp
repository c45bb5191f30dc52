/*
 * Fills the selection table and keeps the series behind it in step with the screen's controls.
 * showSeries stores the app state's series in savedData_, and applyGroupFilter and scoreOverview
 * later derive from it the view they put back into the app state. rebuildColumns chooses the
 * columns and stores an id in each header; reloadTable reads those ids to decide what a cell
 * shows, so the headers must be in place before the rows are filled. A chosenRace below 0 stands
 * for the overview and switches both the columns and the scoring.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/app_state.h"
#include "core/log.h"
#include "core/values.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/series_edits.h"

namespace gt {

namespace {

struct Column {
    QString id;
    QString title;
    int width;
};

// The flags leave out Qt::ItemIsEditable, so a cell can be selected but not typed into. The item
// has no owner until the caller hands it to the table.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

void selectionracesVC::showSeries() {
    const auto& series = appState().curSelectionRaces;
    if (!series) {
        log("No data");
        startSelectionRacesB->setText(QStringLiteral("+"));
        return;
    }
    savedData_ = series;
    racePUB->clear();
    // The overview takes index 0, so race r sits at index r + 1; chosenRace takes the 1 off again.
    racePUB->addItem(QStringLiteral("Overview"));
    for (const sRaceStruct& race : series->races) racePUB->addItem(QString::fromStdString(race.location));
    startSelectionRacesB->setText(QStringLiteral("Edit"));
    reloadTable();
}

void selectionracesVC::rebuildColumns() {
    std::vector<Column> columns;
    // A reference to the app state's field: once scoreOverview has replaced the view, the loop
    // over the races reads the new one. With no series the else branch supplies the columns, even
    // for the overview.
    const auto& series = appState().curSelectionRaces;
    if (chosenRace() < 0 && series) {
        scoreOverview();
        columns = {{"posID", "P", 24},
                   {"athleteID", "Athlete", 200},
                   {"catID", "Cat", 35},
                   {"scoreID", "Total", 75}};
        for (const sRaceStruct& race : series->races) {
            const QString location = QString::fromStdString(race.location);
            // reloadTable finds the race by building this same string from the location, so both
            // places must form the id alike.
            columns.push_back({location + QStringLiteral("ID"), location, 75});
        }
    } else {
        columns = {{"posID", "P", 24},   {"athleteID", "Athlete", 200}, {"totaltimeID", "Total", 80},
                   {"perID", "Per", 80}, {"totalxtimeID", "xTime", 80}, {"xperID", "xPer", 80}};
    }
    // clear() drops the header items too, so every column gets a new one below. reloadTable uses
    // each header without a null check and therefore has to come last.
    resultsTV->clear();
    resultsTV->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        auto* header = new QTableWidgetItem(columns[static_cast<std::size_t>(c)].title);
        header->setTextAlignment(Qt::AlignCenter);
        header->setData(Qt::UserRole, columns[static_cast<std::size_t>(c)].id);
        resultsTV->setHorizontalHeaderItem(c, header);
        resultsTV->setColumnWidth(c, columns[static_cast<std::size_t>(c)].width);
    }
    reloadTable();
}

void selectionracesVC::reloadTable() {
    const auto& series = appState().curSelectionRaces;
    const int c = categoriesPUB->currentIndex();
    // Stays null without a series, with nothing selected (index -1) or with an index past the
    // categories; the table is then emptied to zero rows.
    const srCategoryStruct_v3* category =
        series && c >= 0 && static_cast<std::size_t>(c) < series->categories.size()
            ? &series->categories[static_cast<std::size_t>(c)]
            : nullptr;
    const QSignalBlocker block(resultsTV);
    resultsTV->setRowCount(category ? static_cast<int>(category->athletes.size()) : 0);
    if (!category) return;
    const int g = std::max(0, groupPUB->currentIndex());
    const int k = chosenRace();
    for (int r = 0; r < resultsTV->rowCount(); ++r) {
        const srAthleteStruct_v3& a = category->athletes[static_cast<std::size_t>(r)];
        const int worst = selection::worstRace(a);
        for (int col = 0; col < resultsTV->columnCount(); ++col) {
            const QString id = resultsTV->horizontalHeaderItem(col)->data(Qt::UserRole).toString();
            // Null in the overview and for an athlete with no entry for the chosen race; the time
            // and percentage columns then stay blank.
            const saRaceStruct* d = k >= 0 && static_cast<std::size_t>(k) < a.racedata.size()
                                        ? &a.racedata[static_cast<std::size_t>(k)]
                                        : nullptr;
            QString text;
            bool strike = false;
            if (id == QLatin1String("posID"))
                text = QString::number(r + 1);
            else if (id == QLatin1String("athleteID"))
                text = QString::fromStdString(a.name);
            else if (id == QLatin1String("catID"))
                text = selection::isJunior(a.year) ? QStringLiteral("jun")
                       : selection::isU23(a.year)  ? QStringLiteral("U23")
                                                   : QStringLiteral("s");
            else if (id == QLatin1String("scoreID"))
                text = selection::scoreText(a, g);
            else if (d && id == QLatin1String("totaltimeID"))
                text = selection::raceTotalText(d->resultTime, d->pen);
            else if (d && id == QLatin1String("perID"))
                text = selection::racePercentText(d->resultTime, d->resultPer);
            else if (d && id == QLatin1String("totalxtimeID"))
                text = selection::raceTotalText(d->xTime, d->pen);
            else if (d && id == QLatin1String("xperID"))
                text = selection::racePercentText(d->xTime, d->resultxPer);
            else if (k < 0) {
                // A race column: the last race of that location supplies the text.
                for (std::size_t race = 0; race < series->races.size() && race < a.racedata.size(); ++race)
                    if (QString::fromStdString(series->races[race].location) + QStringLiteral("ID") == id) {
                        text = selection::racePercentText(a.racedata[race].resultTime,
                                                          a.racedata[race].resultPer);
                        // Assigned anew at each match, so when two races share a location the
                        // strike-through belongs to the same race as the text.
                        strike = static_cast<int>(race) == worst;
                    }
            }
            QTableWidgetItem* item = cell(text);
            if (strike) {
                QFont f = item->font();
                f.setStrikeOut(true);
                item->setFont(f);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaks nothing.
            resultsTV->setItem(r, col, item);
        }
    }
}

int selectionracesVC::chosenRace() const {
    // Index 0 gives -1 and index 3 gives race 2. An empty combo box (index -1) gives -2, which is
    // why callers test for < 0 and not for -1.
    return racePUB->currentIndex() - 1;
}

selection::ScoringOptions selectionracesVC::scoringOptions() const {
    // The values are matched by position. Several neighbours are plain bools, so two swapped lines
    // would still compile and score with the wrong options.
    return {std::max(0, groupPUB->currentIndex()),
            countPreselectedB->isChecked(),
            countBonusesB->isChecked(),
            chosenRace() < 0,
            sortbyClubB->isChecked(),
            exportHideJuniorsB->isChecked(),
            chosenRace()};
}

void selectionracesVC::applyRaceChoice() {
    raceV->hide();
    groupPUB->setEnabled(true);
    if (chosenRace() < 0) {
        rebuildColumns();
        return;
    }
    // A single race is shown for group 0 only. The index has to be reset before applyGroupFilter,
    // which reads it from the combo box.
    groupPUB->setCurrentIndex(0);
    groupPUB->setEnabled(false);
    applyGroupFilter();
    raceV->show();
    for (QLineEdit* f : {racePosTF, raceTimeTF, racePenTF}) f->setEnabled(false);
    rebuildColumns();
}

void selectionracesVC::applyGroupFilter() {
    if (savedData_) {
        for (const auto& category : savedData_->categories)
            for (const auto& a : category.athletes) log(a.name + " " + std::to_string(a.year));
        // Filters savedData_ and not the current view, so switching groups never filters an
        // already filtered series.
        appState().curSelectionRaces =
            selection::applyGroupFilter(*savedData_, std::max(0, groupPUB->currentIndex()));
        if (chosenRace() < 0) scoreOverview();
    } else {
        appState().curSelectionRaces = savedData_;
    }
    reloadTable();
}

void selectionracesVC::scoreOverview() {
    // The overview shows the ranking the PDFs print: the group's view of the complete series,
    // scored with the screen's options, whatever the view held before.
    if (!savedData_) return;
    appState().curSelectionRaces =
        selection::applyGroupFilter(*savedData_, std::max(0, groupPUB->currentIndex()));
    // Must follow the filter above, which has just replaced the view and with it any earlier
    // scores.
    selection::computeStandings(*appState().curSelectionRaces, scoringOptions());
}

void selectionracesVC::updateStandings() {
    auto& series = appState().curSelectionRaces;
    if (!series) return;
    // Scores the current view in place, without filtering again, unlike scoreOverview, which
    // starts over from savedData_.
    selection::computeStandings(*series, scoringOptions());
    reloadTable();
}

}  // namespace gt
