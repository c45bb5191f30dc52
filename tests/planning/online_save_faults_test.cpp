// The online save against a pyftpdlib server that drops, stalls, cuts and refuses, as a club's
// server on bad Wi-Fi does: the group planning on the server is always its earlier bytes or the
// new planning whole, and nothing is left aside once a save goes through. And the TLS rule of
// the installation settings.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QThreadPool>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/installation/installation_settings.h"
#include "log_capture.h"
#include "planning/online/online_planning.h"
#include "planning/online/online_save_server.h"
#include "planning/online/planning_server.h"
#include "planning/online/server_failure_words.h"
#include "planning/online_save.h"
#include "planning_fixture.h"
#include "planning_server.h"
#include "platform/crypto/password_hash.h"
#include "platform/keychain/secret_store.h"
#include "platform/net/ftp_client.h"
#include "records/planning/planning_group.h"

namespace gt::planning {
namespace {

// Runs the online save and the start-up load against a local FTP server whose faults come from a
// control file that the tests rewrite while it runs. A test puts a known planning in the server's
// folder, arms a fault, saves or loads, and then compares the outcome, the bytes on disk and the
// log of FTP commands. Sweeps of temporary files go on in the global thread pool after a save has
// returned, so a test waits for them before it counts files or logins. The plannings are made
// large, so that a transfer can be broken well inside them.
planningdatac_v6 bigGroupPlanning(const std::string& coach, const std::string& prefix) {
    std::vector<athletesplanning_v6> athletes;
    for (int i = 0; i < 6; ++i)
        athletes.push_back(test::plannedAthlete(prefix + std::to_string(i), {2024, 2025, 2026}));
    planningdatac_v6 p = test::groupPlanning(std::move(athletes));
    p.coach = coach;
    return p;
}

// Gives each test its own directory and server. The tests put and read the server's files through
// the file system, not over FTP, so arranging or checking a case meets no armed fault and adds
// nothing to the command log.
class FaultyServer : public test::TempDirTest {
protected:
    // The folder and a fault file without faults are there before the server starts. If the server
    // does not run, the ASSERT ends SetUp and GoogleTest skips the test's body.
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        control = qdir() + "/faults.json";
        commands = qdir() + "/commands.log";
        test::setFtpFaults(control, {});
        server =
            std::make_unique<test::LocalFtpServer>(qdir() + "/root", test::kServerUser, test::kServerPassword,
                                                   test::LocalFtpServer::Faulty{control, commands});
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        std::filesystem::create_directories(file("local"));
        hashed = *crypto::hashPassword(test::kMemberPassword.toStdString(), 1000);
        // The lists run in parallel: the coach has "-1" and Ana "1", so her saves replace the
        // second athlete of the group planning. Both log in with the same member password.
        put("slalom.planinfo",
            *encodeDocument(planninginfo_v1{{"Coach", "Ana"}, {hashed, hashed}, {"-1", "1"}, 7.5e8}));
    }
    std::filesystem::path remote(const std::string& name) const { return file("root/plannings/" + name); }
    void put(const std::string& name, const std::string& bytes) const {
        test::writeFile(remote(name), bytes);
    }
    std::string onServer() const { return test::readFile(remote("slalom.planning")); }
    QStringList serverFiles() const { return QDir(qdir() + "/root/plannings").entryList(QDir::Files); }
    // Generous: only a hang reaches them. A test of a stalled server shortens the transfer's.
    net::FtpAccount account(long transferTimeoutSeconds = 300) const {
        net::FtpAccount a{server->address(),     test::kServerUser, test::kServerPassword, false, 60,
                          transferTimeoutSeconds};
        return a;
    }
    // The sweeps saves leave behind them on the pool are done.
    static void sweepsDone() { QThreadPool::globalInstance()->waitForDone(); }
    // Counts the lines that equal the command exactly, so "NLST" would not count "NLST answered".
    // A log that can't be opened counts as 0, as before the first command.
    int logged(const QString& command) const {
        QFile log(commands);
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(QString::fromUtf8(log.readAll()).split('\n').count(command));
    }
    // Takes the whole way of a real save: the group file, the membership, the planning and the
    // upload. A new PlanningServer is made for each call, which is why the tests can count one
    // login per save. A negative index saves as the coach, another one as Ana. The request points
    // at the caller's planning, so that has to live through the call.
    OnlineSaveOutcome save(const planningdatac_v6& planning, int athleteIndex, const net::FtpAccount& a) {
        OnlineSaveRequest request;
        request.group = "Slalom";
        request.user = athleteIndex < 0 ? "Coach" : "Ana";
        request.password = test::kMemberPassword;
        request.planning = &planning;
        request.athleteIndex = athleteIndex;
        request.localPlanningFile = QString::fromStdString(file("local/season.planning").string());
        return saveOnline(request,
                          ftpOnlineSaveServer(std::make_shared<PlanningServer>(a), [] { return true; }));
    }
    // The start-up load's reads: the coach reads what failed in words.
    PlanningFetch startUpFetch() const {
        // The returned function shares this one server object with its copies, so the reads of one
        // load go through the same PlanningServer. A failure is worded with the bare file name:
        // "plannings/slalom.planning" becomes "slalom.planning".
        auto server = std::make_shared<PlanningServer>(account());
        return [server](const QString& path) -> Expected<QByteArray, QString> {
            auto bytes = server->fetch(path);
            if (!bytes) return Unexpected(downloadFailureWords(bytes.error(), path.section('/', -1)));
            return std::move(*bytes);
        };
    }
    // A file that can't be decoded counts as 0 athletes, so a damaged planning fails the
    // comparisons with the group's size.
    std::size_t athletesOnServer() const {
        auto p = decodeDocument<planningdatac_v6>(onServer());
        return p ? p->athletes.size() : 0;
    }

    // Both files lie beside the server's root and not in it, so serverFiles() never lists them.
    QString control, commands;
    std::unique_ptr<test::LocalFtpServer> server;
    // Kept after SetUp for a test that writes a group file of its own in which the coach's entry
    // stays valid.
    std::string hashed;
};

// Each fault is met by the coach and by an athlete, since they need different things from the
// server. The coach's save replaces the whole planning, so it succeeds even when the old one can't
// be read. An athlete's save puts one athlete into the planning on the server, so it must give up
// when that can't be read, or it would lose the others.
TEST_F(FaultyServer, TheGroupPlanningIsOldOrNewWholeAndNothingIsLeftAfterTheNextSave) {
    const planningdatac_v6 group = bigGroupPlanning("Coach Vale", "Server ");
    const std::string groupBytes = *encodeDocument(group);
    // Above 200000 bytes the half is over 100000, so a break there falls well inside the transfer
    // and not at its edges.
    ASSERT_GT(groupBytes.size(), 200000u);
    const qint64 half = static_cast<qint64>(groupBytes.size() / 2);
    planningdatac_v6 coachPlanning = bigGroupPlanning("Coach Local", "Mine ");
    planningdatac_v6 athletePlanning{};
    athletePlanning.athletes.push_back(test::plannedAthlete("Ana herself", {2026}));

    struct Row {
        const char* why;
        test::FtpFaults faults;
        OnlineSaveResult coach, athlete;
        // An empty text is found in every reason; a failing row that has one asks only that some
        // reason is given.
        const char* reasonHas;  // in the failure's reason
        long transferTimeout = 300;
    };
    using R = OnlineSaveResult;
    // Binding a fault to slalom.planning leaves slalom.planinfo readable, so the save gets past
    // the group file and fails at the step the row names. The refused login comes earlier, and its
    // result is therefore GroupFileUnreadable for both members.
    const auto faults = [](auto change) {
        test::FtpFaults f;
        f.file = "slalom.planning";
        change(f);
        return f;
    };
    const Row rows[] = {
        {"drop mid-upload", faults([&](auto& f) { f.dropUploadAfter = half; }), R::UploadFailed,
         R::UploadFailed,
         "The connection to the planning server was lost during the upload; the server's "
         "planning is unchanged."},
        {"drop mid-download", faults([&](auto& f) { f.dropDownloadAfter = half; }), R::Saved,
         R::GroupPlanningUnreadable,
         "The connection to the planning server was lost while slalom.planning was read"},
        {"short download", faults([&](auto& f) { f.shortDownloadAfter = half; }), R::Saved,
         R::GroupPlanningUnreadable,
         "The connection to the planning server was lost while slalom.planning was read"},
        // A stall far longer than the transfer's timeout, which is what ends it.
        {"stalled download", faults([](auto& f) { f.stallDownloadSeconds = 900; }), R::Saved,
         R::GroupPlanningUnreadable, "The planning server stopped answering while slalom.planning was read.",
         10},
        {"stalled upload", faults([](auto& f) { f.stallUploadSeconds = 900; }), R::UploadFailed,
         R::UploadFailed,
         "The planning server stopped answering during the upload; the server's planning is "
         "unchanged.",
         10},
        {"refused rename", faults([](auto& f) { f.refuseRename = true; }), R::UploadFailed, R::UploadFailed,
         "The server refused to replace slalom.planning (550 Renaming onto an existing file is not "
         "allowed here.); the server's planning is unchanged."},
        {"refused rename and delete", faults([](auto& f) {
             // With the delete refused as well, the uploaded temporary stays in the folder and the
             // reason has to name it. Both members are told here, although a second failed save in
             // a row is not: the mended save between the two runs has removed the leftover.
             f.refuseRename = true;
             f.refuseDelete = true;
         }),
         R::UploadFailed, R::UploadFailed,
         "The planning server does not let this program delete its temporary files (550 Delete operation "
         "failed.): the folder of slalom.planning holds one such file, slalom.planning.\u2026.part. It stays "
         "until the server's administrator removes it."},
        // The server breaks the upload off once all its bytes came, as vsftpd does at TLS 1.3: it
        // is sent once more, and a second break is told with the server's words.
        {"426 once", faults([](auto& f) { f.breakUploads = 1; }), R::Saved, R::Saved, ""},
        {"426 twice", faults([](auto& f) { f.breakUploads = 2; }), R::UploadFailed, R::UploadFailed,
         "The planning server broke off the upload (426 Failure reading network stream.); the server's "
         "planning is unchanged."},
        {"denied download", faults([](auto& f) { f.denyDownload = true; }), R::Saved,
         R::GroupPlanningUnreadable,
         "The planning server denied access to slalom.planning (550 Permission denied.)."},
        {"refused login", faults([](auto& f) { f.refuseLogin = true; }), R::GroupFileUnreadable,
         R::GroupFileUnreadable, "The server refused the login (530)."},
        {"garbage replies", faults([](auto& f) {
             // The coach fails at the upload, the athlete already at the read before it, hence the
             // two results.
             f.garbageOn = {"RETR", "STOR"};
         }),
         R::UploadFailed, R::GroupPlanningUnreadable, ""},
    };
    for (const Row& row : rows) {
        for (const int athleteIndex : {-1, 1}) {
            const std::string who =
                std::string(row.why) + (athleteIndex < 0 ? ", the coach" : ", an athlete");
            const planningdatac_v6& mine = athleteIndex < 0 ? coachPlanning : athletePlanning;
            // What a successful save must leave behind. For the coach that is the local planning
            // alone; for the athlete it is the server's planning with entry 1 replaced, the
            // coach's name and the other five athletes untouched.
            planningdatac_v6 expected = group;
            if (athleteIndex < 0)
                expected = coachPlanning;
            else
                expected.athletes[1] = athletePlanning.athletes[0];
            const std::string newBytes = *encodeDocument(expected);
            // Each run starts from the same bytes again, because the run before it ended with a
            // successful save.
            put("slalom.planning", groupBytes);
            test::setFtpFaults(control, row.faults);
            const OnlineSaveResult wanted = athleteIndex < 0 ? row.coach : row.athlete;

            // Made anew for each run and checked before the second save below, which logs its own
            // "Saved online!!" and would hide a wrong line from the first.
            test::LogCapture capture;
            const auto out = save(mine, athleteIndex, account(row.transferTimeout));
            EXPECT_EQ(out.result, wanted) << who << ": " << out.reason.toStdString();
            const std::string after = onServer();
            EXPECT_TRUE(after == groupBytes || after == newBytes) << who << ": " << after.size() << " bytes";
            // Ties the outcome to the bytes in both directions: a save that reports success over
            // the old planning fails here, and so does one that reports a failure after it has
            // replaced the planning.
            EXPECT_EQ(after == newBytes, out.result == R::Saved) << who;
            EXPECT_GE(athletesOnServer(), group.athletes.size()) << who;
            EXPECT_EQ(capture.contains("Saved online!!"), out.result == R::Saved) << who;
            if (out.result != R::Saved) {
                EXPECT_FALSE(out.reason.isEmpty()) << who;
                EXPECT_TRUE(out.reason.contains(QString::fromUtf8(row.reasonHas)))
                    << who << ": " << out.reason.toStdString();
                // The coach reads what failed, in words; the client's text, with the server's
                // address and our temporary name, is in the console only (a temporary the server
                // kept is named shortened).
                EXPECT_FALSE(out.reason.contains(QRegularExpression("\\.[0-9a-f]{8}\\.part")))
                    << who << ": " << out.reason.toStdString();
                EXPECT_FALSE(out.reason.contains("ftp://")) << who << ": " << out.reason.toStdString();
            }
            // The server's own reply has to reach the log in both rows that refuse the rename,
            // also in the one where the reason goes on to the file that can't be deleted.
            if (row.faults.refuseRename && out.result != R::Saved) {
                const auto lines = capture.lines();
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.find("550 Renaming onto an existing file is not allowed here.") !=
                           std::string::npos;
                })) << who;
            }
            // Checked outside the failure block, so it covers the reason of a successful save too.
            EXPECT_FALSE(out.reason.contains(test::kServerPassword)) << who;

            // The server mended, the next save goes through and leaves nothing aside.
            sweepsDone();
            // The failed save's sweep has ended by now. Otherwise it could run against the mended
            // server, or beside the next save, and the run would no longer show what that save
            // removes by itself.
            test::setFtpFaults(control, {});
            const auto again = save(mine, athleteIndex, account());
            ASSERT_EQ(again.result, R::Saved) << who << ", again: " << again.reason.toStdString();
            sweepsDone();
            // Saving the same planning a second time gives the same bytes, so this holds whether
            // or not the first save went through.
            EXPECT_EQ(onServer(), newBytes) << who;
            EXPECT_EQ(serverFiles(), (QStringList{"slalom.planinfo", "slalom.planning"})) << who;
        }
    }
}

// A server that refuses to delete our temporaries for good: the first failed save says so once,
// with how many the folder holds, and promises nothing; the next one says nothing more of them.
TEST_F(FaultyServer, ARefusedDeleteIsToldOnceWithTheCountAndNeverPromised) {
    // The planning has to be there for the rename to be refused: the fault is about replacing an
    // existing file.
    put("slalom.planning", *encodeDocument(bigGroupPlanning("Coach Vale", "Server ")));
    test::FtpFaults f;
    f.file = "slalom.planning";
    f.refuseRename = true;
    f.refuseDelete = true;
    test::setFtpFaults(control, f);
    const planningdatac_v6 coach = bigGroupPlanning("Coach Local", "Mine ");
    const QString refused =
        "The server refused to replace slalom.planning (550 Renaming onto an existing file is not allowed "
        "here.); the server's planning is unchanged.";
    // The reasons expected from two equal saves in turn. They are compared whole, so a second
    // mention of the leftover file, or words added to it, would fail.
    const QString told[] = {
        refused +
            " The planning server does not let this program delete its temporary files (550 Delete "
            "operation failed.): the folder of slalom.planning holds one such file, "
            "slalom.planning.\u2026.part. It stays until the server's administrator removes it.",
        refused};
    for (const QString& reason : told) {
        const auto out = save(coach, -1, account());
        EXPECT_EQ(out.result, OnlineSaveResult::UploadFailed);
        EXPECT_EQ(out.reason, reason);
        EXPECT_FALSE(out.reason.contains("later save")) << out.reason.toStdString();
    }
    sweepsDone();
    // Each of the two failed saves leaves its own temporary. The first reason speaks of one file
    // because only one was there at that time.
    EXPECT_EQ(serverFiles().filter(QRegularExpression("\\.part$")).size(), 2);
}

// A start-up load that meets another member's save: the planning replaced between its size and
// its bytes is read once more a moment later, and taken whole; one replaced at every read is
// refused, saying it changed while it was read. An athlete's save reads it again whole too.
TEST_F(FaultyServer, ALoadThatMeetsASaveReadsTheNewPlanningOnceMoreOrSaysItChanged) {
    // The three plannings carry different coach names, which is how the checks below tell which of
    // them was loaded.
    const planningdatac_v6 first = bigGroupPlanning("Coach Vale", "Server ");
    planningdatac_v6 longer = bigGroupPlanning("Coach Longer", "Longer ");
    longer.athletes.push_back(test::plannedAthlete("Seventh", {2025}));
    planningdatac_v6 shorter = bigGroupPlanning("Coach Shorter", "S ");
    shorter.athletes.resize(3);
    // Both directions count. Measured against the size asked for first, the longer planning with
    // its seven athletes has bytes left over, and the shorter one with three ends too early.
    const struct {
        const char* why;
        const planningdatac_v6* replacement;
        bool keepReplacing;
    } rows[] = {
        {"replaced by a longer one", &longer, false},
        {"replaced by a shorter one", &shorter, false},
        {"replaced at every read", &longer, true},
    };
    for (const auto& row : rows) {
        put("slalom.planning", *encodeDocument(first));
        put("next.bin", *encodeDocument(*row.replacement));
        test::FtpFaults f;
        f.file = "slalom.planning";
        // This path starts at the server's root, unlike the names given to put(), which start in
        // the plannings folder. The server moves to these bytes once the size has been asked for.
        f.replaceAfterSize = "plannings/next.bin";
        // When false, the planning is swapped once and the second read finds it at rest. When
        // true, the second read meets a swap as well and the load has to refuse.
        f.keepReplacing = row.keepReplacing;
        test::setFtpFaults(control, f);
        const auto loaded = loadOnlinePlanningGroup(startUpFetch(), "Slalom", "Ana", test::kMemberPassword,
                                                    planningdatac_v6{});
        if (row.keepReplacing) {
            EXPECT_FALSE(loaded.planning) << row.why;
            EXPECT_EQ(loaded.refusal,
                      "slalom.planning changed on the planning server while it was read (a save replaced it "
                      "meanwhile): try again in a moment.")
                << row.why;
            continue;
        }
        ASSERT_TRUE(loaded.planning) << row.why << ": " << loaded.refusal.toStdString();
        // The load must give the replacement. The first planning's coach here would mean that
        // bytes from before the other save were used.
        EXPECT_EQ(loaded.planning->coach, row.replacement->coach) << row.why;
    }

    // An athlete's save whose read of the group planning meets another save.
    put("slalom.planning", *encodeDocument(first));
    put("next.bin", *encodeDocument(longer));
    test::FtpFaults f;
    f.file = "slalom.planning";
    f.replaceAfterSize = "plannings/next.bin";
    test::setFtpFaults(control, f);
    planningdatac_v6 athlete{};
    athlete.athletes.push_back(test::plannedAthlete("Ana herself", {2026}));
    const auto out = save(athlete, 1, account());
    ASSERT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
    // The athlete goes into the planning that the other save put there, not into the one that
    // stood at the start. The result has seven athletes with entry 1 replaced; built on the first
    // planning, it would undo the other member's save.
    planningdatac_v6 expected = longer;
    expected.athletes[1] = athlete.athletes[0];
    EXPECT_EQ(onServer(), *encodeDocument(expected));
}

TEST_F(FaultyServer, AMembersLoadDuringTheCoachsUploadsReadsAPlanningWhole) {
    // The coach saves two plannings in turn while a member loads the group planning over and
    // over: every load is one of them whole, never a part of an upload.
    const planningdatac_v6 plannings[] = {bigGroupPlanning("Coach Vale", "Server "),
                                          bigGroupPlanning("Coach Local", "Mine ")};
    const std::string bytes[] = {*encodeDocument(plannings[0]), *encodeDocument(plannings[1])};
    put("slalom.planning", bytes[0]);
    net::FtpAccount a = account();
    std::atomic<bool> done{false};
    // The coach's thread alone touches this until join(), so it needs no lock. The results are
    // checked on the main thread afterwards.
    std::vector<OnlineSaveOutcome> outs;
    std::thread coach([&] {
        // i % 2 runs 1, 0, 1, 0, 1, 0. The first save thus changes what is on the server, and the
        // last one leaves plannings[0], which the check of bytes[0] at the end relies on. With
        // another number of rounds that check may have to change.
        for (int i = 1; i <= 6; ++i) outs.push_back(save(plannings[i % 2], -1, a));
        // Set after the last result is stored; it ends the member's loop.
        done = true;
    });
    net::FtpClient member(a);
    int loads = 0, whole = 0;
    while (!done) {
        auto got = member.download("plannings/slalom.planning");
        if (!got) continue;  // the file replaced between its size and its bytes: refused, not used
        ++loads;
        if (got->toStdString() == bytes[0] || got->toStdString() == bytes[1]) ++whole;
    }
    // Joined before the results are read, and before the wait for sweeps, so that no further save
    // can start one.
    coach.join();
    sweepsDone();
    for (const auto& out : outs) EXPECT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
    // Without a single finished load the next check would compare 0 with 0 and prove nothing.
    EXPECT_GT(loads, 0);
    EXPECT_EQ(whole, loads);
    EXPECT_EQ(onServer(), bytes[0]);
    EXPECT_EQ(serverFiles(), (QStringList{"slalom.planinfo", "slalom.planning"}));
}

TEST_F(FaultyServer, ThePasswordIsNeverSentToAServerWithoutTlsUnlessTheInstallationAllowsIt) {
    put("slalom.planning", *encodeDocument(bigGroupPlanning("Coach Vale", "Server ")));
    const std::string before = onServer();
    planningdatac_v6 mine = bigGroupPlanning("Coach Local", "Mine ");
    auto secrets = std::make_shared<keychain::MemorySecretStore>();
    struct Case {
        const char* why;
        std::optional<bool> requireTls;  // none: the installation does not say
        OnlineSaveResult result;
    };
    const Case cases[] = {
        {"the installation's default", std::nullopt, OnlineSaveResult::GroupFileUnreadable},
        {"requireTls=true", true, OnlineSaveResult::GroupFileUnreadable},
        {"requireTls=false", false, OnlineSaveResult::Saved},
    };
    for (const Case& c : cases) {
        // The pointer difference is the row's index, so the cases use gatetracer-0.ini to
        // gatetracer-2.ini and none reads the settings of another.
        const QString ini = qdir() + "/gatetracer-" + QString::number(&c - cases) + ".ini";
        {
            // The inner block makes QSettings write the file when it is destroyed, before the
            // installation settings are loaded from it.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("planningServer/address", server->address());
            s.setValue("planningServer/user", test::kServerUser);
            if (c.requireTls) s.setValue("planningServer/requireTls", *c.requireTls);
        }
        // Loaded before the password is stored, because the account name the secret is kept under
        // is derived from the installation.
        const InstallationSettings installation = loadInstallationSettings(ini);
        (void)secrets->write(QLatin1String(planningServerSecretService),
                             planningServerSecretAccount(installation), test::kServerPassword);
        // Starts the log afresh, so the commands read below belong to this case. The file has to
        // exist again after the save, in the refused cases too: the server was reached, and a
        // missing PASS means that the password was held back.
        QFile::remove(commands);
        // The account comes from the installation here and not from the fixture's account(), so
        // that it carries the TLS rule under test.
        net::FtpAccount a = PlanningServer(installation, secrets).account();
        const auto out = save(mine, -1, a);
        EXPECT_EQ(out.result, c.result) << c.why << ": " << out.reason.toStdString();
        QFile log(commands);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.why;
        const QStringList sent = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        if (c.result == OnlineSaveResult::Saved) {
            // The allowed case also shows that the log does record PASS, without which its absence
            // in the other cases would mean little.
            EXPECT_TRUE(sent.contains("PASS")) << c.why;
        } else {
            EXPECT_FALSE(sent.contains("PASS")) << c.why << ": " << sent.join(' ').toStdString();
            // Not even the user name may go out; the connection has to be given up before the
            // login begins.
            EXPECT_FALSE(sent.contains("USER")) << c.why;
            EXPECT_TRUE(out.reason.contains("planningServer/requireTls"))
                << c.why << ": " << out.reason.toStdString();
            EXPECT_EQ(onServer(), before) << c.why;
        }
    }
}

TEST_F(FaultyServer, OneConnectionPerAddressServesTheCoachTheAthleteAndAMembersLoad) {
    const planningdatac_v6 group = bigGroupPlanning("Coach Vale", "Server ");
    put("slalom.planning", *encodeDocument(group));
    test::FtpFaults f;
    // The server admits one connection at a time from this address, so a save that opened a second
    // one for the upload or the sweep would be turned away.
    f.connectionsPerAddress = 1;
    test::setFtpFaults(control, f);
    planningdatac_v6 athlete{};
    athlete.athletes.push_back(test::plannedAthlete("Ana herself", {2026}));
    const planningdatac_v6 coach = bigGroupPlanning("Coach Local", "Mine ");
    for (const int athleteIndex : {-1, 1, -1, 1}) {
        // The log grows through the whole test, so logins are counted as a difference.
        const int before = logged("USER");
        const auto out = save(athleteIndex < 0 ? coach : athlete, athleteIndex, account());
        // The sweep uses the save's connection. Without this wait it could still hold the only
        // place when the next save connects.
        sweepsDone();
        EXPECT_EQ(out.result, OnlineSaveResult::Saved) << athleteIndex << ": " << out.reason.toStdString();
        EXPECT_EQ(logged("USER") - before, 1) << athleteIndex;
    }
    EXPECT_EQ(athletesOnServer(), group.athletes.size());
    // A member's load, as the start-up makes it: the group file, the planning's time and the
    // planning on one connection.
    auto server = std::make_shared<PlanningServer>(account());
    // Both functions passed to the load capture the same server object. If each had its own, the
    // second would need another login, and the server admits only one connection.
    const int before = logged("USER");
    const auto loaded = loadOnlinePlanningGroup(
        [server](const QString& path) -> Expected<QByteArray, QString> {
            auto bytes = server->fetch(path);
            if (!bytes) return Unexpected(bytes.error().message);
            return std::move(*bytes);
        },
        "Slalom", "Ana", test::kMemberPassword, planningdatac_v6{}, {}, decodeCurrentPlanning,
        [server](const QString& path) -> Expected<std::optional<qint64>, QString> {
            // The time is optional inside the result: a server may give none without that being an
            // error. The check of planningModified below asks that it did come.
            auto time = server->modificationTime(path);
            if (!time) return Unexpected(time.error().message);
            return *time;
        });
    ASSERT_TRUE(loaded.planning) << loaded.refusal.toStdString();
    EXPECT_TRUE(loaded.planningModified);
    EXPECT_EQ(logged("USER") - before, 1);
}

TEST_F(FaultyServer, TheSaveIsDoneBeforeItsSweepWhichRemovesABoundedShareOfThousandsOfTemporaries) {
    put("slalom.planning", *encodeDocument(bigGroupPlanning("Coach Vale", "Server ")));
    const int kTemporaries = 3000;
    // Dates the temporaries three days back, so that they stand for leftovers of saves long over
    // and not for uploads still going on.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(72);
    for (int i = 0; i < kTemporaries; ++i) {
        // Eight hexadecimal digits padded with zeros, the form of the program's own temporary
        // names: i = 10 gives slalom.planning.0000000a.part.
        const auto path =
            remote(QStringLiteral("slalom.planning.%1.part").arg(i, 8, 16, QLatin1Char('0')).toStdString());
        test::writeFile(path, "");
        std::filesystem::last_write_time(path, old);
    }
    const QString release = qdir() + "/release-listing";
    test::FtpFaults f;
    // The server holds back its answer to the listing until this file exists, which lets the test
    // stop the sweep at a known point.
    f.holdListingUntil = release;
    f.connectionsPerAddress = 1;
    test::setFtpFaults(control, f);
    const planningdatac_v6 coach = bigGroupPlanning("Coach Local", "Mine ");
    // The most names one sweep deals with. Two rounds must stay within the 3000 files, or the
    // exact counts below no longer hold.
    const int per = static_cast<int>(net::FtpClient::sweepNamesPerCall);
    for (int round = 1; round <= 2; ++round) {
        // The listing waits for the test: the save's result came before any of its sweep.
        const auto out = save(coach, -1, account());
        EXPECT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
        // In round 1 no listing has been answered yet, in round 2 only that of round 1. A save
        // that waited for its sweep would hang here, as the release file is written further down.
        EXPECT_EQ(logged("NLST answered"), round - 1);
        test::writeFile(release.toStdString(), "");
        sweepsDone();
        // Removed after the sweep has ended, so that the listing of the next round is held again.
        QFile::remove(release);
        EXPECT_EQ(logged("NLST answered"), round);
        EXPECT_EQ(logged("DELE"), round * per);
        // The 2 are the group file and the planning. Each round takes away its share of the
        // temporaries, and the save's own temporary must not remain.
        EXPECT_EQ(serverFiles().size(), 2 + kTemporaries - round * per);
        EXPECT_EQ(logged("USER"), round);  // the save and its sweep on one connection
    }
}

TEST_F(FaultyServer, AGroupNameTooLongForTheServersFileNamesIsToldWithItsLength) {
    const planningdatac_v6 coach = bigGroupPlanning("Coach Local", "Mine ");
    // The two lengths hit different names. With 240 characters, ".planning" makes 249, which still
    // fits in 255, but the temporary's eight digits, two dots and "part" add 14 and make 263. With
    // 300 the group's name alone is over.
    for (const int length : {240, 300}) {
        OnlineSaveRequest request;
        request.group = QString(length, QLatin1Char('g'));
        request.user = "Coach";
        request.password = test::kMemberPassword;
        request.planning = &coach;
        request.localPlanningFile = QString::fromStdString(file("local/season.planning").string());
        const auto out = saveOnline(
            request, ftpOnlineSaveServer(std::make_shared<PlanningServer>(account()), [] { return true; }));
        EXPECT_EQ(out.result, OnlineSaveResult::GroupFileUnreadable) << length;
        EXPECT_TRUE(
            out.reason.contains(QStringLiteral("The group name is too long: %1 characters").arg(length)))
            << out.reason.toStdString();
        // The fetch reaches no server and only gives an error. At 240 characters the load has no
        // temporary to name, so its refusal need not speak of the length; at 300 it must.
        const auto loaded = loadOnlinePlanningGroup(
            [](const QString&) -> Expected<QByteArray, QString> {
                return Unexpected(QStringLiteral("not asked"));
            },
            request.group, "Coach", test::kMemberPassword, planningdatac_v6{});
        EXPECT_FALSE(loaded.planning);
        if (length > 255) {
            EXPECT_TRUE(loaded.refusal.contains(QStringLiteral("%1 characters").arg(length)))
                << loaded.refusal.toStdString();
        }
    }
    // Neither length may cost a login: the name is refused before the server is asked for
    // anything.
    EXPECT_EQ(logged("USER"), 0);
}

TEST_F(FaultyServer, AStartUpLoadTheServerOrTheGroupFileRefusesSaysWhy) {
    put("slalom.planning", *encodeDocument(bigGroupPlanning("Coach Vale", "Server ")));
    struct Row {
        const char* why;
        test::FtpFaults faults;
        QString password;
        const char* refusalHas;
    };
    // The faults strike at different steps of the load. This one hits the group file, which is
    // read first; the next one hits the planning, read once the group file has admitted the
    // member.
    test::FtpFaults denied;
    denied.file = "slalom.planinfo";
    denied.denyDownload = true;
    test::FtpFaults huge;
    huge.file = "slalom.planning";
    // Announces 2147483648 bytes for a small file, so the load has to refuse on the size alone.
    // The qint64 is needed, since 2 << 30 does not fit in a 32-bit int.
    huge.announceSize = qint64{2} << 30;
    const Row rows[] = {
        {"wrong password", {}, "not-the-password", "The group file does not admit Ana"},
        {"denied group file", denied, test::kMemberPassword,
         "The planning server denied access to slalom.planinfo (550 Permission denied.)."},
        {"too large", huge, test::kMemberPassword, "slalom.planning is too large to be a planning file"},
    };
    for (const Row& row : rows) {
        test::setFtpFaults(control, row.faults);
        const auto loaded =
            loadOnlinePlanningGroup(startUpFetch(), "Slalom", "Ana", row.password, planningdatac_v6{});
        EXPECT_FALSE(loaded.planning) << row.why;
        EXPECT_TRUE(loaded.refusal.contains(QString::fromUtf8(row.refusalHas)))
            << row.why << ": " << loaded.refusal.toStdString();
    }
    // Too many hashing rounds: the group file's entry is not checked at all.
    test::setFtpFaults(control, {});
    // The entry is otherwise well formed, with a hash of 32 bytes as SHA-256 gives, so the count
    // of 10000000 is what sets it apart. The count comes from the file on the server, and working
    // through it would hold up the start-up load.
    const std::string costly =
        "pbkdf2-sha256$10000000$c2FsdHNhbHRzYWx0c2FsdA==$" + QByteArray(32, 'h').toBase64().toStdString();
    // Ana's entry alone is costly, and she is the one who loads.
    put("slalom.planinfo",
        *encodeDocument(planninginfo_v1{{"Coach", "Ana"}, {hashed, costly}, {"-1", "1"}, 7.5e8}));
    auto server = std::make_shared<PlanningServer>(account());
    const auto loaded = loadOnlinePlanningGroup(
        [server](const QString& path) -> Expected<QByteArray, QString> {
            auto bytes = server->fetch(path);
            if (!bytes) return Unexpected(bytes.error().message);
            return std::move(*bytes);
        },
        "Slalom", "Ana", test::kMemberPassword, planningdatac_v6{});
    EXPECT_FALSE(loaded.planning);
    // The refusal has to speak of the rounds. A wrong password is refused with other words, so
    // this tells the two cases apart.
    EXPECT_TRUE(loaded.refusal.contains("hashing rounds")) << loaded.refusal.toStdString();
}

}  // namespace
}  // namespace gt::planning
