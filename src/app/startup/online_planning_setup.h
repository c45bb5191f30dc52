#pragma once
// Gathers what the online planning load needs: the membership from "planningOnline", the
// planning server from the installation settings, and both passwords from the secure store.
#include <memory>

#include "app/installation/installation_settings.h"
#include "app/startup/online_planning.h"

namespace gt {

class AppState;
class Preferences;

// The member's password: the secure store's item for the group and user, else a non-empty
// third entry of "planningOnline" (kept there by older versions).
std::unique_ptr<OnlinePlanningSetup> makeOnlinePlanningSetup(AppState& state, const Preferences& prefs,
                                                             const InstallationSettings& installation);

}  // namespace gt
