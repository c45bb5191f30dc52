/*
 * Finds, keeps and asks for the planning server's password, one per secure-store account. A read
 * takes the store's item first and falls back to a map of passwords typed in this run. Asking
 * words its dialog from what a read reported, then files the answer in the map, and in the store
 * if that was chosen and possible. One mutex guards the map and is not held while the store or the
 * dialog is waited for.
 */
#include "planning/online/planning_server_password.h"

#include <QCoreApplication>
#include <QThread>
#include <map>
#include <mutex>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "core/log.h"
#include "platform/keychain/secret_store.h"

namespace gt {
namespace {

// Passwords typed during this run, by secure-store account; never written anywhere.
std::mutex typedMutex;
// Hands out the map without locking: hold typedMutex for as long as the reference or an iterator
// is used.
std::map<QString, QString>& typedPasswords() {
    static std::map<QString, QString> passwords;
    return passwords;
}

QString typedPassword(const QString& account) {
    std::lock_guard lock(typedMutex);
    const auto it = typedPasswords().find(account);
    return it == typedPasswords().end() ? QString() : it->second;
}

}  // namespace

ServerPassword readPlanningServerPassword(const InstallationSettings& installation,
                                          keychain::SecretStore& secrets) {
    const QString account = planningServerSecretAccount(installation);
    ServerPassword out;
    auto stored = secrets.read(QLatin1String(planningServerSecretService), account);
    if (!stored) {
        out.storeProblem = stored.error().message;
        log(QStringLiteral("Secure store: ") + out.storeProblem);
    } else {
        // Set only when the store answered, so after a failed read the dialog offers no keeping.
        out.canKeep = secrets.keepsAcrossRuns();
        if (*stored) out.password = **stored;
    }
    // An empty item in the store counts as none, so a typed password can still stand in.
    if (out.password.isEmpty()) {
        out.password = typedPassword(account);
        out.typedThisRun = !out.password.isEmpty();
    }
    return out;
}

QString keepPlanningServerPassword(const InstallationSettings& installation, keychain::SecretStore& secrets,
                                   const QString& password, bool inStore) {
    const QString account = planningServerSecretAccount(installation);
    {
        std::lock_guard lock(typedMutex);
        typedPasswords()[account] = password;
    }
    if (!inStore) return {};
    const QString service = QLatin1String(planningServerSecretService);
    // An empty password removes the item instead of storing an empty one. If the store fails, the
    // typed copy above still serves this run.
    auto kept =
        password.isEmpty() ? secrets.remove(service, account) : secrets.write(service, account, password);
    if (kept) return {};
    log(QStringLiteral("Secure store: ") + kept.error().message);
    return kept.error().message;
}

// Only the copy in memory goes; an item in the store stays and is still read first.
void forgetTypedPlanningServerPassword(const InstallationSettings& installation) {
    std::lock_guard lock(typedMutex);
    typedPasswords().erase(planningServerSecretAccount(installation));
}

std::optional<QString> askPlanningServerPassword(const InstallationSettings& installation,
                                                 std::shared_ptr<keychain::SecretStore> secrets,
                                                 const ServerPassword& known) {
    const auto ask = [&]() -> std::optional<PasswordAnswer> {
        QString text =
            QStringLiteral("Gate Tracer needs the password of the account \"%1\" on the planning server %2.")
                .arg(installation.ftpUser, installation.ftpServer);
        if (!known.storeProblem.isEmpty())
            text += QStringLiteral("\n\n") + known.storeProblem;
        else if (!known.canKeep)
            text += QStringLiteral("\n\n") + QString::fromUtf8(keychain::noPasswordStoreReason);
        const QString keep = known.canKeep ? QStringLiteral("Keep it in the password store") : QString();
        return appState().dialogs().askPassword({QStringLiteral("Planning server password"), text, keep});
    };
    std::optional<PasswordAnswer> answer;
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the current thread would deadlock, so the main thread asks
    // directly. A worker waits until the lambda has run, which keeps the captured locals alive.
    if (!app || QThread::currentThread() == app->thread())
        answer = ask();
    else
        QMetaObject::invokeMethod(
            app, [&] { answer = ask(); }, Qt::BlockingQueuedConnection);
    if (!answer) return std::nullopt;
    (void)keepPlanningServerPassword(installation, *secrets, answer->password, answer->keep && known.canKeep);
    return answer->password;
}

}  // namespace gt
