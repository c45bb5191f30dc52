// An analysis file read into the screen, with the autosave copies beside it offered.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "app/helpers/folder_walk_job.h"
#include "core/log.h"
#include "formats/analysis/current_analysis_file.h"
#include "kit/official_results/results_matching.h"
#include "splittaker/folder_autosaves.h"
#include "splittaker/saves/save_context.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"

namespace gt::splittaker {

void SplitSaves::loadSplitsFile(bool fromStoredURL, bool showPanel) {
    // A refused load gives both locations back, so a later save cannot overwrite the refused file.
    const auto earlierFile = vc_.session().splitsfile;
    const auto earlierFolder = vc_.session().folderURL;
    auto refuse = [&] {
        vc_.session().splitsfile = earlierFile;
        vc_.session().folderURL = earlierFolder;
    };
    if (!fromStoredURL && showPanel) {
        if (!vc_.askToSaveChanges()) return;
        OpenPanelRequest request;
        request.title = QStringLiteral("Open an analysis file");
        request.extensions = {QStringLiteral("gkx")};
        request.chooseFiles = true;
        request.chooseDirectories = true;
        if (vc_.session().splitsfile) request.directory = QFileInfo(*vc_.session().splitsfile).path();
        const auto chosen = dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) return;
        vc_.session().splitsfile = chosen->first();
    }
    if (!vc_.session().splitsfile) return;
    const QFileInfo chosenInfo(*vc_.session().splitsfile);
    if (chosenInfo.isDir()) {
        // Walked off the window's thread; until the walk ends the screen keeps its locations.
        const QString folder = chosenInfo.absoluteFilePath();
        refuse();
        ++foldersInWalk_;
        walkFolderOffMainThread(&vc_, QFile::encodeName(folder).toStdString(), analysisFolderWalkRule(),
                                [this, folder](FolderWalk walk) {
                                    --foldersInWalk_;
                                    openWalkedFolder(folder, walk);
                                });
        return;
    }
    openSplitsFile(*vc_.session().splitsfile, earlierFile, earlierFolder);
}

void SplitSaves::openWalkedFolder(const QString& folder, const FolderWalk& walk) {
    if (!walk.whole()) {
        // Part of a tree could hide a second analysis file: nothing is opened from it.
        QString why = QString::fromStdString(folderWalkStopReason(walk, analysisFolderWalkRule().limits));
        why[0] = why[0].toUpper();
        dialogs().message(
            QStringLiteral("Nothing was opened from \u201C%1\u201D").arg(QFileInfo(folder).fileName()),
            why + QStringLiteral(". Choose the folder of one session."));
        return;
    }
    const QStringList files = analysisFilesIn(walk);
    if (files.isEmpty()) {
        createSplitsFileFromFolder(folder);
        vc_.session().folderURL = folder;
        vc_.session().splitsfile.reset();
        return;
    }
    if (files.size() > 1) return;
    openSplitsFile(files.first(), vc_.session().splitsfile, vc_.session().folderURL);
}

void SplitSaves::openSplitsFile(const QString& file, const std::optional<QString>& earlierFile,
                                const std::optional<QString>& earlierFolder) {
    auto refuse = [&] {
        vc_.session().splitsfile = earlierFile;
        vc_.session().folderURL = earlierFolder;
    };
    vc_.session().splitsfile = file;
    vc_.session().folderURL = QFileInfo(file).absolutePath();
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
        offerFolderAutosaves(*vc_.session().folderURL);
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
            offerFolderAutosaves(*vc_.session().folderURL);
            return;
        }
        gt::log("Discard autosaved");
        QFile::remove(autosave);
    }
    gt::log("Load normal");
    takeFile();
    setSaveStatus(QStringLiteral("Saved"));
    offerFolderAutosaves(*vc_.session().folderURL);
}

void SplitSaves::offerFolderAutosaves(const QString& folder) {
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
            vc_.session().splitsfile.reset();
            filelessAutosave_ = found.path;
        } else {
            vc_.session().splitsfile = found.file;
        }
        vc_.session().folderURL = QFileInfo(found.file).absolutePath();
        snapshot_.reset();
        setSaveStatus(QStringLiteral("Not saved"));
        return;  // the others stay, offered at the next opening
    }
}

void SplitSaves::fillFromRecord(const splittakerdata031& record) {
    const auto& info = record.info;
    vc_.dateDP->setDateTime(dateFromSeconds2001(info.date));
    vc_.locationCB->setCurrentText(q(info.place));
    vc_.sessionPUB->setCurrentIndex(info.session == "Race" ? 0 : 1);
    vc_.setup().applySessionKind();
    vc_.eventCB->setCurrentText(q(info.event));
    vc_.categoryCB->setCurrentText(q(info.category));
    takeLoadedRecord(vc_.session(), record);
    {
        const QSignalBlocker block(vc_.gatesS);
        vc_.gatesS->setValue(static_cast<int>(std::clamp<std::int64_t>(info.gates, minGates, maxGates)));
    }
    vc_.gates().buildGateButtons(true);
    vc_.numberOfAthletesL->setText(QString::number(info.resultsCSVdata.size()));
    vc_.numberOfNationsL->setText(QString::number(official::nationCount(info.resultsCSVdata)));
    const auto defined = vc_.session().sectiondefined;
    vc_.marks().applySplitCount();
    vc_.session().sectiondefined = defined;
    vc_.gates().followPenaltyGate();
    // The section titles are the file's own ("Split 1", or the gates "S - 4"), not ones made
    // again from its sections; a file without titles has them made from its sections.
    const bool ownTitles = std::any_of(info.splitTitles.begin(), info.splitTitles.end(),
                                       [](const std::string& title) { return !title.empty(); });
    for (std::size_t i = 0; i < vc_.sectiontitleBs.size(); ++i)
        vc_.sectiontitleBs[i]->setText(i < vc_.session().splitTitles.size()
                                           ? q(vc_.session().splitTitles[i])
                                           : QStringLiteral("Split %1").arg(i + 1));
    if (!ownTitles && !vc_.session().sectiondefined.empty()) vc_.gates().titleSectionButtons(info.gates);
    vc_.results().applyDocumentControls(official::OfficialDocument::results);
    vc_.results().applyDocumentControls(official::OfficialDocument::analysis);
    for (std::size_t k = 0; k < info.resultsofinterest.size() && k < 4; ++k)
        if (info.resultsofinterest[k] != 0)
            vc_.raceResultsTFs[k]->setText(q(twoDecimals(info.resultsofinterest[k])));
    vc_.siwicodeTF->setText(q(info.siwicode));
    vc_.setup().updateResultsOfInterestCaptions();
    vc_.results().reloadRunsTable();
    reloadCustomExportTable();
    vc_.detailsPUB->setEnabled(true);
}

}  // namespace gt::splittaker
