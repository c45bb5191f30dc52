#include "app/session_index/session_index.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <memory>

#include "app/app_state.h"
#include "app/session_index/session_browser.h"
#include "core/file_urls.h"
#include "core/share_folder.h"
#include "formats/sessions/session_index_fields.h"

namespace gt {

std::vector<std::filesystem::path> sessionIndexFiles(const AppState& state) {
    std::vector<std::filesystem::path> files;
    files.reserve(state.sessionIndex.size());
    for (const eventdataRef& row : state.sessionIndex) files.push_back(localPathOf(row->fileurl));
    return files;
}

SessionImport indexMainFolder(const std::filesystem::path& mainFolder,
                              const std::vector<std::filesystem::path>& existingRowFiles,
                              const SessionImportOptions& options,
                              const std::function<void(std::size_t)>& listed) {
    if (mainFolder.empty()) return {};
    std::vector<std::filesystem::path> files = listAnalysisFiles(mainFolder);
    std::erase_if(files, [](const std::filesystem::path& file) { return isInShareFolder(file); });
    if (listed) listed(files.size());
    return indexAnalysisFiles(files, existingRowFiles, options);
}

void appendSessionImport(AppState& state, const SessionImport& import) {
    const std::size_t from = state.sessionIndex.size();
    state.sessionIndex.insert(state.sessionIndex.end(), import.rows.begin(), import.rows.end());
    state.sessionIndexKeys.adopt(state.sessionIndex, from, import.rowKeys);
    appendNewNames(state.sessionAthleteNames, import.athleteNames);
    appendNewNames(state.sessionTagNames, import.tagNames);
    markBoatMotion(state.sessionIndex, import.boatMotionFolders);
}

SessionImport readSavedSession(const std::filesystem::path& file) {
    // A copy made for sharing is no session: it goes with the window that made it.
    if (isInShareFolder(file)) return {};
    SessionImportOptions options;
    options.workers = 1;
    options.read = readSessionIndexFields;
    return indexAnalysisFiles({file}, {}, options);
}

// Only the written file is read again, and its row found by its key: the run analysis saves at
// each mark, and the index may hold thousands of sessions. The new row is marked by its own
// folder; the other rows keep the marks their import gave them.
void applySavedSession(AppState& state, const std::filesystem::path& file, const SessionImport& import) {
    if (import.rows.empty()) return;
    const eventdataRef row = import.rows.front();
    const std::string key = import.rowKeys.empty() ? SessionRowKeys::keyOf(file) : import.rowKeys.front();
    std::vector<eventdataRef>& index = state.sessionIndex;
    if (const auto at = state.sessionIndexKeys.find(index, key)) {
        // The watched mark belongs to the session, not to this reading of it.
        row->watched = index[*at]->watched;
        index[*at] = row;
        state.sessionIndexKeys.replaced(index, *at);
    } else {
        index.push_back(row);
        state.sessionIndexKeys.adopt(index, index.size() - 1, {key});
    }
    appendNewNames(state.sessionAthleteNames, import.athleteNames);
    appendNewNames(state.sessionTagNames, import.tagNames);
    if (SessionBrowser* browser = currentSessionBrowser()) browser->sessionSaved(row, key);
}

void noteSessionSaved(AppState& state, const std::filesystem::path& file) {
    applySavedSession(state, file, readSavedSession(file));
}

namespace {
// One reader for every save: the saves of one file are read and applied in the order they
// were made, so the index ends with the last.
QThreadPool& savedSessionReader() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(qApp);
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}
}  // namespace

void noteSessionSaved(const std::filesystem::path& file) {
    if (!hasAppState() || !qApp) return;
    QThreadPool& reader = savedSessionReader();
    reader.start([file] {
        auto import = std::make_shared<SessionImport>(readSavedSession(file));
        QMetaObject::invokeMethod(
            qApp,
            [file, import] {
                if (hasAppState()) applySavedSession(appState(), file, *import);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace gt
