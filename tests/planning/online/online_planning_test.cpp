// The start-up load of the online planning group against a local FTP server.
#include "planning/online/online_planning.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "app/preferences/preferences.h"
#include "ftp_server.h"
#include "log_capture.h"
#include "planning/online/online_planning_setup.h"
#include "planning/online/planning_server.h"
#include "planning/online/planning_server_password.h"
#include "platform/crypto/password_hash.h"
#include "platform/keychain/secret_store.h"
#include "platform/net/ftp_client.h"
#include "records/planning/planning_group.h"
#include "scripted_dialogs.h"
#include "temp_dir.h"

namespace {

const QString kFtpUser = "planner";
const QString kFtpPassword = "ftp-Account-Secret-91";
const QString kMemberPassword = "member-Secret-42";

gt::planningdatac_v6 planningWith(std::initializer_list<const char*> names) {
    gt::planningdatac_v6 p{};
    p.coach = "Coach Vale";
    for (const char* n : names) {
        gt::athletesplanning_v6 a{};
        a.name = n;
        p.athletes.push_back(a);
    }
    return p;
}

std::vector<std::string> names(const gt::planningdatac_v6& p) {
    std::vector<std::string> out;
    for (const auto& a : p.athletes) out.push_back(a.name);
    return out;
}

class OnlinePlanning : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", kFtpUser, kFtpPassword);
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        address = server->address();
        auto planning = gt::encodeDocument(planningWith({"Ana", "Ben", "Cara"}));
        ASSERT_TRUE(planning);
        gt::test::writeFile(file("root/plannings/slalom.planning"), *planning);
        hashed = *gt::crypto::hashPassword(kMemberPassword.toStdString(), 1000);
    }
    void writeGroup(std::vector<std::string> people, std::vector<std::string> passwords,
                    std::vector<std::string> perms) {
        auto json = gt::encodeDocument(gt::planninginfo_v1{people, passwords, perms, 7.5e8});
        ASSERT_TRUE(json);
        gt::test::writeFile(file("root/plannings/slalom.planinfo"), *json);
    }
    // The whole path of the running program: membership from the preferences, passwords from
    // the secure store, the server from the installation settings.
    // `serverPasswordStored` false: the store holds no password of the planning server, as on a
    // desktop without a password store.
    gt::OnlinePlanningOutcome load(const QString& user, const QString& group = "Slalom",
                                   const QString& memberPassword = kMemberPassword,
                                   bool serverPasswordStored = true) {
        gt::AppState state;
        auto secrets = std::make_shared<gt::keychain::MemorySecretStore>();
        gt::InstallationSettings install;
        install.ftpServer = address;
        install.ftpUser = kFtpUser;
        install.ftpRequireTls = false;  // the test server speaks plain FTP
        if (serverPasswordStored)
            secrets->write(gt::planningServerSecretService, gt::planningServerSecretAccount(install),
                           kFtpPassword);
        secrets->write(gt::planningGroupSecretService, gt::planningGroupSecretAccount(group, user),
                       memberPassword);
        state.setSecrets(secrets);
        gt::Preferences prefs(qdir() + "/prefs.ini");
        prefs.setTextList(gt::pref::planningOnline, {group, user, "", "-1"});
        auto setup = gt::makeOnlinePlanningSetup(state, prefs, install);
        groupFileRead = false;
        return gt::loadOnlinePlanningGroup(
            setup->fetch, setup->group, setup->user, setup->password(), planningWith({}),
            [this] { groupFileRead = true; }, gt::decodeCurrentPlanning, setup->modificationTime);
    }
    void expectNoSecretPrinted() {
        for (const auto& line : capture.lines()) {
            EXPECT_EQ(line.find(kFtpPassword.toStdString()), std::string::npos) << line;
            EXPECT_EQ(line.find(kMemberPassword.toStdString()), std::string::npos) << line;
        }
    }
    std::unique_ptr<gt::test::LocalFtpServer> server;
    QString address;
    std::string hashed;
    bool groupFileRead = false;
    gt::test::LogCapture capture;
};

TEST_F(OnlinePlanning, MemberWithWholePlanningPermission) {
    writeGroup({"Other", "Ana"}, {"x", hashed}, {"0", "-1"});
    const auto out = load("Ana");
    ASSERT_TRUE(out.planning);
    EXPECT_EQ(names(*out.planning), (std::vector<std::string>{"Ana", "Ben", "Cara"}));
    EXPECT_EQ(out.permission, -1);
    EXPECT_EQ(out.savedDate, 7.5e8);
    // The group planning's time on the server, for the next online save's check.
    ASSERT_TRUE(out.planningModified);
    EXPECT_EQ(*out.planningModified,
              QFileInfo(qdir() + "/root/plannings/slalom.planning").lastModified().toSecsSinceEpoch());
    EXPECT_TRUE(groupFileRead);
    EXPECT_TRUE(capture.contains("JSONDecoder YES"));
    expectNoSecretPrinted();
}

TEST_F(OnlinePlanning, TheFirstEntryOfTheNameDecidesAsForTheOnlineSave) {
    // Listed twice: the first entry admits, the second is not looked at.
    writeGroup({"Ana", "Ana"}, {hashed, kMemberPassword.toStdString()}, {"0", "2"});
    const auto out = load("Ana");
    ASSERT_TRUE(out.planning);
    EXPECT_EQ(out.planning->coach, "Coach Vale");
    EXPECT_EQ(names(*out.planning), (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(out.permission, 0);
    // An older group file holds the secret as written; it still admits the member.
    writeGroup({"Ana", "Ana"}, {kMemberPassword.toStdString(), hashed}, {"2", "0"});
    const auto older = load("Ana");
    ASSERT_TRUE(older.planning);
    EXPECT_EQ(names(*older.planning), (std::vector<std::string>{"Cara"}));
    EXPECT_EQ(older.permission, 2);
    // A first entry that does not admit is not made up for by a later one.
    writeGroup({"Ana", "Ana"}, {"other", kMemberPassword.toStdString()}, {"0", "2"});
    EXPECT_FALSE(load("Ana").planning);
}

// Four decoys of the name at the most rounds a hashed entry may state took 3.5 s each at every
// member's start-up: the first entry alone is looked at and, asking more work than a check may
// take, is refused unhashed with the reason printed.
TEST_F(OnlinePlanning, ADecoyEntryAskingTooMuchHashingIsRefusedUnhashed) {
    const std::string decoy =
        "pbkdf2-sha256$10000000$c2FsdHNhbHRzYWx0c2FsdA==$" + QByteArray(32, 'h').toBase64().toStdString();
    writeGroup({"Ana", "Ana", "Ana", "Ana", "Ana"}, {decoy, decoy, decoy, decoy, hashed},
               {"-1", "-1", "-1", "-1", "-1"});
    const auto out = load("Ana");
    EXPECT_FALSE(out.planning);
    EXPECT_TRUE(
        capture.contains("The group file asks 10000000 hashing rounds to check the password of Ana, more "
                         "than a check may take "
                         "(3000000): the password was not checked. The group's coach can set it again."));
    EXPECT_TRUE(capture.contains("JSONDecoder NO"));
}

// A 2 GB planning on the server (sparse: no disk taken) is refused at its size, before a byte
// of it is downloaded, with the size and a planning file's limit; the server's file stays.
TEST_F(OnlinePlanning, APlanningLargerThanAPlanningFileIsRefusedUnread) {
    writeGroup({"Ana"}, {hashed}, {"-1"});
    const auto path = file("root/plannings/slalom.planning");
    std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
    const auto out = load("Ana");
    EXPECT_FALSE(out.planning);
    EXPECT_TRUE(
        capture.contains("slalom.planning is too large to be a planning file (2048 MB), more than the "
                         "256 MB a planning file may have: it was not downloaded"));
    EXPECT_TRUE(capture.contains("JSONDecoder NO"));
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{2} << 30);
}

TEST_F(OnlinePlanning, NoMatchLoadsNothing) {
    struct Case {
        const char* why;
        std::vector<std::string> people, passwords, perms;
        QString user;
        QString typed;
    };
    const Case cases[] = {
        {"wrong password", {"Ana"}, {"h"}, {"-1"}, "Ana", "guess"},
        {"letter case of the name", {"ana"}, {"h"}, {"-1"}, "Ana", kMemberPassword},
        {"permission not a number", {"Ana"}, {"h"}, {"admin"}, "Ana", kMemberPassword},
        {"athlete index beyond the planning", {"Ana"}, {"h"}, {"7"}, "Ana", kMemberPassword},
        {"empty password against an empty entry", {"Ana"}, {""}, {"-1"}, "Ana", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pw = c.passwords;
        for (auto& p : pw)
            if (p == "h") p = hashed;
        writeGroup(c.people, pw, c.perms);
        const auto out = load(c.user, "Slalom", c.typed);
        EXPECT_FALSE(out.planning) << c.why;
        EXPECT_TRUE(capture.contains("JSONDecoder YES")) << c.why;
    }
    expectNoSecretPrinted();
}

TEST_F(OnlinePlanning, MissingGroupFileOrServerPrintsTheErrorWithoutPasswords) {
    const auto out = load("Ana", "Nowhere");
    EXPECT_FALSE(out.planning);
    EXPECT_FALSE(groupFileRead);
    EXPECT_TRUE(capture.contains("JSONDecoder NO"));
    server.reset();  // machine offline
    const auto offline = load("Ana");
    EXPECT_FALSE(offline.planning);
    expectNoSecretPrinted();
}

TEST_F(OnlinePlanning, WithoutAStoredServerPasswordTheStartUpAsksForItOnce) {
    writeGroup({"Ana"}, {hashed}, {"-1"});
    gt::AppState shown;
    gt::installAppState(&shown);
    auto owned = std::make_unique<gt::test::ScriptedDialogs>();
    gt::test::ScriptedDialogs* dialogs = owned.get();
    shown.setDialogs(std::move(owned));
    struct Case {
        const char* why;
        std::optional<QString> typed;  // nothing: the coach cancels the question
        bool loads;
        bool keptForTheRun;  // the next save does not ask again
    };
    const Case cases[] = {
        {"typed right", kFtpPassword, true, true},
        {"cancelled", std::nullopt, false, false},
        {"typed wrong", QString("guess"), false, false},
    };
    gt::InstallationSettings install;
    install.ftpServer = address;
    install.ftpUser = kFtpUser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gt::forgetTypedPlanningServerPassword(install);
        const std::size_t linesBefore = capture.lines().size();
        dialogs->passwordRequests.clear();
        if (c.typed) dialogs->answerPassword(*c.typed);
        const auto out = load("Ana", "Slalom", kMemberPassword, false);
        EXPECT_EQ(bool(out.planning), c.loads);
        // One question for the whole load, whatever the number of reads from the server.
        ASSERT_EQ(dialogs->passwordRequests.size(), 1u);
        EXPECT_EQ(dialogs->passwordRequests[0].message, "Planning server password");
        gt::keychain::MemorySecretStore empty;
        EXPECT_EQ(gt::readPlanningServerPassword(install, empty).typedThisRun, c.keptForTheRun);
        const auto lines = capture.lines();
        EXPECT_NE(std::find(lines.begin() + std::ptrdiff_t(linesBefore), lines.end(),
                            c.loads ? "JSONDecoder YES" : "JSONDecoder NO"),
                  lines.end());
    }
    gt::forgetTypedPlanningServerPassword(install);
    gt::installAppState(nullptr);
    expectNoSecretPrinted();
}

TEST(OnlinePlanningPaths, GroupNamesAreLowerCasedAndOnlyPlainStemsArePaths) {
    EXPECT_EQ(gt::PlanningServer::groupPath("Slalom", "planinfo"), "plannings/slalom.planinfo");
    // Never cleaned into another group's name ("a/b" is not the group "a_b"): no path at all.
    for (const char* evil : {"../../etc/Passwd", "a/b", "..", ".", ".slalom", ""})
        EXPECT_TRUE(gt::PlanningServer::groupPath(evil, "planning").isEmpty()) << evil;
}

TEST_F(OnlinePlanning, AGroupNameThatIsNoPlainStemReadsNothing) {
    // The group "a_b" would admit Ana: the name "a/b" must not be cleaned into it.
    auto json = gt::encodeDocument(gt::planninginfo_v1{{"Ana"}, {hashed}, {"-1"}, 7.5e8});
    ASSERT_TRUE(json);
    gt::test::writeFile(file("root/plannings/a_b.planinfo"), *json);
    gt::test::writeFile(file("root/plannings/a_b.planning"),
                        gt::test::readFile(file("root/plannings/slalom.planning")));
    const auto out = load("Ana", "a/b");
    EXPECT_FALSE(out.planning);
    EXPECT_FALSE(groupFileRead);
    EXPECT_TRUE(capture.contains("JSONDecoder NO"));
}

}  // namespace
