// The favourites file of the favourites window: the whole list written to a ".ptr" file and read
// back in place of the planning's list.
#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "planning/intervals/favouriteSessionsVC.h"
#include "planning/intervals/favourites.h"

namespace gt {

// Asks first, then takes the path, then writes; a refusal at either step returns before anything
// is written. The list written is the planning's own, so filters typed in the window leave no
// entry out of the file.
void favouriteSessionsVC::exportFavourites() {
    Dialogs& dialogs = appState().dialogs();
    // The answer is compared with the position of the button: 0 is Export, so any other answer,
    // Cancel included, stops here.
    if (dialogs.alert(
            {QStringLiteral("Careful!"), QString(), {QStringLiteral("Export"), QStringLiteral("Cancel")}}) !=
        0)
        return;
    SavePanelRequest request;
    request.title = QStringLiteral("Save Example...");
    request.prompt = QStringLiteral("Save to file");
    request.nameFieldLabel = QStringLiteral("Pick a name");
    request.extensions = {QStringLiteral("ptr")};
    // The panel asks before it lets an existing file be chosen.
    const std::optional<QString> chosen = dialogs.savePanel(request);
    // No value means the panel was cancelled; a present but empty path is caught below and ends
    // the export without a log line.
    if (!chosen) {
        log("User Cancelled");
        return;
    }
    if (chosen->isEmpty()) return;
    const auto written =
        planning::writeFavouritesFile(chosenFile(filePathOf(*chosen)), appState().curPlanning.favintses);
    if (written) {
        tellFileWritten(QStringLiteral("Favourite sessions"), *chosen);
        return;
    }
    log("Failed to create file");
    log(written.error());
    dialogs.alert({QStringLiteral("Error"), QStringLiteral("Failed to save image."), {QStringLiteral("OK")}});
}

void favouriteSessionsVC::importFavourites() {
    OpenPanelRequest request;
    request.extensions = {QStringLiteral("ptr")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = false;
    const std::optional<QStringList> chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    auto read = planning::readFavouritesFile(chosen->front().toStdString());
    // A failed read leaves the planning's list and the table as they were; the reason goes to the
    // log.
    if (!read) {
        log(read.error());
        log("no bueno");
        return;
    }
    // The file's list replaces the current one instead of joining it, so positions held for the
    // old rows no longer apply. The table is shown anew from the new list first, and the details
    // follow it.
    appState().curPlanning.favintses = std::move(*read);
    showAllFavourites();
    showSelectedFavourite();
}

}  // namespace gt
