/*
 * Puts a save conflict to the user as a three-button alert and turns the button index into a
 * ConflictAnswer. The two public overloads differ only in the function that words the question;
 * both then go through ask.
 */
#include "app/helpers/keep_which.h"

#include "formats/analysis/analysis_save_guard.h"
#include "formats/record_save.h"

namespace gt {

namespace {

ConflictAnswer ask(Dialogs& dialogs, const std::string& question) {
    const int answer = dialogs.alert(
        {QStringLiteral("Careful!"),
         QString::fromStdString(question),
         {QStringLiteral("Keep mine"), QStringLiteral("Keep the file's"), QStringLiteral("Cancel")}});
    // The index follows the button order above. Anything but 0 or 1 counts as cancel, so an
    // unexpected answer picks neither side.
    return answer == 0   ? ConflictAnswer::keepMine
           : answer == 1 ? ConflictAnswer::keepFile
                         : ConflictAnswer::cancel;
}

}  // namespace

ConflictAnswer askWhichToKeep(Dialogs& dialogs, const std::filesystem::path& file,
                              const std::vector<MergeConflict>& conflicts) {
    return ask(dialogs, conflictQuestion(file, conflicts));
}

ConflictAnswer askWhichToKeep(Dialogs& dialogs, const std::filesystem::path& file,
                              const std::vector<std::string>& conflicts) {
    return ask(dialogs, recordConflictQuestion(file, conflicts));
}

}  // namespace gt
