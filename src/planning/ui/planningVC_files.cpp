// Opening a planning file and saving the planning: to the current file on a worker (Ctrl+S),
// or to a chosen file (Ctrl+Shift+S). Every failure is said with its reason and changes
// nothing; every save ends in setSaveStatus.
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

// One writer at a time: two quick saves land in the order they were asked for.
QThreadPool& planningSavePool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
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

void planningVC::writePlanningInBackground(const QString& file, bool becomesFileInUse, bool overRead,
                                           std::optional<ConflictAnswer> answer) {
    // The copy is taken here, so edits made while the worker encodes never race with it.
    auto copy = std::make_shared<const planningdatac_v6>(planning::snapshotPlanning(appState().curPlanning));
    // The file in use is written over only as it was read: what another program instance or
    // another program wrote to it since is merged, not lost.
    std::shared_ptr<const planningdatac_v6> base = overRead ? storedPlanning(appState()) : nullptr;
    // Another file is written only as the save panel let the coach choose it.
    const ChosenFile chosen = overRead ? ChosenFile{} : chosenFile(localPath(file));
    QPointer<planningVC> screen(this);
    planningSavePool().start([copy, base, file, chosen, screen, becomesFileInUse, overRead, answer] {
        Expected<planning::PlanningSave, planning::PlanningFileError> saved = planning::PlanningSave{};
        if (overRead) {
            saved = planning::savePlanningOverRead({localPath(file), base.get(), copy.get(), answer});
        } else if (auto written = planning::writePlanningFile(chosen, *copy); !written) {
            saved = Unexpected(written.error());
        } else {
            saved->written = true;
        }
        auto result = std::make_shared<decltype(saved)>(std::move(saved));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [screen, file, result, copy, becomesFileInUse, overRead, answer] {
                const auto& saved = *result;
                const QString failure = saved ? QString() : QString::fromStdString(saved.error().reason);
                if (saved && !saved->written) {
                    // Both changed the same values: the coach says which stay, then it is saved.
                    if (screen) screen->askAboutPlanningConflicts(file, saved->conflicts, becomesFileInUse);
                    return;
                }
                std::shared_ptr<const planningdatac_v6> written = copy;
                if (saved && saved->merged) {
                    written = std::make_shared<const planningdatac_v6>(saved->planning);
                    // Edits made while it was written stay on top of what the file now holds.
                    planningdatac_v6& now = appState().curPlanning;
                    now = sameRecord(now, *copy)
                              ? saved->planning
                              : planning::mergePlanning(*copy, now, saved->planning).planning;
                }
                if (failure.isEmpty() && (overRead || becomesFileInUse || !appState().planningFileURL))
                    setStoredPlanning(appState(), written);
                if (failure.isEmpty() && becomesFileInUse && !appState().planningFileURL)
                    appState().planningFileURL = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
                if (screen) {
                    if (saved && (saved->merged || answer))
                        screen->showMergedPlanning(file, saved->conflicts, answer);
                    screen->saveFinished(file, failure);
                } else if (!failure.isEmpty()) {
                    log(QStringLiteral("Failed to create file ") + failure);
                }
            },
            Qt::QueuedConnection);
    });
}

void planningVC::askAboutPlanningConflicts(const QString& file, const std::vector<std::string>& conflicts,
                                           bool becomesFileInUse) {
    const ConflictAnswer answer = askWhichToKeep(appState().dialogs(), localPath(file), conflicts);
    if (answer == ConflictAnswer::cancel) {
        log(QStringLiteral("Not saved: ") + QFileInfo(file).fileName() +
            QStringLiteral(" was left as the other program saved it."));
        setSaveStatus(false);
        emit planningSaveFinished(false);
        return;
    }
    writePlanningInBackground(file, becomesFileInUse, true, answer);
}

void planningVC::showMergedPlanning(const QString& file, const std::vector<std::string>& answered,
                                    std::optional<ConflictAnswer> answer) {
    const int athletes = int(appState().curPlanning.athletes.size());
    if (selectedAthlete >= athletes) {
        selectedAthlete = -1;
        selectedYear = -1;
        selectedMicro = -1;
    }
    setTopControlsEnabled(athletes > 0);
    loadAthletes();
    refreshWeekHeaders();
    const QString text =
        QString::fromStdString(mergedMessage(localPath(file), answered, answer, "in another program"));
    log(text);
    appState().dialogs().message(text);
}

void planningVC::saveFinished(const QString& file, const QString& failure) {
    if (failure.isEmpty()) {
        setSaveStatus(true);
        emit planningSaveFinished(true);
        return;
    }
    log(QStringLiteral("Failed to create file"));
    log(failure);
    setSaveStatus(false);
    appState().dialogs().message(QStringLiteral("The planning could not be saved."),
                                 QFileInfo(file).fileName() + QStringLiteral(": ") + failure);
    emit planningSaveFinished(false);
}

}  // namespace gt
