// The Check button against a local FTP server, and the shell's screens in the main menu.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <tuple>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/menu/main_menu_bar.h"
#include "app/settings/settingsVC.h"
#include "app/shell_screens.h"
#include "ftp_server.h"
#include "log_capture.h"
#include "planning/online/online_group_settings.h"
#include "planning/online/planning_server_password.h"
#include "platform/keychain/secret_store.h"
#include "records/planning/planning_records.h"
#include "support/scripted_dialogs.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace {

// The program registers the online group fields with the planning's screens.
[[maybe_unused]] const bool onlineGroupRegistered = (gt::registerOnlineGroupSettings(), true);

// Each test gets its own server, settings file and secret store. Tests put plannings under
// root/plannings, then let runCheck press the button and collect the labels it added.
class SettingsCheck : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        // These settings outlive a test, so values saved by an earlier one would otherwise show on
        // the screen.
        QSettings("GateTracer", "GateTracer").clear();
        QDir().mkpath(qdir() + "/root/plannings");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", "planner", "ftp-Pass-7");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        QSettings ini(qdir() + "/gatetracer.ini", QSettings::IniFormat);
        ini.setValue("planningServer/address", server->address());
        ini.setValue("planningServer/user", "planner");
        ini.setValue("planningServer/requireTls", false);  // the test server speaks plain FTP
        // Written out before the path is set below, because the installation settings are then
        // loaded from this file.
        ini.sync();
        gt::setInstallationSettingsPath(qdir() + "/gatetracer.ini");
        // The account name is derived from the loaded installation settings, so this has to come
        // after the file is written and its path set. Earlier, the password would be filed under
        // another account.
        secrets->write(gt::planningServerSecretService,
                       gt::planningServerSecretAccount(gt::loadInstallationSettings()), "ftp-Pass-7");
        state.setSecrets(secrets);
        auto d = std::make_unique<gt::test::ScriptedDialogs>();
        // The state takes ownership of the dialogs. This plain pointer stays for scripting answers
        // and reading requests, and must not be deleted here.
        dialogs = d.get();
        state.setDialogs(std::move(d));
        gt::installAppState(&state);
    }
    void TearDown() override {
        // Background work is finished before the settings path and the state are taken away, so
        // that no task runs on without them.
        QThreadPool::globalInstance()->waitForDone();
        gt::setInstallationSettingsPath({});
        gt::installAppState(nullptr);
    }
    // Types the group, presses Check and returns one label per athlete found. The spy is made
    // before the click, so a check that ends at once is not missed. The labels share one object
    // name, so a screen used for several checks has to replace the old ones.
    std::vector<QLabel*> runCheck(gt::settingsVC& vc, const QString& group) {
        vc.findChild<QLineEdit*>("groupnameOnlineTF")->setText(group);
        QSignalSpy done(&vc, &gt::settingsVC::checkFinished);
        vc.findChild<QPushButton*>("checkB")->click();
        EXPECT_TRUE(done.wait(gt::test::hangMs));
        std::vector<QLabel*> labels;
        for (QLabel* l : vc.findChildren<QLabel*>("checkAthleteTF")) labels.push_back(l);
        return labels;
    }
    gt::AppState state;
    std::shared_ptr<gt::keychain::MemorySecretStore> secrets =
        std::make_shared<gt::keychain::MemorySecretStore>();
    gt::test::ScriptedDialogs* dialogs = nullptr;
    // Members are destroyed in reverse order, so the server goes first and the state last.
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(SettingsCheck, ListsTheAthletesOfTheGroupsPlanning) {
    gt::planningdatac_v6 planning{};
    for (const char* name : {"Ana", "Ben", "Cara"}) {
        gt::athletesplanning_v6 a{};
        a.name = name;
        planning.athletes.push_back(a);
    }
    // The file name is in lower case while the group is typed as Slalom: the check has to find the
    // one from the other.
    gt::test::writeFile(file("root/plannings/slalom.planning"), *gt::encodeDocument(planning));
    gt::settingsVC vc;
    vc.resize(900, 620);
    vc.show();
    const std::vector<QLabel*> labels = runCheck(vc, "Slalom");
    ASSERT_EQ(labels.size(), 3u);
    const QPoint check = vc.findChild<QPushButton*>("checkB")->geometry().topLeft();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[static_cast<std::size_t>(i)]->text(), QStringList({"Ana", "Ben", "Cara"})[i]);
        // The labels stand in a column 150 to the right of the button and 30 apart, so the third
        // is 60 below the button's top.
        EXPECT_EQ(labels[static_cast<std::size_t>(i)]->geometry(),
                  QRect(check.x() + 150, check.y() + 30 * i, 200, 22));
    }
}

TEST_F(SettingsCheck, FailedReadIsLoggedAndAddsNothing) {
    // One group has a file that does not decode, the other has no file at all. Both must end with
    // checkFinished, or runCheck would wait until its time limit.
    gt::test::writeFile(file("root/plannings/broken.planning"), "{not a planning");
    gt::settingsVC vc;
    vc.show();
    gt::test::LogCapture capture;
    EXPECT_TRUE(runCheck(vc, "Missing").empty());
    EXPECT_TRUE(runCheck(vc, "Broken").empty());
    // At least one line for each of the two failures. None of them may contain the server's
    // password, whatever the reason for the failure.
    EXPECT_GE(capture.lines().size(), 2u);
    for (const std::string& line : capture.lines())
        EXPECT_EQ(line.find("ftp-Pass-7"), std::string::npos) << line;
}

TEST_F(SettingsCheck, CheckShowsTheMarkOnlyAfterALoginAndOtherwiseWhyInWords) {
    gt::planningdatac_v6 planning{};
    planning.athletes.push_back(gt::athletesplanning_v6{});
    planning.athletes.back().name = "Ana";
    gt::test::writeFile(file("root/plannings/slalom.planning"), *gt::encodeDocument(planning));
    const QString noStore = gt::keychain::noPasswordStoreReason;
    // One row of the table: where the password can come from, how many password questions are
    // expected, and the text and number of athletes shown afterwards.
    struct Case {
        const char* why;
        bool storeFails;
        QString field;                  // typed in the settings' password field
        std::optional<QString> answer;  // to the password question; none: cancelled
        int questions;
        QString shown;
        std::size_t athletes;
    };
    // The order of the rows matters. The third relies on the password typed in the second still
    // being kept for the run. The fourth has that kept password too, yet the one typed in the
    // field is used and refused.
    const Case cases[] = {
        {"the store's password", false, "", std::nullopt, 0, "\u2713", 1},
        {"no store, the right password typed in the question", true, "", "ftp-Pass-7", 1, "\u2713", 1},
        {"no store, the password kept for this run", true, "", std::nullopt, 0, "\u2713", 1},
        {"no store, a wrong password in the field", true, "guess", std::nullopt, 0,
         "The server refused the login (530).", 0},
        {"no store, a wrong password typed in the question", true, "", "guess", 1,
         "The server refused the login (530).", 0},
        {"no store, the question cancelled", true, "", std::nullopt, 1, noStore, 0},
    };
    for (const Case& c : cases) {
        if (c.storeFails)
            secrets->failWith(gt::keychain::SecretError{gt::keychain::SecretError::NoBackend, noStore});
        else
            secrets->failWith(std::nullopt);
        // Only rows that expect a question start without a kept password. Clearing it before the
        // third row as well would make that row ask.
        if (c.questions > 0)  // nothing kept from the rows before
            (void)gt::keepPlanningServerPassword(gt::loadInstallationSettings(), *secrets, QString(), false);
        if (c.answer) dialogs->answerPassword(*c.answer);
        // The dialogs gather requests over all rows, so each row compares with the count before
        // its own check.
        const std::size_t asked = dialogs->passwordRequests.size();
        // A new screen for each row, so athlete labels from the row before are not counted again.
        gt::settingsVC vc;
        vc.show();
        vc.findChild<QLineEdit*>("serverPasswordOnlineTF")->setText(c.field);
        const std::vector<QLabel*> labels = runCheck(vc, "Slalom");
        EXPECT_EQ(dialogs->passwordRequests.size() - asked, std::size_t(c.questions)) << c.why;
        EXPECT_EQ(vc.findChild<QLabel*>("checkResultL")->text(), c.shown) << c.why;
        EXPECT_EQ(labels.size(), c.athletes) << c.why;
        if (c.questions) {
            // Read only when a question was expected; with no request at all, back() would have
            // nothing to return.
            const gt::PasswordRequest& q = dialogs->passwordRequests.back();
            EXPECT_TRUE(q.informativeText.contains(noStore)) << c.why;
            EXPECT_TRUE(q.keepLabel.isEmpty()) << c.why;  // no store to keep it in
        }
    }
    // Each failure is told in the result label beside the button, never in an alert.
    EXPECT_TRUE(dialogs->alerts.empty());
}

// The planning server's TLS rule and certificate on the screen: what the choice means is said
// beside it, Check uses the screen's choice before it is saved, and Save writes it to the
// installation settings.
TEST_F(SettingsCheck, TheCoachTrustsTheClubsCertificateChecksItAndSavesIt) {
    const auto cert = gt::test::makeTestCertificate(qdir());
    ASSERT_FALSE(cert.serverPem.isEmpty());
    QDir().mkpath(qdir() + "/tls/plannings");
    gt::planningdatac_v6 planning{};
    planning.athletes.push_back(gt::athletesplanning_v6{});
    planning.athletes.back().name = "Ana";
    gt::test::writeFile(file("tls/plannings/slalom.planning"), *gt::encodeDocument(planning));
    // A second server with its own folder and certificate. The fixture's plain server keeps
    // running, but the address written below leads the screen to this one.
    gt::test::LocalFtpServer secure(qdir() + "/tls", "planner", "ftp-Pass-7", {cert.serverPem, true});
    ASSERT_TRUE(secure.running()) << secure.output().toStdString();
    {
        // The block ends the QSettings object, whose destructor writes the changes. The account
        // name and the screen below both depend on the new address.
        QSettings ini(qdir() + "/gatetracer.ini", QSettings::IniFormat);
        ini.setValue("planningServer/address", secure.address());
        ini.setValue("planningServer/requireTls", true);
    }
    // Stored again because the account follows from the installation settings, which now name
    // another server.
    secrets->write(gt::planningServerSecretService,
                   gt::planningServerSecretAccount(gt::loadInstallationSettings()), "ftp-Pass-7");
    gt::settingsVC vc;
    vc.resize(1280, 800);
    vc.show();
    auto* tls = vc.findChild<QCheckBox*>("requireTlsOnlineS");
    auto* note = vc.findChild<QLabel*>("requireTlsOnlineL");
    ASSERT_TRUE(tls && note);
    EXPECT_TRUE(tls->isChecked());
    EXPECT_EQ(note->text(), "The server's password goes only over TLS.");
    EXPECT_EQ(vc.findChild<QLabel*>("caFileOnlineTF")->text(), "The system's certificates");

    // Not trusted yet: the reason says what to do.
    (void)runCheck(vc, "Slalom");
    // The password in the store is right, so the certificate alone is what stops this check.
    EXPECT_EQ(vc.findChild<QLabel*>("checkResultL")->text(),
              "The planning server's certificate is not trusted (self-signed certificate): ask the club for "
              "its certificate file and choose it in the online settings.");
    // The answer is queued before the click that opens the panel.
    dialogs->answerOpenPanel({cert.caFile});
    vc.findChild<QPushButton*>("caFileOnlineB")->click();
    EXPECT_EQ(vc.findChild<QLabel*>("caFileOnlineTF")->text(), QFileInfo(cert.caFile).fileName());
    // Save has not been pressed yet, so the installation settings do not name this certificate.
    // The check can only have it from the screen.
    EXPECT_EQ(runCheck(vc, "Slalom").size(), 1u);
    EXPECT_EQ(vc.findChild<QLabel*>("checkResultL")->text(), "\u2713");

    // Switched off and on again: the note follows each click, and the saved value below is the one
    // after the second.
    tls->click();
    EXPECT_EQ(note->text(), "Off: the server's password goes in the clear to a server without TLS.");
    tls->click();
    EXPECT_TRUE(vc.findChild<QPushButton*>("saveB")->isEnabled());
    vc.findChild<QPushButton*>("saveB")->click();
    // Loaded afresh from the settings file, so these values went through Save and not just through
    // the controls.
    const gt::InstallationSettings saved = gt::loadInstallationSettings();
    EXPECT_TRUE(saved.ftpRequireTls);
    EXPECT_EQ(saved.ftpCaFile, cert.caFile);
    EXPECT_EQ(saved.ftpServer, secure.address());
}

TEST(ShellMenu, SettingsAndAboutAreReachableFromTheApplicationMenu) {
    gt::AppState state;
    gt::installAppState(&state);
    // The screens are registered before the menu is built, so their rows find them.
    gt::registerShellScreens();
    gt::AppDelegate delegate(state);
    QMenuBar bar;
    gt::buildMainMenu(&bar, delegate);
    // The actions are looked up by object name, which here is the same as the text of the row.
    for (const char* item : {"Settings...", "About Gate Tracer", "Check for updates...", "Contact us"}) {
        auto* action = bar.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        EXPECT_TRUE(action->isEnabled()) << item;
    }
    // Tools not built yet have their rows, off until their screen is registered.
    for (auto [menu, item, id] : {std::tuple{"Team", "Race ranking", "racereport"},
                                  std::tuple{"Tests", "Side-by-side video", "videocreator"}}) {
        auto* top = bar.findChild<QMenu*>(menu);
        ASSERT_NE(top, nullptr) << menu;
        auto* action = top->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        // Compared with the registration instead of a fixed false, so the test holds unchanged
        // once the screen is registered.
        EXPECT_EQ(action->isEnabled(), gt::isControllerRegistered(id)) << item;
    }
    // The menu hands back no pointer to the screen it opens, so the window is searched among the
    // visible top-level widgets by its object name.
    bar.findChild<QAction*>("Settings...")->trigger();
    QWidget* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "settings" && w->isVisible()) settings = w;
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->findChild<QWidget*>("saveB"), nullptr);
    settings->close();
    // Lets events posted by closing the window be handled while the state is still installed.
    QCoreApplication::processEvents();
    gt::installAppState(nullptr);
}

}  // namespace
