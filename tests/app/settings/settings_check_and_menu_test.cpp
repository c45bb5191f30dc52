// The Check button against a local FTP server, and the shell's screens in the main menu.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <tuple>

#include "app/app_delegate.h"
#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/menu/main_menu_bar.h"
#include "app/settings/settingsVC.h"
#include "app/shell_screens.h"
#include "ftp_server.h"
#include "log_capture.h"
#include "platform/keychain/secret_store.h"
#include "records/planning/planning_records.h"
#include "temp_dir.h"

namespace {

class SettingsCheck : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QSettings("GateTracer", "GateTracer").clear();
        QDir().mkpath(qdir() + "/root/plannings");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", "planner", "ftp-Pass-7");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        QSettings ini(qdir() + "/gatetracer.ini", QSettings::IniFormat);
        ini.setValue("planningServer/address", server->address());
        ini.setValue("planningServer/user", "planner");
        ini.sync();
        gt::setInstallationSettingsPath(qdir() + "/gatetracer.ini");
        auto secrets = std::make_shared<gt::keychain::MemorySecretStore>();
        secrets->write(gt::planningServerSecretService,
                       gt::planningServerSecretAccount(gt::loadInstallationSettings()), "ftp-Pass-7");
        state.setSecrets(secrets);
        gt::installAppState(&state);
    }
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        gt::setInstallationSettingsPath({});
        gt::installAppState(nullptr);
    }
    std::vector<QLabel*> runCheck(gt::settingsVC& vc, const QString& group) {
        vc.findChild<QLineEdit*>("groupnameOnlineTF")->setText(group);
        QSignalSpy done(&vc, &gt::settingsVC::checkFinished);
        vc.findChild<QPushButton*>("checkB")->click();
        EXPECT_TRUE(done.wait(20000));
        std::vector<QLabel*> labels;
        for (QLabel* l : vc.findChildren<QLabel*>("checkAthleteTF")) labels.push_back(l);
        return labels;
    }
    gt::AppState state;
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(SettingsCheck, ListsTheAthletesOfTheGroupsPlanning) {
    gt::planningdatac_v6 planning{};
    for (const char* name : {"Ana", "Ben", "Cara"}) {
        gt::athletesplanning_v6 a{};
        a.name = name;
        planning.athletes.push_back(a);
    }
    gt::test::writeFile(file("root/plannings/slalom.planning"), *gt::encodeDocument(planning));
    gt::settingsVC vc;
    vc.resize(900, 620);
    vc.show();
    const std::vector<QLabel*> labels = runCheck(vc, "Slalom");
    ASSERT_EQ(labels.size(), 3u);
    const QPoint check = vc.findChild<QPushButton*>("checkB")->geometry().topLeft();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(labels[static_cast<std::size_t>(i)]->text(), QStringList({"Ana", "Ben", "Cara"})[i]);
        EXPECT_EQ(labels[static_cast<std::size_t>(i)]->geometry(), QRect(check.x() + 150, check.y() + 30 * i, 200, 22));
    }
}

TEST_F(SettingsCheck, FailedReadIsLoggedAndAddsNothing) {
    gt::test::writeFile(file("root/plannings/broken.planning"), "{not a planning");
    gt::settingsVC vc;
    vc.show();
    gt::test::LogCapture capture;
    EXPECT_TRUE(runCheck(vc, "Missing").empty());
    EXPECT_TRUE(runCheck(vc, "Broken").empty());
    EXPECT_GE(capture.lines().size(), 2u);
    for (const std::string& line : capture.lines()) EXPECT_EQ(line.find("ftp-Pass-7"), std::string::npos) << line;
}

TEST(ShellMenu, SettingsAndAboutAreReachableFromTheApplicationMenu) {
    gt::AppState state;
    gt::installAppState(&state);
    gt::registerShellScreens();
    gt::AppDelegate delegate(state);
    QMenuBar bar;
    gt::buildMainMenu(&bar, delegate);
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
        EXPECT_EQ(action->isEnabled(), gt::isControllerRegistered(id)) << item;
    }
    bar.findChild<QAction*>("Settings...")->trigger();
    QWidget* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "settings" && w->isVisible()) settings = w;
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->findChild<QWidget*>("saveB"), nullptr);
    settings->close();
    QCoreApplication::processEvents();
    gt::installAppState(nullptr);
}

}  // namespace
