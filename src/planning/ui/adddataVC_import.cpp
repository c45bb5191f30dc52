// The imports and removals of the data window: heart data from a file or a CSV, statistics
// from a folder of analysis files, the ranking history from the planning server.
#include <QCoreApplication>
#include <QProgressBar>
#include <QThreadPool>
#include <memory>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "planning/heart_csv.h"
#include "planning/online/planning_server.h"
#include "planning/online/ranking_ftp.h"
#include "planning/ranking_read.h"
#include "planning/season_view.h"
#include "planning/statistics_import.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"
#include "platform/keychain/secret_store.h"
#include "records/coding/coding.h"

namespace gt {
namespace {

std::filesystem::path localPath(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

}  // namespace

// The season's heart data are replaced as a whole, and only after the file has been read: a failed
// read leaves the old data standing and puts its reason in the log, without a dialog.
void adddataVC::importHeartFile(const std::filesystem::path& file) {
    yearsplannings_v6* season = chosenSeason();
    if (!season) return;
    auto heart = readHeartDataFile(file);
    if (!heart) {
        log("Heart data file: " + heart.error().reason());
        return;
    }
    season->heartdata = std::move(*heart);
    // The update time is kept under the athlete's name, so without a chosen athlete the data are
    // stored but no time is noted. The 0 is the heart row's kind, as in importData.
    if (const athletesplanning_v6* athlete = chosenAthlete()) noteDataUpdate(athlete->name, season->year, 0);
}

// importHeartCsv gets the season itself, so nothing is left to store here, unlike in
// importHeartFile. A failure is logged and also shown to the coach, with the same reason in both
// places.
void adddataVC::importHeartCSV(const std::filesystem::path& file) {
    yearsplannings_v6* season = chosenSeason();
    if (!season) return;
    auto taken = planning::importHeartCsv(file, *season);
    if (!taken) {
        log("Heart CSV: " + taken.error());
        appState().dialogs().message(QStringLiteral("No heart data was imported."),
                                     QString::fromStdString(taken.error()));
        return;
    }
    if (const athletesplanning_v6* athlete = chosenAthlete()) noteDataUpdate(athlete->name, season->year, 0);
}

// The kind is the table row that dataImportCell put on the button. Every path ends in the table's
// reload, also a cancelled panel and a failed read.
void adddataVC::importData(int kind) {
    Dialogs& dialogs = appState().dialogs();
    if (kind == 0) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Import heart data");
        request.extensions = {QStringLiteral("gkh"), QStringLiteral("csv")};
        const auto chosen = dialogs.openPanel(request);
        // A cancelled panel gives no value or an empty list; both skip the import. Of several
        // files the first is taken.
        if (chosen && !chosen->isEmpty()) {
            const auto file = localPath(chosen->front());
            // extension() keeps the dot, while the panel's filters above are written without it.
            if (file.extension() == ".gkh")
                importHeartFile(file);
            else if (file.extension() == ".csv")
                importHeartCSV(file);
        }
    } else if (kind == 1) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Import statistics from a folder of analysis files");
        request.chooseFiles = false;
        request.chooseDirectories = true;
        const auto chosen = dialogs.openPanel(request);
        // Athlete and season are looked up after the panel has closed, so no pointer into the
        // planning is held while the dialog is open.
        const athletesplanning_v6* athlete = chosenAthlete();
        yearsplannings_v6* season = chosenSeason();
        if (chosen && !chosen->isEmpty() && athlete && season) {
            const std::string name = athlete->name;
            const auto count =
                planning::importStatistics(season->statisticsdata, localPath(chosen->front()), name);
            log(QStringLiteral("Imported %1 races and %2 training sessions")
                    .arg(count.races)
                    .arg(count.trainings));
            // Noted whatever the counts are: a folder that gave 0 races and 0 sessions also renews
            // the time of row 1.
            noteDataUpdate(name, season->year, 1);
        }
    } else if (kind == 2) {
        log("Health data are not imported here");
    } else if (kind == 3) {
        // This returns while the read is still running on a worker, so the reload below shows the
        // old counts. The read reloads the table again when it ends.
        readRankings();
    }
    reloadDataTable();
}

// Clears kind 0 or 1 at once, without asking; another kind, or no chosen season, leaves the
// planning alone and is logged.
void adddataVC::removeData(int kind) {
    yearsplannings_v6* season = chosenSeason();
    const athletesplanning_v6* athlete = chosenAthlete();
    if (season && kind == 0)
        season->heartdata = {};
    else if (season && kind == 1)
        season->statisticsdata = {};
    else
        log(QStringLiteral("Nothing removed for %1").arg(dataStrings.value(kind)));
    // The logging branch comes through here too, hence the second test of the kind. A removal
    // counts as an update, so the cell shows when the data were emptied.
    if (season && athlete && (kind == 0 || kind == 1)) noteDataUpdate(athlete->name, season->year, kind);
    reloadDataTable();
}

// Works in two steps: a pool thread reads the records from the server, then a call queued to the
// main thread adds them to the planning. The method itself returns at once; rankingReadFinished
// marks the end, and is not sent when athlete or season is missing at the start.
void adddataVC::readRankings() {
    const athletesplanning_v6* athlete = chosenAthlete();
    const yearsplannings_v6* season = chosenSeason();
    if (!athlete || !season) return;
    // Athlete and season are taken now: choosing others while the read runs changes nothing.
    const int athleteIndex = selectedAthlete;
    const int seasonIndex = selectedYear;
    // The worker gets copies of name, category and year, not the two pointers, because the
    // planning can change on the main thread while it reads.
    const std::string name = athlete->name;
    const std::string category = athlete->categories.empty() ? std::string() : athlete->categories.front();
    const std::int64_t year = season->year;
    const InstallationSettings installation = loadInstallationSettings();
    // Shared ownership keeps the secret store alive for as long as the worker needs it.
    std::shared_ptr<keychain::SecretStore> secrets = appState().sharedSecrets();
    // Becomes null if the window is destroyed during the read; it is tested in the main-thread
    // step before the widgets are touched.
    QPointer<adddataVC> screen(this);
    progressInd->show();
    QThreadPool::globalInstance()->start([=] {
        // This runs on a worker, where no dialog may be opened, so a missing password must not
        // lead to a question.
        PlanningServer server(installation, secrets, PlanningServer::MissingPassword::DoNotAsk);
        // Held by a shared pointer so that the queued step shares the records instead of copying
        // them.
        auto result = std::make_shared<planning::RankingReadResult>(
            planning::readRankingRecords(server, year, name, category));
        // The application object is the receiver, not the screen: the step then runs on the main
        // thread even when the window is gone, and the records still reach the planning.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                for (const QString& problem : result->problems)
                    log(QStringLiteral("Ranking read: ") + problem);
                std::size_t added = 0;
                auto& planning = appState().curPlanning;
                // Found again by index, since the pointers from before the read may no longer be
                // valid.
                const athletesplanning_v6* now = planning::athleteAt(planning, athleteIndex);
                auto* target =
                    const_cast<yearsplannings_v6*>(planning::seasonAt(planning, athleteIndex, seasonIndex));
                // The planning may have changed under the read: only the same athlete and season take it.
                if (now && target && now->name == name && target->year == year) {
                    for (const auto& folder : result->folders)
                        added += planning::appendRankings(target->icfdata, folder.records);
                    // With folders that add 3, 0 and 2 records, added is 5 and the planning is
                    // marked as edited. A read with problems and no new record leaves the last
                    // update time as it was.
                    if (added > 0) planningEdited();
                    if (result->problems.isEmpty() || added > 0) noteDataUpdate(name, year, 3);
                } else {
                    log("Ranking read: the athlete or season is gone; nothing added");
                }
                // Outside the test above, so the progress bar goes and the signal is sent, with 0,
                // also when nothing could be added.
                if (screen) {
                    screen->progressInd->hide();
                    screen->reloadDataTable();
                    emit screen->rankingReadFinished(static_cast<int>(added));
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace gt
