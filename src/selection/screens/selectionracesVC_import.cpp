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
    return item.kind != DroppedKind::folder &&
           (item.extension == QLatin1String("gkx") || item.extension == QLatin1String("csv"));
}

bool importRaceDragImageView::takeDroppedItem(const DraggedItem& item) {
    auto* vc = qobject_cast<selectionracesVC*>(screen());
    if (!vc) return false;
    log("imagePath " + item.path.string());
    if (item.extension == QLatin1String("gkx"))
        vc->importAnalysisXTimes(item.path);
    else
        vc->importResultsCSV(item.path);
    return true;
}

void selectionracesVC::showCSVExplanation() {
    const int layout = importingCSVfilePUB->currentIndex();
    if (layout == 0 || layout == 1)
        csvexplTF->setText(selection::csvExplanation(static_cast<selection::CsvLayout>(layout)));
}

bool selectionracesVC::refuseImportWithoutRace() {
    const auto& series = appState().curSelectionRaces;
    const int race = chosenRace();
    if (series && race >= 0 && static_cast<std::size_t>(race) < series->races.size()) return false;
    appState().dialogs().message(QStringLiteral("Careful!"), QStringLiteral("Choose a race first."));
    return true;
}

void selectionracesVC::finishImport() {
    savedData_ = appState().curSelectionRaces;
    unsaved_ = true;
    updateStandings();
}

void selectionracesVC::importResultsCSV(const std::filesystem::path& file) {
    if (refuseImportWithoutRace()) return;
    const int layout = importingCSVfilePUB->currentIndex();
    if (layout != 0 && layout != 1) return;
    auto& series = *appState().curSelectionRaces;
    const int category = categoriesPUB->currentIndex();
    if (category < 0 || static_cast<std::size_t>(category) >= series.categories.size()) {
        appState().dialogs().message(QStringLiteral("Careful!"),
                                     QStringLiteral("This series has no such category."));
        return;
    }
    const auto outcome = selection::importResultsCSV(series, file, static_cast<selection::CsvLayout>(layout),
                                                     category, chosenRace());
    if (outcome.status == selection::ImportStatus::Unreadable)
        return;  // told on the console; nothing changed
    finishImport();
}

void selectionracesVC::importAnalysisXTimes(const std::filesystem::path& file) {
    if (refuseImportWithoutRace()) return;
    const auto outcome = selection::importAnalysisXTimes(*appState().curSelectionRaces, file, chosenRace());
    if (outcome.status == selection::ImportStatus::Unreadable) return;
    finishImport();
}

}  // namespace gt
