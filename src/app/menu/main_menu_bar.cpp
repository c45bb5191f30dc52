/*
 * Builds the menu bar from the tables of main_menu.cpp and switches it off and on around start-up.
 * Each screen item carries its identifier as a property, and picking it opens that screen in a
 * window. The tool menus carry a mark of their own, by which disableMainMenu finds them.
 * Registration is asked for twice, when the bar is built and again after start-up, because the
 * launcher loads the tool screens in between.
 */
#include "app/menu/main_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/menu/main_menu.h"
#include "app/update/update_service.h"
#include "app/view_controller.h"

namespace gt {
namespace {

// Names of the dynamic properties that buildMainMenu sets and the two functions at the end read
// back.
const char* const storyboardProperty = "storyboardID";
const char* const toolMenuProperty = "toolMenu";

// The downloader drives one download session with one timer: a second pick raises its window.
bool keepsOneWindow(const QString& identifier) {
    return identifier == QLatin1String("downloaderpro");
}

// Finds an open screen by its object name, so this works only for a controller whose object name
// is its identifier. A hidden window does not count, and the caller then makes a new one.
QWidget* openWindowOf(const QString& identifier) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == identifier &&
            qobject_cast<ViewControllerBase*>(window))
            return window;
    return nullptr;
}

void openScreen(const QString& identifier) {
    if (keepsOneWindow(identifier))
        if (QWidget* open = openWindowOf(identifier)) {
            // Brings a minimised window back; raising and activating alone would leave it
            // minimised.
            open->showNormal();
            open->raise();
            open->activateWindow();
            return;
        }
    // An identifier that yields no controller opens nothing. After release() no smart pointer here
    // owns the controller, so it outlives this function.
    if (auto controller = instantiateController(identifier)) controller.release()->presentInNewWindow();
}

}  // namespace

void buildMainMenu(QMenuBar* bar, AppDelegate& delegate) {
    QMenu* appMenu = bar->addMenu(QStringLiteral("Gate Tracer"));
    appMenu->setObjectName(QStringLiteral("Gate Tracer"));
    for (const MainMenuItem& item : applicationMenuScreens()) {
        QAction* action = appMenu->addAction(QString::fromUtf8(item.title));
        action->setObjectName(QString::fromUtf8(item.title));
        const QString id = QString::fromUtf8(item.storyboardID);
        action->setProperty(storyboardProperty, id);
        // Screens registered later are picked up by enableMainMenuAfterStartup.
        action->setEnabled(isControllerRegistered(id));
        if (id == QLatin1String("settings")) action->setShortcut(QKeySequence::Preferences);
        // The identifier is captured by value, because the loop's variable is gone when the item
        // is picked.
        QObject::connect(action, &QAction::triggered, action, [id] { openScreen(id); });
    }
    QAction* check = appMenu->addAction(QStringLiteral("Check for updates..."));
    check->setObjectName(QStringLiteral("Check for updates..."));
    QObject::connect(check, &QAction::triggered, check,
                     [] { appState().updateChecker().checkForUpdates(true); });
    QAction* contact = appMenu->addAction(QStringLiteral("Contact us"));
    contact->setObjectName(QStringLiteral("Contact us"));
    QObject::connect(contact, &QAction::triggered, contact, [] { appState().updateChecker().correoA(); });
    appMenu->addSeparator();
    QAction* quit = appMenu->addAction(QStringLiteral("Quit Gate Tracer"));
    quit->setObjectName(QStringLiteral("Quit Gate Tracer"));
    quit->setShortcut(QKeySequence::Quit);
    QObject::connect(quit, &QAction::triggered, &delegate, &AppDelegate::terminate);

    for (const MainMenuSpec& spec : mainMenuTable()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(spec.title));
        menu->setObjectName(QString::fromUtf8(spec.title));
        // The mark goes on the menu's own action, since that is what the bar's actions() lists.
        // The application menu has no mark, so Quit and its other items stay within reach during
        // start-up.
        menu->menuAction()->setProperty(toolMenuProperty, true);
        for (const MainMenuItem& item : spec.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.title));
            action->setObjectName(QString::fromUtf8(item.title));
            const QString id = QString::fromUtf8(item.storyboardID);
            action->setProperty(storyboardProperty, id);
            action->setEnabled(isControllerRegistered(id));
            QObject::connect(action, &QAction::triggered, action, [id] { openScreen(id); });
        }
    }
    delegate.mainMenu = bar;
}

// Only the top entries are disabled; the items inside keep their own state. A null bar is
// accepted, as the launcher may have none set.
void disableMainMenu(QMenuBar* bar) {
    if (!bar) return;
    for (QAction* top : bar->actions())
        if (top->property(toolMenuProperty).toBool()) top->setEnabled(false);
}

void enableMainMenuAfterStartup(QMenuBar* bar) {
    if (!bar) return;
    for (QAction* top : bar->actions()) {
        top->setEnabled(true);
        QMenu* menu = top->menu();
        if (!menu) continue;
        for (QAction* item : menu->actions()) {
            const QString id = item->property(storyboardProperty).toString();
            // Asks again, now that the tool screens are loaded. Items without an identifier, such
            // as Quit and the separator, keep their state.
            if (!id.isEmpty()) item->setEnabled(isControllerRegistered(id));
            // Comes after the registration check so that a listed item ends up disabled even when
            // its screen is registered.
            for (const MenuItemRef& off : itemsDisabledAfterStartup())
                if (top->text() == QLatin1String(off.menu) && item->text() == QLatin1String(off.item))
                    item->setEnabled(false);
        }
    }
}

}  // namespace gt
