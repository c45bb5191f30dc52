// The online save against pyftpdlib on 127.0.0.1, with the FTP client the screen uses, asserting
// on the files in the server's folder. Also over TLS.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "log_capture.h"
#include "planning/online/online_save_server.h"
#include "planning/online/planning_server.h"
#include "planning/online_save.h"
#include "planning_fixture.h"
#include "planning_server.h"
#include "platform/crypto/password_hash.h"
#include "platform/net/ftp_client.h"
#include "records/coding/equality.h"
#include "records/planning/planning_group.h"

namespace gt::planning {
namespace {

// Builds the planning that stands on the server before a save. Its athletes are named "Server 0",
// "Server 1" and so on, all with the year 2025, so a test can tell them from the local "Mine" of
// 2026. The coach name and the single favintses entry are there to be found again after an
// athlete's save, which must not touch them.
planningdatac_v6 groupPlanning(int athletes, const char* coach = "Coach Vale") {
    planningdatac_v6 p{};
    p.coach = coach;
    for (int i = 0; i < athletes; ++i)
        p.athletes.push_back(test::plannedAthlete("Server " + std::to_string(i), {2025}));
    p.favintses.push_back(favInvervalSessions_v2{});
    return p;
}

// Fixture for saves over plain FTP. A test puts a group file and perhaps a planning on the server,
// adjusts request, calls save() and then looks at the server's folder, the local folder, the log
// and the number of questions asked. The server runs for one test only, so the files of one test
// are not seen by the next.
class OnlineSave : public test::TempDirTest {
protected:
    void SetUp() override {
        server = std::make_unique<test::PlanningServer>(qdir() + "/root");
        // A fatal check: if the server did not start, the rest of SetUp and the test body are
        // skipped, and the server's own output is shown as the reason.
        ASSERT_TRUE(server->running()) << server->output().toStdString();
        std::filesystem::create_directories(file("local"));
        mine.coach = "Coach Local";
        mine.athletes.push_back(test::plannedAthlete("Mine", {2026}));
        request.group = "Slalom";
        request.user = "Ana";
        request.password = test::kMemberPassword;
        // The request holds a pointer to the fixture's planning, not a copy, so a later change to
        // mine is what the next save sends. A test that points it at a planning of its own must
        // set it back before that planning goes out of scope.
        request.planning = &mine;
        // This names the member's own file without creating it. The upload copy,
        // savetest.planning, is expected in the same folder, so local/ has to exist before a save.
        request.localPlanningFile = QString::fromStdString(file("local/season.planning").string());
        // 1000 rounds keep the hashing short and lie far below the 3000000 that a password check
        // may take. The dereference relies on hashPassword having succeeded.
        hashed = *crypto::hashPassword(test::kMemberPassword.toStdString(), 1000);
    }
    // Writes a group file whose three lists run in parallel: names, stored passwords, permissions.
    // Only Ana has the hash of the member password; Coach has "x". The permission is the text of
    // the athlete index Ana may save, "2" for athletes[2], or "-1" for the whole planning, and has
    // to agree with request.athleteIndex in the tests that expect a save.
    void writeGroup(const std::string& permission, double savedDate = 7.5e8) {
        server->put("slalom.planinfo",
                    planninginfo_v1{{"Coach", "Ana"}, {"x", hashed}, {"-1", permission}, savedDate});
    }
    net::FtpAccount account(bool requireTls = false) const {
        net::FtpAccount a;
        a.server = server->address();
        a.user = test::kServerUser;
        a.password = test::kServerPassword;
        a.requireTls = requireTls;
        a.caFile = caFile;
        a.connectTimeoutSeconds = 5;
        a.transferTimeoutSeconds = 30;
        return a;
    }
    // Runs one save with a client of its own. The answer stands in for the user's click on the
    // question, true for Save anyway and false for Cancel, and asked counts how often the question
    // came. The change hook gets the server functions before the save starts, so a test can wrap
    // or drop one of them.
    OnlineSaveOutcome save(bool answer = true, bool requireTls = false,
                           const std::function<void(OnlineSaveServer&)>& change = {}) {
        auto client = std::make_shared<PlanningServer>(account(requireTls));
        OnlineSaveServer s = ftpOnlineSaveServer(client, [this, answer] {
            ++asked;
            return answer;
        });
        if (change) change(s);
        return saveOnline(request, s);
    }
    // Gives nullopt both when the file is absent and when it does not decode, so a test that needs
    // to know which of the two it was must also ask server->has().
    std::optional<planningdatac_v6> serverPlanning() const {
        if (!server->has("slalom.planning")) return std::nullopt;
        auto p = decodeDocument<planningdatac_v6>(server->read("slalom.planning"));
        if (!p) return std::nullopt;
        return std::move(*p);
    }
    // Looks for the server password and the member password in the lines captured so far and in
    // the reason given to the user. The lines pile up over the whole test, so one call at the end
    // also covers the earlier saves, but only the reason of the outcome passed in.
    void expectNoSecretPrinted(const OnlineSaveOutcome& out) const {
        for (const auto& line : capture.lines()) {
            EXPECT_EQ(line.find(test::kServerPassword.toStdString()), std::string::npos) << line;
            EXPECT_EQ(line.find(test::kMemberPassword.toStdString()), std::string::npos) << line;
        }
        EXPECT_FALSE(out.reason.contains(test::kServerPassword));
        EXPECT_FALSE(out.reason.contains(test::kMemberPassword));
    }
    std::string localCopy() const { return test::readFile(file("local/savetest.planning")); }
    void writeLocalCopy(const std::string& bytes) const {
        std::ofstream(file("local/savetest.planning"), std::ios::binary) << bytes;
    }
    // Sorted because directory_iterator gives no fixed order. Comparing the whole list also
    // reveals files a save left behind under names the test does not know.
    std::vector<std::string> localFolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(file("local")))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<test::PlanningServer> server;
    // What the member has on screen: coach "Coach Local" and the one athlete "Mine". An athlete's
    // save takes athletes[0] from here, whatever index that athlete has in the group.
    planningdatac_v6 mine{};
    OnlineSaveRequest request;
    std::string hashed;
    QString caFile;
    // Questions put to the user since the fixture was built. Tests that save in a loop set it back
    // to 0 before each save.
    int asked = 0;
    test::LogCapture capture;
};

TEST_F(OnlineSave, TheCoachReplacesTheGroupPlanningWhole) {
    request.user = "Coach";
    // Written directly, not through writeGroup, because there the coach's stored password is "x"
    // and the member password would not match it.
    server->put("slalom.planinfo", planninginfo_v1{{"Coach"}, {hashed}, {"-1"}, 7.5e8});
    server->put("slalom.planning", groupPlanning(3));
    const auto out = save();
    ASSERT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
    const auto uploaded = serverPlanning();
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(sameRecord(*uploaded, mine));
    EXPECT_EQ(localCopy(), server->read("slalom.planning"));  // the upload copy stays beside the file
    EXPECT_FALSE(std::filesystem::exists(file("local/season.planning")));  // the member's file is not written
    EXPECT_TRUE(out.planningModified);
    EXPECT_TRUE(capture.contains("Saved online!!"));
    EXPECT_EQ(asked, 0);
    expectNoSecretPrinted(out);
}

TEST_F(OnlineSave, TemporariesOfOursOlderThanADayGoWithTheNextSave) {
    // Left by attempts that could not remove them: taken away by the next save that sends, the
    // coach's or an athlete's. Younger ones may be another member's upload in flight; names not
    // of our form are not ours.
    server->put("slalom.planinfo", planninginfo_v1{{"Coach", "Ana"}, {hashed, hashed}, {"-1", "1"}, 7.5e8});
    // Puts a file on the server and sets its modification time back, for example 30 hours as
    // 108000 seconds. The file is opened ReadWrite because setFileTime needs an open file and this
    // mode does not truncate it.
    const auto leave = [&](const std::string& name, int hoursAgo) {
        test::writeFile(server->path(name), "part of an upload");
        QFile f(QString::fromStdString(server->path(name).string()));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * hoursAgo),
                                  QFileDevice::FileModificationTime));
    };
    // Index -1 is the coach's save and 1 is Ana's. The old files are laid out again in each round,
    // since the first save has already taken two of them away.
    for (const int athleteIndex : {-1, 1}) {
        SCOPED_TRACE(athleteIndex);
        server->put("slalom.planning", groupPlanning(3));
        // Of the four, the ones 30 and 49 hours old must go, the second even though it belongs to
        // another group and is a planinfo. The one of 2 hours is too young. The one of 72 hours is
        // old enough but has "old" where the others have eight hex digits, so it stays.
        leave("slalom.planning.0badf00d.part", 30);
        leave("other.planinfo.00c0ffee.part", 49);
        leave("slalom.planning.1234abcd.part", 2);
        leave("slalom.planning.old.part", 72);
        request.athleteIndex = athleteIndex;
        request.user = athleteIndex < 0 ? "Coach" : "Ana";
        const auto out = save();
        ASSERT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
        QThreadPool::globalInstance()->waitForDone();  // the sweep follows the save's result
        EXPECT_EQ(server->files(),
                  (QStringList{"slalom.planinfo", "slalom.planning", "slalom.planning.1234abcd.part",
                               "slalom.planning.old.part"}));
    }
}

TEST_F(OnlineSave, AnAthleteReplacesOnlyItsOwnEntry) {
    writeGroup("2");
    // Kept so the four other athletes can be compared with what was there before. Five entries
    // with index 2 leave neighbours on both sides of the replaced one, so a splice that is off by
    // one shows up.
    const planningdatac_v6 onServer = groupPlanning(5);
    server->put("slalom.planning", onServer);
    request.athleteIndex = 2;
    const auto out = save();
    ASSERT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
    const auto uploaded = serverPlanning();
    ASSERT_TRUE(uploaded);
    ASSERT_EQ(uploaded->athletes.size(), 5u);
    EXPECT_EQ(uploaded->coach, "Coach Vale");
    EXPECT_EQ(uploaded->favintses.size(), 1u);
    for (std::size_t i = 0; i < 5; ++i) {
        // The uploaded athletes[2] must be the local athletes[0]: the index in the request is the
        // place in the group's planning, not in the member's own.
        const auto& expected = i == 2 ? mine.athletes[0] : onServer.athletes[i];
        EXPECT_TRUE(sameRecord(uploaded->athletes[i], expected)) << i;
    }
}

// Two things make a save ask: a saved date in the group file newer than the loaded one, and a
// planning file whose modification time is no longer the one seen at the load. The cases vary one
// at a time, and where both agree, or no date was loaded, no question may come.
TEST_F(OnlineSave, NewerOnTheServerAsksFirst) {
    struct Case {
        const char* why;
        // The saved date the member's planning was loaded with. The group file carries 7.5e8, so
        // 7.0e8 means it was saved again since, 7.5e8 means it was not, and nullopt means there is
        // no date to compare.
        std::optional<double> loaded;
        bool touchPlanning;  // another member's upload after the load
        bool answer;
        int asks;
        OnlineSaveResult result;
    };
    const Case cases[] = {
        {"group file saved again, Cancel", 7.0e8, false, false, 1, OnlineSaveResult::Cancelled},
        {"group file saved again, Save anyway", 7.0e8, false, true, 1, OnlineSaveResult::Saved},
        {"same saved date", 7.5e8, false, false, 0, OnlineSaveResult::Saved},
        {"not loaded online", std::nullopt, false, false, 0, OnlineSaveResult::Saved},
        {"another member uploaded since the load, Cancel", 7.5e8, true, false, 1,
         OnlineSaveResult::Cancelled},
        {"another member uploaded since the load, Save anyway", 7.5e8, true, true, 1,
         OnlineSaveResult::Saved},
    };
    net::FtpClient client(account());
    for (const Case& c : cases) {
        writeGroup("-1");
        request.user = "Ana";
        server->put("slalom.planning", groupPlanning(2));
        const std::string before = server->read("slalom.planning");
        // Read after the put, because writing the file gives it a new time. FTP paths include the
        // plannings/ folder, while the test server's put, read and path take the bare file name.
        auto seen = client.modificationTime("plannings/slalom.planning");
        // The first test is that the query worked, the second that the server gave a time. Only
        // then may the value be read with the double dereference below.
        ASSERT_TRUE(seen && *seen) << c.why;
        request.loadedSavedDate = c.loaded;
        request.seenPlanningModified = **seen;
        if (c.touchPlanning) {
            QFile f(QString::fromStdString(server->path("slalom.planning").string()));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Moves the file's time 120 seconds past the one seen and leaves its bytes alone, so
            // the time alone must raise the question, and the comparison with before still holds
            // after a Cancel.
            ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(**seen + 120),
                                      QFileDevice::FileModificationTime));
        }
        asked = 0;
        const auto overwritingLines = [this] {
            const auto lines = capture.lines();
            return static_cast<int>(std::count(lines.begin(), lines.end(), "overwriting"));
        };
        // The capture keeps the lines of the earlier cases, so only the difference between the
        // counts before and after belongs to this save.
        const int overwritingBefore = overwritingLines();
        const auto out = save(c.answer);
        const int overwriting = overwritingLines() - overwritingBefore;
        EXPECT_EQ(asked, c.asks) << c.why;
        EXPECT_EQ(out.result, c.result) << c.why;
        if (c.result == OnlineSaveResult::Cancelled) {
            EXPECT_EQ(server->read("slalom.planning"), before) << c.why;
        } else {
            EXPECT_NE(server->read("slalom.planning"), before) << c.why;
            // One "overwriting" line is due where the user was asked and chose to go on, and none
            // where the save needed no question.
            EXPECT_EQ(overwriting, c.asks) << c.why;
        }
    }
}

// When the name or password does not match the group file, the planning goes to the member's own
// file, season.planning, so the work is kept. No upload copy is made, since nothing is about to be
// sent.
TEST_F(OnlineSave, ANonMemberKeepsThePlanningLocallyAndUploadsNothing) {
    struct Case {
        const char* why;
        QString user, password;
    };
    const Case cases[] = {{"unknown user", "Nobody", test::kMemberPassword},
                          {"wrong password", "Ana", "guess"},
                          {"no password kept", "Ana", ""}};
    for (const Case& c : cases) {
        writeGroup("-1");
        request.user = c.user;
        request.password = c.password;
        // Removed before each save, so that finding the file afterwards proves this case wrote it
        // and not the one before.
        std::filesystem::remove(file("local/season.planning"));
        const auto out = save();
        EXPECT_EQ(out.result, OnlineSaveResult::NotMember) << c.why;
        EXPECT_TRUE(out.writtenLocally) << c.why;
        auto local = decodeDocument<planningdatac_v6>(test::readFile(file("local/season.planning")));
        ASSERT_TRUE(local) << c.why;
        EXPECT_TRUE(sameRecord(*local, mine)) << c.why;
        EXPECT_FALSE(server->has("slalom.planning")) << c.why;
        EXPECT_FALSE(std::filesystem::exists(file("local/savetest.planning"))) << c.why;
        expectNoSecretPrinted(out);
    }
}

// Runs through the failures one after another on the same server and request. Each block relies on
// the state the one before left, so a change to the group, the athlete index, the planning pointer
// or the files has to be undone before the next block, as the resets between them do.
TEST_F(OnlineSave, FailuresSayWhyAndWriteNothingTheyShouldNot) {
    // No group file: nothing written anywhere.
    auto out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::GroupFileUnreadable);
    EXPECT_FALSE(std::filesystem::exists(file("local/savetest.planning")));
    EXPECT_FALSE(std::filesystem::exists(file("local/season.planning")));
    EXPECT_TRUE(server->files().isEmpty());

    // A group name that is not a plain stem is never sent.
    request.group = "../Slalom";
    // The group file slalom.planinfo exists from here on, so the failure comes from the name
    // "../Slalom" and not from a file that is absent.
    writeGroup("-1");
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::GroupFileUnreadable);
    EXPECT_EQ(server->files(), QStringList{"slalom.planinfo"});
    request.group = "Slalom";

    // The member's athlete is not in the group's planning, or there is none to send.
    writeGroup("7");
    request.athleteIndex = 7;
    server->put("slalom.planning", groupPlanning(5));
    // These bytes are the reference for the rest of the test. Later blocks put groupPlanning(5)
    // again and compare with them, which works because the same planning encodes to the same
    // bytes.
    const std::string five = server->read("slalom.planning");
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::NoSuchAthlete);
    EXPECT_TRUE(out.reason.contains("5")) << out.reason.toStdString();
    EXPECT_EQ(server->read("slalom.planning"), five);
    writeGroup("1");
    request.athleteIndex = 1;
    // Here index 1 does exist in the group, but the member's own planning has no athletes, so
    // there is no entry to put in its place.
    const planningdatac_v6 none{};
    request.planning = &none;
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::NoSuchAthlete);
    EXPECT_EQ(server->read("slalom.planning"), five);
    request.planning = &mine;

    // The server refuses the upload (a folder stands where the planning goes): "Oooops!" then.
    std::filesystem::remove(server->path("slalom.planning"));
    std::filesystem::create_directories(server->path("slalom.planning"));
    writeGroup("-1");
    request.athleteIndex = -1;
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::UploadFailed);
    EXPECT_FALSE(localCopy().empty());  // written before the upload, left there
    EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"}));  // nothing left aside
    std::filesystem::remove(server->path("slalom.planning"));

    // The coach's planning holds a value that cannot be written: its upload, begun while the
    // planning was encoded, is taken away and the group planning stays as it was.
    server->put("slalom.planning", groupPlanning(5));
    planningdatac_v6 broken = groupPlanning(4, "Coach Local");
    // One NaN in the third of four athletes: the coach's planning has encoded some athletes before
    // it meets the value, so an upload may already be under way. The reason must name the field,
    // "athletes".
    broken.athletes[2].year[0].micros[0].percentaje = std::nan("");
    request.planning = &broken;
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::EncodeFailed);
    EXPECT_TRUE(out.reason.contains("athletes")) << out.reason.toStdString();
    EXPECT_EQ(server->read("slalom.planning"), five);
    EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"}));
    request.planning = &mine;
    std::filesystem::remove(server->path("slalom.planning"));

    // The upload copy cannot take its name (a folder holds it) while the upload that went ahead
    // of it ends: that upload is not moved, for the coach nor for an athlete.
    server->put("slalom.planning", groupPlanning(5));
    std::filesystem::remove(file("local/savetest.planning"));
    // The folder gets an entry of its own, held, so that it is not empty and cannot be removed or
    // replaced like an empty one. For the same reason the cleanup after the loop uses remove_all.
    std::filesystem::create_directories(file("local/savetest.planning/held"));
    for (const int athleteIndex : {-1, 1}) {
        writeGroup(std::to_string(athleteIndex));
        request.athleteIndex = athleteIndex;
        out = save();
        EXPECT_EQ(out.result, OnlineSaveResult::UploadCopyFailed) << athleteIndex;
        EXPECT_EQ(server->read("slalom.planning"), five) << athleteIndex;
        EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"})) << athleteIndex;
    }
    std::filesystem::remove_all(file("local/savetest.planning"));
    std::filesystem::remove(server->path("slalom.planning"));

    // The upload copy cannot be written (its folder is gone): nothing uploaded.
    request.localPlanningFile = QString::fromStdString(file("gone/season.planning").string());
    out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::UploadCopyFailed);
    EXPECT_FALSE(server->has("slalom.planning"));
    expectNoSecretPrinted(out);
}

// With no planning on the server there is nothing to splice into, so even an athlete's save
// uploads the local planning whole, coach name included. This differs from a planning that is
// there but cannot be read, which must be left alone.
TEST_F(OnlineSave, AMissingGroupPlanningIsCreatedFromThisOne) {
    writeGroup("0");
    request.athleteIndex = 0;
    const auto out = save();
    ASSERT_EQ(out.result, OnlineSaveResult::Saved);
    const auto uploaded = serverPlanning();
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(sameRecord(*uploaded, mine));
    EXPECT_TRUE(capture.contains("create a new one"));
}

TEST_F(OnlineSave, AnAthletesSaveOverAGroupPlanningThatIsNoPlanningLeavesItAsItIs) {
    // The other athletes' work is in it: an athlete's save never starts the group's planning again.
    writeGroup("1");
    request.athleteIndex = 1;
    std::string broken = encodeDocument(groupPlanning(3)).value();
    // The text cut out is 18 characters long: 6 for the quoted key, 1 for the colon, 10 for the
    // quoted "Server 2" and 1 for the comma. The result is still valid JSON, so the failure comes
    // from the missing name in athletes[2]. Should the encoding ever change, find gives npos and
    // replace throws, so the test cannot pass by accident.
    broken.replace(broken.find("\"name\":\"Server 2\","), 18, "");  // the third athlete has no name
    { std::ofstream(server->path("slalom.planning"), std::ios::binary) << broken; }
    // A copy from an earlier save, with text no save would write, so the checks at the end can
    // tell whether this save replaced it.
    writeLocalCopy("an older upload");
    const auto out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::GroupPlanningUnreadable);
    EXPECT_TRUE(out.reason.contains("athletes[2]"))
        << out.reason.toStdString();  // where the server's file is broken
    EXPECT_EQ(server->read("slalom.planning"), broken);
    EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"}));
    EXPECT_FALSE(capture.contains("create a new one"));
    EXPECT_FALSE(capture.contains("Saved online!!"));
    // Nothing went up: the copy is the earlier one, and the splice written beside the check is gone.
    EXPECT_EQ(localCopy(), "an older upload");
    EXPECT_EQ(localFolderEntries(), (std::vector<std::string>{"savetest.planning"}));
}

// A 2 GB group planning on the server (sparse) made an athlete's save peak at 8.4 GB: it is
// refused at the size the server tells, before a byte is downloaded, with the size and the
// limit; nothing is uploaded and the server's file stays as it is. The coach's save needs
// nothing of it and replaces it.
TEST_F(OnlineSave, AGroupPlanningLargerThanAPlanningFileIsRefusedUnread) {
    writeGroup("1");
    request.athleteIndex = 1;
    const auto path = server->path("slalom.planning");
    { std::ofstream(path, std::ios::binary) << "x"; }
    // 2 << 30 is 2147483648 bytes, the 2048 MB in the reason. The file is grown from one byte by
    // resizing, because resize_file needs an existing file and this writes no data. Afterwards
    // only its size is compared, since reading it back would take 2 GB of memory.
    std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
    const auto out = save();
    EXPECT_EQ(out.result, OnlineSaveResult::GroupPlanningUnreadable);
    EXPECT_TRUE(
        out.reason.contains("slalom.planning is too large to be a planning file (2048 MB), more than "
                            "the 256 MB a planning file may have: it was not downloaded"))
        << out.reason.toStdString();
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{2} << 30);
    EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"}));
}

// Decoy entries of the athlete's name asking the most rounds a hashed entry may state made
// each save take 3.5 s a decoy: the first entry alone is looked at and refused unhashed, with
// the reason, and nothing is uploaded.
// A decoy past the most rounds a hashed entry may state is no hash this program reads: it was
// taken for a secret as written, and the save answered "not a member" with no reason.
TEST_F(OnlineSave, ADecoyEntryAskingTooMuchHashingIsRefusedUnhashed) {
    server->put("slalom.planning", groupPlanning(3));
    const std::string before = server->read("slalom.planning");
    // The first value is the most a hashed entry may state and the other two lie beyond it. All
    // three are above the 3000000 rounds a check may take and must end in the same refusal, each
    // with its own number in the reason.
    for (const char* rounds : {"10000000", "10000001", "999999999"}) {
        // A well-formed entry of four parts separated by dollar signs: scheme, rounds, salt and a
        // 32-byte key. The key is just the letter h repeated, so it is not the hash of the member
        // password.
        const std::string decoy = std::string("pbkdf2-sha256$") + rounds + "$c2FsdHNhbHRzYWx0c2FsdA==$" +
                                  QByteArray(32, 'h').toBase64().toStdString();
        // Ana is listed five times, and only the last entry has the real hash. Were the search to
        // go on past the first Ana, the password would match there and the save would succeed, so
        // the refusal shows that it stops at the first.
        server->put("slalom.planinfo", planninginfo_v1{{"Coach", "Ana", "Ana", "Ana", "Ana", "Ana"},
                                                       {"x", decoy, decoy, decoy, decoy, hashed},
                                                       {"-1", "1", "1", "1", "1", "1"},
                                                       7.5e8});
        request.athleteIndex = 1;
        const auto out = save();
        EXPECT_EQ(out.result, OnlineSaveResult::GroupFileUnreadable) << rounds;
        EXPECT_EQ(out.reason.toStdString(),
                  std::string("The group file asks ") + rounds +
                      " hashing rounds to check the password of Ana, more than a check may take (3000000): "
                      "the password was not checked. The group's coach can set it again.");
        EXPECT_EQ(server->read("slalom.planning"), before) << rounds;
    }
}

TEST_F(OnlineSave, AnAthletesSaveKeepsTheOthersBytesAndLeavesOnlyTheCopy) {
    writeGroup("0");
    request.athleteIndex = 0;
    const planningdatac_v6 onServer = groupPlanning(3);
    server->put("slalom.planning", onServer);
    writeLocalCopy("an older upload");
    const auto out = save();
    ASSERT_EQ(out.result, OnlineSaveResult::Saved) << out.reason.toStdString();
    planningdatac_v6 expected = onServer;
    expected.athletes[0] = mine.athletes[0];
    // Compared byte for byte with a fresh encoding of the expected planning, which is stricter
    // than sameRecord: the spliced file must have the same layout as one written whole, with no
    // trace of where the new athlete was put in.
    EXPECT_EQ(server->read("slalom.planning"), encodeDocument(expected).value());
    EXPECT_EQ(localCopy(), server->read("slalom.planning"));
    EXPECT_EQ(localFolderEntries(), (std::vector<std::string>{"savetest.planning"}));
    EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"}));  // no upload left aside
}

TEST_F(OnlineSave, EverySaveReplacesTheGroupPlanningInOneStep) {
    // A reader on the server sees the old planning or the new one: the upload goes under a name
    // of its own and is moved over it, for the coach's whole planning and for an athlete's.
    struct Case {
        const char* why;
        int athleteIndex;
        bool arriving;  // the group planning handed over as it arrives
    };
    int moves = 0;
    // Wraps the upload function to count its calls and check both names before passing everything
    // on unchanged. The temporary name has to begin with the planning's own name and end in .part,
    // the form by which the later sweep finds what was left behind.
    const auto countMoves = [&moves](OnlineSaveServer& s, bool arriving) {
        // The init capture copies the present function before the assignment replaces it, so inner
        // calls the real upload and not the wrapper itself.
        s.uploadAndMove = [&moves, inner = s.uploadAndMove](
                              const QString& local, const net::GrowingFile* growing, const QString& temporary,
                              const QString& remote, const net::BeforeMove& beforeMove) {
            ++moves;
            EXPECT_TRUE(temporary.startsWith("plannings/slalom.planning.") && temporary.endsWith(".part"))
                << temporary.toStdString();
            EXPECT_EQ(remote, "plannings/slalom.planning");
            return inner(local, growing, temporary, remote, beforeMove);
        };
        // Without this function the save cannot take the planning while it arrives and has to get
        // it whole first. Both ways must give the same files.
        if (!arriving) s.fetchArriving = nullptr;
    };
    const Case cases[] = {
        {"an athlete, sent while the planning arrives", 1, true},
        {"an athlete, the planning handed over whole", 1, false},
        {"the coach", -1, true},
    };
    for (const Case& c : cases) {
        moves = 0;
        writeGroup(c.athleteIndex < 0 ? "-1" : std::to_string(c.athleteIndex));
        request.athleteIndex = c.athleteIndex;
        const planningdatac_v6 onServer = groupPlanning(3);
        server->put("slalom.planning", onServer);
        planningdatac_v6 expected = onServer;
        if (c.athleteIndex < 0)
            expected = mine;
        else
            expected.athletes[static_cast<std::size_t>(c.athleteIndex)] = mine.athletes[0];
        const auto out = save(true, false, [&](OnlineSaveServer& s) { countMoves(s, c.arriving); });
        ASSERT_EQ(out.result, OnlineSaveResult::Saved) << c.why << ": " << out.reason.toStdString();
        EXPECT_EQ(server->read("slalom.planning"), encodeDocument(expected).value()) << c.why;
        EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"})) << c.why;
        EXPECT_EQ(localCopy(), server->read("slalom.planning")) << c.why;
        EXPECT_EQ(localFolderEntries(), (std::vector<std::string>{"savetest.planning"})) << c.why;
        EXPECT_TRUE(out.planningModified) << c.why;
        // Exactly one upload with a move. A direct write to the group planning would leave the
        // count at 0, and a second attempt would make it 2.
        EXPECT_EQ(moves, 1) << c.why;
    }
}

TEST_F(OnlineSave, AnUploadSinceTheLastLookIsAskedAboutRightBeforeTheMove) {
    // Another member's upload lands while ours is on its way: "Careful!" again before the move;
    // Cancel leaves the other upload and nothing of ours.
    struct Case {
        const char* why;
        int athleteIndex;
        bool answer;
        OnlineSaveResult result;
    };
    const Case cases[] = {
        {"the coach, Cancel", -1, false, OnlineSaveResult::Cancelled},
        {"the coach, Save anyway", -1, true, OnlineSaveResult::Saved},
        {"an athlete, Cancel", 1, false, OnlineSaveResult::Cancelled},
        {"an athlete, Save anyway", 1, true, OnlineSaveResult::Saved},
    };
    net::FtpClient client(account());
    for (const Case& c : cases) {
        writeGroup(c.athleteIndex < 0 ? "-1" : std::to_string(c.athleteIndex));
        request.athleteIndex = c.athleteIndex;
        server->put("slalom.planning", groupPlanning(3));
        auto seen = client.modificationTime("plannings/slalom.planning");
        ASSERT_TRUE(seen && *seen) << c.why;
        request.seenPlanningModified = **seen;
        // The loaded date equals the one in the group file and the seen time is the planning's
        // present one, so the look at the start of the save finds nothing newer. The single
        // question counted later can then only come from the look before the move.
        request.loadedSavedDate = 7.5e8;
        const auto otherUploadMeanwhile = [&](OnlineSaveServer& s) {
            // Stands between the save and the real upload to place the other member's planning at
            // the worst moment. The seen time is captured by value, since the variable it comes
            // from belongs to one round of the loop.
            s.uploadAndMove = [this, inner = s.uploadAndMove, at = **seen](
                                  const QString& local, const net::GrowingFile* growing,
                                  const QString& temporary, const QString& remote,
                                  const net::BeforeMove& beforeMove) {
                // Once our upload is whole (an athlete's follows the copy being written).
                while (growing &&
                       growing->waitBeyond(growing->now().bytes).state == net::GrowingFile::State::Growing) {
                }
                server->put("slalom.planning", groupPlanning(4, "Another coach"));
                QFile f(QString::fromStdString(server->path("slalom.planning").string()));
                EXPECT_TRUE(f.open(QIODevice::ReadWrite));
                // The time is set 300 seconds past the one seen, because a put within the same
                // second could otherwise leave the same time and the change would go unnoticed.
                EXPECT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(at + 300),
                                          QFileDevice::FileModificationTime));
                return inner(local, growing, temporary, remote, beforeMove);
            };
        };
        asked = 0;
        const auto out = save(c.answer, false, otherUploadMeanwhile);
        EXPECT_EQ(asked, 1) << c.why;
        EXPECT_EQ(out.result, c.result) << c.why << ": " << out.reason.toStdString();
        const auto now = serverPlanning();
        ASSERT_TRUE(now) << c.why;
        // The coach name tells whose file won. After Cancel it is "Another coach"; after Save
        // anyway the other upload is replaced whole, also by an athlete's save, whose splice was
        // made from the planning read before that upload.
        if (c.result == OnlineSaveResult::Cancelled)
            EXPECT_EQ(now->coach, "Another coach") << c.why;
        else
            EXPECT_NE(now->coach, "Another coach") << c.why;
        EXPECT_EQ(server->files(), (QStringList{"slalom.planinfo", "slalom.planning"})) << c.why;
    }
}

// Has none of the OnlineSave fixture's set-up, because its test starts two servers of its own, one
// with a certificate and one without.
class OnlineSaveTls : public test::TempDirTest {};

TEST_F(OnlineSaveTls, AServerRequiringTlsTakesTheUploadAndRequireTlsRefusesAPlainOne) {
    const auto cert = test::makeTestCertificate(qdir());
    ASSERT_FALSE(cert.serverPem.isEmpty());
    const test::LocalFtpServer::Tls tls{cert.serverPem, true};
    test::PlanningServer secure(qdir() + "/secure", &tls);
    ASSERT_TRUE(secure.running()) << secure.output().toStdString();
    test::PlanningServer plain(qdir() + "/plain");
    ASSERT_TRUE(plain.running());
    const std::string hashed = *crypto::hashPassword(test::kMemberPassword.toStdString(), 1000);
    // Both servers get the same group file with working passwords for Coach and Ana, so the
    // refusal on the plain one cannot come from an absent file or a wrong password.
    for (auto* s : {&secure, &plain})
        s->put("slalom.planinfo", planninginfo_v1{{"Coach", "Ana"}, {hashed, hashed}, {"-1", "1"}, 1.0});
    std::filesystem::create_directories(file("local"));
    planningdatac_v6 mine = groupPlanning(1);

    // One save against the given server, as Coach for a negative athlete index and as Ana
    // otherwise. The planning is captured by reference, so a later call sends whatever mine holds
    // by then. No function for the question is passed, and neither a loaded date nor a seen time
    // is set.
    auto run = [&](const test::PlanningServer& s, bool requireTls, int athlete = -1) {
        net::FtpAccount a{s.address(), test::kServerUser, test::kServerPassword, requireTls, 5,
                          30,          cert.caFile};
        auto client = std::make_shared<PlanningServer>(a);
        const OnlineSaveServer srv = ftpOnlineSaveServer(client, {});
        OnlineSaveRequest req;
        req.group = "Slalom";
        req.user = athlete < 0 ? "Coach" : "Ana";
        req.password = test::kMemberPassword;
        req.planning = &mine;
        req.athleteIndex = athlete;
        req.localPlanningFile = QString::fromStdString(file("local/season.planning").string());
        return saveOnline(req, srv);
    };
    test::LogCapture capture;
    EXPECT_EQ(run(secure, true).result, OnlineSaveResult::Saved);
    EXPECT_TRUE(secure.has("slalom.planning"));
    // An athlete's upload, sent while the planning arrives and moved over it, over TLS too.
    secure.put("slalom.planning", groupPlanning(3));
    planningdatac_v6 expected = groupPlanning(3);
    // The coach's save above sent the old content. From here mine is the member's own planning
    // with one athlete, whose entry must end up at athletes[1] on the server.
    mine = planningdatac_v6{};
    mine.athletes.push_back(test::plannedAthlete("Mine", {2026}));
    expected.athletes[1] = mine.athletes[0];
    const auto athleteSave = run(secure, true, 1);
    EXPECT_EQ(athleteSave.result, OnlineSaveResult::Saved) << athleteSave.reason.toStdString();
    EXPECT_TRUE(athleteSave.planningModified);
    EXPECT_EQ(secure.read("slalom.planning"), encodeDocument(expected).value());
    EXPECT_EQ(secure.files(), (QStringList{"slalom.planinfo", "slalom.planning"}));
    // With TLS required and a server that offers none, the save ends at its first step, reading
    // the group file. That is why the result is GroupFileUnreadable and not a failed upload.
    const auto refused = run(plain, true);
    EXPECT_EQ(refused.result, OnlineSaveResult::GroupFileUnreadable);
    EXPECT_FALSE(plain.has("slalom.planning"));
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find(test::kServerPassword.toStdString()), std::string::npos) << line;
        EXPECT_EQ(line.find(test::kMemberPassword.toStdString()), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace gt::planning
