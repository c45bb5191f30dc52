#include "app/view_controller.h"

#include <QShowEvent>

#include "app/app_state.h"
#include "app/helpers/window_fit.h"
#include "app/update/update_checker.h"
#include "core/log.h"

namespace gt {
namespace {
const char* const requestedSizeProperty = "gtRequestedSize";

std::map<QString, ControllerFactory>& registry() {
    static std::map<QString, ControllerFactory> factories;
    return factories;
}
}  // namespace

ViewControllerBase::ViewControllerBase(QWidget* parent) : QWidget(parent) {}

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

void ViewControllerBase::checkforupdates() { appState().updateChecker().checkForUpdates(true); }

void ViewControllerBase::showEvent(QShowEvent* event) {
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
    registry()[identifier] = std::move(factory);
}

bool isControllerRegistered(const QString& identifier) { return registry().count(identifier) > 0; }

QStringList registeredControllerIdentifiers() {
    QStringList identifiers;
    for (const auto& entry : registry()) identifiers.append(entry.first);
    return identifiers;
}

std::unique_ptr<ViewControllerBase> instantiateController(const QString& identifier) {
    const auto it = registry().find(identifier);
    if (it == registry().end()) {
        log(QStringLiteral("No screen with the identifier ") + identifier);
        return nullptr;
    }
    auto controller = it->second();
    if (controller) controller->setObjectName(identifier);
    return controller;
}

}  // namespace gt
