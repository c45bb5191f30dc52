/*
 * Brings results into the program's series from dropped files: an analysis file gives x-times, a
 * CSV file gives the results of one category. Both paths first insist on a chosen race, then let
 * the importer edit the series in place, tell the user how many rows or runs matched, and finish
 * by copying the series to savedData_, marking it unsaved and scoring it again. An unreadable file
 * stops after the message, before anything is marked as changed.
 */
#include <QComboBox>
#include <QLabel>

#include "app/app_state.h"
#include "core/log.h"
#include "selection/results_import.h"
#include "selection/screens/selectionracesVC.h"

namespace gt {

importRaceDragImageView::importRaceDragImageView(selectionracesVC* screen, QWidget* parent)
    : DropTarget(screen, parent) {}

bool importRaceDragImageView::acceptsDraggedItem(const DraggedItem& item) const {
    // The extension is compared exactly, in lower case and without a dot.
    return item.kind != DroppedKind::folder &&
           (item.extension == QLatin1String("gkx") || item.extension == QLatin1String("csv"));
}

bool importRaceDragImageView::takeDroppedItem(const DraggedItem& item) {
    // The drop is refused when the target's screen is not a selection-races screen, since the
    // import needs its choices.
    auto* vc = qobject_cast<selectionracesVC*>(screen());
    if (!vc) return false;
    log("imagePath " + item.path.string());
    // Whatever is not "gkx" is read as CSV, which is right because acceptsDraggedItem lets just
    // these two extensions through.
    if (item.extension == QLatin1String("gkx"))
        vc->importAnalysisXTimes(item.path);
    else
        vc->importResultsCSV(item.path);
    return true;
}

void selectionracesVC::showCSVExplanation() {
    const int layout = importingCSVfilePUB->currentIndex();
    // The list position is cast straight to CsvLayout. An empty list gives -1, which must not
    // reach the cast.
    if (layout == 0 || layout == 1)
        csvexplTF->setText(selection::csvExplanation(static_cast<selection::CsvLayout>(layout)));
}

// Returns true when the import must stop, after telling the user. A false result promises a series
// and a race index within it; both importers then dereference the series without a test of their
// own.
bool selectionracesVC::refuseImportWithoutRace() {
    const auto& series = appState().curSelectionRaces;
    const int race = chosenRace();
    if (series && race >= 0 && static_cast<std::size_t>(race) < series->races.size()) return false;
    appState().dialogs().message(QStringLiteral("Careful!"), QStringLiteral("Choose a race first."));
    return true;
}

void selectionracesVC::finishImport() {
    savedData_ = appState().curSelectionRaces;
    // Set even when no row matched, because an import that was read counts as a change.
    unsaved_ = true;
    updateStandings();
}

void selectionracesVC::importResultsCSV(const std::filesystem::path& file) {
    if (refuseImportWithoutRace()) return;
    const int layout = importingCSVfilePUB->currentIndex();
    if (layout != 0 && layout != 1) return;
    // A reference, not a copy: the importer below writes into the program's series, and
    // finishImport copies the result to the screen.
    auto& series = *appState().curSelectionRaces;
    const int category = categoriesPUB->currentIndex();
    if (category < 0 || static_cast<std::size_t>(category) >= series.categories.size()) {
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     QStringLiteral("This series has no such category."));
        return;
    }
    const auto outcome = selection::importResultsCSV(series, file, static_cast<selection::CsvLayout>(layout),
                                                     category, chosenRace());
    tellImport(file, outcome, false);
    if (outcome.status == selection::ImportStatus::Unreadable) return;  // nothing changed
    finishImport();
}

void selectionracesVC::importAnalysisXTimes(const std::filesystem::path& file) {
    if (refuseImportWithoutRace()) return;
    // Unlike the CSV import, no category is passed, so the category chosen on the screen plays no
    // part.
    const auto outcome = selection::importAnalysisXTimes(*appState().curSelectionRaces, file, chosenRace());
    tellImport(file, outcome, true);
    if (outcome.status == selection::ImportStatus::Unreadable) return;
    finishImport();
}

void selectionracesVC::tellImport(const std::filesystem::path& file, const selection::ImportOutcome& outcome,
                                  bool runs) {
    const QString name = QString::fromStdString(file.filename().string());
    Dialogs& dialogs = appState().dialogs();
    if (outcome.status == selection::ImportStatus::Unreadable) {
        dialogs.message(QStringLiteral("\"%1\" could not be read.").arg(name),
                        QString::fromStdString(outcome.error) + QStringLiteral("\nNothing was changed."));
        return;
    }
    const QString what = runs ? QStringLiteral("runs") : QStringLiteral("rows");
    const auto& races = appState().curSelectionRaces->races;
    const auto race = static_cast<std::size_t>(chosenRace());
    // A race without a location is named by its number counted from one: index 2 reads "race 3".
    const QString raceName = race < races.size() && !races[race].location.empty()
                                 ? QString::fromStdString(races[race].location)
                                 : QStringLiteral("race %1").arg(chosenRace() + 1);
    // With 12 written of 15 read, this says "12 of the 15 runs" or "12 of the 15 rows". The last
    // two texts go in through one arg() call, so a file name that itself contains "%4" is not
    // filled in again.
    const QString line = QStringLiteral("%1 of the %2 %3 of \"%4\" matched an athlete of the series.")
                             .arg(outcome.written)
                             .arg(outcome.read)
                             .arg(what, name);
    QStringList details;
    details << (outcome.written == 0
                    ? QStringLiteral(
                          "No result was written: the names (and the category) must be the series' own.")
                : runs ? QStringLiteral("Their x-times were written to %1.").arg(raceName)
                       : QStringLiteral("Their results were written to %1.").arg(raceName));
    if (!outcome.skipped.empty()) {
        details << QStringLiteral("Rows whose numbers could not be read, left out:");
        for (const std::string& row : outcome.skipped) details << QString::fromStdString(row);
    }
    dialogs.message(line, details.join(QLatin1Char('\n')));
}

}  // namespace gt
