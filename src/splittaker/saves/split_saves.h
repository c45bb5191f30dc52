#pragma once
// The split taker's saves: the session's analysis file read and written (only over the file it
// read, the changes of other windows kept), its autosave copies, the CSV table and race report
// beside it, a session made from a folder of videos, the custom export and the save status.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/folder_walk.h"
#include "core/guarded_rewrite.h"
#include "formats/analysis/analysis_save_guard.h"
#include "records/analysis/splittakerdata031.h"

class QTemporaryDir;
class QWidget;

namespace gt {
class splittakerVC;
}

namespace gt::splittaker {

class SplitSaves {
public:
    explicit SplitSaves(splittakerVC& screen);
    ~SplitSaves();

    void wireControls();
    void setSaveStatus(const QString& status);

    void saveSplitsFile();
    void saveSplitsIntoVideoFolder();
    void autosaveSplits();
    void loadSplitsFile(bool fromStoredURL, bool showPanel);
    bool isReadingFolder() const { return foldersInWalk_ > 0; }
    void createSplitsFileFromFolder(const QString& folder);
    void forgetAllData();
    bool hasUnsavedChanges() const;
    bool saveChanges();
    QString unsavedChangesSubject() const;

    // The custom export's pane, built and wired here; Ctrl+E shows it over the others.
    QWidget* buildCustomExportPane(QWidget* stack);
    void toggleCustomExportPane();
    void reloadCustomExportTable();

private:
    void showFailure(const QString& what, const QString& reason);
    // Writes the whole record as the file is now (an autosave, a copy) or, given a chosen file,
    // only over that file as the coach agreed to replace it.
    bool writeAnalysisFile(const QString& path, const splittakerdata031& record, bool showFailure);
    bool writeAnalysisFile(const ChosenFile& target, const splittakerdata031& record, bool showFailure);
    // The save of the session's own file: only over the file it read, the changes of other
    // windows kept (analysis_save_guard.h).
    enum class SessionWrite { written, failed, cancelled };
    SessionWrite writeSessionFile(const QString& path, const splittakerdata031& record);
    // The record the screen would write now, collected without renaming the session's file.
    splittakerdata031 screenRecord() const;
    void rememberWritten(const QString& path, const splittakerdata031& record);
    void adoptRuns(const std::vector<athletedata031>& runs);
    // The header fields another writer changed in the file, shown after a save merged them.
    void showMergedHeader(const infodata031& file);
    // Where the autosave of the session, saved as `file`, is written.
    QString autosaveTarget(const QString& file) const;
    // A file a save wrote: what it is ("CSV table") and its path.
    struct WrittenFile {
        QString kind;
        QString path;
    };
    // The CSV table and the PDF report beside the analysis file, as the boxes and preferences
    // ask: the files written, and why an asked one was not (failures are told).
    struct Extras {
        std::vector<WrittenFile> written;
        QString note;
    };
    Extras writeExtras(const QString& analysisPath);
    bool writeSplitsCSV(const QString& path);
    bool writeSplitsPDF(const QString& path);
    // A chosen folder once walked: its one analysis file opened, a new one made when it holds
    // none, nothing done when it holds several or could not be walked whole (said why).
    void openWalkedFolder(const QString& folder, const FolderWalk& walk);
    // Reads the analysis file into the screen; a refused file gives the earlier locations back,
    // so a later save cannot overwrite it.
    void openSplitsFile(const QString& file, const std::optional<QString>& earlierFile,
                        const std::optional<QString>& earlierFolder);
    void fillFromRecord(const splittakerdata031& record);
    // Offers, one by one, the folder's autosave copies that no analysis file owns; a loaded one
    // becomes the session, a discarded one is removed.
    void offerFolderAutosaves(const QString& folder);
    void exportCustomSelection();
    void listCheckedExportRows();

    splittakerVC& vc_;
    std::optional<AnalysisSnapshot> snapshot_;  // the analysis file as last read or written
    QString lastAutosaveFailure_;
    QString filelessAutosave_;  // the copy written while the session had no file, or under a name of its own
    QString staleAutosave_;     // an earlier such copy, removed once the next is written
    std::unique_ptr<QTemporaryDir> exportDir_;  // the custom export's own folder
    std::vector<bool> restViewsStates_;         // the panes the custom export hid, to show again
    int foldersInWalk_ = 0;                     // chosen folders being walked off the window's thread
};

}  // namespace gt::splittaker
