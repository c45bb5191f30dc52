// Ctrl+S on the season planning screen of a planning that belongs to an online group, against
// pyftpdlib on 127.0.0.1: the status, the alerts and the files on both sides.
#include <gtest/gtest.h>
#include <QThreadPool>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "log_capture.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "planning_server.h"
#include "platform/crypto/password_hash.h"
#include "platform/net/ftp_client.h"
#include "records/coding/equality.h"
#include "records/planning/planning_group.h"
#include "support/scripted_dialogs.h"
#include "support/waits.h"

namespace gt {
namespace {

// Sets up Ana as a member of the group "Slalom": the preference names the group and the member,
// the secret store holds her password, and the server's root lies in the temporary folder. The
// server starts without group files. A test therefore places them with group() or put() first,
// then calls save() and looks at the status, the alerts and the files on both sides.
class PlanningOnlineSave : public test::TempDirTest {
protected:
    void SetUp() override {
        state = std::make_unique<AppState>();
        installAppState(state.get());
        auto d = std::make_unique<test::ScriptedDialogs>();
        // The plain pointer is taken before the move. The state owns the dialogs from then on, so
        // the pointer is good until TearDown resets the state.
        dialogs = d.get();
        state->setDialogs(std::move(d));
        state->setSecrets(secrets);
        server = std::make_unique<test::PlanningServer>(qdir() + "/root");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        server->install(qdir() + "/gatetracer.ini", *secrets);
        Preferences prefs;
        prefs.setBool(pref::autoloadPlanningOnline, true);
        prefs.setTextList(pref::planningOnline, {"Slalom", "Ana", "", "-1"});
        // The account is built from the same group and member names as the preference above; if
        // the two drift apart, the save no longer finds the password.
        ASSERT_TRUE(secrets->write(QLatin1String(planningGroupSecretService),
                                   planningGroupSecretAccount("Slalom", "Ana"), test::kMemberPassword));
        // The group file holds hashes, not passwords, so the member is recognised by checking the
        // stored password against this one.
        hashed = *crypto::hashPassword(test::kMemberPassword.toStdString(), 1000);
        state->curPlanning.coach = "Coach";
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2025}));
        // Nothing creates this file here, so finding it later proves that a save fell back to the
        // local disk.
        state->planningFileURL = QUrl::fromLocalFile(qdir() + "/season.planning");
        registerPlanningScreens();
        vc = std::make_unique<planningVC>();
        vc->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The screen has to go while the state is still installed, and the global pointer is
        // cleared before the state is freed.
        vc.reset();
        QApplication::processEvents();
        installAppState(nullptr);
        state.reset();
    }
    void group(const std::string& permission, double savedDate = 7.5e8) {
        // The lists run in parallel: index 1 is Ana, with the real hash and the permission under
        // test. Permission "-1" is the coach's, and a number from 0 up is an athlete's place in
        // the planning. The default date equals the onlinePlanningDate the tests set, so the group
        // does not count as newer.
        server->put("slalom.planinfo",
                    planninginfo_v1{{"Coach", "Ana"}, {"x", hashed}, {"-1", permission}, savedDate});
    }
    // Ctrl+S, then the end of the save.
    bool save() {
        // The spy exists before the key press, but wait() counts only signals that arrive after it
        // has started. The save must therefore finish on a later turn of the event loop, not
        // inside keyClick. A timeout returns false, just as a save that reports failure does.
        QSignalSpy finished(vc.get(), &planningVC::planningSaveFinished);
        vc->setFocus();
        QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
        if (!finished.wait(gt::test::hangMs)) return false;
        QApplication::processEvents();  // the status is set on the next turn of the loop
        // The first argument of the first signal says whether the save succeeded.
        return finished.front().front().toBool();
    }
    QString status() const { return vc->findChild<QLabel*>("saveStatusL")->text(); }

    std::unique_ptr<AppState> state;
    // Created with the fixture rather than in SetUp, and shared with the state, so tests can still
    // reach the store after handing it over.
    std::shared_ptr<keychain::MemorySecretStore> secrets = std::make_shared<keychain::MemorySecretStore>();
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<test::PlanningServer> server;
    std::unique_ptr<planningVC> vc;
    std::string hashed;
};

TEST_F(PlanningOnlineSave, AMemberSavesToTheGroupAndTheNextSaveIsNotWarnedAboutItsOwnUpload) {
    group("-1");
    server->put("slalom.planning", planningdatac_v6{});
    {
        // Loaded a while ago: the upload below is newer than what was seen.
        QFile loaded(QString::fromStdString(server->path("slalom.planning").string()));
        // setFileTime works on an open file only. Setting the time back 100 seconds makes the
        // coming upload clearly newer, even where times are kept in whole seconds.
        ASSERT_TRUE(loaded.open(QIODevice::ReadWrite));
        ASSERT_TRUE(loaded.setFileTime(QDateTime::currentDateTime().addSecs(-100),
                                       QFileDevice::FileModificationTime));
    }
    net::FtpClient client({server->address(), test::kServerUser, test::kServerPassword, false});
    // The time comes from the server itself, so the later comparison does not depend on this
    // computer's clock agreeing with it. Two layers are unwrapped before the time is reached.
    state->onlinePlanningModified = **client.modificationTime("plannings/slalom.planning");
    state->onlinePlanningDate = 7.5e8;
    test::LogCapture capture;
    ASSERT_TRUE(save());
    EXPECT_EQ(status(), "Saved");
    auto uploaded = decodeDocument<planningdatac_v6>(server->read("slalom.planning"));
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(sameRecord(*uploaded, state->curPlanning));
    // A save to the group leaves savetest.planning in the local folder, while the planning's own
    // file, season.planning, is not written.
    EXPECT_TRUE(QFile::exists(qdir() + "/savetest.planning"));
    EXPECT_FALSE(QFile::exists(qdir() + "/season.planning"));
    EXPECT_TRUE(dialogs->alerts.empty());
    // Our own upload is the version seen now.
    ASSERT_TRUE(save());
    // Had the state kept the time from before the first save, the program would take its own
    // upload for somebody else's newer version and ask.
    EXPECT_TRUE(dialogs->alerts.empty());
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find(test::kServerPassword.toStdString()), std::string::npos) << line;
        EXPECT_EQ(line.find(test::kMemberPassword.toStdString()), std::string::npos) << line;
    }
    // Flushes pending settings to disk, so the text searched below is what really gets stored.
    // Where the settings are not kept in a readable file, the search is skipped.
    QSettings().sync();
    QFile settings(QSettings().fileName());
    if (settings.open(QIODevice::ReadOnly)) {
        const QByteArray text = settings.readAll();
        EXPECT_FALSE(text.contains(test::kMemberPassword.toUtf8()));
        EXPECT_FALSE(text.contains(test::kServerPassword.toUtf8()));
    }
}

TEST_F(PlanningOnlineSave, ANewerGroupOnTheServerIsAskedAboutOnTheMainThread) {
    // The group was saved at 8.0e8 and the state last saw 7.5e8, so the server's version counts as
    // newer and the user has to be asked.
    group("-1", 8.0e8);
    state->onlinePlanningDate = 7.5e8;
    server->put("slalom.planning", planningdatac_v6{});
    const std::string before = server->read("slalom.planning");
    // The answer is an index into the alert's buttons, 0 for "Save anyway" and 1 for "Cancel". It
    // has to be queued before the save, which asks while it runs.
    dialogs->answerAlert(1);  // "Cancel"
    EXPECT_FALSE(save());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "There is a newer version in the server. Are you sure you want to overwrite it?");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Save anyway", "Cancel"}));
    EXPECT_EQ(server->read("slalom.planning"), before);
    // Cancelling must also take back the progress text, or the screen would look busy for good.
    EXPECT_NE(status(), "Saving...");
    dialogs->answerAlert(0);  // "Save anyway"
    EXPECT_TRUE(save());
    // The server held an empty planning, so any change in its bytes shows that the upload went
    // through this time.
    EXPECT_NE(server->read("slalom.planning"), before);
}

TEST_F(PlanningOnlineSave, ANonMemberIsToldAndKeepsTheFileLocally) {
    // Ana is missing from the names, although the coach's entry carries the hash of her password.
    // Membership goes by name first: a password that fits someone else's entry is not enough.
    server->put("slalom.planinfo", planninginfo_v1{{"Coach"}, {hashed}, {"-1"}, 1.0});
    EXPECT_FALSE(save());
    EXPECT_EQ(status(), "Not Saved");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The planning was saved on this computer only.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("\"Slalom\""));
    EXPECT_FALSE(dialogs->alerts[0].informativeText.contains(test::kMemberPassword));
    // The refusal must not cost the user any work, so the whole planning has to be readable from
    // the local file.
    auto local = decodeDocument<planningdatac_v6>(test::readFile(file("season.planning")));
    ASSERT_TRUE(local);
    EXPECT_TRUE(sameRecord(*local, state->curPlanning));
    EXPECT_FALSE(server->has("slalom.planning"));
}

TEST_F(PlanningOnlineSave, ServerProblemsEndInOoopsAndNotSaved) {
    // No group file.
    EXPECT_FALSE(save());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Oooops!");
    // The advice, then what went wrong.
    EXPECT_TRUE(
        dialogs->alerts[0].informativeText.startsWith("There was a problem saving the planning file online. "
                                                      "Check the internet connection and try again :)\n\n"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("slalom.planinfo"))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(status(), "Not Saved");
    EXPECT_TRUE(server->files().isEmpty());
    // With no group file the save ends before savetest.planning is written. The second half finds
    // that file, because there the save gets as far as the upload.
    EXPECT_FALSE(QFile::exists(qdir() + "/savetest.planning"));
    // The server refuses the upload.
    group("-1");
    // A folder now stands where the planning should go, so the server cannot store a file under
    // that name.
    QDir().mkpath(QString::fromStdString(server->path("slalom.planning").string()));
    EXPECT_FALSE(save());
    // Alerts add up over the saves of a test, so the second save's alert is at index 1.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Oooops!");
    EXPECT_TRUE(QFile::exists(qdir() + "/savetest.planning"));
}

TEST_F(PlanningOnlineSave, AnAthleteBeyondTheGroupsPlanningIsNotSent) {
    // Permission 4 points at a fifth athlete, while the group's planning has two, at indices 0 and
    // 1. The save must stop instead of growing the list or overwriting somebody else. The state is
    // given the same permission as the group file, so a change of permission plays no part.
    group("4");
    state->onlinePlanningPermission = 4;
    planningdatac_v6 two{};
    two.athletes.push_back(test::plannedAthlete("A", {2025}));
    two.athletes.push_back(test::plannedAthlete("B", {2025}));
    server->put("slalom.planning", two);
    const std::string before = server->read("slalom.planning");
    EXPECT_FALSE(save());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The planning was not saved online.");
    EXPECT_EQ(server->read("slalom.planning"), before);
    EXPECT_EQ(status(), "Not Saved");
}

// The same screen against a server that fails half way, and without a password store.
class PlanningOnlineSaveFaults : public PlanningOnlineSave {
protected:
    // The base sets up everything with a healthy server, which is then replaced. The screen is
    // destroyed first and rebuilt after install(), so it starts with the settings of the new
    // server. The faults are cleared before that, so each test begins with a server that works.
    void SetUp() override {
        PlanningOnlineSave::SetUp();
        vc.reset();
        server = std::make_unique<test::PlanningServer>(
            qdir() + "/faulty", test::LocalFtpServer::Faulty{control, qdir() + "/commands.log"});
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        test::setFtpFaults(control, {});
        server->install(qdir() + "/gatetracer.ini", *secrets);
        vc = std::make_unique<planningVC>();
        vc->show();
        QApplication::processEvents();
    }
    // Evaluated while the fixture is being constructed, so qdir() has to give the folder before
    // SetUp runs.
    QString control = qdir() + "/faults.json";
};

TEST_F(PlanningOnlineSaveFaults, AServerFailingHalfWayIsToldAndTheGroupPlanningStaysAsItWas) {
    struct Case {
        const char* why;
        int permission;
        test::FtpFaults faults;
        QString alert;      // the alert's first line
        QString reasonHas;  // in its text
    };
    // An athlete's save reads the group's planning before sending anything, so it is the one that
    // a broken download hits. The coach's case instead gets as far as the final rename, after the
    // data has been sent.
    test::FtpFaults dropDownload;
    dropDownload.file = "slalom.planning";
    dropDownload.dropDownloadAfter = 2000;
    test::FtpFaults refuseRename;
    refuseRename.file = "slalom.planning";
    refuseRename.refuseRename = true;
    const Case cases[] = {
        {"an athlete, the server drops the download", 0, dropDownload, "The planning was not saved online.",
         "could not be read from the server"},
        {"the coach, the server refuses the move", -1, refuseRename, "Oooops!",
         "The server refused to replace slalom.planning (550 Renaming onto an existing file is not allowed "
         "here.); the server's planning is unchanged."},
    };
    // Six athletes with 52 weeks each make a document far longer than the 2000 set above, so the
    // download really breaks off in the middle.
    planningdatac_v6 six{};
    for (int i = 0; i < 6; ++i)
        six.athletes.push_back(test::plannedAthlete("Athlete " + std::to_string(i), {2025}));
    for (const Case& c : cases) {
        group(std::to_string(c.permission));
        state->onlinePlanningPermission = c.permission;
        // Put back for each case, because the successful save at the end of the previous one has
        // changed it.
        server->put("slalom.planning", six);
        const std::string before = server->read("slalom.planning");
        // The faults come after the group's files are in place, and the alerts are emptied so that
        // index 0 belongs to this case.
        test::setFtpFaults(control, c.faults);
        dialogs->alerts.clear();
        test::LogCapture capture;
        EXPECT_FALSE(save()) << c.why;
        EXPECT_EQ(status(), "Not Saved") << c.why;
        ASSERT_EQ(dialogs->alerts.size(), 1u) << c.why;
        EXPECT_EQ(dialogs->alerts[0].message, c.alert) << c.why;
        EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(c.reasonHas))
            << c.why << ": " << dialogs->alerts[0].informativeText.toStdString();
        EXPECT_FALSE(capture.contains("Saved online!!")) << c.why;
        // The server's own reply stands in the coach's message, and in the console.
        if (c.faults.refuseRename) {
            const auto lines = capture.lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("550 Renaming onto an existing file is not allowed here.") !=
                       std::string::npos;
            })) << c.why;
        }
        EXPECT_EQ(server->read("slalom.planning"), before) << c.why;
        // With the fault gone the same screen must save again, which shows that the failed attempt
        // left nothing locked or half done.
        test::setFtpFaults(control, {});
        EXPECT_TRUE(save()) << c.why;
        // The clean-up runs in the thread pool and may outlast the save's signal. Without this
        // wait the listing could still show an upload's leftovers; exactly the two group files may
        // remain.
        QThreadPool::globalInstance()->waitForDone();  // the sweep behind the save
        EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"})) << c.why;
    }
}

TEST_F(PlanningOnlineSaveFaults, WithoutAPasswordStoreTheSaveAsksForTheServersPassword) {
    // A desktop without a store: the program's store keeps what it is given for this run only.
    auto none = std::make_unique<keychain::MemorySecretStore>();
    // The inner store answers every request with "no backend", which makes the fallback keep
    // values in memory. The error has to be set before the store is moved away.
    none->failWith(keychain::SecretError{keychain::SecretError::NoBackend, keychain::noPasswordStoreReason});
    auto store = std::make_shared<keychain::FallbackSecretStore>(std::move(none), [](const QString&) {});
    // This store starts empty, so the server password that install() was given a store for is not
    // in it and must be asked for. The screen already exists, so the save has to take the store
    // from the state when it needs it.
    state->setSecrets(store);
    ASSERT_TRUE(store->write(QLatin1String(planningGroupSecretService),
                             planningGroupSecretAccount("Slalom", "Ana"),
                             test::kMemberPassword));  // typed in the settings this run
    group("-1");
    server->put("slalom.planning", planningdatac_v6{});
    // Queued before the save, because the question comes up while it runs.
    dialogs->answerPassword(test::kServerPassword);
    test::LogCapture capture;
    EXPECT_TRUE(save());
    ASSERT_EQ(dialogs->passwordRequests.size(), 1u);
    EXPECT_EQ(dialogs->passwordRequests[0].message, "Planning server password");
    EXPECT_TRUE(dialogs->passwordRequests[0].informativeText.contains(keychain::noPasswordStoreReason));
    EXPECT_TRUE(dialogs->passwordRequests[0].keepLabel.isEmpty());  // nothing to keep it in
    EXPECT_EQ(status(), "Saved");
    // Kept for this run: the next save does not ask again.
    EXPECT_TRUE(save());
    // Still one request in total: the second save found the password in the fallback store.
    EXPECT_EQ(dialogs->passwordRequests.size(), 1u);
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find(test::kServerPassword.toStdString()), std::string::npos) << line;
        EXPECT_EQ(line.find("Unknown error"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace gt
