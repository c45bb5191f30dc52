// Shows the online planning's screens against a local server, for a look at them (not a test):
// online_preview --athlete-drop   an athlete's Ctrl+S while the server drops the planning half way
// online_preview --password       the coach's Ctrl+S on a desktop without a password store
// online_preview --check PASSWORD the settings' Check with that server password typed
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/qt_dialogs.h"
#include "app/settings/settingsVC.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "planning_server.h"
#include "platform/crypto/password_hash.h"
#include "records/planning/planning_group.h"

// Stages a small planning group on a local FTP server, puts a matching application state in front
// of it, opens one screen and lets a timer act on it as a user would. The server's files, its
// fault file and the preferences share one temporary directory that goes when main returns. The
// arguments pick the member, the kind of secret store and the screen; the group planning and the
// group file are the same in each run. Preferences and secrets are set before a screen is built,
// and the timers fire once the event loop runs.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());  // the preferences of this look only
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    gt::AppState state;
    gt::installAppState(&state);
    state.setDialogs(std::make_unique<gt::QtDialogs>());
    gt::registerPlanningScreens();

    // This file is written without faults before the server starts. The server is given the same
    // path, so a later rewrite changes how it behaves while it runs.
    const QString control = dir.path() + "/faults.json";
    gt::test::setFtpFaults(control, {});
    gt::test::PlanningServer server(dir.path() + "/root",
                                    gt::test::LocalFtpServer::Faulty{control, dir.path() + "/commands.log"});
    auto secrets = std::make_shared<gt::keychain::MemorySecretStore>();
    server.install(dir.path() + "/gatetracer.ini", *secrets);
    const std::string hashed = *gt::crypto::hashPassword(gt::test::kMemberPassword.toStdString(), 1000);
    // The three lists run in parallel: entry 0 is the coach with "-1", entry 1 is Ana with "0",
    // her place among the six athletes. Both have the same password hash.
    server.put("slalom.planinfo",
               gt::planninginfo_v1{{"Coach", "Ana"}, {hashed, hashed}, {"-1", "0"}, 7.5e8});
    std::vector<gt::athletesplanning_v6> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(gt::test::plannedAthlete("Athlete " + std::to_string(i), {2025}));
    server.put("slalom.planning", gt::test::groupPlanning(six));

    const bool athlete = args.contains("--athlete-drop");
    gt::Preferences prefs;
    prefs.setBool(gt::pref::autoloadPlanningOnline, true);
    prefs.setTextList(gt::pref::planningOnline,
                      {"Slalom", athlete ? "Ana" : "Coach", "", athlete ? "0" : "-1"});
    state.curPlanning.coach = "Coach";
    state.curPlanning.athletes.push_back(gt::test::plannedAthlete("Ana Novak", {2025}));
    state.planningFileURL = QUrl::fromLocalFile(dir.path() + "/season.planning");
    // This has to agree with the last entry of the preference above and with the group file: -1
    // for the coach, 0 for Ana.
    state.onlinePlanningPermission = athlete ? 0 : -1;

    if (args.contains("--password") || args.contains("--check")) {
        // No store on this desktop: what is kept lasts for the run only.
        auto none = std::make_unique<gt::keychain::MemorySecretStore>();
        // The failure is set before the store is moved into the fallback store, because the
        // pointer is null afterwards.
        none->failWith(gt::keychain::SecretError{gt::keychain::SecretError::NoBackend,
                                                 gt::keychain::noPasswordStoreReason});
        auto store =
            std::make_shared<gt::keychain::FallbackSecretStore>(std::move(none), [](const QString&) {});
        (void)store->write(QLatin1String(gt::planningGroupSecretService),
                           gt::planningGroupSecretAccount("Slalom", "Coach"), gt::test::kMemberPassword);
        state.setSecrets(store);
    } else {
        (void)secrets->write(QLatin1String(gt::planningGroupSecretService),
                             gt::planningGroupSecretAccount("Slalom", "Ana"), gt::test::kMemberPassword);
        // This is the store that the server's install was given; the branch above hands the
        // screens a separate one that install never saw.
        state.setSecrets(secrets);
    }
    if (athlete) {
        gt::test::FtpFaults drop;
        drop.file = "slalom.planning";
        // The count is in bytes. An athlete's save has to read the group planning to put one
        // athlete into it, so a broken download stops it.
        drop.dropDownloadAfter = 3000;
        gt::test::setFtpFaults(control, drop);
    }

    // indexOf gives -1 for a missing option, and index 0 is the program itself. Without a password
    // after the option, args.value gives an empty text.
    if (const int at = int(args.indexOf("--check")); at > 0) {
        gt::settingsVC settings;
        settings.resize(1000, 700);
        settings.show();
        // Capturing by reference holds because app.exec() below runs inside this block, so the
        // screen and the arguments outlive the timer.
        QTimer::singleShot(300, &settings, [&] {
            // These are the object names of the screen's widgets. findChild returns null for a
            // name it does not find, so a rename there has to be made here too.
            settings.findChild<QLineEdit*>("groupnameOnlineTF")->setText("Slalom");
            settings.findChild<QLineEdit*>("serverPasswordOnlineTF")->setText(args.value(at + 1));
            settings.findChild<QPushButton*>("checkB")->click();
        });
        return app.exec();
    }
    gt::planningVC vc;
    vc.show();
    QTimer::singleShot(500, &vc, [&] {
        // sendEvent delivers the key at once and does not take ownership, so the event can live on
        // the stack and the window needs no keyboard focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, "s");
        QApplication::sendEvent(&vc, &press);
    });
    return app.exec();
}
