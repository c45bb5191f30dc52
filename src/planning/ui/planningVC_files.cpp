// Opening a planning file and saving the planning: to the current file on a worker (Ctrl+S),
// or to a chosen file (Ctrl+Shift+S); the worker's part in planningVC_worker_save.cpp. Every failure is said
// with its reason and changes nothing; every save ends in setSaveStatus.
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThreadPool>
#include <QToolButton>
#include <memory>

#include "app/app_state.h"
#include "app/helpers/keep_which.h"
#include "app/preferences/preferences.h"
#include "app/stored_planning.h"
#include "core/log.h"
#include "formats/analysis/analysis_save_guard.h"
#include "planning/planning_files.h"
#include "planning/planning_merge.h"
#include "planning/ui/planningVC.h"
#include "records/coding/equality.h"

namespace gt {
namespace {

std::filesystem::path localPath(const QString& file) {
    return std::filesystem::path(file.toStdString());
}

QString planningFolder() {
    const auto& url = appState().planningFileURL;
    return url && url->isLocalFile() ? QFileInfo(url->toLocalFile()).absolutePath() : QString();
}

// Where a panel proposing a new planning file starts: the main folder, when there is one.
QString mainFolder() {
    const auto& url = appState().mainFolderURL;
    return url && url->isLocalFile() ? url->toLocalFile() : QString();
}

}  // namespace

void planningVC::openPlanningFile() {
    if (!askToSaveChanges()) return;  // another planning replaces this one
    OpenPanelRequest request;
    request.title = QStringLiteral("Open a planning");
    request.directory = planningFolder();
    request.extensions = {QStringLiteral("planning")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString file = chosen->front();
    auto opened = planning::openPlanningFile(localPath(file));
    if (!opened) {
        // The planning on screen stays as it was, selection included.
        log(QStringLiteral("The planning could not be opened: ") +
            QString::fromStdString(opened.error().reason));
        appState().dialogs().message(QStringLiteral("The planning could not be opened."),
                                     QFileInfo(file).fileName() + QStringLiteral(": ") +
                                         QString::fromStdString(opened.error().reason));
        return;
    }
    // The planning it replaces is freed on a worker: a large one takes a while to let go.
    setStoredPlanning(appState(),
                      std::make_shared<const planningdatac_v6>(planning::snapshotPlanning(*opened)));
    auto replaced =
        std::make_shared<planningdatac_v6>(std::exchange(appState().curPlanning, std::move(*opened)));
    QThreadPool::globalInstance()->start([replaced]() mutable { replaced.reset(); });
    appState().planningFileURL = QUrl::fromLocalFile(file);
    selectedAthlete = -1;
    selectedYear = -1;
    selectedMicro = -1;
    const bool any = !appState().curPlanning.athletes.empty();
    setTopControlsEnabled(any);
    loadAthletes();
    refreshWeekHeaders();
    if (any) newgroupB->setText(QStringLiteral("Modify group"));
    setSaveStatus(true);
}

QString planningVC::unsavedChangesSubject() const {
    const auto& url = appState().planningFileURL;
    if (!url || !url->isLocalFile()) return QStringLiteral("the planning");
    return QStringLiteral("the planning \u201C%1\u201D").arg(QFileInfo(url->toLocalFile()).fileName());
}

bool planningVC::saveChanges() {
    // The save runs on a worker (or over the server); the question waits for its end, so a close
    // or a quit goes on only after the planning was written.
    bool ended = false;
    bool written = false;
    const auto finished = connect(this, &planningVC::planningSaveFinished, this, [&](bool saved) {
        ended = true;
        written = saved;
    });
    savePlanning(true);
    // Events are handled until the end is known; a loop of our own would return at once after an
    // earlier quit request of the application.
    while (!ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    disconnect(finished);
    return written;
}

void planningVC::discardChanges() {
    // The planning is the program's, not the window's: it goes back to the planning as last read
    // or written (none read or written: no planning).
    const std::shared_ptr<const planningdatac_v6> stored = storedPlanning(appState());
    planningdatac_v6 back = stored ? planning::snapshotPlanning(*stored) : planningdatac_v6{};
    auto replaced =
        std::make_shared<planningdatac_v6>(std::exchange(appState().curPlanning, std::move(back)));
    QThreadPool::globalInstance()->start([replaced]() mutable { replaced.reset(); });
}

void planningVC::showSavingStatus() {
    saveStatusL->setText(QStringLiteral("Saving..."));
    saveStatusB->hide();
    savePI->show();
}

void planningVC::savePlanning(bool toCurrentFile) {
    showSavingStatus();
    const auto& url = appState().planningFileURL;
    const bool current = toCurrentFile && url && url->isLocalFile();
    if (current) {
        if (Preferences().boolValue(pref::autoloadPlanningOnline)) {
            saveOnline();
            return;
        }
        writePlanningInBackground(url->toLocalFile(), false, true);
        return;
    }
    SavePanelRequest request;
    request.title = QStringLiteral("Save the planning");
    const bool inUse = url && url->isLocalFile();
    request.directory = inUse ? planningFolder() : mainFolder();
    request.suggestedName =
        inUse ? QFileInfo(url->toLocalFile()).fileName() : QStringLiteral("planning.planning");
    request.extensions = {QStringLiteral("planning")};
    auto target = appState().dialogs().savePanel(request);
    if (!target) {
        setSaveStatus(saved_);  // nothing written: the status says what it said before
        emit planningSaveFinished(false);
        return;
    }
    // Only a ".planning" file can be opened again, so any other name gets the extension too.
    if (QFileInfo(*target).suffix().compare(QLatin1String("planning"), Qt::CaseInsensitive) != 0)
        *target += QStringLiteral(".planning");
    // Save as onto the file in use is its save: what another program wrote there since it was
    // read is kept, as with Ctrl+S.
    if (inUse && isSameFile(localPath(*target), localPath(url->toLocalFile()))) {
        writePlanningInBackground(url->toLocalFile(), false, true);
        return;
    }
    // Save as leaves the current planning file where it was; a planning that had none takes the
    // file it was first saved to, so the next Ctrl+S writes there again.
    writePlanningInBackground(*target, !inUse);
}

}  // namespace gt
