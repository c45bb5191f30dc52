// The session's analysis file written: the save, the autosave copy, the merge with what another
// window wrote, the save status and forgetting the session's data.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>

#include "app/helpers/keep_which.h"
#include "app/session_index/session_index.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "records/analysis/analysis_file_rules.h"
#include "records/analysis/derived_values.h"
#include "records/coding/coding.h"
#include "splittaker/current_run.h"
#include "splittaker/folder_autosaves.h"
#include "splittaker/saves/save_context.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

SplitSaves::SplitSaves(splittakerVC& screen) : vc_(screen) {}

SplitSaves::~SplitSaves() = default;

void SplitSaves::showFailure(const QString& what, const QString& reason) {
    gt::log("Failed to create file");
    gt::log(reason);
    dialogs().alert({QStringLiteral("Careful!"), what + QStringLiteral("\n\n") + reason, {}});
}

void SplitSaves::setSaveStatus(const QString& status) {
    if (!vc_.savefileB) return;
    const bool notSaved = status.contains(QLatin1String("Not"));
    vc_.savefilestatusB->setStyleSheet(
        notSaved ? QStringLiteral("background: rgb(255, 149, 0); border-radius: 9px;")
                 : QStringLiteral("background: rgb(52, 199, 89); border-radius: 9px;"));
    vc_.savefilestatusB->setToolTip(status);  // the dot's colour in words
    vc_.savefileB->setEnabled(notSaved);
    vc_.savefileB->setText(status);
    vc_.savefileB->adjustSize();
}

bool SplitSaves::writeAnalysisFile(const QString& path, const splittakerdata031& record,
                                   bool showFailureAlert) {
    return writeAnalysisFile(chosenFile(path.toStdString()), record, showFailureAlert);
}

bool SplitSaves::writeAnalysisFile(const ChosenFile& target, const splittakerdata031& record,
                                   bool showFailureAlert) {
    const QString path = QString::fromStdString(target.file.string());
    const auto encoded = encodeDocument(record);
    if (!encoded) {
        const QString reason = QStringLiteral("The analysis could not be encoded (%1: %2)")
                                   .arg(q(encoded.error().path), q(encoded.error().reason));
        if (showFailureAlert)
            showFailure(QStringLiteral("The file could not be written: ") + path, reason);
        else
            gt::log("Failed to create file"), gt::log(reason);
        return false;
    }
    const auto written = writeChosenFile(target, *encoded);
    if (!written) {
        const QString reason = q(written.error());
        if (showFailureAlert)
            showFailure(QStringLiteral("The file could not be written: ") + path, reason);
        else
            gt::log("Failed to create file"), gt::log(reason);
        return false;
    }
    // The session library lists the session from now on (an autosave is no session).
    const std::filesystem::path savedFile = std::filesystem::path(path.toStdString());
    if (hasExtension(savedFile, "gkx")) noteSessionSaved(savedFile);
    return true;
}

splittakerdata031 SplitSaves::screenRecord() const {
    Session copy = vc_.session();
    return collectSplitsData(copy, vc_.setup().sessionHeader(), nowSince2001());
}

void SplitSaves::rememberWritten(const QString& path, const splittakerdata031& record) {
    const std::filesystem::path file = path.toStdString();
    snapshot_ = snapshotOfRead(file, identityOf(file), record, screenRecord());
}

void SplitSaves::adoptRuns(const std::vector<athletedata031>& runs) {
    std::vector<ExportRow> rows;
    for (const auto& run : runs) {
        const std::string name = run.names.empty() ? std::string() : run.names.front();
        // A run that was ticked for the custom export stays ticked.
        const auto was = std::find_if(vc_.session().customExport.begin(), vc_.session().customExport.end(),
                                      [&](const ExportRow& r) { return r.name == name && r.pos == run.pos; });
        rows.push_back({was != vc_.session().customExport.end() && was->checked, name, run.pos});
    }
    // A stored run being edited stays the one edited; the run being timed is left as it is.
    std::int64_t selected = -1;
    if (vc_.session().selectedAthlete >= 0 &&
        std::size_t(vc_.session().selectedAthlete) < vc_.session().athletesdata.size()) {
        const std::string label =
            runLabel(vc_.session().athletesdata[std::size_t(vc_.session().selectedAthlete)]);
        for (std::size_t i = 0; i < runs.size() && selected < 0; ++i)
            if (runLabel(runs[i]) == label) selected = std::int64_t(i);
    }
    vc_.session().athletesdata = runs;
    vc_.session().customExport = std::move(rows);
    vc_.session().selectedAthlete = selected;
    if (selected < 0) {
        vc_.saveB->setText(QStringLiteral("Save"));
        vc_.resetB->setText(QStringLiteral("Reset"));
    }
    computePerfectTime(vc_.session());
    vc_.results().reloadRunsTable();
    reloadCustomExportTable();
}

SplitSaves::SessionWrite SplitSaves::writeSessionFile(const QString& path, const splittakerdata031& record) {
    GuardedSaveRequest request;
    request.target = path.toStdString();
    request.known = snapshot_ ? &*snapshot_ : nullptr;
    request.mine = record;
    request.ask = [&](const std::vector<MergeConflict>& conflicts) {
        return askWhichToKeep(dialogs(), request.target, conflicts);
    };
    // As collectSplitsData leaves its record: positions first, expected times over these runs.
    request.finish = [](splittakerdata031& merged) {
        orderRunsForWriting(merged.athletes);
        merged.info.perfectRun = computeExpectedTimes(merged.athletes);
    };
    const auto saved = saveOverRead(request);
    if (!saved) {
        showFailure(QStringLiteral("The file could not be written: ") + path, q(saved.error()));
        return SessionWrite::failed;
    }
    if (saved->outcome == GuardedSave::Outcome::cancelled) {
        setSaveStatus(QStringLiteral("Not saved"));
        return SessionWrite::cancelled;
    }
    if (saved->outcome == GuardedSave::Outcome::merged) {
        adoptRuns(saved->record.athletes);
        showMergedHeader(saved->record.info);
        dialogs().message(q(mergedMessage(request.target, saved->answered, saved->answer)));
    }
    snapshot_ = snapshotAfterSave(request.target, *saved, screenRecord());
    return SessionWrite::written;
}

void SplitSaves::showMergedHeader(const infodata031& file) {
    // What another writer changed in the file's header is what the fields show now; the ones
    // the coach changed were written and already agree with the file.
    const infodata031 shown = screenRecord().info;
    if (file.event != shown.event) vc_.eventCB->setCurrentText(q(file.event));
    if (file.place != shown.place) vc_.locationCB->setCurrentText(q(file.place));
    if (file.date != shown.date) vc_.dateDP->setDateTime(dateFromSeconds2001(file.date));
    if (file.siwicode != shown.siwicode) vc_.siwicodeTF->setText(q(file.siwicode));
    for (std::size_t k = 0; k < file.resultsofinterest.size() && k < shown.resultsofinterest.size() && k < 4;
         ++k)
        if (file.resultsofinterest[k] != shown.resultsofinterest[k])
            vc_.raceResultsTFs[k]->setText(
                file.resultsofinterest[k] != 0 ? q(twoDecimals(file.resultsofinterest[k])) : QString());
}

bool SplitSaves::hasUnsavedChanges() const {
    return vc_.savefileB && vc_.savefileB->text() != QLatin1String("Saved") &&
           !vc_.session().athletesdata.empty();
}

bool SplitSaves::saveChanges() {
    saveSplitsFile();
    return vc_.savefileB->text() == QLatin1String("Saved");
}

QString SplitSaves::unsavedChangesSubject() const {
    if (!vc_.session().splitsfile) return QStringLiteral("the timed runs");
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(*vc_.session().splitsfile).fileName());
}

void SplitSaves::autosaveSplits() {
    if (vc_.session().athletesdata.empty()) return;
    if (!vc_.session().splitsfile && !vc_.session().folderURL) return;  // nowhere known to keep it yet
    gt::log("AUTOSAVING");
    // Collected first: the copy is named after the file the save will write, after a change of
    // category or of the first run's phase too.
    const auto record = collectSplitsData(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    // A session with no file yet (a new one, or one whose data was forgotten) is kept in the
    // folder its videos came from, under the name its save there would give.
    const QString file =
        vc_.session().splitsfile
            ? *vc_.session().splitsfile
            : renamedSplitsFile(*vc_.session().folderURL + QStringLiteral("/x"), record.info.category,
                                record.athletes.empty() ? std::string() : record.athletes.front().phase);
    const QString path = autosaveTarget(file);
    if (path != autosavePath(file) || !vc_.session().splitsfile) {
        // The session's earlier copy of its own (under a name before a category change) holds
        // fewer runs than this one: it goes once this one is written.
        if (!filelessAutosave_.isEmpty() && filelessAutosave_ != path) staleAutosave_ = filelessAutosave_;
        filelessAutosave_ = path;
    }
    // A failing autosave is told once per location, not after every stored run.
    const bool tell = lastAutosaveFailure_ != path;
    if (writeAnalysisFile(path, record, tell)) {
        lastAutosaveFailure_.clear();
        if (!staleAutosave_.isEmpty()) QFile::remove(std::exchange(staleAutosave_, QString()));
    } else {
        lastAutosaveFailure_ = path;
    }
}

QString SplitSaves::autosaveTarget(const QString& file) const {
    // A file's own copy is the session's only while the file is the one it read or wrote, or
    // is not there yet. A file of that name that is another session's (the data forgotten, a
    // category changed to another's) keeps its own copy: this session's goes under a name of
    // its own, offered when the file or its folder is opened.
    const bool ownFile = snapshot_ && snapshot_->file == std::filesystem::path(file.toStdString());
    if (ownFile || !QFileInfo::exists(file)) return autosavePath(file);
    if (isOwnNameAutosave(filelessAutosave_) && fileOfAutosave(filelessAutosave_) == file)
        return filelessAutosave_;
    return ownNameAutosavePath(file, QDateTime::currentDateTime());
}

void SplitSaves::saveSplitsFile() {
    autosaveSplits();
    if (vc_.session().athletesdata.empty()) {
        setSaveStatus(QStringLiteral("Not saved"));
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("There is no data to be saved."), {}});
        return;
    }
    if (!vc_.session().splitsfile) {
        saveSplitsIntoVideoFolder();
        return;
    }
    if (!vc_.gates().checkGates()) return;
    // The file last read or written: the one a change of name leaves behind.
    const QString before = snapshot_ ? QString::fromStdString(snapshot_->file.string()) : QString();
    const auto record = collectSplitsData(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    const SessionWrite written = writeSessionFile(*vc_.session().splitsfile, record);
    if (written == SessionWrite::cancelled) return;
    if (written == SessionWrite::written) {
        setSaveStatus(QStringLiteral("Saved"));
        // A copy under a name of its own is not offered again once its runs are in the file.
        if (!filelessAutosave_.isEmpty() && filelessAutosave_ != autosavePath(*vc_.session().splitsfile))
            QFile::remove(std::exchange(filelessAutosave_, QString()));
        // A new category (or first run's phase) is a new file name: the file saved before stays,
        // with its runs as they were, and the coach is told where each is.
        if (!before.isEmpty() && before != *vc_.session().splitsfile && QFileInfo::exists(before))
            dialogs().message(
                QStringLiteral("Saved as %1").arg(QFileInfo(*vc_.session().splitsfile).fileName()),
                QStringLiteral(
                    "The file's name follows the category and the first run's phase, so the "
                    "session was saved as a new file. %1 stays in the folder with the runs it held "
                    "before.")
                    .arg(QFileInfo(before).fileName()));
    }
    writeExtras(*vc_.session().splitsfile);
}

void SplitSaves::forgetAllData() {
    const int answer =
        appState().dialogs().alert({QStringLiteral("Careful!"),
                                    QStringLiteral("You are about to delete all data. Are you sure?"),
                                    {QStringLiteral("Yes"), QStringLiteral("No")}});
    if (answer != 0) return;
    vc_.marks().clearCurrentRun();
    // The export rows go with the runs: the custom export reads both lists by index.
    vc_.session().athletesdata.clear();
    vc_.session().customExport.clear();
    vc_.session().selectedAthlete = -1;
    // What follows is a new session: it no longer belongs to the file it was read from, so no
    // save or autosave of it goes there; the next save asks for its folder.
    vc_.session().splitsfile.reset();
    snapshot_.reset();
    vc_.saveB->setText(QStringLiteral("Save"));
    vc_.resetB->setText(QStringLiteral("Reset"));
    vc_.results().reloadRunsTable();
    reloadCustomExportTable();
    setSaveStatus(QStringLiteral("Not saved"));
}

void SplitSaves::wireControls() {
    QObject::connect(vc_.savefileB, &QPushButton::clicked, &vc_, [this] { saveSplitsFile(); });
    QObject::connect(vc_.forgetdataB, &QPushButton::clicked, &vc_, [this] { forgetAllData(); });
}

}  // namespace gt::splittaker
