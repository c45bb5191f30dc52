// The session saved into a chosen folder with the CSV table and race report beside it, and a
// session made from a folder of videos.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>
#include <vector>

#include "app/helpers/written_file.h"
#include "app/preferences/preferences.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "core/output_file.h"
#include "splittaker/saves/save_context.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splits_pdf.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

namespace {

// True when the coach agrees to replace the analysis file already in the chosen folder.
bool agreesToOverwrite() {
    return dialogs().alert({QStringLiteral("Careful!"),
                            QStringLiteral("This folder already contains a .gkx file. Are you sure you "
                                           "would like to overwrite it?"),
                            {QStringLiteral("Yes"), QStringLiteral("No")}}) == 0;
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.back();
}

}  // namespace

void SplitSaves::saveSplitsIntoVideoFolder() {
    vc_.gatesTF->setStyleSheet(QString());
    if (!parseWholeNumber(vc_.gatesTF->text().toStdString())) {
        vc_.gatesTF->setStyleSheet(QStringLiteral("background: red;"));
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("Gates must be a number, check it"), {}});
        return;
    }
    if (vc_.session().athletesdata.empty()) {
        dialogs().alert({QStringLiteral("Careful!"), QStringLiteral("There is no data to be exported."), {}});
        return;
    }
    const Preferences prefs;
    // The two boxes go with the panel, ticked as the preferences say; the coach's choice stays
    // in them for the later saves.
    vc_.exporttoCSVB->setChecked(prefs.boolValue(pref::savetoCSV));
    vc_.exporttoPDFB->setChecked(prefs.boolValue(pref::savetoPDF));
    std::vector<PanelOption> boxes{{vc_.exporttoCSVB->text(), vc_.exporttoCSVB->isChecked()},
                                   {vc_.exporttoPDFB->text(), vc_.exporttoPDFB->isChecked()}};
    OpenPanelRequest request;
    request.title = QStringLiteral("Select a folder to watch for videos");
    request.message = QStringLiteral(
        "Select the folder where your videos are. If you save this file into a different folder, Gate "
        "Tracer would not be able to find the videos.");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    request.directory = vc_.session().splitsfile ? QFileInfo(*vc_.session().splitsfile).path()
                                                 : vc_.session().folderURL.value_or(QString());
    request.options = &boxes;
    const auto chosen = dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    vc_.exporttoCSVB->setChecked(boxes[0].checked);
    vc_.exporttoPDFB->setChecked(boxes[1].checked);
    const std::string firstPhase = vc_.session().athletesdata.front().phase;
    const QString target = renamedSplitsFile(chosen->first() + QStringLiteral("/x"),
                                             vc_.categoryCB->currentText().toStdString(), firstPhase);
    // The session's own file chosen again is its save: runs another window wrote there stay.
    const bool inUse =
        vc_.session().splitsfile && isSameFile(target.toStdString(), vc_.session().splitsfile->toStdString());
    // Another file is replaced only as the question showed it.
    const ChosenFile shown = chosenFile(target.toStdString());
    if (!inUse && shown.shown) {
        // A refused overwrite keeps the earlier location, so no later save replaces that file.
        if (!agreesToOverwrite()) return;
        gt::log("First button clicked");
    }
    vc_.session().splitsfile = target;
    const auto record = collectSplitsData(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    // The coach chose this folder and agreed to replace a file there: the session's copy is written.
    std::vector<WrittenFile> written;
    const bool saved = inUse ? writeSessionFile(target, record) == SessionWrite::written
                             : writeAnalysisFile(shown, record, true);
    if (saved) {
        if (!inUse) rememberWritten(*vc_.session().splitsfile, record);
        written.push_back({QStringLiteral("Analysis file"), target});
        setSaveStatus(QStringLiteral("Saved"));
        // The copy kept while the session had no file is not offered again once it is saved.
        if (!filelessAutosave_.isEmpty() && filelessAutosave_ != autosavePath(target))
            QFile::remove(filelessAutosave_);
        filelessAutosave_.clear();
    }
    const Extras extras = writeExtras(*vc_.session().splitsfile);
    written.insert(written.end(), extras.written.begin(), extras.written.end());
    // Told as every output is, with Show file; a file that could not be written was told then.
    QStringList kinds;
    std::vector<std::filesystem::path> files;
    for (const WrittenFile& w : written) {
        kinds << w.kind;
        files.push_back(filePathOf(w.path));
    }
    tellFilesWritten(listed(kinds), files, extras.note);
}

SplitSaves::Extras SplitSaves::writeExtras(const QString& analysisPath) {
    const Preferences prefs;
    const QFileInfo info(analysisPath);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    Extras out;
    // A table or report an earlier save left beside the file (in another window, or before the
    // file was opened again) is kept in step with it, not left holding the runs of that save.
    const QString csv = stem + QStringLiteral(".csv");
    const QString pdf = stem + QStringLiteral(".pdf");
    if (vc_.exporttoCSVB->isChecked() || prefs.boolValue(pref::savetoCSV) || QFileInfo::exists(csv)) {
        if (writeSplitsCSV(csv)) out.written.push_back({QStringLiteral("CSV table"), csv});
    }
    if (vc_.exporttoPDFB->isChecked() || prefs.boolValue(pref::savetoPDF) || QFileInfo::exists(pdf)) {
        if (vc_.sessionPUB->currentIndex() != 0)
            out.note = QStringLiteral("No PDF report: a training session has no race report.");
        else if (writeSplitsPDF(pdf))
            out.written.push_back({QStringLiteral("PDF report"), pdf});
    }
    return out;
}

bool SplitSaves::writeSplitsCSV(const QString& path) {
    const std::string text = splitsCSV(vc_.session().athletesdata, vc_.session().totalsplits);
    const auto written = writeOutputFile(path.toStdString(), text);
    if (!written)
        showFailure(QStringLiteral("The CSV table could not be written: ") + path, q(written.error().reason));
    return bool(written);
}

bool SplitSaves::writeSplitsPDF(const QString& path) {
    if (vc_.sessionPUB->currentIndex() != 0) return false;  // training sessions have no race report
    const auto record = reportRecord(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    const auto written = writeRaceReportPdf(record, path);
    if (!written)
        showFailure(QStringLiteral("The PDF report could not be written: ") + path, q(written.error()));
    return bool(written);
}

void SplitSaves::createSplitsFileFromFolder(const QString& folder) {
    vc_.session().folderURL = folder;
    snapshot_.reset();
    QString error;
    const QStringList videos = videoFilesIn(folder, &error);
    if (!error.isEmpty())
        gt::log(QStringLiteral("Error while enumerating files ") + folder + QStringLiteral(": ") + error);
    const QString athlete = vc_.athleteCB->currentText();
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
        auto run = oneAthlete
                       ? runFromVideo(video, vc_.session().totalsplits, athlete.toStdString(), number++)
                       : runFromVideo(video, vc_.session().totalsplits);
        vc_.session().customExport.push_back({false, run.names.front(), 0});
        vc_.session().athletesdata.push_back(std::move(run));
    }
    vc_.results().reloadRunsTable();
    reloadCustomExportTable();
    if (!oneAthlete) return offerFolderAutosaves(folder);
    vc_.sessionPUB->setCurrentIndex(1);
    vc_.setup().applySessionKind();
    vc_.session().totalsplits = 1;
    vc_.marks().applySplitCount();
    const QString target = QDir(folder).filePath(QLatin1String(folderSessionFileName));
    const ChosenFile shown = chosenFile(target.toStdString());  // replaced only as the question showed it
    if (shown.shown) {
        if (!agreesToOverwrite()) return;
    }
    const auto record = folderSessionRecord(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    vc_.session().splitsfile = target;
    if (writeAnalysisFile(shown, record, true)) {
        rememberWritten(target, record);
        setSaveStatus(QStringLiteral("Saved"));
    }
}

}  // namespace gt::splittaker
