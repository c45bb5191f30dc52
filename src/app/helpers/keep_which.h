#pragma once
// The one question a screen asks when its save and another window changed the same members of
// an analysis file: "Keep mine", "Keep the file's" or "Cancel".
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs.h"
#include "formats/analysis/analysis_merge.h"

namespace gt {

ConflictAnswer askWhichToKeep(Dialogs& dialogs, const std::filesystem::path& file,
                              const std::vector<MergeConflict>& conflicts);
// The same question for a file of another kind, its conflicts named by what both changed.
ConflictAnswer askWhichToKeep(Dialogs& dialogs, const std::filesystem::path& file,
                              const std::vector<std::string>& conflicts);

}  // namespace gt
