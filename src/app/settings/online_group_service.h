#pragma once
// What the settings screen's online planning group fields need from the planning, which
// registers it with its screens: the membership in "planningOnline", the passwords in the secure
// store, and the Check button's read of the planning server.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/installation/installation_settings.h"
#include "core/expected.h"

namespace gt {

class Preferences;
namespace keychain {
class SecretStore;
}

struct OnlineGroupFields {
    QString group;
    QString user;
    QString password;
    int permission = -1;  // written back unchanged; the screen has no control for it
};

struct OnlineGroupCheckResult {
    bool listed = false;   // logged in and listed the planning folder
    QString problem;       // why not, in words
    QStringList athletes;  // of the group's planning, when it reads
};

// Each may block on the secure store or the server (the settings screen calls them off the main
// thread) except the two preference ones.
struct OnlineGroupService {
    std::function<OnlineGroupFields(const Preferences&)> readPreference;
    std::function<QStringList(const OnlineGroupFields&)> preferenceValue;
    std::function<Expected<QString, QString>(keychain::SecretStore&, const QString& group,
                                             const QString& user, const QString& olderEntry)>
        readPassword;
    std::function<Expected<void, QString>(keychain::SecretStore&, const QString& group, const QString& user,
                                          const QString& password)>
        storePassword;
    // The planning server's password as typed in the settings; the store's reason when it did not
    // take it.
    std::function<QString(const InstallationSettings&, keychain::SecretStore&, const QString& password,
                          bool inStore)>
        keepServerPassword;
    std::function<OnlineGroupCheckResult(const InstallationSettings&,
                                         const std::shared_ptr<keychain::SecretStore>&,
                                         const QString& typedServerPassword, const QString& group)>
        check;
};

void registerOnlineGroupService(OnlineGroupService service);
// Null until the planning registered it.
const OnlineGroupService* registeredOnlineGroupService();

}  // namespace gt
