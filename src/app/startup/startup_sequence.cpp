/*
 * Runs the start-up as a chain on the main thread: start() prepares the preferences and launches
 * two loaders, then control passes through loadPlanning, buildSessionIndex and complete. A step
 * that is skipped or fails to load its data still calls the next one. Pool threads work on copied
 * or shared values and queue their results back to this object, where state_ and view_ are
 * changed. The chain does not wait for the two loaders, so completed and loadersFinished may come
 * in either order.
 */
#include "app/startup/startup_sequence.h"

#include <QThreadPool>
#include <QUrl>
#include <utility>

#include "app/app_state.h"
#include "app/preferences/create_missing_preferences.h"
#include "app/preferences/preferences.h"
#include "app/rankings/ranking_lists.h"
#include "app/session_index/session_index.h"
#include "app/stored_planning.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/planning/planning.h"

namespace gt {
namespace {

// Each use opens an instance of its own, so the pool thread in startWatchedLoader shares none with
// the main thread.
std::unique_ptr<Preferences> openPreferences(const QString& file) {
    return file.isEmpty() ? std::make_unique<Preferences>() : std::make_unique<Preferences>(file);
}

}  // namespace

void importPlanningFile(AppState& state, const QUrl& url) {
    auto planning = importPlanning(localPathOf(url));
    // A failed import leaves both curPlanning and the stored planning as they were.
    if (!planning) return;
    state.curPlanning = std::move(*planning);
    // The stored planning is a separate copy, so later edits to curPlanning do not reach it and
    // the two can be compared.
    setStoredPlanning(state, std::make_shared<const planningdatac_v6>(state.curPlanning));
}

StartupSequence::StartupSequence(AppState& state, StartupView& view, StartupEnvironment environment,
                                 QObject* parent)
    : QObject(parent), state_(state), view_(view), env_(std::move(environment)) {
    if (!env_.importPlanning) env_.importPlanning = importPlanningFile;
}

StartupSequence::~StartupSequence() = default;

// Queued even when called on the main thread: steps run in the order posted, after control has
// returned to the event loop. As this object is the receiver, steps still waiting are dropped when
// it is destroyed.
void StartupSequence::post(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void StartupSequence::start() {
    view_.startSpinner();
    view_.setLoadingLabel(QStringLiteral("Reading settings..."));
    {
        // Must come first, because the loaders, loadPlanning and buildSessionIndex open the
        // preferences again and read what was created here.
        auto prefs = openPreferences(env_.preferencesFile);
        createMissingPreferences(*prefs, state_, env_.libraryFolder);
    }
    if (env_.checkForUpdatesIfDue) post(env_.checkForUpdatesIfDue);
    post([this] { view_.advanceStartupProgress(); });

    startRankingLoader();
    startWatchedLoader();
    loadPlanning();
}

void StartupSequence::startRankingLoader() {
    // Counted before the work starts. Results arrive as queued calls, which wait for the event
    // loop, so both loaders are counted before the first loaderDone() and loadersFinished is not
    // emitted early.
    ++pendingLoaders_;
    post([this] { view_.setLoadingLabel(QStringLiteral("Importing icf rankings...")); });
    // Copied out, so the pool thread does not read env_.
    const QString folder = env_.resourceFolder;
    QPointer<StartupSequence> self(this);
    QThreadPool::globalInstance()->start([self, folder] {
        auto lists = std::make_shared<RankingLists>(loadRankingLists(folder));
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, lists] {
                if (!self) return;
                // Without a current list the state keeps the one it has, whereas the history is
                // replaced in any case.
                if (lists->current) self->state_.icfRankingList = std::move(*lists->current);
                // This load advances the progress twice when the current file was read, otherwise
                // once.
                if (lists->currentFileRead) self->view_.advanceStartupProgress();
                self->state_.icfRankingHistory = std::move(lists->history);
                self->view_.advanceStartupProgress();
                self->loaderDone();
            },
            Qt::QueuedConnection);
    });
}

void StartupSequence::startWatchedLoader() {
    ++pendingLoaders_;
    post([this] { view_.setLoadingLabel(QStringLiteral("Reading watched files...")); });
    const QString file = env_.preferencesFile;
    QPointer<StartupSequence> self(this);
    QThreadPool::globalInstance()->start([self, file] {
        auto watched = std::make_shared<std::vector<double>>(loadWatchedFiles(*openPreferences(file)));
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, watched] {
                if (!self) return;
                self->state_.watchedFilesList = std::move(*watched);
                self->view_.advanceStartupProgress();
                self->loaderDone();
            },
            Qt::QueuedConnection);
    });
}

void StartupSequence::loaderDone() {
    // With both loaders counted, the number goes 2, 1, 0 and the signal comes at 0, whichever
    // loader ends last.
    if (--pendingLoaders_ == 0) emit loadersFinished();
}

void StartupSequence::loadPlanning() {
    const auto prefs = openPreferences(env_.preferencesFile);
    // The online load depends on these conditions too: without a planning file URL, or with
    // autoloadPlanning off, autoloadPlanningOnline is not even looked at.
    if (!state_.planningFileURL || !prefs->boolValue(pref::autoloadPlanning)) {
        buildSessionIndex();
        return;
    }
    if (prefs->boolValue(pref::autoloadPlanningOnline)) {
        loadOnlinePlanning();
        return;
    }
    post([this] { view_.setLoadingLabel(QStringLiteral("Importing planning file(s)...")); });
    env_.importPlanning(state_, *state_.planningFileURL);
    post([this] { view_.advanceStartupProgress(); });
    buildSessionIndex();
}

void StartupSequence::loadOnlinePlanning() {
    OnlinePlanningWork work;
    // Runs here on the main thread, since the step is given the state; only the work it returns
    // goes to the pool. Calling an empty std::function would throw, hence the checks on the step
    // and on the work.
    if (env_.onlinePlanning) work = env_.onlinePlanning(state_);
    if (!work) {
        log("JSONDecoder NO");
        post([this] { view_.advanceStartupProgress(); });
        buildSessionIndex();
        return;
    }
    QPointer<StartupSequence> self(this);
    // The worker gets its own copy, so curPlanning stays with the main thread while the load runs.
    const planningdatac_v6 current = state_.curPlanning;
    QThreadPool::globalInstance()->start([self, work = std::move(work), current] {
        auto showLabel = [self] {
            if (!self) return;
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->view_.setLoadingLabel(QStringLiteral("Importing online planning file(s)..."));
                },
                Qt::QueuedConnection);
        };
        auto outcome = std::make_shared<OnlinePlanningOutcome>(work(current, showLabel));
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome] {
                if (!self) return;
                // Each value is taken over only when present, so a load that brought nothing
                // leaves the planning, permission and dates as they were.
                if (outcome->planning) {
                    self->state_.curPlanning = std::move(*outcome->planning);
                    setStoredPlanning(self->state_,
                                      std::make_shared<const planningdatac_v6>(self->state_.curPlanning));
                }
                if (outcome->permission) self->state_.onlinePlanningPermission = *outcome->permission;
                if (outcome->savedDate) self->state_.onlinePlanningDate = outcome->savedDate;
                if (outcome->planningModified)
                    self->state_.onlinePlanningModified = outcome->planningModified;
                // Kept until complete() has ended the loading panel, and told then.
                if (!outcome->refusal.isEmpty())
                    self->onlineRefusal_ = onlinePlanningNotUsedText(outcome->refusal);
                self->view_.advanceStartupProgress();
                self->buildSessionIndex();
            },
            Qt::QueuedConnection);
    });
}

void StartupSequence::buildSessionIndex() {
    const auto prefs = openPreferences(env_.preferencesFile);
    if (!state_.mainFolderURL || !prefs->boolValue(pref::autoloadMainFolder)) {
        complete();
        return;
    }
    post([this] { view_.setLoadingLabel(QStringLiteral("Importing session file(s)...")); });
    const std::filesystem::path folder = localPathOf(*state_.mainFolderURL);
    // Collected before the pool work starts, because it reads state_; the worker then uses this
    // list alone.
    auto existing = std::make_shared<std::vector<std::filesystem::path>>(sessionIndexFiles(state_));
    QPointer<StartupSequence> self(this);
    SessionImportOptions options;
    options.read = env_.readAnalysis;
    // Called during the import, so the label and the progress step are queued to the main thread
    // instead of touching view_ directly.
    options.progress = [self](std::size_t done, std::size_t total) {
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, done, total] {
                if (!self) return;
                self->view_.setLoadingLabel(
                    QStringLiteral("Importing session file(s)... %1/%2").arg(done).arg(total));
                self->view_.advanceStartupProgress();
            },
            Qt::QueuedConnection);
    };
    QThreadPool::globalInstance()->start([self, folder, existing, options] {
        auto listed = [self](std::size_t files) {
            // No files means no division by zero, and the view keeps the increment it has.
            if (!self || files == 0) return;
            // The steps of all files together make 1000: 250 files give 4 each.
            const double increment = 1000.0 / static_cast<double>(files);
            QMetaObject::invokeMethod(
                self.data(),
                [self, increment] {
                    if (self) self->view_.setStartLoadPIIncrement(increment);
                },
                Qt::QueuedConnection);
        };
        auto import = std::make_shared<SessionImport>(indexMainFolder(folder, *existing, options, listed));
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, import] {
                if (!self) return;
                // The import is added to the state before complete(), so a receiver of completed()
                // finds the sessions there.
                appendSessionImport(self->state_, *import);
                self->complete();
            },
            Qt::QueuedConnection);
    });
}

void StartupSequence::complete() {
    // Posted behind the labels and progress steps already queued, so "Complete!" is the last
    // label the loading panel shows.
    post([this] {
        // Set before the view and the signal, so a receiver of completed() already sees
        // isComplete() as true.
        complete_ = true;
        view_.finishStartupLoading();
        // The exchange empties the member as the text is handed over, so the same refusal is not
        // told twice.
        if (!onlineRefusal_.isEmpty())
            view_.tellOnlinePlanningNotUsed(std::exchange(onlineRefusal_, QString()));
        emit completed();
    });
}

}  // namespace gt
