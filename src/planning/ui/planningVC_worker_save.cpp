// The planning written on the save worker, the coach's answer when another program changed the
// file since it was read, and the end of every save in setSaveStatus.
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
}  // namespace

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
