/*
 * Holds the registered maker of the real update check, a stand-by service that only logs, and the
 * alert and mail actions that every UpdateService shares. The shared actions reach the concrete
 * service through its virtual checkForUpdates and supportMail. A maker has to be registered before
 * it is fetched; until then the fetched function is empty and must be tested before it is called.
 */
#include "app/update/update_service.h"

#include <QUrl>

#include "app/app_state.h"
#include "app/helpers/workspace.h"
#include "app/installation/installation_settings.h"
#include "app/update/version_check.h"
#include "core/log.h"

namespace gt {
namespace {

// A static inside a function is built on first use, so registering works even during the start-up
// of other static objects.
UpdateCheckerMaker& maker() {
    static UpdateCheckerMaker registered;
    return registered;
}

class UnavailableUpdateService final : public UpdateService {
public:
    void checkForUpdates(bool) override { tell(); }
    void checkForUpdatesIfDue() override { tell(); }

private:
    QString supportMail() const override { return loadInstallationSettings().supportMail; }
    static void tell() { log(QStringLiteral("Update check: not available without the tools")); }
};

}  // namespace

void UpdateService::showIncompatibleFileAlert() {
    const int choice =
        appState().dialogs().alert({QString::fromUtf8(updatetext::incompatibleMessage),
                                    QString::fromUtf8(updatetext::incompatibleInformative),
                                    {QStringLiteral("Check version"), QStringLiteral("Cancel")}});
    if (choice == 0)
        checkForUpdates(true);
    else
        log("default");
}

// With no address configured this logs and opens nothing, rather than starting a mail to nobody.
void UpdateService::correoA() {
    const QString mail = supportMail();
    if (mail.isEmpty()) {
        log(QStringLiteral("No support address in the installation settings"));
        return;
    }
    openWithWorkspace(QUrl(QStringLiteral("mailto:") + mail));
}

void registerUpdateCheckerMaker(UpdateCheckerMaker made) {
    maker() = std::move(made);
}

const UpdateCheckerMaker& registeredUpdateCheckerMaker() {
    return maker();
}

std::unique_ptr<UpdateService> makeUnavailableUpdateService() {
    return std::make_unique<UnavailableUpdateService>();
}

}  // namespace gt
