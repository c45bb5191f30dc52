#include "planning/online/online_planning_setup.h"

#include <mutex>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "core/log.h"
#include "planning/online/planning_server_password.h"
#include "platform/keychain/secret_store.h"
#include "platform/net/ftp_client.h"

namespace gt {

net::FtpAccount planningServerAccount(const InstallationSettings& installation,
                                      keychain::SecretStore& secrets) {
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
    if (!account.password.isEmpty() || account.server.isEmpty()) return account;
    if (auto typed = askPlanningServerPassword(installation, secrets,
                                               readPlanningServerPassword(installation, *secrets)))
        account.password = *typed;
    return account;
}

std::unique_ptr<OnlinePlanningSetup> makeOnlinePlanningSetup(AppState& state, const Preferences& prefs,
                                                             const InstallationSettings& installation) {
    const QStringList membership = prefs.textList(pref::planningOnline);
    auto setup = std::make_unique<OnlinePlanningSetup>();
    setup->group = membership.value(0);
    setup->user = membership.value(1);
    const QString olderEntry = membership.value(2);
    std::shared_ptr<keychain::SecretStore> secrets = state.sharedSecrets();

    setup->password = [secrets, group = setup->group, user = setup->user, olderEntry] {
        auto stored =
            secrets->read(QLatin1String(planningGroupSecretService), planningGroupSecretAccount(group, user));
        if (stored && *stored && !(*stored)->isEmpty()) return **stored;
        if (!stored) log(QStringLiteral("Secure store: ") + stored.error().message);
        return olderEntry;
    };
    // The load reads the server several times; the coach is asked for a missing password once,
    // at the first read, and every read uses what was answered.
    struct AccountOnce {
        std::once_flag asked;
        net::FtpAccount account;
    };
    auto once = std::make_shared<AccountOnce>();
    auto account = [secrets, installation, once]() -> const net::FtpAccount& {
        std::call_once(once->asked,
                       [&] { once->account = planningServerAccountAsking(installation, secrets); });
        return once->account;
    };
    // A password kept for this run that the server refuses is asked for again at the next save.
    auto refused = [secrets, installation](const net::FtpError& error) {
        if (error.kind == net::FtpErrorKind::LoginRefused &&
            readPlanningServerPassword(installation, *secrets).typedThisRun)
            forgetTypedPlanningServerPassword(installation);
    };
    setup->fetch = [account, refused](const QString& remotePath) -> Expected<QByteArray, QString> {
        net::FtpClient client(account());
        auto bytes = client.download(remotePath);
        if (!bytes) {
            refused(bytes.error());
            return Unexpected(bytes.error().message);
        }
        return std::move(*bytes);
    };
    setup->modificationTime =
        [account](const QString& remotePath) -> Expected<std::optional<qint64>, QString> {
        net::FtpClient client(account());
        auto time = client.modificationTime(remotePath);
        if (!time) return Unexpected(time.error().message);
        return *time;
    };
    return setup;
}

OnlinePlanningWork onlinePlanningStartupWork(AppState& state) {
    const Preferences prefs;
    std::shared_ptr<OnlinePlanningSetup> setup =
        makeOnlinePlanningSetup(state, prefs, loadInstallationSettings());
    if (!setup || !setup->fetch) return {};
    return [setup](const planningdatac_v6& current, const std::function<void()>& groupFileRead) {
        const QString password = setup->password ? setup->password() : QString();
        return loadOnlinePlanningGroup(setup->fetch, setup->group, setup->user, password, current,
                                       groupFileRead, decodeCurrentPlanning, setup->modificationTime);
    };
}

void registerOnlinePlanningStartup() {
    registerOnlinePlanningStep(onlinePlanningStartupWork);
}

}  // namespace gt
