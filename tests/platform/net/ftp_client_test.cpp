// The FTP client against a local pyftpdlib server.
#include "platform/net/ftp_client.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "ftp_server.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

const QString kUser = "coach";
// Searched for in error texts below, so it has to be something no message would contain by chance.
const QString kPassword = "s3cret-Pa55";

// Collects the client's reports in order of arrival. The callbacks lock, but the test reads the
// vectors without the lock, so it relies on the reports being made by the time a client call
// returns.
struct RecordingObserver final : gt::net::FtpObserver {
    std::mutex m;
    std::vector<std::pair<bool, gt::net::FtpOperation>> outcomes;
    std::vector<double> fractions;
    void ftpSucceeded(const gt::net::FtpOperation& op) override {
        std::lock_guard l(m);
        outcomes.push_back({true, op});
    }
    // The error itself is dropped; a failure is kept as false with its operation.
    void ftpFailed(const gt::net::FtpOperation& op, const gt::net::FtpError&) override {
        std::lock_guard l(m);
        outcomes.push_back({false, op});
    }
    void ftpProgress(const gt::net::FtpOperation&, double f) override {
        std::lock_guard l(m);
        fractions.push_back(f);
    }
};

class FtpClient : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", kUser, kPassword);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server->running()) << server->output().toStdString();
    }
    // The fourth value is requireTls. With false the client still works against this server, which
    // offers no TLS.
    gt::net::FtpAccount account(const QString& password = kPassword) const {
        return {server->address(), kUser, password, false, 5, 20};
    }
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(FtpClient, UploadListDownloadCopyAndDeleteWithReports) {
    RecordingObserver observer;
    gt::net::FtpClient client(account(), &observer);
    const QByteArray payload(200000, 'p');
    ASSERT_TRUE(client.upload(payload, "plannings/slalom.planning"));
    auto names = client.list("plannings");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, QStringList{"slalom.planning"});
    auto bytes = client.download("plannings/slalom.planning");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, payload);
    // plannings/backup does not exist yet, so copy has to make the folder as well as the file.
    ASSERT_TRUE(client.copy("plannings/slalom.planning", "plannings/backup/slalom.planning"));
    EXPECT_EQ(gt::test::readFile(file("root/plannings/backup/slalom.planning")).size(), payload.size());
    auto toFile = client.downloadToFile("plannings/backup/slalom.planning", qdir() + "/local.planning");
    ASSERT_TRUE(toFile) << toFile.error().message.toStdString();
    EXPECT_EQ(gt::test::readFile(file("local.planning")).size(), payload.size());
    // A local file goes as it is read, whole.
    QByteArray large(3'000'000, '\0');
    // The pattern repeats every 17 bytes, which does not line up with power-of-two buffers: 4096
    // leaves a remainder of 16, so two neighbouring blocks that changed places would show in the
    // comparison.
    for (int i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + i % 17);
    gt::test::writeFile(file("large.bin"), large.toStdString());
    ASSERT_TRUE(client.uploadFile(qdir() + "/large.bin", "plannings/large.bin"));
    EXPECT_EQ(gt::test::readFile(file("root/plannings/large.bin")), large.toStdString());
    EXPECT_FALSE(client.uploadFile(qdir() + "/none.bin", "plannings/none.bin"));
    ASSERT_TRUE(client.remove("plannings/large.bin"));
    ASSERT_TRUE(client.remove("plannings/slalom.planning"));
    EXPECT_FALSE(QFile::exists(qdir() + "/root/plannings/slalom.planning"));
    // Deleting what is already gone is a failure, not a quiet success. It is also the last call,
    // which is why the last outcome below must be a failed Remove.
    EXPECT_FALSE(client.remove("plannings/slalom.planning"));

    // Ten operations were asked for above. The lower bound does not fix how many of them are
    // reported, and being fatal it also guards the reads of the first and last outcome.
    ASSERT_GE(observer.outcomes.size(), 7u);
    EXPECT_TRUE(observer.outcomes[0].first);
    EXPECT_EQ(observer.outcomes[0].second.kind, gt::net::FtpOperationKind::Upload);
    EXPECT_FALSE(observer.outcomes.back().first);
    EXPECT_EQ(observer.outcomes.back().second.kind, gt::net::FtpOperationKind::Remove);
    EXPECT_FALSE(observer.fractions.empty());
    // Progress is a share of the whole, from 0 to 1 with both ends allowed, not a percentage or a
    // byte count.
    for (double f : observer.fractions) EXPECT_TRUE(f >= 0 && f <= 1) << f;
}

TEST_F(FtpClient, WrongPasswordFailsAndNoTextCarriesThePassword) {
    gt::test::LogCapture capture;
    gt::net::FtpClient client(account("wrong-Secret-77"));
    auto bytes = client.download("plannings/none.planinfo");
    ASSERT_FALSE(bytes);
    // A refused login has its own kind, so a caller can tell it from an absent file although the
    // path asked for does not exist either.
    EXPECT_EQ(bytes.error().kind, gt::net::FtpErrorKind::LoginRefused);
    EXPECT_EQ(bytes.error().message, "The server refused the login (530).");
    EXPECT_FALSE(bytes.error().message.contains("wrong-Secret-77"));
    // A user name followed by a colon is how a URL with a login begins, so this catches a quoted
    // URL even if the password in it were escaped.
    EXPECT_FALSE(bytes.error().message.contains(kUser + ":"));
    auto url = client.urlFor("plannings/none.planinfo");
    ASSERT_TRUE(url);
    // The URL handed out holds no user name or password at all, so it can be shown or logged.
    EXPECT_TRUE(url->userInfo().isEmpty());
}

TEST_F(FtpClient, RequiredTlsRefusesAPlainServer) {
    auto acc = account();
    acc.requireTls = true;
    // The account carries the name of the setting that demanded TLS, and the refusal repeats it,
    // so the reader of the message learns which setting stands in the way.
    acc.requireTlsSetting = "planningServer/requireTls";
    gt::net::FtpClient client(acc);
    auto refused = client.list("plannings");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, gt::net::FtpErrorKind::NoTls);
    EXPECT_TRUE(refused.error().message.contains("planningServer/requireTls"))
        << refused.error().message.toStdString();
    // Only a file the server says is absent is absent.
    gt::net::FtpClient plain(account());
    auto missing = plain.download("plannings/none.planning");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, gt::net::FtpErrorKind::Absent);
    gt::net::FtpClient tryTls(account());  // asked for, not offered: goes on in the clear
    EXPECT_TRUE(tryTls.list("plannings"));
}

TEST_F(FtpClient, ModificationTimeOfAFileAndNoneForAMissingOne) {
    gt::test::writeFile(file("root/plannings/slalom.planning"), "{}");
    QFile f(qdir() + "/root/plannings/slalom.planning");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // MDTM answers in UTC. Read as local time, the answer would be off by the zone's offset, and
    // this date is the day European clocks go forward, when that offset changes.
    const QDateTime when(QDate(2025, 3, 30), QTime(1, 59, 58), QTimeZone::utc());
    // Qt sets file times through an open file, so the time is set before the close and the server
    // is asked after it.
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    gt::net::FtpClient client(account());
    auto time = client.modificationTime("plannings/slalom.planning");
    ASSERT_TRUE(time) << time.error().message.toStdString();
    EXPECT_EQ(*time, when.toSecsSinceEpoch());
    auto missing = client.modificationTime("plannings/none.planning");
    ASSERT_TRUE(missing) << missing.error().message.toStdString();
    // The answer has two layers: the call succeeds and the optional inside is empty when the file
    // is absent, while a refused login is an error. A caller has to look at both before using the
    // time.
    EXPECT_FALSE(*missing);
    gt::net::FtpClient refused(account("wrong"));
    auto denied = refused.modificationTime("plannings/slalom.planning");
    ASSERT_FALSE(denied);
    EXPECT_FALSE(denied.error().message.contains(kPassword));
}

TEST_F(FtpClient, UploadAndMoveReplacesTheFileInOneStepOnlyOnceTheWriterFinishes) {
    const QString folder = qdir() + "/root/plannings";
    const QString local = qdir() + "/local.planning";
    // Reads the folder afresh at each call and lists files but not folders, so the folder made
    // further down does not appear in it.
    const auto serverFiles = [&] { return QDir(folder).entryList(QDir::Files); };
    const auto onServer = [&](const QString& name) {
        return gt::test::readFile(file("root/plannings/" + name.toStdString()));
    };
    gt::net::FtpClient client(account());

    // A whole file: moved over the old one, the moved file's time told as MDTM tells it.
    gt::test::writeFile(file("local.planning"), "whole new planning");
    ASSERT_TRUE(client.upload("old", "plannings/slalom.planning"));
    // The temporary name is the target's name plus eight digits and .part, in the target's own
    // folder. The last cases of this test show that a name of another form or in another folder is
    // turned down.
    auto moved = client.uploadFileAndMove(local, "plannings/slalom.planning.00000001.part",
                                          "plannings/slalom.planning");
    // The error of an upload with a move wraps the plain FTP error together with facts about the
    // move and the temporary, hence the two steps to reach the message.
    ASSERT_TRUE(moved) << moved.error().error.message.toStdString();
    EXPECT_EQ(onServer("slalom.planning"), "whole new planning");
    EXPECT_EQ(serverFiles(), QStringList{"slalom.planning"});
    auto time = client.modificationTime("plannings/slalom.planning");
    ASSERT_TRUE(time && *time);
    // A successful move returns the modification time of the moved file, equal to what a separate
    // question to the server gives.
    EXPECT_EQ(*moved, *time);

    // A file still being written: its bytes go as they come; the server's file stays the old one
    // until the writer finishes, even once the bytes arrived under the temporary name.
    QByteArray bytes(900000, 'x');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 23);
    // Both rounds start from the same server file: the finishing round puts the old content back
    // before the abandoned one begins.
    for (bool finish : {true, false}) {
        QFile out(local);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        gt::net::GrowingFile growing;
        // Starts as a success without a time and is overwritten by the upload thread. It may be
        // read only after the join, since nothing else orders the two threads' access to it.
        gt::Expected<std::optional<qint64>, gt::net::UploadMoveError> result = std::optional<qint64>();
        std::thread upload([&] {
            result = client.uploadFileAndMove(local, "plannings/slalom.planning.00000002.part",
                                              "plannings/slalom.planning", &growing);
        });
        // Declared after the thread, so it runs before the thread is destroyed; destroying a
        // joinable std::thread ends the program. The abandon has to come before the join, because
        // an upload still waiting for more bytes would keep the join waiting too.
        const auto stop = qScopeGuard([&] {  // also when a check below fails
            growing.abandon();
            if (upload.joinable()) upload.join();
        });
        // The server keeps the last few kilobytes in its own buffer until the upload ends.
        const auto arrivedAtLeast = [&](qint64 size) {
            // Waits up to 1000 times 10 ms, about ten seconds. A new QFileInfo is made at each
            // look because one object may keep the size it read first.
            for (int wait = 0;
                 wait < 1000 && QFileInfo(folder + "/slalom.planning.00000002.part").size() < size; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return QFileInfo(folder + "/slalom.planning.00000002.part").size() >= size;
        };
        for (int at = 0; at < bytes.size(); at += 100000) {
            ASSERT_EQ(out.write(bytes.mid(at, 100000)), 100000);
            // QFile buffers what is written. Without the flush the upload could be told of bytes
            // that are not in the file yet.
            ASSERT_TRUE(out.flush());
            // The call takes the total length so far, not the size of the last piece: after the
            // third write it is told 300000.
            growing.grew(out.pos());
            // By now 500000 bytes were announced. Asking for 300000 on the server leaves room for
            // what still sits in buffers, yet proves that sending does not wait for the end.
            if (at == 400000) {
                EXPECT_TRUE(arrivedAtLeast(300000));  // sent while the file is written
            }
        }
        // 834464 of the 900000 bytes have to be there before the writer says whether it finished.
        EXPECT_TRUE(arrivedAtLeast(bytes.size() - 65536));
        EXPECT_EQ(onServer("slalom.planning"), "whole new planning") << finish;
        if (finish)
            growing.finish();
        else
            growing.abandon();
        upload.join();
        if (finish) {
            ASSERT_TRUE(result) << result.error().error.message.toStdString();
            EXPECT_EQ(onServer("slalom.planning"), bytes.toStdString());
            EXPECT_EQ(serverFiles(), QStringList{"slalom.planning"});
            // Puts the old text back, which the next round expects to find untouched after its
            // abandoned upload.
            ASSERT_TRUE(client.upload("whole new planning", "plannings/slalom.planning"));
        } else {
            ASSERT_FALSE(result);
            EXPECT_EQ(onServer("slalom.planning"), "whole new planning");  // nothing moved
            EXPECT_EQ(serverFiles(), QStringList{"slalom.planning"});      // what arrived is taken away
        }
    }

    // The move refused (a folder stands where the file goes): the server's reason, and what
    // arrived is taken away. A temporary name in another folder or not of our form, a missing
    // local file: nothing sent.
    QDir().mkpath(folder + "/taken");
    auto refused = client.uploadFileAndMove(local, "plannings/taken.00000003.part", "plannings/taken");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().error.message.contains("550")) << refused.error().error.message.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/taken").isDir());
    EXPECT_FALSE(QFile::exists(folder + "/taken.00000003.part"));
    // Each row breaks one rule and keeps the others: a temporary in another folder, a temporary
    // without digits and .part, and a local file that does not exist.
    for (const auto& [from, temporary] :
         {std::pair{local, QString("other/slalom.planning.00000004.part")},
          std::pair{local, QString("plannings/slalom.planning.new")},
          std::pair{qdir() + "/none", QString("plannings/slalom.planning.00000004.part")}}) {
        auto nothing = client.uploadFileAndMove(from, temporary, "plannings/slalom.planning");
        ASSERT_FALSE(nothing) << temporary.toStdString();
        EXPECT_FALSE(nothing.error().error.message.contains(kPassword));
    }
    // The refusals above must leave both the target and the folder listing as they were.
    EXPECT_EQ(onServer("slalom.planning"), "whole new planning");
    EXPECT_EQ(serverFiles(), QStringList{"slalom.planning"});
}

TEST_F(FtpClient, ASweepRemovesStaleTemporariesOfOursButNeverAnUploadInFlight) {
    // Every temporary of ours counts as stale here (a server clock a day ahead would make it so):
    // the one this run is sending (through another client: one client's own sweep waits for its
    // upload) is left all the same, and is moved into place once it ends.
    const QString folder = qdir() + "/root/plannings";
    gt::test::writeFile(file("root/plannings/slalom.planning.0000abcd.part"), "left by a failed save");
    // Ends in .part but lacks the eight digits before it, so the sweep has to leave it alone.
    gt::test::writeFile(file("root/plannings/notes.part"), "not ours");
    const QByteArray bytes(300000, 'n');
    gt::test::writeFile(file("local.planning"), bytes.toStdString());
    gt::net::FtpClient client(account());
    gt::net::GrowingFile growing;
    // The local file is complete, but the upload is told of 299000 of its 300000 bytes and so has
    // to wait. This holds it in flight for as long as the sweep needs.
    growing.grew(bytes.size() - 1000);
    gt::Expected<std::optional<qint64>, gt::net::UploadMoveError> result = std::optional<qint64>();
    std::thread upload([&] {
        result =
            client.uploadFileAndMove(qdir() + "/local.planning", "plannings/slalom.planning.00000005.part",
                                     "plannings/slalom.planning", &growing);
    });
    const auto stop = qScopeGuard([&] {
        growing.abandon();
        if (upload.joinable()) upload.join();
    });
    // The sweep must meet a temporary that is really on the server, so the test waits up to about
    // ten seconds for the file to appear.
    for (int wait = 0; wait < 1000 && !QFile::exists(folder + "/slalom.planning.00000005.part"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(QFile::exists(folder + "/slalom.planning.00000005.part"));
    gt::net::FtpClient sweeping(account());
    // The age is in seconds. Minus five puts the limit five seconds into the future, so even a
    // file written a moment ago counts as stale.
    sweeping.sweepTemporaries("plannings", -5);
    // QDir sorts by name by default, so the expected list is in alphabetical order.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{"notes.part", "slalom.planning.00000005.part"}));
    // The full length has to be told before the finish, so that the held back 1000 bytes belong to
    // the upload.
    growing.grew(bytes.size());
    growing.finish();
    upload.join();
    ASSERT_TRUE(result) << result.error().error.message.toStdString();
    EXPECT_EQ(gt::test::readFile(file("root/plannings/slalom.planning")), bytes.toStdString());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"notes.part", "slalom.planning"}));
}

TEST_F(FtpClient, DownloadIntoGetsTheToldSizeThenEveryByte) {
    gt::net::FtpClient client(account());
    QByteArray payload(300000, 'p');
    for (int i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(client.upload(payload, "plannings/slalom.planning"));
    // A size that no file can have, so a first callback that was not called shows up as a
    // mismatch.
    qint64 told = -2;
    int expects = 0;
    QByteArray received;
    // The first function of the sink is told the size once, before any data; the second receives
    // the bytes in pieces and has to append them in order. The empty check in the first one proves
    // that order.
    const gt::net::DownloadSink sink{
        [&](qint64 size) {
            told = size;
            ++expects;
            EXPECT_TRUE(received.isEmpty());
        },
        [&](const char* data, std::size_t size) { received.append(data, qsizetype(size)); }};
    ASSERT_TRUE(client.downloadInto("plannings/slalom.planning", sink));
    EXPECT_EQ(expects, 1);
    EXPECT_EQ(told, payload.size());
    EXPECT_EQ(received, payload);
    // The same sink is used again with its bytes still in it, so the first function would fail its
    // own check if a size were announced for an absent file.
    EXPECT_FALSE(client.downloadInto("plannings/none.planning", sink));
}

TEST_F(FtpClient, AFileReplacedBetweenItsSizeAndItsBytesIsRefusedNeverCut) {
    // A member's load while the coach's save moves a new planning into place: the size asked is
    // the old file's, the bytes sent the new one's. A longer new file must not come cut to the
    // old length, nor a shorter one pass for whole.
    const QString control = qdir() + "/faults.json";
    gt::test::LocalFtpServer faulty(qdir() + "/root", kUser, kPassword, {control, qdir() + "/commands.log"});
    ASSERT_TRUE(faulty.running()) << faulty.output().toStdString();
    gt::net::FtpClient client({faulty.address(), kUser, kPassword, false, 5, 20});
    // One new file is longer than the 200000 bytes of the old one and one is shorter, since a
    // client that stops at the told size would catch just one of the two cases.
    for (const int newLength : {250000, 150000}) {
        const QByteArray before(200000, 'o'), after(newLength, 'n');
        ASSERT_TRUE(client.upload(before, "plannings/slalom.planning"));
        // Uploaded anew in each round, because the server puts this file in the target's place
        // once the size has been asked.
        ASSERT_TRUE(client.upload(after, "plannings/next.bin"));
        gt::test::FtpFaults f;
        f.file = "slalom.planning";
        f.replaceAfterSize = "plannings/next.bin";
        gt::test::setFtpFaults(control, f);
        const auto got = client.download("plannings/slalom.planning");
        // The message is built when the check fails, which is when a value exists, so reading its
        // size there is valid.
        ASSERT_FALSE(got) << newLength << ": " << got->size() << " bytes taken";
        // The text names the size the server had told, 200000, which is the length that the
        // received bytes did not match.
        EXPECT_TRUE(got.error().message.contains("200000")) << got.error().message.toStdString();
        // With the faults cleared, size and bytes describe the same file again. The replacement
        // has already happened, so the second try returns the new content.
        gt::test::setFtpFaults(control, {});
        const auto again = client.download("plannings/slalom.planning");
        ASSERT_TRUE(again) << again.error().message.toStdString();
        EXPECT_EQ(*again, after);
    }
}

// A download within a limit: a file the server says is larger is never asked for (no RETR), and
// one whose size the server does not tell stops at the limit, so no more than the limit is
// ever held. Both are refused with the size and the limit; a file within it arrives whole.
TEST_F(FtpClient, ADownloadOverItsKindsLimitIsRefusedBeforeItsBytesAreHeld) {
    const QString control = qdir() + "/faults.json";
    const QString commands = qdir() + "/commands.log";
    gt::test::LocalFtpServer faulty(qdir() + "/root", kUser, kPassword, {control, commands});
    ASSERT_TRUE(faulty.running()) << faulty.output().toStdString();
    gt::net::FtpClient client({faulty.address(), kUser, kPassword, false, 5, 20});
    const QByteArray big(3 << 20, 'b');
    ASSERT_TRUE(client.upload(big, "plannings/big.planning"));
    // The limit is 1048576 bytes against a file of three times that. The first value is the word
    // the messages use, as in "a test file".
    const gt::FileKind kind{"test", std::uint64_t{1} << 20};
    const struct {
        const char* label;
        bool sizeTold;
        std::string refusal;
    } cases[] = {{"size told", true,
                  "big.planning is too large to be a test file (3 MB), more than the 1 MB a test file may "
                  "have: it was not downloaded"},
                 {"size not told", false,
                  "big.planning is too large to be a test file: it passed the 1 MB a test file may have and "
                  "was not downloaded further"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        gt::test::FtpFaults f;
        f.file = "big.planning";
        f.refuseSize = !c.sizeTold;
        gt::test::setFtpFaults(control, f);
        // The log is started afresh for each case, so a RETR sent in an earlier case cannot be
        // counted here.
        QFile::remove(commands);
        std::size_t held = 0;
        // Ignores the told size and adds up the bytes handed over, without keeping them.
        const gt::net::DownloadSink sink{[](qint64) {}, [&](const char*, std::size_t size) { held += size; }};
        const auto into = client.downloadInto("plannings/big.planning", sink, kind);
        ASSERT_FALSE(into);
        EXPECT_EQ(into.error().kind, gt::net::FtpErrorKind::TooLarge);
        EXPECT_EQ(into.error().message.toStdString(), c.refusal);
        // Holds in both cases, but says most when the size is not told: the piece that would pass
        // the limit must not reach the sink.
        EXPECT_LE(held, kind.maxBytes);
        QFile log(commands);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // With the size told, the refusal comes before the transfer command. Without it the client
        // has to start the transfer to find out, so RETR must be there.
        EXPECT_EQ(log.readAll().contains("RETR"), !c.sizeTold);
        const auto whole = client.download("plannings/big.planning", kind);
        ASSERT_FALSE(whole);
        EXPECT_EQ(whole.error().kind, gt::net::FtpErrorKind::TooLarge);
    }
    gt::test::setFtpFaults(control, {});
    // The limit equals the file's size exactly, 3145728 bytes, and the download is accepted: a
    // file may be as large as its limit.
    const auto within =
        client.download("plannings/big.planning", gt::FileKind{"test", std::uint64_t{3} << 20});
    ASSERT_TRUE(within) << within.error().message.toStdString();
    EXPECT_EQ(*within, big);
}

TEST_F(FtpClient, AServerWithItsOwnCertificateIsTrustedThroughTheCaFile) {
    const auto cert = gt::test::makeTestCertificate(qdir());
    ASSERT_FALSE(cert.serverPem.isEmpty());
    QDir().mkpath(qdir() + "/tls/plannings");
    // The second value makes the server insist on TLS, so the client cannot get through in the
    // clear when it rejects the certificate.
    gt::test::LocalFtpServer secure(qdir() + "/tls", kUser, kPassword, {cert.serverPem, true});
    ASSERT_TRUE(secure.running()) << secure.output().toStdString();
    gt::net::FtpAccount acc{secure.address(), kUser, kPassword, true, 5, 20};
    gt::net::FtpClient unknownCa(acc);
    auto untrusted = unknownCa.upload("x", "plannings/a.txt");  // not trusted without it
    ASSERT_FALSE(untrusted);
    EXPECT_FALSE(untrusted.error().message.contains(kPassword));
    // Looks at the server's disk: the refusal has to come before the file is created, so not even
    // an empty one may exist.
    EXPECT_FALSE(QFile::exists(qdir() + "/tls/plannings/a.txt"));
    acc.caFile = cert.caFile;
    gt::net::FtpClient trusted(acc);
    ASSERT_TRUE(trusted.upload("bytes", "plannings/a.txt"));
    auto back = trusted.download("plannings/a.txt");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "bytes");
    EXPECT_TRUE(trusted.modificationTime("plannings/a.txt"));
}

// The faulty server at TLS, breaking off every upload spoken at TLS 1.3 (as vsftpd does to a
// share of them): the second break caps the server's TLS at 1.2 for the run and the upload goes
// through on its third try; the next save, with a client of its own, goes at TLS 1.2 at once.
TEST_F(FtpClient, AServerThatBreaksUploadsAtTls13GetsTls12AfterTheSecondBreak) {
    const auto cert = gt::test::makeTestCertificate(qdir());
    ASSERT_FALSE(cert.serverPem.isEmpty());
    const QString control = qdir() + "/faults.json", commands = qdir() + "/commands.log";
    gt::test::FtpFaults f;
    f.file = "slalom.planning";
    f.breakTls13Uploads = true;
    gt::test::setFtpFaults(control, f);
    QDir().mkpath(qdir() + "/tls/plannings");
    gt::test::LocalFtpServer secure(qdir() + "/tls", kUser, kPassword, {control, commands, cert.serverPem});
    ASSERT_TRUE(secure.running()) << secure.output().toStdString();
    gt::net::FtpAccount acc{secure.address(), kUser, kPassword, true, 60, 300};
    acc.caFile = cert.caFile;
    // The log holds one command word per line, so counting lines equal to STOR gives the number of
    // upload attempts. A log that cannot be opened counts as none.
    const auto stors = [&] {
        QFile log(commands);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n').count("STOR") : 0;
    };
    gt::test::LogCapture capture;
    for (const int save : {1, 2}) {
        // The saves are filled with '1' and '2', so the comparison below tells which of them ended
        // up on the server.
        const QByteArray bytes(300000, static_cast<char>('0' + save));
        gt::net::FtpClient client(acc);
        const auto moved = client.uploadAndMove(
            bytes, gt::net::temporaryPathBeside("plannings/slalom.planning"), "plannings/slalom.planning");
        ASSERT_TRUE(moved) << save << ": " << moved.error().error.message.toStdString();
        EXPECT_TRUE(gt::test::readFile(file("tls/plannings/slalom.planning")) == bytes.toStdString()) << save;
        // The first save needs three attempts: two broken at TLS 1.3 and one that passes at TLS
        // 1.2. The second adds one, for a total of 4, although its client is new, so the lowered
        // version is remembered outside the client.
        EXPECT_EQ(stors(), save == 1 ? 3 : 4);
    }
    const auto lines = capture.lines();
    // Two lines for two breaks, both in the first save. A third would mean that the second save
    // had started at TLS 1.3 again.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("(426 Failure reading network stream.): it is sent again") !=
                                       std::string::npos;
                            }),
              2);
    EXPECT_TRUE(
        capture.contains("The server broke off the upload of plannings/slalom.planning (426 Failure "
                         "reading network stream.): it is sent again under a new temporary name, "
                         "with TLS 1.2 from now on for this server."));
    // The attempts used different temporary names, and none of them may stay behind.
    EXPECT_EQ(QDir(qdir() + "/tls/plannings").entryList(QDir::Files), QStringList{"slalom.planning"});
}

TEST_F(FtpClient, AnUntrustedCertificateIsItsOwnReasonWhetherTlsIsRequiredOrOnlyOffered) {
    const auto cert = gt::test::makeTestCertificate(qdir());
    ASSERT_FALSE(cert.serverPem.isEmpty());
    // The server's and the client's demand for TLS are set separately, because a bad certificate
    // has to stop the client even when neither side insists on encryption.
    struct Row {
        const char* why;
        bool serverRequires, clientRequires;
        QString caFile;
        bool works;
        const char* reasonHas;
    };
    const QString trusted =
        "The planning server's certificate is not trusted (self-signed certificate): ask the "
        "club for its certificate file and choose it in the online settings.";
    const Row rows[] = {
        {"required, no certificate file", true, true, {}, false, "not trusted (self-signed certificate)"},
        {"offered, TLS not required", false, false, {}, false, "not trusted (self-signed certificate)"},
        {"required, its certificate file", true, true, cert.caFile, true, ""},
        {"offered, its certificate file", false, false, cert.caFile, true, ""},
        {"a certificate file that is not there", true, true, qdir() + "/none.pem", false,
         "could not be read: choose the club's certificate file again in the online settings."},
    };
    for (const Row& row : rows) {
        // The row's position in the table gives each server its own folder, tls-0, tls-1 and so
        // on. This works because row is a reference into the array; a copy would give a
        // meaningless difference.
        const QString root = qdir() + "/tls-" + QString::number(&row - rows);
        QDir().mkpath(root + "/plannings");
        gt::test::LocalFtpServer secure(root, kUser, kPassword, {cert.serverPem, row.serverRequires});
        ASSERT_TRUE(secure.running()) << secure.output().toStdString();
        gt::net::FtpAccount acc{secure.address(), kUser, kPassword, row.clientRequires, 60, 300};
        acc.caFile = row.caFile;
        gt::net::FtpClient client(acc);
        const auto names = client.list("plannings");
        EXPECT_EQ(bool(names), row.works) << row.why;
        if (names) continue;
        // A certificate file that cannot be read has the same kind as a certificate that is not
        // trusted; the message tells them apart.
        EXPECT_EQ(names.error().kind, gt::net::FtpErrorKind::Untrusted) << row.why;
        EXPECT_TRUE(names.error().message.contains(QString::fromUtf8(row.reasonHas)))
            << row.why << ": " << names.error().message.toStdString();
        // Nothing reached the server: no temporary is said to be kept there.
        const auto upload =
            client.uploadAndMove("x", gt::net::temporaryPathBeside("plannings/a.txt"), "plannings/a.txt");
        ASSERT_FALSE(upload) << row.why;
        EXPECT_EQ(upload.error().error.kind, gt::net::FtpErrorKind::Untrusted) << row.why;
        // The temporary is given a name before connecting, but the connection is refused first, so
        // the error must not claim that something was left on the server.
        EXPECT_FALSE(upload.error().temporaryLeft) << row.why;
        // The row with an unreadable certificate file has a text of its own, checked above in
        // part. The full text applies to the rows that name no file.
        if (!row.caFile.isEmpty()) continue;
        EXPECT_EQ(names.error().message, trusted) << row.why;
        EXPECT_FALSE(names.error().message.contains(kPassword)) << row.why;
    }
}

TEST(FtpRemotePaths, ControlCharactersAndParentPartsAreRefused) {
    // A line break inside a path would end the FTP command and begin another one. Parent and
    // single-dot parts, doubled slashes and an empty path are refused as well.
    for (const char* bad : {"plannings/a\r\nDELE x", "../etc/passwd", "plannings/../x", "a//b", "", "a/./b"})
        EXPECT_FALSE(gt::net::isSafeRemotePath(QString::fromUtf8(bad))) << bad;
    // A slash at the end and blanks inside a name are allowed.
    for (const char* good : {"plannings/slalom.planinfo", "plannings/", "plannings/a b.planning"})
        EXPECT_TRUE(gt::net::isSafeRemotePath(QString::fromUtf8(good))) << good;
    gt::net::FtpClient client({"127.0.0.1:1", "u", "p"});
    EXPECT_FALSE(client.download("plannings/x\nQUIT"));
    gt::net::FtpClient noServer({"", "u", "p"});
    EXPECT_FALSE(noServer.urlFor("plannings/x"));
    // An address may bring its own scheme, user and password. The URL keeps the host and port and
    // drops the login, even though it differs from the account's.
    gt::net::FtpClient withUser({"ftp://me:pw@example.org:2121", "u", "p"});
    auto url = withUser.urlFor("plannings/a b.planning");
    ASSERT_TRUE(url);
    // QUrl's default text form shows a blank as it is, not as %20.
    EXPECT_EQ(url->toString(), "ftp://example.org:2121/plannings/a b.planning");
}

}  // namespace

namespace {

// A faulty server of its own, for the refusals a well-behaved one never gives.
class FaultyFtpServer : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        control = qdir() + "/faults.json";
        commands = qdir() + "/commands.log";
        // Written before the server starts, so the control file exists from the beginning and asks
        // for no faults.
        gt::test::setFtpFaults(control, {});
        server = std::make_unique<gt::test::LocalFtpServer>(
            qdir() + "/root", kUser, kPassword, gt::test::LocalFtpServer::Faulty{control, commands});
        ASSERT_TRUE(server->running()) << server->output().toStdString();
    }
    // Generous: only a hang reaches them.
    gt::net::FtpAccount account() const { return {server->address(), kUser, kPassword, false, 60, 300}; }
    // Counts log lines that equal the command exactly, over the whole life of the server. A test
    // that wants the count of one step has to subtract an earlier reading, and a log not yet
    // written gives 0.
    int logged(const QString& command) const {
        QFile log(commands);
        if (!log.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(QString::fromUtf8(log.readAll()).split('\n').count(command));
    }
    QString control, commands;
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(FaultyFtpServer, AListingPastItsBytesOrNamesIsRefusedAtTheLimit) {
    struct Row {
        const char* why;
        qint64 listingBytes;
        bool refused;
        const char* reasonHas;
    };
    // 31 bytes a name: 200 MB is 6.8 million names, 120,000 names 3.7 MB.
    const Row rows[] = {
        {"200 MB", qint64{200} << 20, true, "16 MB"},
        {"120,000 names", 31 * 120000, true, "more than 100000 names"},
        {"3,000 names", 31 * 3000, false, ""},
    };
    // The rows reach different limits: 209715200 bytes pass the byte limit, 3720000 bytes stay
    // below it but hold too many names, and 93000 bytes with 3000 names pass both.
    for (const Row& row : rows) {
        const QString sentLog = qdir() + "/listing-sent.txt";
        gt::test::FtpFaults f;
        f.listingBytes = row.listingBytes;
        f.listingLog = sentLog;
        gt::test::setFtpFaults(control, f);
        gt::net::FtpClient client(account());
        const auto names = client.list("plannings");
        EXPECT_EQ(!names, row.refused) << row.why;
        if (!names) {
            EXPECT_EQ(names.error().kind, gt::net::FtpErrorKind::TooLarge) << row.why;
            EXPECT_TRUE(names.error().message.contains(QString::fromUtf8(row.reasonHas)))
                << row.why << ": " << names.error().message.toStdString();
        } else {
            // An accepted listing has to be complete, not cut at some smaller bound.
            EXPECT_EQ(names->size(), 3000) << row.why;
        }
        // Stopped at the limit: the server sent not much more than 16 MB of the 200.
        QFile sent(sentLog);
        ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << row.why;
        // The client stops reading at 16 MB, but the server may have handed more to the network
        // buffers by then. 40 MB allows for that and is still far below 200.
        EXPECT_LT(sent.readAll().toLongLong(), qint64{40} << 20) << row.why;
    }
}

// A download into a local file is written as it arrives and replaces the file only whole: a
// server that does not tell the size still gives the whole file, and a transfer that breaks or
// a file that is absent leaves the local file as it was, with no temporary beside it. Held in
// memory, a body of untold size comes whole too.
TEST_F(FaultyFtpServer, ADownloadIntoAFileReplacesItOnlyWhole) {
    const std::string remote(3 << 20, 'r');
    gt::test::writeFile(file("root/plannings/slalom.planning"), remote);
    // The faults of a row are built by a lambda called on the spot, which sets the fields it needs
    // and leaves the others at their defaults.
    const struct {
        const char* label;
        gt::test::FtpFaults faults;
        const char* path;
        bool whole;
    } cases[] = {
        {"size not told",
         [] {
             gt::test::FtpFaults f;
             f.file = "slalom.planning";
             f.refuseSize = true;
             return f;
         }(),
         "plannings/slalom.planning", true},
        {"dropped half-way",
         [] {
             gt::test::FtpFaults f;
             f.file = "slalom.planning";
             f.refuseSize = true;
             // Breaks off after 1 MB of 3. The size is refused too, so the client cannot notice
             // the loss by counting and has to take it from the way the transfer ends.
             f.dropDownloadAfter = 1 << 20;
             return f;
         }(),
         "plannings/slalom.planning", false},
        {"absent", {}, "plannings/none.planning", false},
    };
    QDir().mkpath(qdir() + "/local");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Put back for each row, so that "old" afterwards means this row's download left the file
        // alone.
        gt::test::writeFile(file("local/slalom.planning"), "old");
        gt::test::setFtpFaults(control, c.faults);
        gt::net::FtpClient client(account());
        const auto got = client.downloadToFile(c.path, qdir() + "/local/slalom.planning");
        EXPECT_EQ(bool(got), c.whole) << (got ? "" : got.error().message.toStdString());
        EXPECT_EQ(gt::test::readFile(file("local/slalom.planning")), c.whole ? remote : std::string("old"));
        // Hidden files are listed too, so a temporary whose name begins with a dot would not go
        // unnoticed.
        EXPECT_EQ(QDir(qdir() + "/local").entryList(QDir::Files | QDir::Hidden),
                  QStringList{"slalom.planning"});
        // Held in memory instead, the same whole body or the same failure.
        const auto held = client.download(c.path);
        EXPECT_EQ(bool(held), c.whole);
        if (held) {
            EXPECT_EQ(held->toStdString(), remote);
        }
    }
}

TEST_F(FaultyFtpServer, AServerAnnouncingLessThanItSendsIsRefusedWithWhatArrived) {
    gt::test::writeFile(file("root/plannings/slalom.planning"), std::string(5'000'000, 'x'));
    gt::test::FtpFaults f;
    f.file = "slalom.planning";
    // The announced 1000 bytes are well within the 3 MB limit, so a check of the told size lets
    // the file through. The limit has to be applied again to the bytes as they arrive.
    f.announceSize = 1000;
    gt::test::setFtpFaults(control, f);
    gt::net::FtpClient client(account());
    const auto bytes =
        client.download("plannings/slalom.planning", gt::FileKind{"planning", std::uint64_t{3} << 20});
    ASSERT_FALSE(bytes);
    // Passing the limit outranks the mismatch with the announced size, so the kind is TooLarge.
    EXPECT_EQ(bytes.error().kind, gt::net::FtpErrorKind::TooLarge);
    const std::string message = bytes.error().message.toStdString();
    EXPECT_NE(message.find("though the server announced 1000"), std::string::npos) << message;
    EXPECT_NE(message.find("more than the 3 MB a planning file may have"), std::string::npos) << message;
    // 1000 bytes rounded to megabytes would read as 0 MB, so the announced size has to be given in
    // bytes.
    EXPECT_EQ(message.find("(0 MB)"), std::string::npos) << message;
}

TEST_F(FaultyFtpServer, OneClientKeepsOneConnectionAndASecondOneReadsTooManyConnections) {
    gt::test::writeFile(file("root/plannings/slalom.planning"), "planning");
    gt::test::FtpFaults f;
    f.connectionsPerAddress = 1;
    gt::test::setFtpFaults(control, f);
    gt::net::FtpClient client(account());
    // Every kind of operation, from two threads at once, on the one connection.
    std::vector<std::string> failures;
    std::mutex m;
    // Runs five rounds of five operations, 50 in all over the two threads. The thread number is
    // part of the path, so neither thread deletes or rewrites the other's file, while both read
    // the same planning.
    auto work = [&](int n) {
        for (int i = 0; i < 5; ++i) {
            const QString path = QStringLiteral("plannings/t%1-%2.txt").arg(n).arg(i);
            auto up = client.upload("bytes", path);
            auto down = client.download("plannings/slalom.planning");
            auto time = client.modificationTime(path);
            auto names = client.list("plannings");
            auto gone = client.remove(path);
            // Guards the shared list of failures. It is taken after the five operations, so the
            // threads still compete for the client.
            std::lock_guard lock(m);
            for (const auto* e :
                 {up ? nullptr : &up.error(), down ? nullptr : &down.error(), time ? nullptr : &time.error(),
                  names ? nullptr : &names.error(), gone ? nullptr : &gone.error()})
                if (e) failures.push_back(e->message.toStdString());
        }
    };
    std::thread other(work, 1);
    work(2);
    other.join();
    EXPECT_TRUE(failures.empty()) << failures.front();
    // One login for all 50 operations shows that they shared a connection and took turns on it,
    // instead of opening another or logging in again.
    EXPECT_EQ(logged("USER"), 1);

    // The first client must still be alive here: it holds the one connection the server allows,
    // and the second is refused because of it.
    gt::net::FtpClient second(account());  // while the first keeps its connection open
    const auto refused = second.list("plannings");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, gt::net::FtpErrorKind::Busy);
    EXPECT_TRUE(refused.error().message.contains("421 Too many connections from the same IP address."))
        << refused.error().message.toStdString();
}

TEST_F(FaultyFtpServer, ARefusedDeleteOfTheTemporaryIsToldAndTheRefusedMoveCarriesTheServersWords) {
    gt::test::writeFile(file("root/plannings/slalom.planning"), "old");
    gt::test::FtpFaults f;
    f.file = "slalom.planning";
    f.refuseRename = true;
    f.refuseDelete = true;
    gt::test::setFtpFaults(control, f);
    // Belongs to another planning but has the form of our temporaries, so it is part of the count
    // below: this file and the first refused upload make 2.
    gt::test::writeFile(file("root/plannings/other.planning.0000abcd.part"), "another member's");
    // The first refusal tells how many temporaries of ours the folder holds; the next, of the
    // same folder, tells nothing more (the coach was told once), and a new client of the same
    // run knows it too.
    QStringList temporaries;
    // The value expected in each round: 2 at the first refusal, nothing at the second, although by
    // then the folder holds three.
    for (const std::optional<std::size_t> held :
         {std::optional<std::size_t>(2), std::optional<std::size_t>()}) {
        gt::net::FtpClient client(account());
        temporaries << gt::net::temporaryPathBeside("plannings/slalom.planning");
        const auto moved = client.uploadAndMove("new", temporaries.back(), "plannings/slalom.planning");
        ASSERT_FALSE(moved);
        // Tells that the bytes had arrived and the rename was what failed. The server's line for
        // it is in reply, while the answer to the refused delete is kept apart in temporaryReply.
        EXPECT_TRUE(moved.error().atMove);
        EXPECT_EQ(moved.error().error.reply, "550 Renaming onto an existing file is not allowed here.");
        EXPECT_TRUE(moved.error().temporaryLeft);
        EXPECT_TRUE(moved.error().deleteRefused);
        EXPECT_EQ(moved.error().temporariesHeld, held);
        EXPECT_EQ(moved.error().temporaryReply, "550 Delete operation failed.");
        EXPECT_TRUE(QFile::exists(qdir() + "/root/" + temporaries.back()));
    }

    // The server mended: the next sweep of this run removes them, whatever their age.
    gt::test::setFtpFaults(control, {});
    gt::net::FtpClient client(account());
    // Called with its default age, which these new files have not reached. They go because their
    // deletion was refused earlier in this run.
    client.sweepTemporaries("plannings");
    for (const QString& temporary : temporaries) EXPECT_FALSE(QFile::exists(qdir() + "/root/" + temporary));
    EXPECT_EQ(gt::test::readFile(file("root/plannings/slalom.planning")), "old");
    // Deleting works there again: a later refusal is told again, with its count.
    gt::test::setFtpFaults(control, f);
    const auto again = client.uploadAndMove("new", gt::net::temporaryPathBeside("plannings/slalom.planning"),
                                            "plannings/slalom.planning");
    ASSERT_FALSE(again);
    // Again 2: the new temporary and the one of other.planning, which the sweep did not remove.
    // Had the sweep taken that too, the count would be 1.
    EXPECT_EQ(again.error().temporariesHeld, std::optional<std::size_t>(2));
}

// vsftpd breaks off a share of the uploads whose data connection speaks TLS 1.3: every byte
// taken, then "426 Failure reading network stream." where "226" belongs. Such an upload is sent
// once more under a new temporary name, from its first byte; what a broken one left is taken away.
TEST_F(FaultyFtpServer, AnUploadTheServerBreaksOffIsSentOnceMoreUnderANewTemporary) {
    QByteArray bytes(300000, 'n');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 19);
    gt::test::writeFile(file("local.planning"), bytes.toStdString());
    const struct {
        const char* why;
        int breaks;
        bool fromFile, saved;
    } rows[] = {
        {"one break, bytes in memory", 1, false, true},
        {"one break, a file", 1, true, true},
        {"two breaks", 2, true, false},
    };
    for (const auto& row : rows) {
        gt::test::writeFile(file("root/plannings/slalom.planning"), "old");
        gt::test::FtpFaults f;
        f.file = "slalom.planning";
        f.breakUploads = row.breaks;
        gt::test::setFtpFaults(control, f);
        // The log runs on from row to row, so the attempts of one row are the difference from this
        // reading.
        const int storsBefore = logged("STOR");
        gt::net::FtpClient client(account());
        const QString temporary = gt::net::temporaryPathBeside("plannings/slalom.planning");
        const auto moved = row.fromFile ? client.uploadFileAndMove(qdir() + "/local.planning", temporary,
                                                                   "plannings/slalom.planning")
                                        : client.uploadAndMove(bytes, temporary, "plannings/slalom.planning");
        EXPECT_EQ(bool(moved), row.saved) << row.why;
        // Two attempts in all three rows: one break is followed by a success, and two breaks end
        // the save. This server speaks no TLS, so there is no version to lower and no third try.
        EXPECT_EQ(logged("STOR") - storsBefore, 2) << row.why;
        // Compared whole, never printed: 300 KB.
        EXPECT_TRUE(gt::test::readFile(file("root/plannings/slalom.planning")) ==
                    (row.saved ? bytes.toStdString() : std::string("old")))
            << row.why;
        EXPECT_EQ(QDir(qdir() + "/root/plannings").entryList(QDir::Files), QStringList{"slalom.planning"})
            << row.why;
        if (moved) continue;
        // When the second attempt breaks too, the server's own line is passed on. Its temporary
        // has been taken away, so nothing is reported as left.
        EXPECT_EQ(moved.error().error.reply, "426 Failure reading network stream.") << row.why;
        EXPECT_FALSE(moved.error().temporaryLeft) << row.why;
    }
}

TEST_F(FaultyFtpServer, ASweepAsksAboutABoundedNumberOfNamesOldestFirstOnOneConnection) {
    const int kNames = 400;
    const auto now = std::filesystem::file_time_type::clock::now();
    // Eight hexadecimal digits padded with zeros, the form the sweep recognises: 10 becomes
    // 0000000a.
    auto name = [](int i) {
        return QStringLiteral("slalom.planning.%1.part").arg(i, 8, 16, QLatin1Char('0'));
    };
    for (int i = 0; i < kNames; ++i) {
        const auto path = file("root/plannings/" + name(i).toStdString());
        gt::test::writeFile(path, "");
        // Ages run from 72 hours for file 0 to 72 hours and 399 minutes for file 399, so a higher
        // number is an older file. All are past one and two days and far below a thousand.
        std::filesystem::last_write_time(path, now - std::chrono::hours(72) - std::chrono::minutes(i));
    }
    const QString folder = qdir() + "/root/plannings";
    auto left = [&] { return static_cast<int>(QDir(folder).entryList(QDir::Files).size()); };
    gt::net::FtpClient client(account());
    const int per = static_cast<int>(gt::net::FtpClient::sweepNamesPerCall);
    // Stale after a day: as many as the bound allows go, no more asked.
    EXPECT_EQ(client.sweepTemporaries("plannings"), static_cast<std::size_t>(per));
    EXPECT_EQ(left(), kNames - per);
    // One question about the time and one delete for each name handled, after a single listing.
    EXPECT_EQ(logged("MDTM"), per);
    EXPECT_EQ(logged("DELE"), per);
    EXPECT_EQ(logged("NLST"), 1);
    // None stale after a thousand days: each sweep asks about names it never asked about.
    int sweeps = 0;
    while (client.sweepTemporaries("plannings", 1000 * 86400) > 0) ASSERT_LT(++sweeps, kNames);
    // The division rounds up. With a bound of 150, for example, 250 names would be left and (250 +
    // 149) / 150 gives 2 sweeps.
    EXPECT_EQ(sweeps, (kNames - per + per - 1) / per);
    // Exactly one question per file so far, the deleted ones included, so the client remembers the
    // times it was told.
    EXPECT_EQ(logged("MDTM"), kNames);
    // Stale after two days, every one is: the oldest go first, without being asked again.
    std::vector<int> oldestFirst;
    // Counts down because the highest number is the oldest, and skips files the first sweep
    // removed. The result is the order in which the next sweep has to delete.
    for (int i = kNames - 1; i >= 0; --i)
        if (QFile::exists(folder + "/" + name(i))) oldestFirst.push_back(i);
    EXPECT_EQ(client.sweepTemporaries("plannings", 2 * 86400), static_cast<std::size_t>(per));
    EXPECT_EQ(logged("MDTM"), kNames);
    // The first entries, as many as the bound, must be gone and the rest must still be there.
    // Deleting the right number of the wrong files would fail here.
    for (std::size_t k = 0; k < oldestFirst.size(); ++k)
        EXPECT_EQ(QFile::exists(folder + "/" + name(oldestFirst[k])), k >= static_cast<std::size_t>(per))
            << oldestFirst[k];
    EXPECT_EQ(left(), kNames - 2 * per);
    // All the sweeps, with their hundreds of commands, went over a single login.
    EXPECT_EQ(logged("USER"), 1);
}

}  // namespace
