// The report export panel: Ctrl+E slides it up over the sections; the coach picks a season, a
// report type (a race, the season review, or the career summary for "All") and, for a race,
// the event; the sections of a season report are moved into the included list; export asks
// for a folder and hands the screen's state to the report's builder.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/written_file.h"
#include "performance/performanceanalysisVC.h"
#include "performance/race_report/race_report_saving.h"
#include "performance/season_report/season_report.h"

namespace gt {
namespace {

// Fills the export panel's pop-ups, keeps the list of included sections, and writes the chosen
// report. Control runs from season to type to event: fillExportTypes rebuilds the type pop-up and
// then calls fillExportItems, which rebuilds the event pop-up. The add and remove handlers edit
// includedToReport and reload both table models so the two lists stay in step with it. exportPDFBA
// copies the screen's state into a request or input struct and picks the builder by the type
// pop-up's text. The pointer seasonOfYear returns points into the athlete's own years vector, so
// it holds only while that vector is unchanged.
const performanceyearStruct* seasonOfYear(const performanceStruct& athlete, const QString& title) {
    for (const performanceyearStruct& season : athlete.years)
        if (QString::number(season.year) == title) return &season;
    // Text that is no year of this athlete, such as "All" or the empty text of an empty pop-up,
    // ends here, so callers must test for null.
    return nullptr;
}

// Row numbers come back in ascending order, whatever order the coach clicked them in. A table
// without a selection model gives an empty list.
std::vector<int> selectedRows(QTableView* table) {
    std::vector<int> rows;
    if (!table->selectionModel()) return rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// currentAthlete() is dereferenced unchecked, so the caller must have made sure there is one, as
// exportPDFBA does first. The season text has to be a number: toLongLong gives 0 for anything
// else, and the "Race" type is offered only when the season is not "All".
race_reports::RaceReportRequest raceRequest(const performanceanalysisVC& vc) {
    race_reports::RaceReportRequest r;
    r.athlete = *vc.currentAthlete();
    r.season = vc.exportSeasonPUB->currentText().toLongLong();
    r.eventTitle = vc.exportSubTypePUB->currentText().toStdString();
    r.category = vc.selectedCategory();
    r.anonymous = vc.exportAnonymouslyB->isChecked();
    // An index of -1 means nothing is chosen in the pop-up; the title is then passed on as an
    // empty string.
    r.raceYearTitle = vc.raceYearPUB->currentIndex() >= 0 ? vc.raceYearPUB->currentText().toStdString() : "";
    r.totalsplits = vc.data.totalsplits;
    return r;
}

}  // namespace

// Takes copies of the screen's lists and settings for both season builders. As in raceRequest, an
// athlete must be selected before the call.
season_reports::SeasonReportInput seasonReportInput(const performanceanalysisVC& vc) {
    season_reports::SeasonReportInput in;
    in.athlete = *vc.currentAthlete();
    in.reportCategory = vc.selectedCategory();
    in.reportSeason =
        vc.exportSeasonPUB->currentIndex() >= 0 ? vc.exportSeasonPUB->currentText().toStdString() : "";
    in.raceYearTitle = vc.raceYearPUB->currentIndex() >= 0 ? vc.raceYearPUB->currentText().toStdString() : "";
    in.races = vc.data.races;
    in.totalsplits = vc.data.totalsplits;
    // isHidden() is true only when the control itself was hidden, so a parent that is not on
    // screen does not change the answer; isVisible() would.
    in.categoryControlShown = !vc.athleteCategorySC->isHidden();
    in.categorySegment = vc.athleteCategorySC->selectedSegment();
    in.anonymous = vc.exportAnonymouslyB->isChecked();
    in.midSeason = vc.exportMidSeasonB->isChecked();
    in.includedToReport = vc.includedToReport;
    in.rankingHistory = appState().icfRankingHistory;
    return in;
}

void performanceanalysisVC::exportSeasonPUBA() {
    fillExportTypes();
}

// Rebuilding the pop-up makes its first entry current again, so a change of season drops the
// earlier type. The type must be in place before fillExportItems, which reads it. These texts are
// also what addtoExportBA, fillExportItems and exportPDFBA compare against, so a rewording has to
// be made in all of them.
void performanceanalysisVC::fillExportTypes() {
    exportTypePUB->clear();
    if (exportSeasonPUB->currentText() == QStringLiteral("All")) {
        exportTypePUB->addItem(QStringLiteral("Career summary"));
        selectedExportYear = -1;
    } else {
        exportTypePUB->addItems({QStringLiteral("Race"), QStringLiteral("Season review")});
        // The chosen year's own season of the athlete, whatever its place in the list.
        selectedExportYear = -1;
        // The index is the distance from the start of the vector: with seasons 2021, 2022 and
        // 2023, the text "2022" gives 1. Without an athlete or a matching season it stays -1.
        if (const performanceStruct* a = currentAthlete())
            if (const performanceyearStruct* season = seasonOfYear(*a, exportSeasonPUB->currentText()))
                selectedExportYear = static_cast<int>(season - a->years.data());
    }
    fillExportItems();
}

// Without an athlete the event pop-up and the check box keep their state, and only the table is
// reloaded. Otherwise the event pop-up is hidden and emptied first, and comes back only for a
// race.
void performanceanalysisVC::fillExportItems() {
    const performanceStruct* a = currentAthlete();
    if (!a) {
        toIncludeModel->reload();
        return;
    }
    exportSubTypePUB->hide();
    exportSubTypePUB->clear();
    // Enabled first and switched off again for a race, so going from a race back to a season type
    // frees the check box.
    exportMidSeasonB->setEnabled(true);
    if (exportTypePUB->currentText() == QStringLiteral("Race")) {
        QStringList events;
        // No season of that year for this athlete: an empty race pop-up.
        if (const performanceyearStruct* season = seasonOfYear(*a, exportSeasonPUB->currentText()))
            for (const raceStruct& row : data.races)
                for (const auto& race : season->races)
                    if (race.event == row.event) {
                        const QString e = QString::fromStdString(race.event);
                        // Removing before appending keeps each event once, at its last meeting:
                        // rows A, B, A give A, then A B, then B A.
                        events.removeAll(e);
                        events << e;  // an event met again moves to the end
                    }
        exportSubTypePUB->addItems(events);
        exportMidSeasonB->setEnabled(false);
        exportSubTypePUB->show();
    }
    toIncludeModel->reload();
}

// A selected row number is used as a position in the offered list, so the table has to show that
// list in the same order. Sections already included are skipped, and new ones are appended in
// ascending row order.
void performanceanalysisVC::addtoExportBA() {
    const QStringList& offered = exportTypePUB->currentText() == QStringLiteral("Race")
                                     ? racesWhattoExport
                                     : seasonSummaryWhattoExport;
    for (int row : selectedRows(exportToIncludeTV)) {
        if (row < 0 || row >= offered.size()) continue;
        if (!includedToReport.contains(offered[row])) includedToReport << offered[row];
    }
    toIncludeModel->reload();
    includedModel->reload();
}

void performanceanalysisVC::removefromExportBA() {
    std::vector<int> rows = selectedRows(exportIncludedTV);
    // Sorting through reverse iterators puts the highest row first, so a removal never shifts a
    // row still to be removed. From A B C D with rows 1 and 3 chosen, D goes, then B, leaving A C;
    // in ascending order row 3 would be out of range after B had gone.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows)
        if (row >= 0 && row < includedToReport.size()) includedToReport.removeAt(row);
    toIncludeModel->reload();
    includedModel->reload();
}

void performanceanalysisVC::exportPDFBA() {
    // This check must come before raceRequest and seasonReportInput, which dereference the
    // athlete.
    if (selectedAthlete == -1 || !currentAthlete()) return;
    OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to save the reports");
    request.message = QStringLiteral(
        "Select the folder where your videos are. If you save this file into a different folder, Gate Tracer "
        "would not "
        "be able to find the videos.");
    // Races dropped as one file leave no folder: the panel starts at home.
    request.directory = mainFolder ? QString::fromStdString(mainFolder->string()) : QDir::homePath();
    request.chooseFiles = false;
    request.chooseDirectories = true;
    request.allowsMultipleSelection = false;
    const std::optional<QStringList> chosen = appState().dialogs().openPanel(request);
    // A cancelled panel gives no value; like an empty choice, it ends the export with nothing
    // written.
    if (!chosen || chosen->isEmpty()) return;
    const QString folder = chosen->front();
    const QString type = exportTypePUB->currentText();
    reports::SaveOutcome saved;
    // The season review goes to makeMidSeasonReport whether or not "Mid season" is ticked; the
    // tick travels inside the input. The career summary goes to makeSeasonReport with the same
    // kind of input. A text that matches none of the three builds nothing.
    if (type == QStringLiteral("Race"))
        saved = race_reports::makeRaceReport(raceRequest(*this), folder);
    else if (type == QStringLiteral("Season review"))
        saved = season_reports::makeMidSeasonReport(seasonReportInput(*this), folder);
    else if (type == QStringLiteral("Career summary"))
        saved = season_reports::makeSeasonReport(seasonReportInput(*this), folder);
    // Only a written report is announced here, with the path the builder returned.
    if (saved.kind == reports::SaveOutcome::written)
        tellFileWritten(type + QStringLiteral(" report"), saved.path);
}

}  // namespace gt
