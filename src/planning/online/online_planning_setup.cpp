/*
 * Turns the stored membership and the installation settings into the functions the online load
 * runs on. What comes from the preferences is copied at once on the calling thread; the password
 * and the transfers are wrapped in closures that do their blocking work only when called. The
 * start-up step then joins these pieces with the loader.
 */
#include "planning/online/online_planning_setup.h"

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "core/log.h"
#include "planning/online/online_group_settings.h"
#include "planning/online/planning_server.h"
#include "planning/online/server_failure_words.h"

namespace gt {

std::unique_ptr<OnlinePlanningSetup> makeOnlinePlanningSetup(AppState& state, const Preferences& prefs,
                                                             const InstallationSettings& installation) {
    const QStringList membership = prefs.textList(pref::planningOnline);
    auto setup = std::make_unique<OnlinePlanningSetup>();
    // value() gives an empty text past the end of the list, so a short or missing preference
    // yields empty names, which the loader is left to judge.
    setup->group = membership.value(0);
    setup->user = membership.value(1);
    const QString olderEntry = membership.value(2);
    std::shared_ptr<keychain::SecretStore> secrets = state.sharedSecrets();

    // Captures copies and a share of the store, so the closure needs neither `prefs` nor `setup`
    // when it runs later on a worker.
    setup->password = [secrets, group = setup->group, user = setup->user, olderEntry] {
        auto stored = readOnlineGroupPassword(*secrets, group, user, olderEntry);
        if (stored) return *stored;
        log(QStringLiteral("Secure store: ") + stored.error());
        // An unreadable store does not stop the load: the older entry is tried, and may be empty.
        return olderEntry;
    };
    // One gateway for the whole load: the coach is asked for a missing password once, at the
    // first read, and every read uses what was answered.
    auto server = std::make_shared<PlanningServer>(installation, secrets);
    // The coach reads what failed in words; the client's text goes to the console.
    setup->fetch = [server](const QString& remotePath) -> Expected<QByteArray, QString> {
        auto bytes = server->fetch(remotePath);
        if (!bytes) {
            log(bytes.error().message);
            // Only the last part of the path is shown: "plannings/run.planning" gives
            // "run.planning". Without a slash lastIndexOf is -1, so mid(0) keeps the whole text.
            return Unexpected(planning::downloadFailureWords(
                bytes.error(), remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1)));
        }
        return std::move(*bytes);
    };
    setup->modificationTime =
        [server](const QString& remotePath) -> Expected<std::optional<qint64>, QString> {
        auto time = server->modificationTime(remotePath);
        // The client's own text is enough here, since the loader logs this error and never shows
        // it as a refusal.
        if (!time) return Unexpected(time.error().message);
        return *time;
    };
    return setup;
}

OnlinePlanningWork onlinePlanningStartupWork(AppState& state) {
    const Preferences prefs;
    // Held by a shared pointer because the returned work is a std::function, which must be
    // copyable.
    std::shared_ptr<OnlinePlanningSetup> setup =
        makeOnlinePlanningSetup(state, prefs, loadInstallationSettings());
    if (!setup || !setup->fetch) return {};
    return [setup](const planningdatac_v6& current, const std::function<void()>& groupFileRead) {
        // Read when the work runs, not when it is made, since the secure store may block.
        const QString password = setup->password ? setup->password() : QString();
        return loadOnlinePlanningGroup(setup->fetch, setup->group, setup->user, password, current,
                                       groupFileRead, decodeCurrentPlanning, setup->modificationTime);
    };
}

void registerOnlinePlanningStartup() {
    registerOnlinePlanningStep(onlinePlanningStartupWork);
}

}  // namespace gt
