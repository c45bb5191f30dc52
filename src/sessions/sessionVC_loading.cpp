// Folder loading: the folders chosen, dropped or loaded before, read on a worker behind a veil.
#include <QComboBox>
#include <QFutureWatcher>
#include <QProgressBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "sessions/sessionVC.h"
#include "sessions/watched_marks.h"

namespace gt {

namespace fs = std::filesystem;

// Loads session folders on a worker and swaps the result in on the screen's thread. Choosing,
// dropping and refreshing all lead to startLoading, which puts up a veil, and finishLoading takes
// the rows or, when the load stopped, restores the earlier folders. A non-null loading_ marks a
// load in progress and keeps a second from starting. startLoading creates it, so earlierFolders is
// set after that call; finishLoading arrives through the event loop and cannot run in between.
void sessionVC::reloadSessions(bool useImportingFolders) {
    if (loading_) return;  // one load at a time; the running one reads the same folders
    std::vector<QUrl> earlier = importingFolders;
    if (!useImportingFolders) {
        OpenPanelRequest request;
        request.title = QStringLiteral("Choose the folders of the sessions");
        request.chooseFiles = false;
        request.chooseDirectories = true;
        request.allowsMultipleSelection = true;
        const auto chosen = appState().dialogs().openPanel(request);
        if (!chosen || chosen->isEmpty()) {
            model_->reload();
            reloadPositionTable();
            return;
        }
        log("First button clicked");
        importingFolders.clear();
        for (const QString& path : *chosen) importingFolders.push_back(QUrl::fromLocalFile(path));
    }
    std::vector<fs::path> folders;
    for (const QUrl& url : importingFolders) folders.emplace_back(url.toLocalFile().toStdString());
    startLoading(std::move(folders), !useImportingFolders);
    loading_->earlierFolders = std::move(earlier);
}

void sessionVC::loadDroppedFolder(const QUrl& folder) {
    if (loading_) return;
    // The old folders are kept until the load has succeeded, since finishLoading may have to put
    // them back.
    std::vector<QUrl> earlier = std::exchange(importingFolders, {folder});
    startLoading({fs::path(folder.toLocalFile().toStdString())}, true);
    loading_->earlierFolders = std::move(earlier);
}

// Does nothing before a first folder is loaded. During a load it starts no second one, but asks
// the running one to apply the search fields when it ends.
void sessionVC::refreshAfterAnalysisFileSaved() {
    if (importingFolders.empty()) return;
    updateWatchedMarks();
    if (loading_) {
        loading_->applyFilters = true;
        return;
    }
    std::vector<fs::path> folders;
    for (const QUrl& url : importingFolders) folders.emplace_back(url.toLocalFile().toStdString());
    startLoading(std::move(folders), false);
    // The user did not ask for this load, so the search in the fields must survive it.
    loading_->applyFilters = true;
    loading_->earlierFolders = importingFolders;
}

// Swaps one row without reading the folders again. False means no listed row has this key and
// nothing was changed.
bool sessionVC::replaceListedRow(const eventdataRef& fresh, const std::string& key) {
    const auto at = rowKeys_.find(savalldata, key);
    if (!at) return false;
    // A new object takes the slot, so whoever still holds the old pointer keeps the old data
    // unchanged.
    savalldata[*at] = std::make_shared<eventdata>(*fresh);
    // Called once the slot holds the new row, because the list itself is passed along.
    rowKeys_.replaced(savalldata, *at);
    applyWatchedMarks({savalldata[*at]}, appState().watchedFilesList);
    takeSavedRow(*at, savalldata[*at]);
    return true;
}

void sessionVC::startLoading(std::vector<fs::path> folders, bool coachStarted) {
    loading_ = std::make_unique<Loading>();
    loading_->coachStarted = coachStarted;

    veil_ = new QWidget(this);
    veil_->setObjectName(QStringLiteral("loadingVeil"));
    veil_->setAttribute(Qt::WA_StyledBackground);
    veil_->setStyleSheet(QStringLiteral("#loadingVeil { background: rgba(128, 128, 128, 128); }"));
    veil_->setGeometry(rect());
    veilProgress_ = new QProgressBar(veil_);
    veilProgress_->setObjectName(QStringLiteral("loadingPI"));
    veilProgress_->setGeometry(width() / 2 - 100, height() / 2 - 25, 200, 50);
    veilProgress_->setRange(0, 0);  // until the files are counted
    veilProgress_->setFormat(QStringLiteral("%v of %m"));
    veil_->show();
    veil_->raise();
    showEmptyHint();

    // A child of the veil, so deleting the veil also ends the polling.
    progressTimer_ = new QTimer(veil_);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (!loading_) return;
        const auto found = static_cast<int>(loading_->found->load());
        // Until files are counted the bar just moves. With 40 found and 12 read it shows "12 of
        // 40".
        if (found > 0) {
            veilProgress_->setRange(0, found);
            veilProgress_->setValue(static_cast<int>(loading_->read->load()));
        }
    });
    progressTimer_->start(50);

    // The worker gets its own handles to the counters and a copy of the watched list, so it needs
    // nothing from the screen while it runs.
    auto found = loading_->found;
    auto read = loading_->read;
    const std::vector<double> watched = appState().watchedFilesList;
    loading_->watcher = new QFutureWatcher<SessionFolderLoad>(this);
    connect(loading_->watcher, &QFutureWatcher<SessionFolderLoad>::finished, this, &sessionVC::finishLoading);
    // The job owns what it reads; a closed screen leaves it to finish unheard.
    loading_->watcher->setFuture(QtConcurrent::run([folders = std::move(folders), watched, found, read] {
        SessionLoadProgress progress;
        progress.listed = [found](std::size_t n) { found->store(n); };
        // Keeps the larger of the stored and the reported count: with 7 stored, a report of 5
        // leaves 7.
        progress.files = [read](std::size_t done, std::size_t) { read->store(std::max(read->load(), done)); };
        return loadSessionFolders(folders, watched, progress);
    }));
}

void sessionVC::finishLoading() {
    // Taken out of the member first, so the rest of this method, dialogs included, runs with no
    // load marked as in progress.
    std::unique_ptr<Loading> done = std::move(loading_);
    SessionFolderLoad load = done->watcher->result();
    done->watcher->deleteLater();
    // Deletes the bar and the timer too, as its children; their pointers are cleared so none is
    // left dangling.
    delete veil_;
    veil_ = nullptr;
    veilProgress_ = nullptr;
    progressTimer_ = nullptr;

    if (!load.stoppedIn.empty()) {
        // Nothing of the folders is taken: the list and the folders it came from stay.
        importingFolders = std::move(done->earlierFolders);
        showEmptyHint();
        // A load the user started reports in a dialog; a refresh in the background writes to the
        // log.
        if (done->coachStarted)
            appState().dialogs().message(folderNotLoadedMessage(load), folderNotLoadedDetail(load));
        else
            log(folderNotLoadedMessage(load) + QStringLiteral(": ") + folderNotLoadedDetail(load));
        emit sessionsLoaded();
        return;
    }
    // Marks changed while the worker read stay what the watched list says now.
    applyWatchedMarks(load.rows, appState().watchedFilesList);
    setFullList(std::move(load.rows));
    // The keys of the old list are dropped, and the new ones adopted after setFullList, because
    // adopt is given savalldata as it then stands.
    rowKeys_ = {};
    rowKeys_.adopt(savalldata, 0, load.rowKeys);
    nn = -1;
    addSearchNames(advanceAthleteSearchCB, load.athleteNames);
    addSearchNames(advanceTagSearchCB, load.tagNames);
    // Without this flag the new list is shown without running the search fields over it.
    if (done->applyFilters)
        applySessionFilters();
    else
        model_->reload();
    reloadPositionTable();
    showEmptyHint();
    if (done->coachStarted && !load.skippedFiles.empty())
        appState().dialogs().message(QStringLiteral("Some sessions could not be read"),
                                     skippedFilesMessage(load.skippedFiles));
    if (done->coachStarted) appState().olderFileNotices.tellAll(appState().dialogs(), load.upgraded);
    // Sent on both ways out, so a listener waiting for the load also hears of one that stopped.
    emit sessionsLoaded();
}

}  // namespace gt
