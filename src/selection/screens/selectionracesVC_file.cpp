/*
 * Opens, saves and discards the series file while keeping three copies in step: the program's
 * series, the screen's savedData_, and fileBase_, the content the remembered file had when last
 * read or written. A save to the remembered file goes through a merge that uses fileBase_ to tell
 * this program's changes from those made elsewhere; a save to another place is a plain write.
 * unsaved_ is cleared only after a successful open or save, and the close question relies on that.
 */
#include <QUrl>

#include "app/app_state.h"
#include "app/helpers/keep_which.h"
#include "formats/analysis/analysis_save_guard.h"
#include "formats/record_save.h"
#include "formats/selection/selection_file.h"
#include "selection/screens/selectionracesVC.h"

namespace gt {

void selectionracesVC::openSelectionRaceFile() {
    Dialogs& dialogs = appState().dialogs();
    // An open replaces the series: edits and imports since the last save are asked about first.
    if (!askToSaveChanges()) return;
    OpenPanelRequest request;
    request.title = QStringLiteral("Open selection races");
    request.extensions = {QStringLiteral("gksr")};
    const auto chosen = dialogs.openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const std::filesystem::path path = chosen->first().toStdString();
    if (auto read = readSelectionRaceFile(path)) {
        // Copied before the move below empties read->series. Without this base a later save could
        // not tell which side changed a value.
        fileBase_ = read->series;
        appState().curSelectionRaces = std::move(read->series);
        appState().selectionRaceFileURL = QUrl::fromLocalFile(chosen->first());
        unsaved_ = false;
        if (read->keptOlderLayout) {
            // Told once per file in a run, as every screen that opens older files does.
            UpgradeNote note;
            note.upgraded = true;
            note.notRewritten = *read->keptOlderLayout;
            appState().olderFileNotices.tell(dialogs, path, note);
        }
    }
    // A failed open keeps both the series and the remembered file as they were.
    showSeries();
    rebuildColumns();
}

void selectionracesVC::saveSelectionRaceFile(bool toRememberedFile) {
    Dialogs& dialogs = appState().dialogs();
    if (!savedData_) {
        dialogs.message(QStringLiteral("Nothing to save"),
                        QStringLiteral("Start or open a selection race series first."));
        return;
    }
    // The remembered file was read (or written) as the series the program holds: what another
    // program wrote to it since is kept beside these changes.
    const auto& remembered = appState().selectionRaceFileURL;
    // Stays an empty path when no file is remembered; the panel below then supplies one.
    std::filesystem::path file = remembered ? remembered->toLocalFile().toStdString() : std::string();
    // True when the target is the remembered file. A request for that file when none is remembered
    // falls through to the panel, as Save As does.
    bool overRead = toRememberedFile && remembered;
    if (!overRead) {
        SavePanelRequest request;
        request.title = QStringLiteral("Save selection races");
        request.extensions = {QStringLiteral("gksr")};
        const auto chosen = dialogs.savePanel(request);
        if (!chosen) return;
        QString path = *chosen;
        if (!path.endsWith(QStringLiteral(".gksr"))) path += QStringLiteral(".gksr");
        // Saved as the remembered file itself, it is that file's save.
        overRead = remembered && isSameFile(path.toStdString(), file);
        if (!overRead) file = path.toStdString();
    }
    if (overRead) {
        // The merge gets the target, the base, this program's record, a way to read what the file
        // holds now, and a question for values changed on both sides. The base is null when no
        // file content has been read or written yet.
        RecordSaveRequest<selectionracesStruct_v3> request{
            file, fileBase_ ? &*fileBase_ : nullptr, &*savedData_,
            [](const std::filesystem::path& f) -> Expected<selectionracesStruct_v3, std::string> {
                auto read = readSelectionRaceFile(f);
                if (!read) return Unexpected(read.error().message);
                return std::move(read->series);
            },
            [&](const std::vector<std::string>& conflicts) {
                return askWhichToKeep(dialogs, file, conflicts);
            }};
        auto saved = saveRecordOverRead(request);
        if (!saved) {
            dialogs.message(QStringLiteral("The selection races could not be saved."),
                            QString::fromStdString(saved.error()));
            return;
        }
        // No error, yet nothing was written: unsaved_ stays true, so the changes still count as
        // unsaved.
        if (!saved->written) return;
        // The record written can differ from the one handed in, so the screen takes it over;
        // otherwise the next save would start from values the file no longer has.
        if (saved->merged || !saved->answered.empty()) {
            savedData_ = saved->record;
            dialogs.message(QString::fromStdString(
                mergedMessage(file, saved->answered, saved->answer, "in another program")));
        }
    } else if (auto written = writeSelectionRaceFile(chosenFile(file), *savedData_); !written) {
        dialogs.message(QStringLiteral("The selection races could not be saved."),
                        QString::fromStdString(written.error()));
        return;
    }
    // Reached only after a successful write: the remembered file, the program's series and the
    // merge base all move to what was just saved.
    appState().selectionRaceFileURL = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    appState().curSelectionRaces = savedData_;
    fileBase_ = savedData_;
    unsaved_ = false;
    reloadTable();
}

bool selectionracesVC::saveChanges() {
    saveSelectionRaceFile(true);
    // saveSelectionRaceFile returns nothing, so the flag tells the outcome. A cancelled panel or a
    // failed write leaves it set, and the caller gets false.
    return !unsaved_;
}

QString selectionracesVC::unsavedChangesSubject() const {
    const auto& url = appState().selectionRaceFileURL;
    if (!url) return QStringLiteral("the selection races");
    return QStringLiteral("\u201C%1\u201D").arg(url->fileName());
}

void selectionracesVC::discardChanges() {
    AppState& state = appState();
    // Emptied before the read, so a file that is not remembered or cannot be read leaves no series
    // instead of the edited one.
    state.curSelectionRaces.reset();
    if (!state.selectionRaceFileURL) return;
    if (auto read = readSelectionRaceFile(state.selectionRaceFileURL->toLocalFile().toStdString())) {
        fileBase_ = read->series;
        state.curSelectionRaces = std::move(read->series);
    }
}

}  // namespace gt
