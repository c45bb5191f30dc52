#pragma once
// The start-up sequence behind the launcher: preferences, the ranking and watched lists, the
// planning, the session index, then the completion step. Long work runs on the thread pool and
// hands its results to the main thread, which alone changes the program-wide state; the
// sequence always reaches the completion step.
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/startup/online_planning_step.h"
#include "app/startup/startup_view.h"
#include "formats/sessions/sessions.h"

namespace gt {

class AppState;

struct StartupEnvironment {
    // Where the shipped ranking files are: "ranking_all.csv" and the folder "rankings".
    QString resourceFolder;
    // Holds the old settings store's folder; the user's data folder when empty.
    QString libraryFolder;
    // Settings file of the preferences; the user's own store when empty.
    QString preferencesFile;
    // Posted once the preferences exist (the automatic update check).
    std::function<void()> checkForUpdatesIfDue;
    // Reads the planning file into curPlanning (upgrading an older one in place); by default
    // importPlanningFile.
    std::function<void(AppState&, const QUrl&)> importPlanning;
    // The online planning load (the step the planning registers); empty, or an empty work,
    // leaves the online load out.
    OnlinePlanningStep onlinePlanning;
    // Reads one analysis file for the session index; empty: the formats layer's reader, which
    // upgrades an older file in place.
    decltype(SessionImportOptions::read) readAnalysis;
};

class StartupSequence : public QObject {
    Q_OBJECT
public:
    StartupSequence(AppState& state, StartupView& view, StartupEnvironment environment,
                    QObject* parent = nullptr);
    ~StartupSequence() override;

    // Runs the first steps at once and the rest as their work completes; returns at once.
    void start();
    bool isComplete() const { return complete_; }

    // Loaders still running after the completion step (their results still arrive).
    int pendingLoaders() const { return pendingLoaders_; }

signals:
    void completed();
    void loadersFinished();

private:
    void post(std::function<void()> step);
    void startRankingLoader();
    void startWatchedLoader();
    void loadPlanning();
    void loadOnlinePlanning();
    void buildSessionIndex();
    void complete();
    void loaderDone();

    AppState& state_;
    StartupView& view_;
    StartupEnvironment env_;
    bool complete_ = false;
    QString onlineRefusal_;  // told once the loading finished
    int pendingLoaders_ = 0;
};

// The planning-file import used when none is given: the formats layer's planning import (an
// older layout is upgraded in place); only a success replaces curPlanning, a failure has printed
// its error already.
void importPlanningFile(AppState& state, const QUrl& url);

}  // namespace gt
