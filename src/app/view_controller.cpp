/*
 * Runs the life of a screen: its creation by identifier, its first and later showings, and the
 * question about unsaved changes when it closes. Factories are registered in one shared map, which
 * instantiateController searches. Showing a screen leads through showEvent to viewDidLoad,
 * viewWillAppear and the fitting to the display. Closing and quitting share ask(), and an answer
 * given while quitting is kept for the closeEvent that follows.
 */
#include "app/view_controller.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <utility>

#include "app/app_state.h"
#include "app/helpers/window_fit.h"
#include "app/tools_module.h"
#include "app/update/update_service.h"
#include "core/log.h"

namespace gt {
namespace {
// Carries the size from presentInNewWindow to the showEvent that fits the window.
const char* const requestedSizeProperty = "gtRequestedSize";

std::map<QString, ControllerFactory>& registry() {
    static std::map<QString, ControllerFactory> factories;
    return factories;
}
}  // namespace

ViewControllerBase::ViewControllerBase(QWidget* parent) : QWidget(parent) {}

// Losing its parent makes the widget a window of its own. It is deleted once a close is accepted,
// so it must live on the heap and callers must not keep a plain pointer past that. fitOnShow_ and
// the size are set before show(), because showEvent uses them during that call.
void ViewControllerBase::presentInNewWindow() {
    setParent(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);
    fitOnShow_ = true;
    // The size asked for before the contents are laid out (a layout may grow the window).
    setProperty(requestedSizeProperty, testAttribute(Qt::WA_Resized) ? size() : QSize());
    show();
    raise();
    activateWindow();
}

QString ViewControllerBase::unsavedChangesSubject() const {
    const QString title = window()->windowTitle();
    return title.isEmpty() ? QStringLiteral("this window") : QStringLiteral("“%1”").arg(title);
}

UnsavedChangesQuestion ViewControllerBase::unsavedChangesQuestion() const {
    return saveChangesQuestion(unsavedChangesSubject());
}

// No unsaved changes counts as Saved, so closing goes ahead without calling discardChanges.
UnsavedChangesOutcome ViewControllerBase::ask() {
    if (!hasUnsavedChanges()) return UnsavedChangesOutcome::Saved;  // nothing to lose
    return askAboutUnsavedChanges(appState().dialogs(), unsavedChangesQuestion(),
                                  [this] { return saveChanges(); });
}

bool ViewControllerBase::askToSaveChanges() {
    return ask() != UnsavedChangesOutcome::Kept;
}

bool ViewControllerBase::askBeforeQuitting() {
    const UnsavedChangesOutcome outcome = ask();
    if (outcome == UnsavedChangesOutcome::Kept) return false;
    // Kept so that closeEvent does not ask the same question again.
    quitAnswer_ = outcome;
    return true;
}

void ViewControllerBase::closeEvent(QCloseEvent* event) {
    // The exchange empties the stored answer, so it serves one close only and a later close asks
    // anew.
    const UnsavedChangesOutcome outcome = quitAnswer_ ? *std::exchange(quitAnswer_, std::nullopt) : ask();
    if (outcome == UnsavedChangesOutcome::Kept) {
        event->ignore();
        return;
    }
    if (outcome == UnsavedChangesOutcome::Discarded) discardChanges();
    QWidget::closeEvent(event);
}

// The window itself comes first if it is a screen, then the screens at any depth below it. The
// window must not be null.
QList<ViewControllerBase*> screensIn(QWidget* window) {
    QList<ViewControllerBase*> screens;
    if (auto* own = qobject_cast<ViewControllerBase*>(window)) screens << own;
    screens << window->findChildren<ViewControllerBase*>();
    return screens;
}

void ViewControllerBase::checkforupdates() {
    appState().updateChecker().checkForUpdates(true);
}

void ViewControllerBase::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, such as restoring a minimized window, and
    // run none of the hooks. Otherwise viewDidLoad runs on the first showing only and
    // viewWillAppear on each one.
    if (!event->spontaneous()) {
        if (!loaded_) {
            loaded_ = true;
            viewDidLoad();
        }
        viewWillAppear();
        // Fitted once its contents are built, before the window system shows it.
        if (fitOnShow_) {
            fitOnShow_ = false;
            fitWindowToScreen(this, property(requestedSizeProperty).toSize());
        }
    }
    QWidget::showEvent(event);
}

void registerController(const QString& identifier, ControllerFactory factory) {
    // A second registration under the same identifier replaces the first.
    registry()[identifier] = std::move(factory);
}

bool isControllerRegistered(const QString& identifier) {
    return registry().count(identifier) > 0;
}

QStringList registeredControllerIdentifiers() {
    QStringList identifiers;
    for (const auto& entry : registry()) identifiers.append(entry.first);
    return identifiers;
}

std::unique_ptr<ViewControllerBase> instantiateController(const QString& identifier) {
    auto it = registry().find(identifier);
    // An unknown identifier may belong to the tools module, so the lookup is repeated once that
    // has loaded.
    if (it == registry().end() && loadToolScreens()) it = registry().find(identifier);
    if (it == registry().end()) {
        log(QStringLiteral("No screen with the identifier ") + identifier);
        return nullptr;
    }
    auto controller = it->second();
    // A factory may return null, which is passed on to the caller like an unknown identifier.
    if (controller) controller->setObjectName(identifier);
    return controller;
}

}  // namespace gt
