// The online planning group fields of the settings screen: names and permission in
// "planningOnline", the password only in the secure store, and the Check button.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/preferences.h"
#include "app/settings/online_group_service.h"
#include "app/settings/settingsVC.h"
#include "core/log.h"
#include "platform/keychain/secret_store.h"

namespace gt {

// Loads, saves and checks the planning server's fields. loadOnlineGroup fills the controls and
// starts reading the password on a worker thread; applyPasswordLoad takes the answer on the main
// thread, called by the future's watcher or by saveOnlineGroup, whichever comes first. The edited
// flags and passwordKnown_ then decide what a save may write. checkBA tests the values on screen
// without saving them. Workers get copied values and shared pointers, because widgets may be
// touched only on the main thread.
void settingsVC::showRequireTlsNote() {
    requireTlsOnlineL->setText(
        requireTlsOnlineS->isChecked()
            ? QStringLiteral("The server's password goes only over TLS.")
            : QStringLiteral("Off: the server's password goes in the clear to a server without TLS."));
    caFileOnlineTF->setText(caFileOnline_.isEmpty() ? QStringLiteral("The system's certificates")
                                                    : QFileInfo(caFileOnline_).fileName());
    caFileOnlineTF->setToolTip(caFileOnline_);
}

void settingsVC::caFileOnlineBA() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Planning server certificate");
    request.message = QStringLiteral("The club's certificate file of its planning server (PEM)");
    request.extensions = {QStringLiteral("pem"), QStringLiteral("crt"), QStringLiteral("cer")};
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel leaves the earlier certificate and the edited flag as they were.
    if (!chosen || chosen->isEmpty()) return;
    caFileOnline_ = chosen->front();
    // Without this flag saveOnlineGroup would skip the TLS settings and the chosen file would be
    // lost.
    serverTlsEdited_ = true;
    showRequireTlsNote();
    actioninsettings();
}

// Starts from the stored settings and replaces just the two values edited here, so the rest reach
// the check as saved. Nothing is written.
InstallationSettings settingsVC::installationAsShown() const {
    InstallationSettings installation = loadInstallationSettings();
    installation.ftpRequireTls = requireTlsOnlineS->isChecked();
    installation.ftpCaFile = caFileOnline_;
    return installation;
}

void settingsVC::loadOnlineGroup(const Preferences& prefs) {
    const InstallationSettings installation = loadInstallationSettings();
    requireTlsOnlineS->setChecked(installation.ftpRequireTls);
    caFileOnline_ = installation.ftpCaFile;
    // The controls now match the stored settings, so a save leaves these alone until one is
    // edited.
    serverTlsEdited_ = false;
    showRequireTlsNote();
    if (prefs.boolValue(pref::autoloadPlanningOnline)) {
        autoloadPlanningOnlineS->setChecked(true);
        for (QLineEdit* f : {groupnameOnlineTF, userNameOnlineTF, passwordOnlineTF}) f->setEnabled(true);
    }
    const OnlineGroupService* service = registeredOnlineGroupService();
    if (!service) return;
    const OnlineGroupFields fields = service->readPreference(prefs);
    groupnameOnlineTF->setText(fields.group);
    userNameOnlineTF->setText(fields.user);
    // Kept in a member because no field here shows it; saveOnlineGroup writes it back beside the
    // group and user.
    persmissionOnline = fields.permission;

    // The secure store may wait for the desktop: read it off the main thread and fill the field
    // when it answers, unless the user has typed a password by then.
    const QString olderEntry = prefs.textList(pref::planningOnline).value(2);
    // Shown until the store answers. It is empty when the preference list has fewer than three
    // entries, since value(2) then gives a default string.
    passwordOnlineTF->setText(olderEntry);
    // Reset after the field is filled, so the older entry does not count as typed.
    passwordEdited_ = false;
    std::shared_ptr<keychain::SecretStore> secrets = appState().sharedSecrets();
    auto result = std::make_shared<Expected<QString, QString>>(QString());
    // The worker holds its own reference to this result, so it has somewhere valid to write even
    // if the screen is gone by then.
    passwordResult_ = result;
    passwordKnown_ = false;
    passwordLoad_ =
        QtConcurrent::run([service, secrets, group = fields.group, user = fields.user, olderEntry, result] {
            *result = service->readPassword(*secrets, group, user, olderEntry);
        });
    auto* watcher = new QFutureWatcher<void>(this);
    // With this object as context the handler runs on its thread, and not at all once it is
    // destroyed.
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        watcher->deleteLater();
        applyPasswordLoad();
    });
    // Set after the connection, otherwise a quick read could finish before anyone listens.
    watcher->setFuture(passwordLoad_);
}

// Takes the result at most once per load: the move empties passwordResult_, so when a save has
// already applied it, the watcher's later call returns at once. Call it only after the worker has
// finished, since it reads the result without a lock.
void settingsVC::applyPasswordLoad() {
    if (!passwordResult_) return;
    const auto result = std::move(passwordResult_);
    // On failure passwordKnown_ stays false and the field keeps what it shows; saveOnlineGroup
    // relies on both.
    if (!*result) {
        log(QStringLiteral("Secure store: ") + result->error());
        return;
    }
    passwordKnown_ = true;
    // A password typed while the store was being read wins over the stored one.
    if (!passwordEdited_) passwordOnlineTF->setText(**result);
}

void settingsVC::saveOnlineGroup(Preferences& prefs) {
    prefs.setBool(pref::autoloadPlanningOnline, autoloadPlanningOnlineS->isChecked());
    if (serverTlsEdited_) {
        if (auto saved = saveInstallationServerTls(requireTlsOnlineS->isChecked(), caFileOnline_); !saved) {
            log(saved.error());
            appState().dialogs().message(QStringLiteral("The planning server's TLS settings were not saved."),
                                         saved.error());
        }
        serverTlsEdited_ = false;
    }
    // The autoload switch and TLS settings above are saved even without a service; the group, user
    // and passwords need one.
    const OnlineGroupService* service = registeredOnlineGroupService();
    if (!service) return;
    // The field shows the stored password only once the store has answered.
    passwordLoad_.waitForFinished();
    // Applied by hand because the watcher's signal arrives through the event loop, which cannot
    // run while this method holds the main thread.
    applyPasswordLoad();
    OnlineGroupFields fields;
    fields.group = groupnameOnlineTF->text();
    fields.user = userNameOnlineTF->text();
    fields.permission = persmissionOnline;
    prefs.setTextList(pref::planningOnline, service->preferenceValue(fields));

    // The planning server's password, when typed: in the store where it lasts, else for this run.
    if (serverPasswordEdited_) {
        // The captures are evaluated here, on the main thread, so the field is read safely. Coming
        // after the TLS save, loadInstallationSettings picks up values that were just stored.
        std::shared_ptr<keychain::SecretStore> store = appState().sharedSecrets();
        (void)QtConcurrent::run([service, store, installation = loadInstallationSettings(),
                                 password = serverPasswordOnlineTF->text()] {
            (void)service->keepServerPassword(installation, *store, password, store->keepsAcrossRuns());
        });
        serverPasswordEdited_ = false;
    }

    // A store that could not be read is not overwritten with a field the user never saw filled,
    // unless it shows a password kept by an older version, which moves to the store now.
    const QString password = passwordOnlineTF->text();
    // All three must hold to skip the store. A field that was typed in and then cleared counts as
    // edited, so its empty text still goes to storePassword.
    if (!passwordKnown_ && !passwordEdited_ && password.isEmpty()) return;
    std::shared_ptr<keychain::SecretStore> secrets = appState().sharedSecrets();
    (void)QtConcurrent::run([service, secrets, group = fields.group, user = fields.user, password] {
        auto stored = service->storePassword(*secrets, group, user, password);
        // The save has returned by now, so a failure can only be logged, not shown as its result.
        if (!stored) log(QStringLiteral("Secure store: ") + stored.error());
    });
}

// Runs the check on a worker and shows its outcome when it ends. checkFinished is emitted on each
// path that reaches an outcome, including a missing service, so a listener is not left waiting.
void settingsVC::checkBA() {
    const QString group = groupnameOnlineTF->text();
    const QString typed = serverPasswordOnlineTF->text();
    // As the screen shows it: a certificate or TLS rule is checked before it is saved.
    const InstallationSettings installation = installationAsShown();
    std::shared_ptr<keychain::SecretStore> secrets = appState().sharedSecrets();
    // Clears the previous outcome so it is not taken for this one while the check runs.
    checkResultL->clear();
    const OnlineGroupService* service = registeredOnlineGroupService();
    if (!service) {
        log(QStringLiteral("No planning server"));
        emit checkFinished();
        return;
    }
    // Shared by worker and handler without a lock: the handler reads it only after the worker has
    // finished writing.
    auto result = std::make_shared<OnlineGroupCheckResult>();
    QFuture<void> work = QtConcurrent::run([service, installation, secrets, typed, group, result] {
        *result = service->check(installation, secrets, typed, group);
    });
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, result] {
        watcher->deleteLater();
        checkResultL->setText(result->listed ? QStringLiteral("\u2713") : result->problem);
        checkResultL->setStyleSheet(result->listed ? QStringLiteral("color: #00aa3c; font-weight: bold;")
                                                   : QStringLiteral("color: #c81e1e;"));
        if (!result->listed) {
            log(result->problem);
            emit checkFinished();
            return;
        }
        // The labels are placed from the Check button's corner, 150 to its right and 30 apart.
        // With the button at (20, 300), three names land at x 170 and y 300, 330 and 360.
        const QPoint origin = checkB->geometry().topLeft();
        int i = 0;
        for (const QString& name : result->athletes) {
            auto* label = new QLabel(name, generalV);
            label->setObjectName(QStringLiteral("checkAthleteTF"));
            label->setAttribute(Qt::WA_TranslucentBackground);
            label->setGeometry(origin.x() + 150, origin.y() + 30 * i, 200, 22);
            // A child added to a parent that is already visible stays hidden until it is shown.
            label->show();
            ++i;
        }
        emit checkFinished();
    });
    watcher->setFuture(work);
}

}  // namespace gt
