#pragma once
// The user's membership of an online planning group as the settings screen edits it: the
// group and user names and the permission in "planningOnline", the password in the secure
// store only. And the Check button's read of the group's planning from the planning server.
#include <QString>
#include <QStringList>

#include "app/installation/installation_settings.h"
#include "app/settings/online_group_service.h"
#include "core/expected.h"
#include "planning/online/online_planning.h"

namespace gt {

class Preferences;
namespace keychain {
class SecretStore;
}

// The names and permission from "planningOnline" (four texts; a short or mistyped list reads as
// empty texts and -1). The password is not read here: see readOnlineGroupPassword.
OnlineGroupFields readOnlineGroupPreference(const Preferences& prefs);
// "planningOnline" as saved: group, user, an empty text, the permission as decimal text.
QStringList onlineGroupPreferenceValue(const OnlineGroupFields& fields);

// The secure store's password for the group and user; else the third entry of the stored list,
// kept there by older versions. An error when the store could not be read. May block: call it
// off the main thread.
Expected<QString, QString> readOnlineGroupPassword(keychain::SecretStore& store, const QString& group,
                                                   const QString& user, const QString& olderEntry);
// Stores the password for the group and user (an empty one removes the item). May block.
Expected<void, QString> storeOnlineGroupPassword(keychain::SecretStore& store, const QString& group,
                                                 const QString& user, const QString& password);

// The athletes' names of the group's planning on the planning server, in the file's order.
Expected<QStringList, QString> checkOnlineGroup(const PlanningFetch& fetch, const QString& group);

// The Check button's work: logs in with the password typed in the field, else the one kept
// (store or this run), else the one the coach is asked for; lists the planning folder; reads the
// group's planning. Call it off the main thread.
OnlineGroupCheckResult checkOnlineGroupOnServer(const InstallationSettings& installation,
                                                const std::shared_ptr<keychain::SecretStore>& secrets,
                                                const QString& typed, const QString& group);

// Registers the functions above for the settings screen.
void registerOnlineGroupSettings();

}  // namespace gt
