// The group-file upload against a local FTP server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "ftp_server.h"
#include "log_capture.h"
#include "planning/online/ftp_upload.h"
#include "temp_dir.h"

namespace {

using gt::planning::FTPUpload;

// Uploads small group files to a local FTP server and checks what lands in its folder, what the
// caller gets back and what is logged. upload() builds a fresh client for each transfer, while
// stored() and exists() look at the server's folder on disk, so the outcome does not rest on the
// client's own report. The test of a refused rename starts a second server over the same root,
// steered by a control file.
class FtpUploadTest : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        QDir().mkpath(qdir() + "/root/plannings");
        server = std::make_unique<gt::test::LocalFtpServer>(qdir() + "/root", "coach", "pa55word");
        ASSERT_TRUE(server->running()) << server->output().toStdString();
    }
    // The client comes back by value with short time limits, so a silent server ends an upload in
    // seconds. Passing another password provokes a refused login.
    FTPUpload upload(const QString& address, const QString& password = "pa55word") const {
        FTPUpload u(address, "coach", password, "plannings/", false);
        u.connectTimeoutSeconds = 5;
        u.transferTimeoutSeconds = 20;
        return u;
    }
    std::string stored(const std::string& name) const {
        return gt::test::readFile(file("root/plannings/" + name));
    }
    bool exists(const std::string& name) const {
        return QFile::exists(qdir() + "/root/plannings/" + QString::fromStdString(name));
    }
    std::unique_ptr<gt::test::LocalFtpServer> server;
};

TEST_F(FtpUploadTest, StoresByteForByteAndReplaces) {
    gt::test::LogCapture log;
    // The length is given because the bytes are not plain text: 18 characters of JSON, a newline,
    // 0x01 and 0xff make 21. A line-end or encoding conversion on the way would change them.
    const QByteArray first("{\"people\":[\"Ana\"]}\n\x01\xff", 21);
    ASSERT_TRUE(upload(server->address()).uploadFile(first, "alpha.planinfo"));
    EXPECT_EQ(stored("alpha.planinfo"), first.toStdString());
    EXPECT_TRUE(log.contains("FTPUpload - Completed!!"));

    // A slash after the address must lead to the same remote file. The 6 new bytes replace the 21
    // old ones with no tail left behind.
    ASSERT_TRUE(upload(server->address() + "/").uploadFile("second", "alpha.planinfo"));
    EXPECT_EQ(stored("alpha.planinfo"), "second");

    // A name holding an escape sequence is stored under that literal name.
    ASSERT_TRUE(upload(server->address()).uploadFile("x", "x%2Fy.planinfo"));
    EXPECT_EQ(stored("x%2Fy.planinfo"), "x");
    // Decoded, %2F would be a slash and the file would land in a folder x.
    EXPECT_FALSE(QFile::exists(qdir() + "/root/plannings/x/y.planinfo"));
}

TEST_F(FtpUploadTest, ARefusedLoginIsReturnedAndNeverShowsThePassword) {
    gt::test::LogCapture log;
    auto result = upload(server->address(), "wrong-secret").uploadFile("data", "beta.planinfo");
    ASSERT_FALSE(result);
    EXPECT_TRUE(log.contains("Could not open stream"));
    EXPECT_FALSE(exists("beta.planinfo"));
    EXPECT_FALSE(result.error().message.contains("wrong-secret"));
    // The returned message and the log are separate ways out for the password, so both are
    // searched.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("wrong-secret"), std::string::npos) << line;
}

// The group editor shows the returned text: what failed and that the server's group file is as
// it was, not the client's text naming our temporary upload; that goes to the console.
TEST_F(FtpUploadTest, ARefusedMoveIsToldInTheCoachsWordsAndTheServersReplyIsLogged) {
    const QString control = qdir() + "/faults.json";
    gt::test::LocalFtpServer faulty(qdir() + "/root", "coach", "pa55word",
                                    {control, qdir() + "/commands.log"});
    ASSERT_TRUE(faulty.running()) << faulty.output().toStdString();
    ASSERT_TRUE(upload(faulty.address()).uploadFile("first", "gamma.planinfo"));
    // The fault is set after the first upload, so that a complete file is there for the refused
    // rename to leave alone.
    gt::test::FtpFaults f;
    f.file = "gamma.planinfo";
    f.refuseRename = true;
    gt::test::setFtpFaults(control, f);
    gt::test::LogCapture log;
    const auto result = upload(faulty.address()).uploadFile("second", "gamma.planinfo");
    ASSERT_FALSE(result);
    EXPECT_EQ(
        result.error().message,
        "The server refused to replace gamma.planinfo (550 Renaming onto an existing file is not allowed "
        "here.); the server's group file is unchanged.");
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("550 Renaming onto an existing file is not allowed here.") != std::string::npos;
    }));
    // The new content goes up under a temporary name and takes its place by the rename, so a
    // refusal there leaves the first file whole.
    EXPECT_EQ(stored("gamma.planinfo"), "first");
}

TEST_F(FtpUploadTest, NamesThatAreNoPlainFileAreRefusedUnsent) {
    gt::test::LogCapture log;
    // Sent as they are, these names would reach another folder, stand for a folder, be empty or
    // split the FTP command at the newline.
    for (const QString& name : {QString("a/b"), QString(".."), QString("."), QString(""), QString("a\\b"),
                                QString("a\nb.planinfo")}) {
        auto result = upload(server->address()).uploadFile("data", name);
        EXPECT_FALSE(result) << name.toStdString();
    }
    // An empty folder also rules out a name cut down and stored, such as "b" for "a/b".
    EXPECT_TRUE(QDir(qdir() + "/root/plannings").isEmpty());
    EXPECT_FALSE(QFile::exists(qdir() + "/root/a/b"));
    // remotePath() needs no connection, so any address will do. With an empty folder the name gets
    // no slash in front.
    EXPECT_EQ(upload("h").remotePath("g.planinfo"), "plannings/g.planinfo");
    EXPECT_EQ(FTPUpload("h", "u", "p", "").remotePath("g.planinfo"), "g.planinfo");
}

}  // namespace
