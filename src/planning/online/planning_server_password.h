#pragma once
// The planning server account's password: the secure store's item, else one typed during this
// run (kept in memory only). When neither holds one, the coach is asked for it; a typed password
// is offered to be kept in the store where the desktop has one that lasts.
#include <QString>
#include <memory>
#include <optional>

#include "app/installation/installation_settings.h"

namespace gt {

class Dialogs;
namespace keychain {
class SecretStore;
}

struct ServerPassword {
    QString password;           // empty: none known
    QString storeProblem;       // the store's reason when it could not be read; empty when it answered
    bool canKeep = false;       // a store that lasts beyond this run takes a typed password
    bool typedThisRun = false;  // the password is one typed during this run, not the store's
};

// May block on the store: call it off the main thread.
ServerPassword readPlanningServerPassword(const InstallationSettings& installation,
                                          keychain::SecretStore& secrets);

// Keeps a typed password for this run, and in the store too with `inStore`. The store's reason
// when it did not take it (the password is then kept for this run only). May block.
QString keepPlanningServerPassword(const InstallationSettings& installation, keychain::SecretStore& secrets,
                                   const QString& password, bool inStore);

// Forgets the password typed during this run, after the server refused it: the next use asks.
void forgetTypedPlanningServerPassword(const InstallationSettings& installation);

// Asks the coach with the program's dialogs (on the main thread; from another thread it waits
// for the answer) and keeps the answer. Nothing when the coach cancelled.
std::optional<QString> askPlanningServerPassword(const InstallationSettings& installation,
                                                 std::shared_ptr<keychain::SecretStore> secrets,
                                                 const ServerPassword& known);

}  // namespace gt
