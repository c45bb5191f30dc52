#pragma once
// Every tool screen derives from ViewControllerBase and is made by its storyboard identifier
// through the one registry ("mainAnalyzer", "splitTaker", ...). The launcher itself keeps the
// product's class name ViewController, so the base carries a suffix.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/helpers/unsaved_changes.h"

class QCloseEvent;

namespace gt {

class ViewControllerBase : public QWidget {
    Q_OBJECT
public:
    explicit ViewControllerBase(QWidget* parent = nullptr);

    // Called once, before the screen is first shown.
    virtual void viewDidLoad() {}
    // Called every time the screen is about to be shown.
    virtual void viewWillAppear() {}

    // Shows the controller in a window of its own, deleted when closed, sized and placed to fit
    // the screen.
    void presentInNewWindow();

    // Unsaved work (app/helpers/unsaved_changes.h). A screen whose changes are written only
    // on a save overrides hasUnsavedChanges and saveChanges and names what it holds; closing
    // its window, the quit and anything that replaces what it holds then ask first.
    virtual bool hasUnsavedChanges() const { return false; }
    // Writes the changes; false, after saying why, when they were not written.
    virtual bool saveChanges() { return false; }
    // The <what> of "Save the changes to <what>?": the file's name, or what the screen edits.
    virtual QString unsavedChangesSubject() const;
    // A screen with a question of its own (other words, other buttons) overrides this.
    virtual UnsavedChangesQuestion unsavedChangesQuestion() const;
    // Called by close, the quit and every action that replaces what the screen holds: asks
    // when there are unsaved changes; true when the caller may go on (nothing unsaved, Don't
    // Save, or saved), false after Cancel or a failed save, with everything left as it was.
    bool askToSaveChanges();
    // Don't Save at the window's close: a screen whose changes live on outside the window
    // (program-wide state) puts that state back as it was last saved.
    virtual void discardChanges() {}
    // The quit asks every screen before any window closes (askBeforeQuitting); a screen that
    // has answered closes without asking again. Forgotten when the quit does not go on.
    bool askBeforeQuitting();
    void forgetQuitAnswer() { quitAnswer_.reset(); }

public slots:
    // Every screen answers the menu's update check: a check that reports a current version too.
    void checkforupdates();

protected:
    void showEvent(QShowEvent* event) override;
    // Asks about unsaved changes; a screen overriding it calls this first and does its own
    // closing work only when the event stays accepted.
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded_ = false;
    bool fitOnShow_ = false;
    UnsavedChangesOutcome ask();
    std::optional<UnsavedChangesOutcome> quitAnswer_;
};

// Every screen shown in (or as) the window, the window's own first.
QList<ViewControllerBase*> screensIn(QWidget* window);

using ControllerFactory = std::function<std::unique_ptr<ViewControllerBase>()>;

// Tool libraries register their screens from one function each (registerXxxScreens), called
// by the application at start; static registrars would be dropped by the linker.
void registerController(const QString& identifier, ControllerFactory factory);
bool isControllerRegistered(const QString& identifier);
// Every registered identifier, in alphabetical order (for the screen audit).
QStringList registeredControllerIdentifiers();
std::unique_ptr<ViewControllerBase> instantiateController(const QString& identifier);

}  // namespace gt
