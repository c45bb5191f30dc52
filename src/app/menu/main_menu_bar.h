#pragma once
// Builds the main menu from its table on a menu bar and sets the items' enabled states.
class QMenuBar;

namespace gt {

class AppDelegate;

void buildMainMenu(QMenuBar* bar, AppDelegate& delegate);
// While the start-up runs: every tool menu disabled (the application menu keeps Quit).
void disableMainMenu(QMenuBar* bar);
// The completion step: every menu enabled, each item enabled when its screen exists, and the
// items of itemsDisabledAfterStartup disabled.
void enableMainMenuAfterStartup(QMenuBar* bar);

}  // namespace gt
