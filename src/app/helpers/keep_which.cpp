#include "app/helpers/keep_which.h"

#include "formats/analysis/analysis_save_guard.h"

namespace gt {

ConflictAnswer askWhichToKeep(Dialogs& dialogs, const std::filesystem::path& file,
                              const std::vector<MergeConflict>& conflicts) {
    const int answer = dialogs.alert(
        {QStringLiteral("Careful!"),
         QString::fromStdString(conflictQuestion(file, conflicts)),
         {QStringLiteral("Keep mine"), QStringLiteral("Keep the file's"), QStringLiteral("Cancel")}});
    return answer == 0   ? ConflictAnswer::keepMine
           : answer == 1 ? ConflictAnswer::keepFile
                         : ConflictAnswer::cancel;
}

}  // namespace gt
