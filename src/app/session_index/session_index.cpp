#include "app/session_index/session_index.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/session_index/session_browser.h"
#include "core/file_urls.h"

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
    const std::vector<std::filesystem::path> files = listAnalysisFiles(mainFolder);
    if (listed) listed(files.size());
    return indexAnalysisFiles(files, existingRowFiles, options);
}

void appendSessionImport(AppState& state, const SessionImport& import) {
    state.sessionIndex.insert(state.sessionIndex.end(), import.rows.begin(), import.rows.end());
    appendNewNames(state.sessionAthleteNames, import.athleteNames);
    appendNewNames(state.sessionTagNames, import.tagNames);
    markBoatMotion(state.sessionIndex, import.boatMotionFolders);
}

void noteSessionSaved(AppState& state, const std::filesystem::path& file) {
    SessionImportOptions options;
    options.workers = 1;
    SessionImport import = indexAnalysisFiles({file}, {}, options);
    if (import.rows.empty()) return;
    const std::filesystem::path key = samePathKey(file);
    auto same =
        std::find_if(state.sessionIndex.begin(), state.sessionIndex.end(),
                     [&](const eventdataRef& row) { return samePathKey(localPathOf(row->fileurl)) == key; });
    if (same != state.sessionIndex.end()) {
        // The watched mark belongs to the session, not to this reading of it.
        import.rows.front()->watched = (*same)->watched;
        *same = import.rows.front();
        import.rows.clear();
    }
    appendSessionImport(state, import);
    if (SessionBrowser* browser = currentSessionBrowser()) browser->sessionSaved(file);
}

void noteSessionSaved(const std::filesystem::path& file) {
    if (hasAppState()) noteSessionSaved(appState(), file);
}

}  // namespace gt
