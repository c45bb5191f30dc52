/*
 * Reads and writes a user's membership of an online planning group and tests it against the
 * planning server. Names and permission travel through one preference list, while the password
 * goes through the secure store, with the old list entry as a fallback on reading. The check runs
 * in two stages: a server listing proves the account works, then the group's planning is fetched
 * and reduced to athlete names. The last function hands all of this to the settings screen as a
 * table of functions, so nothing here is called by name from there.
 */
#include "planning/online/online_group_settings.h"

#include <QRegularExpression>

#include "app/preferences/preferences.h"
#include "core/log.h"
#include "formats/planning/planning_server_files.h"
#include "planning/group_membership.h"
#include "planning/online/planning_server.h"
#include "platform/keychain/secret_store.h"
#include "records/planning/planning_old_layouts.h"

namespace gt {

OnlineGroupFields readOnlineGroupPreference(const Preferences& prefs) {
    const QStringList stored = prefs.textList(pref::planningOnline);
    OnlineGroupFields fields;
    fields.group = stored.value(0);
    fields.user = stored.value(1);
    // The pattern and toInt each refuse what the other lets through: " 3" converts but has a
    // space, and "99999999999" matches but overflows an int. In both cases the permission keeps
    // its default.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    const int permission = stored.value(3).toInt(&ok);
    if (ok && integer.match(stored.value(3)).hasMatch()) fields.permission = permission;
    return fields;
}

// Group "run", user "ann" and permission 3 become "run", "ann", "", "3". The empty third text
// keeps the permission at index 3, where the reader looks, and a password left there by an older
// version is gone once this list is saved.
QStringList onlineGroupPreferenceValue(const OnlineGroupFields& fields) {
    return {fields.group, fields.user, QString(), QString::number(fields.permission)};
}

Expected<QString, QString> readOnlineGroupPassword(keychain::SecretStore& store, const QString& group,
                                                   const QString& user, const QString& olderEntry) {
    auto stored =
        store.read(QLatin1String(planningGroupSecretService), planningGroupSecretAccount(group, user));
    if (!stored) return Unexpected(stored.error().message);
    // An absent item and an empty one both fall through to the older entry. A store that fails is
    // reported instead, so the caller decides whether the older entry will do.
    if (*stored && !(*stored)->isEmpty()) return **stored;
    return olderEntry;
}

Expected<void, QString> storeOnlineGroupPassword(keychain::SecretStore& store, const QString& group,
                                                 const QString& user, const QString& password) {
    const QString service = QLatin1String(planningGroupSecretService);
    const QString account = planningGroupSecretAccount(group, user);
    auto done = password.isEmpty() ? store.remove(service, account) : store.write(service, account, password);
    if (!done) return Unexpected(done.error().message);
    return {};
}

namespace {
// Check needs the athletes' names only: the current planning layout, else the version-5 one.
Expected<QStringList, QString> planningAthleteNames(const QByteArray& bytes) {
    QStringList names;
    // `current` stays in scope through the else branches, so when neither layout decodes the error
    // returned is that of the current one.
    if (auto current = decodeCurrentPlanning(bytes)) {
        for (const auto& a : current->athletes) names << QString::fromStdString(a.name);
        return names;
    } else if (auto older = readGroupPlanningV5(
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        for (const auto& a : older->athletes) names << QString::fromStdString(a.name);
        return names;
    } else {
        return Unexpected(current.error());
    }
}
}  // namespace

Expected<QStringList, QString> checkOnlineGroup(const PlanningFetch& fetch, const QString& group) {
    if (group.trimmed().isEmpty()) return Unexpected(QStringLiteral("No planning group name"));
    if (!fetch) return Unexpected(QStringLiteral("No planning server"));
    // Checked before the path is built, because groupPath answers an empty path for such a name.
    if (!planning::isPlainGroupName(group)) return Unexpected(QStringLiteral("Not a plain group name"));
    auto bytes = fetch(PlanningServer::groupPlanningPath(group));
    if (!bytes) return Unexpected(bytes.error());
    return planningAthleteNames(*bytes);
}

OnlineGroupCheckResult checkOnlineGroupOnServer(const InstallationSettings& installation,
                                                const std::shared_ptr<keychain::SecretStore>& secrets,
                                                const QString& typed, const QString& group) {
    OnlineGroupCheckResult out;
    PlanningServer server(installation, secrets);
    // Must come before account(), which settles the password once; a typed text set later would
    // have no effect.
    server.usePassword(typed);
    if (server.account().password.isEmpty()) {
        out.problem = server.missingPasswordReason();
        return out;
    }
    // Listing first separates a server or login problem, which ends here with its message, from a
    // problem with this one group.
    auto names = server.list(PlanningServer::groupFolder());
    if (!names) {
        out.problem = names.error().message;
        return out;
    }
    out.listed = true;
    // Captures the server by reference, which holds because the function is used only within this
    // call. It also narrows the client's error to its text.
    const PlanningFetch fetch = [&server](const QString& path) -> Expected<QByteArray, QString> {
        auto bytes = server.fetch(path);
        if (!bytes) return Unexpected(bytes.error().message);
        return std::move(*bytes);
    };
    // A failure here is only logged: `listed` stays true and `athletes` unset, which tells the
    // caller that the server answered but the group's planning was not read.
    if (auto athletes = checkOnlineGroup(fetch, group))
        out.athletes = *athletes;
    else
        log(athletes.error());
    return out;
}

void registerOnlineGroupSettings() {
    OnlineGroupService service;
    service.readPreference = readOnlineGroupPreference;
    service.preferenceValue = onlineGroupPreferenceValue;
    service.readPassword = readOnlineGroupPassword;
    service.storePassword = storeOnlineGroupPassword;
    service.keepServerPassword = keepPlanningServerPassword;
    service.check = checkOnlineGroupOnServer;
    registerOnlineGroupService(std::move(service));
}

}  // namespace gt
