// The planning server's gateway against a local FTP server: the group paths, the account's
// password (store, this run, the coach's answer), a refused login and the TLS rule.
#include "planning/online/planning_server.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <functional>
#include <thread>

#include "app/app_state.h"
#include "ftp_server.h"
#include "log_capture.h"
#include "planning/online/ftp_upload.h"
#include "platform/keychain/secret_store.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"

namespace gt {
namespace {

const QString kUser = "planner";
// Long and distinctive, so finding it in a captured log line can only mean the password was
// printed.
const QString kPassword = "ftp-Account-Secret-91";

// A group has two files, and both path functions must accept or refuse the same names. For a
// refused name the planning path has to be empty too, or one of the two files could still be
// reached.
TEST(PlanningServerPaths, GroupFilesLieInTheGroupFolderUnderTheLowerCaseNameAndOddNamesHaveNone) {
    struct Case {
        QString group;
        QString infoPath;  // empty: refused
    };
    // Accepted names are lower-cased and otherwise kept, inner spaces and accented letters
    // included: "K1 Men 2026" gives "k1 men 2026". The 300-letter name would make a file name of
    // 309 characters with its ending.
    const Case cases[] = {
        {"Slalom", "plannings/slalom.planinfo"},
        {"K1 Men 2026", "plannings/k1 men 2026.planinfo"},
        {QString::fromUtf8("ÉQUIPE Süd"), QString::fromUtf8("plannings/équipe süd.planinfo")},
        {"a/b", ""},
        {"a\\b", ""},
        {"../../etc/passwd", ""},
        {"..", ""},
        {".", ""},
        {".hidden", ""},
        {"", ""},
        {"tab\there", ""},
        {QString(300, QLatin1Char('a')), ""},  // longer than a file name: would be cut into another
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanningServer::groupFilePath(c.group), c.infoPath) << c.group.toStdString();
        const QString planning = PlanningServer::groupPlanningPath(c.group);
        if (c.infoPath.isEmpty()) {
            EXPECT_TRUE(planning.isEmpty()) << c.group.toStdString();
        } else {
            // The case is const and replace() edits in place, so a copy is changed.
            EXPECT_EQ(planning, QString(c.infoPath).replace(".planinfo", ".planning"));
            EXPECT_TRUE(planning.startsWith(PlanningServer::groupFolder() + "/"));
        }
    }
}

// Runs a gateway against a real local server, with an in-memory store and scripted dialogs. Each
// test builds its own PlanningServer after arranging the store and the settings, which decide
// where the password comes from.
class PlanningServerTest : public test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        // Not a valid group document, which is enough here: the gateway hands over bytes and does
        // not decode them.
        test::writeFile(file("root/plannings/slalom.planinfo"), "group file");
        control = qdir() + "/faults.json";
        commands = qdir() + "/commands.log";
        test::setFtpFaults(control, {});
        server = std::make_unique<test::LocalFtpServer>(qdir() + "/root", kUser, kPassword,
                                                        test::LocalFtpServer::Faulty{control, commands});
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        installation.ftpServer = server->address();
        installation.ftpUser = kUser;
        installation.ftpRequireTls = false;  // the test server speaks plain FTP
        // A typed password outlives the gateway that used it, so one left by an earlier test would
        // answer in place of the store or the dialog. The address and user must be set first,
        // because the password is looked up by the installation.
        forgetTypedPlanningServerPassword(installation);
        installAppState(&state);
        auto owned = std::make_unique<test::ScriptedDialogs>();
        // The state takes ownership of the dialogs; this plain pointer stays usable for scripting
        // answers and counting questions while the state keeps them.
        dialogs = owned.get();
        state.setDialogs(std::move(owned));
    }
    void TearDown() override {
        forgetTypedPlanningServerPassword(installation);
        // The state is a member of the fixture and dies with it, so the global pointer must be
        // cleared before that.
        installAppState(nullptr);
    }
    // Files the password under the installation's current account, so the address and user must
    // already be set. A failed ASSERT leaves this helper but not the calling test.
    void storePassword(const QString& password) {
        ASSERT_TRUE(
            secrets->write(planningServerSecretService, planningServerSecretAccount(installation), password));
    }
    // One entry per logged line; a log that does not exist gives an empty list. contains() on the
    // result compares whole lines, not parts of them.
    QStringList sentCommands() const {
        QFile log(commands);
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Reads with an empty store, so a password found here can only be one kept for this run.
    bool typedThisRun() {
        keychain::MemorySecretStore empty;
        return readPlanningServerPassword(installation, empty).typedThisRun;
    }
    void expectNoSecretPrinted() const {
        for (const auto& line : capture.lines())
            EXPECT_EQ(line.find(kPassword.toStdString()), std::string::npos) << line;
    }

    QString control, commands;
    std::unique_ptr<test::LocalFtpServer> server;
    InstallationSettings installation;
    // Shared with the gateways, so a test can change the store's content or make it fail after the
    // fixture is set up.
    std::shared_ptr<keychain::MemorySecretStore> secrets = std::make_shared<keychain::MemorySecretStore>();
    AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    test::LogCapture capture;
};

TEST_F(PlanningServerTest, TheStoredPasswordLogsInAndAFieldsPasswordGoesBeforeIt) {
    storePassword(kPassword);
    PlanningServer stored(installation, secrets);
    auto bytes = stored.fetch(PlanningServer::groupFilePath("Slalom"));
    ASSERT_TRUE(bytes) << bytes.error().message.toStdString();
    EXPECT_EQ(*bytes, "group file");

    // Replaces the right password with a wrong one: the login below can succeed only if the
    // password from the field is used.
    storePassword("outdated");
    PlanningServer typed(installation, secrets);
    typed.usePassword(kPassword);
    auto names = typed.list(PlanningServer::groupFolder());
    ASSERT_TRUE(names) << names.error().message.toStdString();
    EXPECT_TRUE(names->contains("slalom.planinfo"));
    EXPECT_TRUE(dialogs->passwordRequests.empty());
    expectNoSecretPrinted();
}

TEST_F(PlanningServerTest, ARefusedLoginSaysSoAndForgetsOnlyAPasswordTypedThisRun) {
    struct Case {
        const char* why;
        bool typedThisRun;  // else the store holds the wrong password
    };
    // The typed case comes first, while the store is still empty; the second case then writes the
    // wrong password into it.
    for (const Case c : {Case{"typed this run", true}, Case{"from the store", false}}) {
        SCOPED_TRACE(c.why);
        if (c.typedThisRun) {
            // An empty result means no error. With false as the last argument the password is kept
            // for the run but not written to the store, which the read below confirms.
            EXPECT_TRUE(keepPlanningServerPassword(installation, *secrets, "wrong-guess", false).isEmpty());
        } else {
            storePassword("wrong-guess");
        }
        PlanningServer gateway(installation, secrets);
        auto names = gateway.list(PlanningServer::groupFolder());
        ASSERT_FALSE(names);
        EXPECT_EQ(names.error().kind, net::FtpErrorKind::LoginRefused);
        EXPECT_EQ(names.error().message, "The server refused the login (530).");
        EXPECT_FALSE(names.error().message.contains("wrong-guess"));
        // The next use asks again instead of sending the refused password once more; the store's
        // item is the coach's to change.
        EXPECT_FALSE(typedThisRun());
        // Two layers: the outer result says whether the store could be read, the inner optional
        // whether it holds an item. No item reads as an empty string in the comparison below.
        auto kept = secrets->read(planningServerSecretService, planningServerSecretAccount(installation));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->value_or(QString()), c.typedThisRun ? QString() : QString("wrong-guess"));
        EXPECT_TRUE(dialogs->passwordRequests.empty());
    }
}

TEST_F(PlanningServerTest, AMissingPasswordIsAskedForOnceHoweverManyUsesRunAtOnce) {
    // A single answer is scripted, so both workers have to share it.
    dialogs->answerPassword(kPassword);
    PlanningServer gateway(installation, secrets);
    // Two workers start at once; the question waits on the main thread, which runs events here.
    std::atomic<int> done{0};
    std::atomic<int> succeeded{0};
    // Runs on a worker thread, so it only counts and leaves the checks to the main thread. The
    // done counter goes up last, when the result is already recorded.
    auto use = [&] {
        if (gateway.list(PlanningServer::groupFolder())) ++succeeded;
        ++done;
    };
    // Joining right away would hang: a worker waits for the answer, and the answer needs the main
    // thread's event loop. Hence the loop runs until both are done, and the joins follow.
    std::thread first(use), second(use);
    while (done < 2) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    first.join();
    second.join();
    EXPECT_EQ(succeeded, 2);
    ASSERT_EQ(dialogs->passwordRequests.size(), 1u);
    EXPECT_EQ(dialogs->passwordRequests[0].message, "Planning server password");
    EXPECT_TRUE(typedThisRun());  // kept for the run: the next gateway does not ask
    PlanningServer next(installation, secrets);
    EXPECT_TRUE(next.fetch(PlanningServer::groupFilePath("Slalom")));
    EXPECT_EQ(dialogs->passwordRequests.size(), 1u);
    expectNoSecretPrinted();
}

TEST_F(PlanningServerTest, WhereNothingMayBeAskedAMissingPasswordIsNamedNotAsked) {
    // The third argument forbids the question; gateways built without it, as in the other tests,
    // may ask.
    PlanningServer quiet(installation, secrets, PlanningServer::MissingPassword::DoNotAsk);
    EXPECT_TRUE(quiet.account().password.isEmpty());
    EXPECT_EQ(quiet.missingPasswordReason(), "No password for the planning server.");
    EXPECT_FALSE(quiet.list(PlanningServer::groupFolder()));
    // A store that cannot be read gives its own reason.
    secrets->failWith(keychain::SecretError{keychain::SecretError::Other, "The store is locked."});
    PlanningServer locked(installation, secrets, PlanningServer::MissingPassword::DoNotAsk);
    EXPECT_EQ(locked.missingPasswordReason(), "The store is locked.");
    // No server address: nothing to ask a password for.
    installation.ftpServer.clear();
    // This gateway is allowed to ask, so the check for no questions below also covers the missing
    // address.
    PlanningServer nowhere(installation, secrets);
    EXPECT_FALSE(nowhere.list(PlanningServer::groupFolder()));
    EXPECT_TRUE(dialogs->passwordRequests.empty());
}

TEST_F(PlanningServerTest, TlsIsRequiredUnlessTheInstallationAllowsPlainFtp) {
    storePassword(kPassword);
    // Drops the plain FTP permission given in SetUp, so the default applies. The same address and
    // user are set again, to match the account the password was stored under.
    installation = InstallationSettings{};  // the installation says nothing about TLS
    installation.ftpServer = server->address();
    installation.ftpUser = kUser;
    PlanningServer byDefault(installation, secrets);
    const QByteArray bytes("new group file");
    // Reading and uploading are both tried, since each opens its own way to the server. The fetch
    // returns bytes, so its wrapper passes on just the error to fit the common result type.
    const struct {
        const char* what;
        std::function<Expected<void, net::FtpError>()> run;
    } uses[] = {
        {"fetch",
         [&]() -> Expected<void, net::FtpError> {
             auto got = byDefault.fetch(PlanningServer::groupFilePath("Slalom"));
             if (!got) return Unexpected(got.error());
             return {};
         }},
        {"group file upload",
         [&] { return byDefault.groupFolderUpload().uploadFile(bytes, "slalom.planinfo"); }},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.what);
        // Starts each use with an empty log, so commands of the previous one cannot be mistaken
        // for its own.
        QFile::remove(commands);
        const auto done = use.run();
        ASSERT_FALSE(done);
        EXPECT_EQ(done.error().kind, net::FtpErrorKind::NoTls);
        EXPECT_TRUE(done.error().message.contains("planningServer/requireTls"))
            << done.error().message.toStdString();
        // The refusal must come before the login: once USER or PASS is sent without TLS, the
        // account has already crossed the network in plain text.
        EXPECT_FALSE(sentCommands().contains("USER"));
        EXPECT_FALSE(sentCommands().contains("PASS"));
    }
    EXPECT_EQ(test::readFile(file("root/plannings/slalom.planinfo")), "group file");

    installation.ftpRequireTls = false;
    PlanningServer allowed(installation, secrets);
    ASSERT_TRUE(allowed.groupFolderUpload().uploadFile(bytes, "slalom.planinfo"));
    EXPECT_EQ(test::readFile(file("root/plannings/slalom.planinfo")), "new group file");
    // Also shows that the log does record PASS under that name, which gives the checks for its
    // absence above their meaning.
    EXPECT_TRUE(sentCommands().contains("PASS"));
}

}  // namespace
}  // namespace gt
