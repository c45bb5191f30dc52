#include "app/session_index/session_index.h"

#include "app/app_state.h"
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

}  // namespace gt
