/*
 * Puts the question through Dialogs and turns the index of the pressed button into an outcome; the
 * indices follow the order of the button list.
 */
#include "app/helpers/unsaved_changes.h"

#include "app/dialogs.h"

namespace gt {

UnsavedChangesQuestion saveChangesQuestion(const QString& subject) {
    return UnsavedChangesQuestion{QStringLiteral("Save the changes to %1?").arg(subject)};
}

UnsavedChangesOutcome askAboutUnsavedChanges(Dialogs& dialogs, const UnsavedChangesQuestion& question,
                                             const std::function<bool()>& save) {
    const int answer = dialogs.alert(AlertRequest{
        question.message, question.informativeText, {question.save, question.discard, question.cancel}});
    // An empty `save` counts like a failed one: nothing was written, so the changes are Kept.
    if (answer == 0) return save && save() ? UnsavedChangesOutcome::Saved : UnsavedChangesOutcome::Kept;
    if (answer == 1) return UnsavedChangesOutcome::Discarded;
    return UnsavedChangesOutcome::Kept;  // Cancel, or the alert closed without an answer
}

}  // namespace gt
