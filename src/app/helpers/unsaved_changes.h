#pragma once
// One rule for work not yet written. Closing a screen, quitting and any action that replaces
// what a screen holds (opening another file, New, another season or group) first ask
// "Save the changes to <what>?" with Save, Don't Save and Cancel: Save goes on only when the
// save succeeded, Don't Save goes on and lets the changes go, Cancel leaves everything as it
// was. Screens reach it through ViewControllerBase (hasUnsavedChanges, saveChanges,
// askToSaveChanges); this half has no widgets, so logic and tests use it as it is.
#include <QString>
#include <functional>

namespace gt {

class Dialogs;

struct UnsavedChangesQuestion {
    QString message;
    QString informativeText = {};
    QString save = QStringLiteral("Save");
    QString discard = QStringLiteral("Don't Save");
    QString cancel = QStringLiteral("Cancel");
};

// The common question: "Save the changes to <subject>?".
UnsavedChangesQuestion saveChangesQuestion(const QString& subject);

// What came of the question: the changes were written, let go (Don't Save), or kept where they
// are (Cancel, or a save that failed).
enum class UnsavedChangesOutcome { Saved, Discarded, Kept };

// Asks the question (buttons in the order save, discard, cancel) and acts on the answer.
// `save` says itself why it failed.
UnsavedChangesOutcome askAboutUnsavedChanges(Dialogs& dialogs, const UnsavedChangesQuestion& question,
                                             const std::function<bool()>& save);
// True when the caller may go on: after Don't Save or after a save that succeeded.
inline bool askToSaveChanges(Dialogs& dialogs, const UnsavedChangesQuestion& question,
                             const std::function<bool()>& save) {
    return askAboutUnsavedChanges(dialogs, question, save) != UnsavedChangesOutcome::Kept;
}

}  // namespace gt
