// Saving, autosaving and loading the analysis file, the CSV table and race report beside it,
// a session made from a folder of videos, and the custom export.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <utility>

#include "app/app_state.h"
#include "app/helpers/keep_which.h"
#include "app/helpers/offer_file.h"
#include "app/helpers/share_copies.h"
#include "app/preferences/preferences.h"
#include "app/session_index/session_browser.h"
#include "app/session_index/session_index.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "core/output_file.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/current_analysis_file.h"
#include "kit/official_results/results_matching.h"
#include "records/analysis/analysis_file_rules.h"
#include "records/analysis/derived_values.h"
#include "records/coding/coding.h"
#include "splittaker/current_run.h"
#include "splittaker/folder_autosaves.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splits_pdf.h"
#include "splittaker/splittakerVC.h"

namespace gt {

using namespace splittaker;

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

double nowSince2001() {
    return secondsSince2001(QDateTime::currentDateTimeUtc());
}

Dialogs& dialogs() {
    return appState().dialogs();
}

}  // namespace

void splittakerVC::showFailure(const QString& what, const QString& reason) {
    gt::log("Failed to create file");
    gt::log(reason);
    dialogs().alert({QStringLiteral("Careful!"), what + QStringLiteral("\n\n") + reason, {}});
}

void splittakerVC::setSaveStatus(const QString& status) {
    if (!savefileB) return;
    const bool notSaved = status.contains(QLatin1String("Not"));
    savefilestatusB->setStyleSheet(notSaved
                                       ? QStringLiteral("background: rgb(255, 149, 0); border-radius: 9px;")
                                       : QStringLiteral("background: rgb(52, 199, 89); border-radius: 9px;"));
    savefilestatusB->setToolTip(status);  // the dot's colour in words
    savefileB->setEnabled(notSaved);
    savefileB->setText(status);
    savefileB->adjustSize();
}

bool splittakerVC::writeAnalysisFile(const QString& path, const splittakerdata031& record,
                                     bool showFailureAlert) {
    return writeAnalysisFile(chosenFile(path.toStdString()), record, showFailureAlert);
}

bool splittakerVC::writeAnalysisFile(const ChosenFile& target, const splittakerdata031& record,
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

splittakerdata031 splittakerVC::screenRecord() const {
    Session copy = session_;
    return collectSplitsData(copy, sessionHeader(), nowSince2001());
}

void splittakerVC::rememberWritten(const QString& path, const splittakerdata031& record) {
    const std::filesystem::path file = path.toStdString();
    snapshot_ = snapshotOfRead(file, identityOf(file), record, screenRecord());
}

void splittakerVC::adoptRuns(const std::vector<athletedata031>& runs) {
    std::vector<ExportRow> rows;
    for (const auto& run : runs) {
        const std::string name = run.names.empty() ? std::string() : run.names.front();
        // A run that was ticked for the custom export stays ticked.
        const auto was = std::find_if(session_.customExport.begin(), session_.customExport.end(),
                                      [&](const ExportRow& r) { return r.name == name && r.pos == run.pos; });
        rows.push_back({was != session_.customExport.end() && was->checked, name, run.pos});
    }
    // A stored run being edited stays the one edited; the run being timed is left as it is.
    std::int64_t selected = -1;
    if (session_.selectedAthlete >= 0 &&
        std::size_t(session_.selectedAthlete) < session_.athletesdata.size()) {
        const std::string label = runLabel(session_.athletesdata[std::size_t(session_.selectedAthlete)]);
        for (std::size_t i = 0; i < runs.size() && selected < 0; ++i)
            if (runLabel(runs[i]) == label) selected = std::int64_t(i);
    }
    session_.athletesdata = runs;
    session_.customExport = std::move(rows);
    session_.selectedAthlete = selected;
    if (selected < 0) {
        saveB->setText(QStringLiteral("Save"));
        resetB->setText(QStringLiteral("Reset"));
    }
    computePerfectTime(session_);
    reloadRunsTable();
    reloadCustomExportTable();
}

splittakerVC::SessionWrite splittakerVC::writeSessionFile(const QString& path,
                                                          const splittakerdata031& record) {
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

void splittakerVC::showMergedHeader(const infodata031& file) {
    // What another writer changed in the file's header is what the fields show now; the ones
    // the coach changed were written and already agree with the file.
    const infodata031 shown = screenRecord().info;
    if (file.event != shown.event) eventCB->setCurrentText(q(file.event));
    if (file.place != shown.place) locationCB->setCurrentText(q(file.place));
    if (file.date != shown.date) dateDP->setDateTime(dateFromSeconds2001(file.date));
    if (file.siwicode != shown.siwicode) siwicodeTF->setText(q(file.siwicode));
    for (std::size_t k = 0; k < file.resultsofinterest.size() && k < shown.resultsofinterest.size() && k < 4;
         ++k)
        if (file.resultsofinterest[k] != shown.resultsofinterest[k])
            raceResultsTFs[k]->setText(
                file.resultsofinterest[k] != 0 ? q(twoDecimals(file.resultsofinterest[k])) : QString());
}

bool splittakerVC::hasUnsavedChanges() const {
    return savefileB && savefileB->text() != QLatin1String("Saved") && !session_.athletesdata.empty();
}

bool splittakerVC::saveChanges() {
    saveSplitsFile();
    return savefileB->text() == QLatin1String("Saved");
}

QString splittakerVC::unsavedChangesSubject() const {
    if (!session_.splitsfile) return QStringLiteral("the timed runs");
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(*session_.splitsfile).fileName());
}

void splittakerVC::autosaveSplits() {
    if (session_.athletesdata.empty()) return;
    if (!session_.splitsfile && !session_.folderURL) return;  // nowhere known to keep it yet
    gt::log("AUTOSAVING");
    // Collected first: the copy is named after the file the save will write, after a change of
    // category or of the first run's phase too.
    const auto record = collectSplitsData(session_, sessionHeader(), nowSince2001());
    // A session with no file yet (a new one, or one whose data was forgotten) is kept in the
    // folder its videos came from, under the name its save there would give.
    const QString file =
        session_.splitsfile
            ? *session_.splitsfile
            : renamedSplitsFile(*session_.folderURL + QStringLiteral("/x"), record.info.category,
                                record.athletes.empty() ? std::string() : record.athletes.front().phase);
    const QString path = autosaveTarget(file);
    if (path != autosavePath(file) || !session_.splitsfile) {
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

QString splittakerVC::autosaveTarget(const QString& file) const {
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

bool splittakerVC::checkGates() {
    gatesTF->setStyleSheet(QString());
    if (parseWholeNumber(gatesTF->text().toStdString())) return true;
    gatesTF->setStyleSheet(QStringLiteral("background: red;"));
    setSaveStatus(QStringLiteral("Not saved"));
    dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("Gates must be a number, check it"), {}});
    return false;
}

void splittakerVC::saveSplitsFile() {
    autosaveSplits();
    if (session_.athletesdata.empty()) {
        setSaveStatus(QStringLiteral("Not saved"));
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("There is no data to be saved."), {}});
        return;
    }
    if (!session_.splitsfile) {
        saveSplitsIntoVideoFolder();
        return;
    }
    if (!checkGates()) return;
    // The file last read or written: the one a change of name leaves behind.
    const QString before = snapshot_ ? QString::fromStdString(snapshot_->file.string()) : QString();
    const auto record = collectSplitsData(session_, sessionHeader(), nowSince2001());
    const SessionWrite written = writeSessionFile(*session_.splitsfile, record);
    if (written == SessionWrite::cancelled) return;
    if (written == SessionWrite::written) {
        setSaveStatus(QStringLiteral("Saved"));
        // A copy under a name of its own is not offered again once its runs are in the file.
        if (!filelessAutosave_.isEmpty() && filelessAutosave_ != autosavePath(*session_.splitsfile))
            QFile::remove(std::exchange(filelessAutosave_, QString()));
        // A new category (or first run's phase) is a new file name: the file saved before stays,
        // with its runs as they were, and the coach is told where each is.
        if (!before.isEmpty() && before != *session_.splitsfile && QFileInfo::exists(before))
            dialogs().message(
                QStringLiteral("Saved as %1").arg(QFileInfo(*session_.splitsfile).fileName()),
                QStringLiteral(
                    "The file's name follows the category and the first run's phase, so the "
                    "session was saved as a new file. %1 stays in the folder with the runs it held "
                    "before.")
                    .arg(QFileInfo(before).fileName()));
    }
    writeExtras(*session_.splitsfile);
}

void splittakerVC::saveSplitsIntoVideoFolder() {
    gatesTF->setStyleSheet(QString());
    if (!parseWholeNumber(gatesTF->text().toStdString())) {
        gatesTF->setStyleSheet(QStringLiteral("background: red;"));
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("Gates must be a number, check it"), {}});
        return;
    }
    if (session_.athletesdata.empty()) {
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("There is no data to be exported."), {}});
        return;
    }
    const Preferences prefs;
    // The two boxes go with the panel, ticked as the preferences say; the coach's choice stays
    // in them for the later saves.
    exporttoCSVB->setChecked(prefs.boolValue(pref::savetoCSV));
    exporttoPDFB->setChecked(prefs.boolValue(pref::savetoPDF));
    std::vector<PanelOption> boxes{{exporttoCSVB->text(), exporttoCSVB->isChecked()},
                                   {exporttoPDFB->text(), exporttoPDFB->isChecked()}};
    OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to watch for videos");
    request.message = QStringLiteral(
        "Select the folder where your videos are. If you save this file into a different folder, Gate "
        "Tracer would not be able to find the videos.");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    request.directory =
        session_.splitsfile ? QFileInfo(*session_.splitsfile).path() : session_.folderURL.value_or(QString());
    request.options = &boxes;
    const auto chosen = dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    exporttoCSVB->setChecked(boxes[0].checked);
    exporttoPDFB->setChecked(boxes[1].checked);
    const std::string firstPhase = session_.athletesdata.front().phase;
    const QString target = renamedSplitsFile(chosen->first() + QStringLiteral("/x"),
                                             categoryCB->currentText().toStdString(), firstPhase);
    // The session's own file chosen again is its save: runs another window wrote there stay.
    const bool inUse =
        session_.splitsfile && isSameFile(target.toStdString(), session_.splitsfile->toStdString());
    // Another file is replaced only as the question showed it.
    const ChosenFile shown = chosenFile(target.toStdString());
    if (!inUse && shown.shown) {
        const int answer = dialogs().alert(
            {QStringLiteral("Careful!"),
             QStringLiteral(
                 "This folder already contains a .gkx file. Are you sure you would like to overwrite it?"),
             {QStringLiteral("Yes"), QStringLiteral("No")}});
        // A refused overwrite keeps the earlier location, so no later save replaces that file.
        if (answer != 0) return;
        gt::log("First button clicked");
    }
    session_.splitsfile = target;
    const auto record = collectSplitsData(session_, sessionHeader(), nowSince2001());
    // The coach chose this folder and agreed to replace a file there: the session's copy is written.
    QStringList written;
    const bool saved = inUse ? writeSessionFile(target, record) == SessionWrite::written
                             : writeAnalysisFile(shown, record, true);
    if (saved) {
        if (!inUse) rememberWritten(*session_.splitsfile, record);
        written << QFileInfo(target).fileName();
        setSaveStatus(QStringLiteral("Saved"));
        // The copy kept while the session had no file is not offered again once it is saved.
        if (!filelessAutosave_.isEmpty() && filelessAutosave_ != autosavePath(target))
            QFile::remove(filelessAutosave_);
        filelessAutosave_.clear();
    }
    const Extras extras = writeExtras(*session_.splitsfile);
    written << extras.written;
    if (written.isEmpty()) return;  // every failure was told as it happened
    QString text =
        QStringLiteral("Written in %1:\n%2").arg(QFileInfo(target).path(), written.join(QLatin1Char('\n')));
    if (!extras.note.isEmpty()) text += QStringLiteral("\n\n") + extras.note;
    dialogs().message(saved ? QStringLiteral("Saved") : QStringLiteral("Careful!"), text);
}

splittakerVC::Extras splittakerVC::writeExtras(const QString& analysisPath) {
    const Preferences prefs;
    const QFileInfo info(analysisPath);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    Extras out;
    // A table or report an earlier save left beside the file (in another window, or before the
    // file was opened again) is kept in step with it, not left holding the runs of that save.
    const QString csv = stem + QStringLiteral(".csv");
    const QString pdf = stem + QStringLiteral(".pdf");
    if (exporttoCSVB->isChecked() || prefs.boolValue(pref::savetoCSV) || QFileInfo::exists(csv)) {
        if (writeSplitsCSV(csv)) out.written << QFileInfo(csv).fileName();
    }
    if (exporttoPDFB->isChecked() || prefs.boolValue(pref::savetoPDF) || QFileInfo::exists(pdf)) {
        if (sessionPUB->currentIndex() != 0)
            out.note = QStringLiteral("No PDF report: a training session has no race report.");
        else if (writeSplitsPDF(pdf))
            out.written << QFileInfo(pdf).fileName();
    }
    return out;
}

bool splittakerVC::writeSplitsCSV(const QString& path) {
    const std::string text = splitsCSV(session_.athletesdata, session_.totalsplits);
    const auto written = writeOutputFile(path.toStdString(), text);
    if (!written)
        showFailure(QStringLiteral("The CSV table could not be written: ") + path, q(written.error().reason));
    return bool(written);
}

bool splittakerVC::writeSplitsPDF(const QString& path) {
    if (sessionPUB->currentIndex() != 0) return false;  // training sessions have no race report
    const auto record = reportRecord(session_, sessionHeader(), nowSince2001());
    const auto written = writeRaceReportPdf(record, path);
    if (!written)
        showFailure(QStringLiteral("The PDF report could not be written: ") + path, q(written.error()));
    return bool(written);
}

void splittakerVC::loadSplitsFile(bool fromStoredURL, bool showPanel) {
    // A refused load gives both locations back, so a later save cannot overwrite the refused file.
    const auto earlierFile = session_.splitsfile;
    const auto earlierFolder = session_.folderURL;
    auto refuse = [&] {
        session_.splitsfile = earlierFile;
        session_.folderURL = earlierFolder;
    };
    if (!fromStoredURL && showPanel) {
        if (!askToSaveChanges()) return;
        OpenPanelRequest request;
        request.title = QStringLiteral("Open an analysis file");
        request.extensions = {QStringLiteral("gkx")};
        request.chooseFiles = true;
        request.chooseDirectories = true;
        if (session_.splitsfile) request.directory = QFileInfo(*session_.splitsfile).path();
        const auto chosen = dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) return;
        session_.splitsfile = chosen->first();
    }
    if (!session_.splitsfile) return;
    const QFileInfo chosenInfo(*session_.splitsfile);
    if (chosenInfo.isDir()) {
        const QStringList files = analysisFilesIn(chosenInfo.absoluteFilePath());
        if (files.isEmpty()) {
            createSplitsFileFromFolder(chosenInfo.absoluteFilePath());
            session_.folderURL = chosenInfo.absoluteFilePath();
            session_.splitsfile.reset();
            return;
        }
        if (files.size() > 1) {
            refuse();
            return;
        }
        session_.splitsfile = files.first();
    }
    const QString file = *session_.splitsfile;
    session_.folderURL = QFileInfo(file).absolutePath();
    auto read = [](const QString& path) -> Expected<splittakerdata031, QString> {
        auto decoded = readCurrentAnalysisFile(path.toStdString());
        if (decoded) return std::move(*decoded);
        if (decoded.error().read) return Unexpected(q(decoded.error().read->reason));
        return Unexpected(q(decoded.error().decode.path + ": " + decoded.error().decode.reason));
    };
    auto fail = [&](const QString& error) {
        gt::log(error);
        refuse();
        dialogs().alert(
            {QStringLiteral("Careful!"),
             QStringLiteral("It looks like this .gkx file corresponds to a previous version. Automatic "
                            "conversion is available opening the file with Main Analyzer or Session list"),
             {}});
    };
    const QString autosave = autosavePath(file);
    // Taken before the read: a file changed while it is read is not the one remembered.
    const auto identity = identityOf(file.toStdString());
    auto main = read(file);
    if (!main) return fail(main.error());
    auto takeFile = [&] {
        fillFromRecord(*main);
        snapshot_ = snapshotOfRead(file.toStdString(), identity, *main, screenRecord());
    };
    if (!QFileInfo::exists(autosave)) {
        takeFile();
        setSaveStatus(QStringLiteral("Saved"));  // what the file holds, until the coach changes it
        offerFolderAutosaves(*session_.folderURL);
        return;
    }
    gt::log("there is autosaved file");
    auto copy = read(autosave);
    if (!copy) return fail(copy.error());
    // Only the file's own copy is offered: one another session left under its name is not.
    if (copy->info.lastSavedDate > main->info.lastSavedDate && autosaveBelongsTo(*copy, *main)) {
        const int answer = dialogs().alert({QStringLiteral("Careful!"),
                                            autosaveQuestion(*copy),
                                            {QStringLiteral("Load"), QStringLiteral("Discard")}});
        if (answer == 0) {
            gt::log("Load autosaved");
            // The save still merges against the file as it was read.
            takeFile();
            fillFromRecord(*copy);
            setSaveStatus(QStringLiteral("Not saved"));  // the copy holds what the file does not
            offerFolderAutosaves(*session_.folderURL);
            return;
        }
        gt::log("Discard autosaved");
        QFile::remove(autosave);
    }
    gt::log("Load normal");
    takeFile();
    setSaveStatus(QStringLiteral("Saved"));
    offerFolderAutosaves(*session_.folderURL);
}

void splittakerVC::offerFolderAutosaves(const QString& folder) {
    for (auto& found : autosavesWithoutFile(folder)) {
        const int answer = dialogs().alert({QStringLiteral("Careful!"),
                                            folderAutosaveQuestion(found.record),
                                            {QStringLiteral("Load"), QStringLiteral("Discard")}});
        if (answer == 1) {
            gt::log("Discard autosaved");
            QFile::remove(found.path);
            continue;
        }
        if (answer != 0) continue;
        gt::log("Load autosaved");
        // The copy's session was never written: it goes on as a session of that file, which the
        // next save creates; nothing was read from it. A file of that name that is there is
        // another session's: the session stays without a file, so its save asks where it goes,
        // and its copy stays the one its autosaves write.
        fillFromRecord(found.record);
        if (QFileInfo::exists(found.file)) {
            session_.splitsfile.reset();
            filelessAutosave_ = found.path;
        } else {
            session_.splitsfile = found.file;
        }
        session_.folderURL = QFileInfo(found.file).absolutePath();
        snapshot_.reset();
        setSaveStatus(QStringLiteral("Not saved"));
        return;  // the others stay, offered at the next opening
    }
}

void splittakerVC::fillFromRecord(const splittakerdata031& record) {
    const auto& info = record.info;
    dateDP->setDateTime(dateFromSeconds2001(info.date));
    locationCB->setCurrentText(q(info.place));
    sessionPUB->setCurrentIndex(info.session == "Race" ? 0 : 1);
    applySessionKind();
    eventCB->setCurrentText(q(info.event));
    categoryCB->setCurrentText(q(info.category));
    takeLoadedRecord(session_, record);
    {
        const QSignalBlocker block(gatesS);
        gatesS->setValue(static_cast<int>(std::clamp<std::int64_t>(info.gates, minGates, maxGates)));
    }
    buildGateButtons(true);
    numberOfAthletesL->setText(QString::number(info.resultsCSVdata.size()));
    numberOfNationsL->setText(QString::number(official::nationCount(info.resultsCSVdata)));
    const auto defined = session_.sectiondefined;
    applySplitCount();
    session_.sectiondefined = defined;
    followPenaltyGate();
    // The section titles are the file's own ("Split 1", or the gates "S - 4"), not ones made
    // again from its sections; a file without titles has them made from its sections.
    const bool ownTitles = std::any_of(info.splitTitles.begin(), info.splitTitles.end(),
                                       [](const std::string& title) { return !title.empty(); });
    for (std::size_t i = 0; i < sectiontitleBs.size(); ++i)
        sectiontitleBs[i]->setText(i < session_.splitTitles.size() ? q(session_.splitTitles[i])
                                                                   : QStringLiteral("Split %1").arg(i + 1));
    if (!ownTitles && !session_.sectiondefined.empty()) titleSectionButtons(info.gates);
    applyDocumentControls(official::OfficialDocument::results);
    applyDocumentControls(official::OfficialDocument::analysis);
    for (std::size_t k = 0; k < info.resultsofinterest.size() && k < 4; ++k)
        if (info.resultsofinterest[k] != 0)
            raceResultsTFs[k]->setText(q(twoDecimals(info.resultsofinterest[k])));
    siwicodeTF->setText(q(info.siwicode));
    updateResultsOfInterestCaptions();
    reloadRunsTable();
    reloadCustomExportTable();
    detailsPUB->setEnabled(true);
}

void splittakerVC::createSplitsFileFromFolder(const QString& folder) {
    session_.folderURL = folder;
    snapshot_.reset();
    QString error;
    const QStringList videos = videoFilesIn(folder, &error);
    if (!error.isEmpty())
        gt::log(QStringLiteral("Error while enumerating files ") + folder + QStringLiteral(": ") + error);
    const QString athlete = athleteCB->currentText();
    bool oneAthlete = false;
    if (!athlete.isEmpty()) {
        const int answer = dialogs().alert(
            {QStringLiteral("Hello there!"),
             QStringLiteral(
                 "You have written an athlete's name. Do you want to create a .gkx file having all the "
                 "videos with that name?"),
             {QStringLiteral("Yes"), QStringLiteral("No")}});
        oneAthlete = answer == 0;
        if (!oneAthlete) gt::log("continue");
    }
    std::int64_t number = 1;
    for (const QString& video : videos) {
        auto run = oneAthlete ? runFromVideo(video, session_.totalsplits, athlete.toStdString(), number++)
                              : runFromVideo(video, session_.totalsplits);
        session_.customExport.push_back({false, run.names.front(), 0});
        session_.athletesdata.push_back(std::move(run));
    }
    reloadRunsTable();
    reloadCustomExportTable();
    if (!oneAthlete) return offerFolderAutosaves(folder);
    sessionPUB->setCurrentIndex(1);
    applySessionKind();
    session_.totalsplits = 1;
    applySplitCount();
    const QString target = QDir(folder).filePath(QLatin1String(folderSessionFileName));
    const ChosenFile shown = chosenFile(target.toStdString());  // replaced only as the question showed it
    if (shown.shown) {
        const int answer = dialogs().alert(
            {QStringLiteral("Careful!"),
             QStringLiteral(
                 "This folder already contains a .gkx file. Are you sure you would like to overwrite it?"),
             {QStringLiteral("Yes"), QStringLiteral("No")}});
        if (answer != 0) return;
    }
    const auto record = folderSessionRecord(session_, sessionHeader(), nowSince2001());
    session_.splitsfile = target;
    if (writeAnalysisFile(shown, record, true)) {
        rememberWritten(target, record);
        setSaveStatus(QStringLiteral("Saved"));
    }
}

void splittakerVC::toggleCustomExportPane() {
    QWidget* rest[] = {sectioncommentsV,   pendetailsV, fixcamerasV,       teamradioV,
                       resultsOfInterestV, strategyV,   microsplitsGroupV, upstreamGroupV};
    if (!customExportV->isHidden()) {
        customExportV->hide();
        for (std::size_t i = 0; i < 8 && i < restViewsStates_.size(); ++i)
            rest[i]->setHidden(restViewsStates_[i]);
        return;
    }
    restViewsStates_.clear();
    for (QWidget* w : rest) restViewsStates_.push_back(w->isHidden());
    for (QWidget* w : rest) w->hide();
    customExportV->show();
    reloadCustomExportTable();
}

void splittakerVC::exportCustomSelection() {
    if (!checkGates()) return;
    if (!exportDir_) exportDir_ = makeShareFolder();
    if (!exportDir_->isValid()) {
        showFailure(QStringLiteral("The export folder could not be made."), exportDir_->errorString());
        return;
    }
    const std::string firstPhase =
        session_.athletesdata.empty() ? std::string() : session_.athletesdata.front().phase;
    // Before the session has a file the export takes the name the file would get.
    const QString name =
        session_.splitsfile
            ? QFileInfo(*session_.splitsfile).fileName()
            : QFileInfo(renamedSplitsFile(QStringLiteral("/x"), session_.category, firstPhase)).fileName();
    const QString path = exportDir_->filePath(name);
    const auto record = customExportRecord(session_, sessionHeader(), nowSince2001());
    if (!writeAnalysisFile(path, record, true)) return;
    offerSharedCopy(path, SharedCopyLasts::untilWindowCloses);
}

}  // namespace gt
