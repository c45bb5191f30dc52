#pragma once
// Program-wide state: one object owned by the application, reached through appState().
// Screens read and change it on the main thread; background loaders hand their results to the
// main thread, which stores them here.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs.h"
#include "app/helpers/older_file_notice.h"
#include "formats/sessions/session_row_keys.h"
#include "records/lists/physical_tests.h"
#include "records/lists/team_lists.h"
#include "records/planning/planning_records.h"
#include "records/rankings/ranking_records.h"
#include "records/selection/selection_records.h"
#include "records/sessions/eventdata.h"

namespace gt {

class ObjectStore;
class UpdateService;
namespace keychain {
class SecretStore;
}

// The screen last set up of each kind; other screens and drop targets reach it here. Nothing
// clears them, but a closed screen reads back as empty.
struct CurrentScreens {
    QPointer<QObject> curViewController;
    QPointer<QObject> curSessionVC;
    QPointer<QObject> curSplittakerVC;
    QPointer<QObject> curMainAnalyzerVC;
    QPointer<QObject> curTableanalyzerVC;
    QPointer<QObject> curTableanalyzerplayerVC;
    QPointer<QObject> curRacereportVC;
    QPointer<QObject> curCourserdesignerVC;
    QPointer<QObject> curDownloaderproVC;
    QPointer<QObject> curBmAnalyzerVC;
    QPointer<QObject> curPerformanceanalysisVC;
    QPointer<QObject> curTraininganalysisVC;
    QPointer<QObject> curSelectionracesVC;
    QPointer<QObject> curMyTeamVC;
    QPointer<QObject> curNewselectionraceVC;
    QPointer<QObject> curSbmCreatorVC;
    QPointer<QObject> curPlanningVC;
    QPointer<QObject> curMicrocreatorVC;
    QPointer<QObject> curFavouriteSessionsVC;
    QPointer<QObject> curNewsessionVC;
};

class AppState {
public:
    AppState();
    ~AppState();

    Dialogs& dialogs() { return *dialogs_; }
    void setDialogs(std::unique_ptr<Dialogs> dialogs);

    // Created at first use, as the quit protocol expects.
    ObjectStore& objectStore();
    bool objectStoreCreated() const { return objectStore_ != nullptr; }
    void setObjectStore(std::unique_ptr<ObjectStore> store);

    // The printed form of the last list of files the system asked the program to open.
    QString openedFilesText = QStringLiteral("Waiting");

    // The running version, from the build.
    int versionMajor;
    int versionMinor;
    int versionPatch;

    // Filled at start-up, then changed in place by the tools.
    std::vector<rankingCodable> icfRankingList;
    std::vector<allRankingsDataCodable> icfRankingHistory;
    std::vector<myTeamStruct> myTeamList;
    // The stored roster did not decode at start-up: myTeamList is empty for that reason, and the
    // stored value is kept until someone changes the team on purpose.
    bool myTeamListUnreadable = false;
    std::optional<poiStruct> myPoIList;
    std::vector<double> watchedFilesList;    // recording dates, seconds since 2001
    std::vector<eventdataRef> sessionIndex;  // rows shared with the session browser's lists
    SessionRowKeys sessionIndexKeys;         // finds the row of a saved file in sessionIndex
    // Files already said to have opened from an older layout they could not be updated from.
    OlderFileNotices olderFileNotices;
    QStringList sessionAthleteNames;
    QStringList sessionTagNames;
    std::optional<QUrl> planningFileURL;
    std::optional<QUrl> mainFolderURL;
    std::optional<QUrl> selectionRaceFileURL;
    // The selection-race series in use, as the selection-races screen currently shows it.
    std::optional<selectionracesStruct_v3> curSelectionRaces;
    // The tests record of the test manager: a group of its own name until a tests file is opened.
    testsData_v1 curTestsData{"My group", {}};

    // The planning in use; empty at start.
    planningdatac_v6 curPlanning{};
    // savedDate of the group file whose planning was loaded online (seconds since 2001).
    std::optional<double> onlinePlanningDate;
    // -1: the whole planning was loaded; k >= 0: only the athlete at index k.
    int onlinePlanningPermission = -1;
    // The group planning's modification time on the server (seconds since 1970) as the load or
    // the last online save saw it.
    std::optional<qint64> onlinePlanningModified;
    // The week the week planner opens, written by the planning screen before it makes one.
    int planningSelectedMicro = 1;
    int planningSelectedAthlete = 1;
    int planningSelectedYear = 1;

    CurrentScreens screens;

    // The secure password store of this run (an in-memory one until the tools module installs
    // the desktop's).
    keychain::SecretStore& secrets();
    std::shared_ptr<keychain::SecretStore> sharedSecrets();
    void setSecrets(std::shared_ptr<keychain::SecretStore> store);
    // The desktop's store, used until it says the desktop has no secure store; from then on this
    // run's memory, which the user is told once, on the main thread.
    void useDesktopSecrets(std::unique_ptr<keychain::SecretStore> desktop);

    // The update check of this run, made at first use by the maker the tools module registers
    // (the module is loaded first if it is not yet).
    UpdateService& updateChecker();
    void setUpdateChecker(std::unique_ptr<UpdateService> checker);

    // Opens a URL with the desktop (browser, mail program); tests replace it. Empty: the desktop.
    std::function<bool(const QUrl&)> openURL;
    // Shows a file (its file URL) selected in the file manager; tests replace it. Empty: the
    // desktop's file manager over D-Bus, else its folder through openURL.
    std::function<bool(const QUrl&)> revealURL;

    // Refreshes the open analysis screen after the settings were saved; the analysis screen
    // installs it.
    std::function<void(QObject* analysisScreen)> refreshAnalysisAfterSettings;

private:
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<UpdateService> updateChecker_;
    std::unique_ptr<ObjectStore> objectStore_;
    std::shared_ptr<keychain::SecretStore> secrets_;
};

// The state of the running application. Installed by the application (or a test fixture)
// for its lifetime.
AppState& appState();
void installAppState(AppState* state);
bool hasAppState();

}  // namespace gt
