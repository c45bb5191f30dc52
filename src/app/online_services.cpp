/*
 * Registers a maker, so each update checker is built only when asked for, and gives the program
 * state its secret store if one is installed.
 */
#include "app/online_services.h"

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/update/update_checker.h"
#include "platform/keychain/secret_store.h"

namespace gt {

void installOnlineServices() {
    registerUpdateCheckerMaker([] {
        return std::make_unique<UpdateChecker>(
            UpdateEnvironment{loadInstallationSettings(), {}, {}, currentProcessorText});
    });
    if (hasAppState()) appState().useDesktopSecrets(keychain::makeDesktopSecretStore());
}

}  // namespace gt
