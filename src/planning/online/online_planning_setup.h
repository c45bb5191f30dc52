#pragma once
// Gathers what the online planning load needs: the membership from "planningOnline", the
// planning server from the installation settings, and both passwords from the secure store.
#include <memory>

#include "app/installation/installation_settings.h"
#include "planning/online/online_planning.h"

namespace gt {

class AppState;
class Preferences;

// The member's password: the secure store's item for the group and user, else a non-empty
// third entry of "planningOnline" (kept there by older versions). The server's password: the
// store's or this run's, else the coach is asked once, at the load's first read.
std::unique_ptr<OnlinePlanningSetup> makeOnlinePlanningSetup(AppState& state, const Preferences& prefs,
                                                             const InstallationSettings& installation);

// The start-up's online planning step: the setup above from the user's preferences and the
// installation settings, its load run by loadOnlinePlanningGroup. Registered with the planning's
// screens.
OnlinePlanningWork onlinePlanningStartupWork(AppState& state);
void registerOnlinePlanningStartup();

}  // namespace gt
