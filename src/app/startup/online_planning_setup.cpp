/*
 * Turns the stored settings into a server account and into the setup for the online load. The
 * setup holds the group, the user and callbacks that run later; passwords are read when a callback
 * runs, not when the setup is made. The callbacks share ownership of the secret store and hold
 * copies of the settings they use, so they need neither the preferences nor the caller's
 * installation object afterwards.
 */
#include "app/startup/online_planning_setup.h"

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/startup/planning_server_password.h"
#include "core/log.h"
#include "platform/keychain/secret_store.h"
#include "platform/net/ftp_client.h"

namespace gt {

// Does no asking of its own: planningServerAccountAsking adds that, while the setup's callbacks
// use this function.
net::FtpAccount planningServerAccount(const InstallationSettings& installation, keychain::SecretStore& secrets) {
    net::FtpAccount account;
    account.server = installation.ftpServer;
    account.user = installation.ftpUser;
    account.requireTls = installation.ftpRequireTls;
    account.requireTlsSetting = QStringLiteral("planningServer/requireTls");
    account.caFile = installation.ftpCaFile;
    account.password = readPlanningServerPassword(installation, secrets).password;
    return account;
}

net::FtpAccount planningServerAccountAsking(const InstallationSettings& installation,
                                            const std::shared_ptr<keychain::SecretStore>& secrets) {
    net::FtpAccount account = planningServerAccount(installation, *secrets);
    // Without a server there is nothing to log in to, so no question is put.
    if (!account.password.isEmpty() || account.server.isEmpty()) return account;
    // When no password comes back, the account is returned with its password still empty.
    if (auto typed = askPlanningServerPassword(installation, secrets, readPlanningServerPassword(installation, *secrets)))
        account.password = *typed;
    return account;
}

std::unique_ptr<OnlinePlanningSetup> makeOnlinePlanningSetup(AppState& state, const Preferences& prefs,
                                                             const InstallationSettings& installation) {
    const QStringList membership = prefs.textList(pref::planningOnline);
    auto setup = std::make_unique<OnlinePlanningSetup>();
    // value() gives an empty string past the list's end, so a missing or short entry needs no
    // check: a list with one item gives a group and an empty user.
    setup->group = membership.value(0);
    setup->user = membership.value(1);
    const QString olderEntry = membership.value(2);
    std::shared_ptr<keychain::SecretStore> secrets = state.sharedSecrets();

    setup->password = [secrets, group = setup->group, user = setup->user, olderEntry] {
        auto stored = secrets->read(QLatin1String(planningGroupSecretService), planningGroupSecretAccount(group, user));
        // A failed read, a missing item and an empty item all fall back to olderEntry; only the
        // failed read is logged.
        if (stored && *stored && !(*stored)->isEmpty()) return **stored;
        if (!stored) log(QStringLiteral("Secure store: ") + stored.error().message);
        return olderEntry;
    };
    setup->fetch = [secrets, installation](const QString& remotePath) -> Expected<QByteArray, QString> {
        // The account and client are made anew for each call, so a password changed in the store
        // counts from the next download on.
        net::FtpClient client(planningServerAccount(installation, *secrets));
        auto bytes = client.download(remotePath);
        if (!bytes) return Unexpected(bytes.error().message);
        return std::move(*bytes);
    };
    // Two layers: an error when the query failed, and an empty optional when it succeeded without
    // giving a time.
    setup->modificationTime = [secrets, installation](const QString& remotePath) -> Expected<std::optional<qint64>, QString> {
        net::FtpClient client(planningServerAccount(installation, *secrets));
        auto time = client.modificationTime(remotePath);
        if (!time) return Unexpected(time.error().message);
        return *time;
    };
    return setup;
}

}  // namespace gt
