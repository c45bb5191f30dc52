/*
 * Registers the settings screens first, then the About screens.
 */
#include "app/shell_screens.h"

#include "app/about/aboutVC.h"
#include "app/settings/settingsVC.h"

namespace gt {

void registerShellScreens() {
    registerSettingsScreens();
    registerAboutScreens();
}

}  // namespace gt
