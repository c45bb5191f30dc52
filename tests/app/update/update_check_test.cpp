// The update check: its decisions on tables of cases, and the whole check against a local HTTP
// server with the alert texts, the seven-day rule and the installer download.
#include "app/update/update_checker.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "local_http_server.h"
#include "log_capture.h"
#include "scripted_dialogs.h"
#include "short_transfer_times.h"
#include "small_disk.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace {

using gt::VersionNumber;

TEST(VersionCheck, NewerIsLexicographic) {
    struct Case {
        VersionNumber running, newest;
        bool outOfDate;
    };
    // The first number that differs decides: 2022.9.9 is older than 2023.1.0 although its later
    // numbers are larger, and 2024.0.0 is newer than 2023.9.9. Equal versions are not out of date.
    const Case cases[] = {{{2023, 1, 0}, {2023, 2, 0}, true},  {{2023, 1, 0}, {2023, 1, 0}, false},
                          {{2023, 1, 0}, {2022, 9, 9}, false}, {{2024, 0, 0}, {2023, 5, 0}, false},
                          {{2023, 1, 0}, {2023, 1, 1}, true},  {{2023, 1, 5}, {2023, 1, 4}, false},
                          {{2023, 9, 9}, {2024, 0, 0}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(gt::isOutOfDate(c.running, c.newest), c.outOfDate)
            << gt::versionText(c.running).toStdString() << " vs " << gt::versionText(c.newest).toStdString();
    EXPECT_EQ(gt::versionText({2023, 1, 0}), "2023 v1.0");
}

TEST(VersionCheck, ReplyUsesTheFirstElementAndRefusesWhatIsNoVersion) {
    // The second element is older than the first, so taking the last or the smallest one would
    // show.
    auto two = gt::parseVersionReply(R"([{"v0":"2023","v1":"2","v2":"1"},{"v0":"1999","v1":"0","v2":"0"}])");
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (VersionNumber{2023, 2, 1}));
    // A sign is accepted on either side of zero, and keys that aren't known are ignored.
    EXPECT_EQ(*gt::parseVersionReply(R"([{"v0":"+2024","v1":"0","v2":"-1","extra":1}])"),
              (VersionNumber{2024, 0, -1}));
    // Refused in turn: no text, an empty list, an object instead of a list, no JSON, a part left
    // out, a fraction, a letter inside the number, a JSON number where a string is expected, a
    // leading space, and a value beyond 32 bits.
    for (const char* bad :
         {"", "[]", "{}", "not json", R"([{"v0":"2023","v1":"2"}])", R"([{"v0":"2023","v1":"2.5","v2":"0"}])",
          R"([{"v0":"20x3","v1":"1","v2":"0"}])", R"([{"v0":2023,"v1":"1","v2":"0"}])",
          R"([{"v0":" 2023","v1":"1","v2":"0"}])", R"([{"v0":"99999999999","v1":"1","v2":"0"}])"})
        EXPECT_FALSE(gt::parseVersionReply(bad)) << bad;
}

TEST(VersionCheck, SevenCalendarDays) {
    // Half past midnight, so that counting dates and counting hours give different answers. 13
    // March 23:50 is only 6 days and 40 minutes back but seven dates, so a check is due; 14 March
    // 00:00, ten minutes later, is six dates and not due.
    const QDateTime now(QDate(2024, 3, 20), QTime(0, 30));
    EXPECT_FALSE(gt::isCheckDue(now.addDays(-6), now));
    EXPECT_TRUE(gt::isCheckDue(now.addDays(-7), now));
    // Fewer than 7 x 24 hours, but seven day boundaries.
    EXPECT_TRUE(gt::isCheckDue(QDateTime(QDate(2024, 3, 13), QTime(23, 50)), now));
    EXPECT_FALSE(gt::isCheckDue(QDateTime(QDate(2024, 3, 14), QTime(0, 0)), now));
    // An invalid date stands for no earlier check, and that is due at once.
    EXPECT_TRUE(gt::isCheckDue(QDateTime(), now));
}

TEST(VersionCheck, InstallerNameCarriesTheProcessor) {
    struct Case {
        const char* machine;
        const char* text;
    };
    // 32-bit and 64-bit names fall together under one text, and a machine that isn't recognised,
    // or has no name, gives "unknown" rather than a guess.
    const Case cases[] = {{"x86_64", "X86"}, {"i686", "X86"},        {"aarch64", "ARM"},
                          {"arm64", "ARM"},  {"riscv64", "unknown"}, {"", "unknown"}};
    for (const Case& c : cases)
        EXPECT_EQ(gt::processorTextForMachine(c.machine).toStdString(), c.text) << c.machine;
    EXPECT_EQ(gt::installerArchiveName({2023, 2, 1}, "ARM"), "gk2023_2p1_installer_ARM.dmg.zip");
    EXPECT_EQ(gt::installerArchiveName({2023, 2, 1}, "X86"), "gk2023_2p1_installer_X86.dmg.zip");
    // The answer depends on the machine running the test, so only membership in the three texts
    // can be checked.
    const QString here = gt::currentProcessorText();
    EXPECT_TRUE(here == "X86" || here == "ARM" || here == "unknown") << here.toStdString();
}

// Runs a real UpdateChecker against the local server, with scripted dialogs and a preferences file
// and Downloads folder of its own. Members are destroyed in reverse order, so the checker goes
// before the server and the state declared above it.
class UpdateCheck : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        // The running version is 2023 v1.0, which the reply in newer, 2023 v2.0, exceeds.
        state.versionMajor = 2023;
        state.versionMinor = 1;
        state.versionPatch = 0;
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        // The plain pointer is taken before the move, after which the state owns the dialogs.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        // Addresses the program would open are recorded instead, and true tells the caller that
        // opening worked.
        state.openURL = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        gt::installAppState(&state);
        gt::UpdateEnvironment env;
        env.installation.versionCheckURL = server.base().toString() + "/api/version_copy.php";
        // Ends with a slash because the archive's name follows directly, as the installer paths in
        // the tests show.
        env.installation.installerFolderURL = server.base().toString() + "/todownload/";
        env.installation.downloadPageURL = "https://downloads.example.invalid/gk";
        env.installation.webSiteURL = "www.example.invalid";
        env.installation.supportMail = "support@example.invalid";
        env.preferencesFile = qdir() + "/prefs.ini";
        env.downloadsFolder = qdir() + "/Downloads";
        // A function that reads the member when called, so a test can still change processor after
        // SetUp has built the checker.
        env.processorText = [this] { return processor; };
        checker = std::make_unique<gt::UpdateChecker>(env);
        gt::Preferences prefs(env.preferencesFile);
        // The starting point is 30 days back, so a check is due and a newly stored date is easy to
        // tell from the old one.
        prefs.setDate(gt::pref::LastVersionCheck, lastCheck);
    }
    void TearDown() override { gt::installAppState(nullptr); }

    void replyWith(int status, const QByteArray& body) {
        server.setReply("/api/version_copy.php", {status, body});
    }
    // The ASSERT ends only this helper when it fails; the calling test goes on and fails on its
    // own expectations.
    void check(bool reportIfCurrent) {
        QSignalSpy done(checker.get(), &gt::UpdateChecker::checkFinished);
        checker->checkForUpdates(reportIfCurrent);
        // QSignalSpy::wait counts only signals emitted while it waits. So checkFinished has to
        // come later through the event loop, even for a check that gives up straight away.
        ASSERT_TRUE(done.wait(gt::test::hangMs));
    }
    void checkAndDownload() {
        // Attached before the check, because answer 0, "Download directly", starts the download
        // from inside it.
        QSignalSpy downloaded(checker.get(), &gt::UpdateChecker::downloadFinished);
        dialogs->answerAlert(0);
        check(false);
        ASSERT_TRUE(downloaded.wait(gt::test::hangMs));
    }
    QDateTime storedLastCheck() {
        // Reads through a new Preferences object, so the value comes from what the checker stored
        // and not from a copy held by the test.
        return gt::Preferences(qdir() + "/prefs.ini").dateValue(gt::pref::LastVersionCheck);
    }
    QString downloaded(const char* name) { return qdir() + "/Downloads/" + name; }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
    gt::test::LocalHttpServer server;
    std::unique_ptr<gt::UpdateChecker> checker;
    std::vector<QUrl> opened;
    QString processor = "X86";
    const QDateTime lastCheck = QDateTime::currentDateTime().addDays(-30);
    const QByteArray newer = R"([{"v0":"2023","v1":"2","v2":"0"}])";
};

TEST_F(UpdateCheck, NewerVersionOffersTheInstaller) {
    replyWith(200, newer);
    dialogs->answerAlert(2);  // Maybe later
    check(false);
    // The check alone makes one request; a second would mean that the installer was fetched
    // although the coach chose to wait.
    ASSERT_EQ(server.requests().size(), 1u);
    const gt::test::HttpRequest r = server.requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.body, "table=version");

    ASSERT_EQ(dialogs->alerts.size(), 1u);  // Maybe later shows nothing more
    EXPECT_EQ(dialogs->alerts[0].message, "An update is waiting you!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Your current version is GK 2023 v1.0 and the newest version is GK 2023 v2.0 \n\nGo to "
              "www.example.invalid/ to download");
    EXPECT_EQ(dialogs->alerts[0].buttons,
              (QStringList{"Download directly", "Download from website", "Maybe later"}));
    // The new date is about now, which is lastCheck plus 30 days. Comparing with 29 leaves a day
    // of slack for the clock and for the precision of the stored date.
    EXPECT_GT(storedLastCheck(), lastCheck.addDays(29));
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, DownloadFromWebsiteOpensTheDownloadPage) {
    replyWith(200, newer);
    dialogs->answerAlert(1);
    check(false);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("https://downloads.example.invalid/gk"));
    // Still one request: the program leaves this download to the browser.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UpdateCheck, SameVersionSpeaksOnlyWhenAskedFor) {
    replyWith(200, R"([{"v0":"2023","v1":"1","v2":"0"}])");
    check(false);
    EXPECT_TRUE(dialogs->alerts.empty());
    // A silent check still counts as done and moves the date.
    EXPECT_GT(storedLastCheck(), lastCheck.addDays(29));
    check(true);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "You have the latest version :)");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Thank you for using Gate Tracer. If you have any suggestion, please contact us.");
    EXPECT_TRUE(dialogs->alerts[0].buttons.isEmpty());
}

TEST_F(UpdateCheck, UnusableRepliesShowNothingAndKeepTheLastCheck) {
    // Three replies that arrive well but hold no version, and one that holds a good version under
    // status 500, which must be refused for its status alone.
    for (auto [status, body] : {std::pair<int, QByteArray>{200, "<html>maintenance</html>"},
                                {200, "[]"},
                                {200, R"([{"v0":"new","v1":"1","v2":"0"}])"},
                                {500, newer}}) {
        gt::test::LogCapture capture;
        replyWith(status, body);
        // Even a check that was asked to report shows no alert here; the log is the one trace it
        // leaves.
        check(true);
        EXPECT_TRUE(dialogs->alerts.empty()) << body.toStdString();
        // With the old date kept, the next automatic check stays due instead of being put off for
        // seven days.
        EXPECT_EQ(storedLastCheck(), lastCheck) << body.toStdString();
        EXPECT_FALSE(capture.lines().empty());
    }
}

// A version reply is a short list: one padded past its limit is refused, though it would read,
// whether it announces its length or streams until the connection closes.
TEST_F(UpdateCheck, AVersionReplyLargerThanItsLimitIsRefused) {
    // Two mebibytes of spaces after the list. JSON allows trailing white space, so nothing but the
    // size can be the reason for refusing it.
    const QByteArray padded = newer + QByteArray(2 << 20, ' ');
    for (const bool announced : {true, false}) {
        gt::test::LogCapture capture;
        // The last field leaves out the announced length, so in the second round the size shows
        // only as the bytes arrive.
        server.setReply("/api/version_copy.php", {200, padded, false, {}, {}, 65536, {}, -1, !announced});
        check(false);
        EXPECT_TRUE(dialogs->alerts.empty());
        EXPECT_EQ(storedLastCheck(), lastCheck);
        std::string said;
        for (const std::string& line : capture.lines()) said += line + "\n";
        EXPECT_NE(said.find("The reply is too large to be a version reply"), std::string::npos) << said;
    }
}

TEST_F(UpdateCheck, ServerThatIsNotThereIsOnlyLogged) {
    // The checker is given its environment when it is built, so a changed address needs a copy of
    // the environment and a new checker.
    auto env = checker->environment();
    env.installation.versionCheckURL = "http://127.0.0.1:1/version_copy.php";
    checker = std::make_unique<gt::UpdateChecker>(env);
    gt::test::LogCapture capture;
    check(true);
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_EQ(storedLastCheck(), lastCheck);
    EXPECT_FALSE(capture.lines().empty());
}

TEST_F(UpdateCheck, InstallerIsSavedToDownloadsAndNeverMadeExecutable) {
    replyWith(200, newer);
    // The name comes from version 2023 v2.0 and processor X86. The body doesn't end as a zip
    // archive does, yet it is kept, because it is as long as announced.
    server.setReply("/todownload/gk2023_2p0_installer_X86.dmg.zip", {200, QByteArray(70000, 'z')});
    checkAndDownload();
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].method, "GET");
    QFile file(downloaded("gk2023_2p0_installer_X86.dmg.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(70000, 'z'));
    EXPECT_FALSE(file.permissions() &
                 (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    // Hidden files are listed too, so a temporary file with a leading dot would be counted.
    EXPECT_EQ(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).size(),
              1);  // no partial file left
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "You have the latest version :)");
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              "The installer has been downloaded to the Downloads folder. Open it and drag the app into the "
              "Applications folder");
    EXPECT_TRUE(opened.empty());  // never opened
}

TEST_F(UpdateCheck, FailedDownloadSaysUpsAndSavesNothing) {
    replyWith(200, newer);  // the installer path answers 404
    checkAndDownload();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Ups!");
    const QString prefix =
        "There was an error downloading the installer. Try again or download it from our website.\n\nError:";
    EXPECT_TRUE(dialogs->alerts[1].informativeText.startsWith(prefix));
    // Some reason must follow the fixed text; its wording isn't checked here.
    EXPECT_GT(dialogs->alerts[1].informativeText.size(), prefix.size());
    EXPECT_TRUE(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(UpdateCheck, AnInstallerAlreadyThereIsNotReplaced) {
    replyWith(200, newer);
    server.setReply("/todownload/gk2023_2p0_installer_X86.dmg.zip", {200, "new"});
    QDir().mkpath(qdir() + "/Downloads");
    // Puts a file with the very name the download would use in place before the check starts.
    gt::test::writeFile(file("Downloads/gk2023_2p0_installer_X86.dmg.zip"), "old");
    checkAndDownload();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Ups!");
    // The old bytes are untouched, and the count below shows that the new ones weren't kept under
    // a second name either.
    EXPECT_EQ(gt::test::readFile(file("Downloads/gk2023_2p0_installer_X86.dmg.zip")), "old");
    EXPECT_EQ(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A zip archive's bytes as far as the check of its end goes: filler, then the end record.
QByteArray zipArchive(int filler) {
    // The end record is 4 + 18 = 22 bytes, so a filler of 70000 gives the 70022 bytes named in the
    // messages below. The length 4 is passed explicitly for the signature's bytes.
    return QByteArray(filler, 'z') + QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

// Only a whole installer is kept: one as long as it announced, or, announcing nothing, one that
// ends as a zip archive does. A body cut short, announced or not, is removed and said.
TEST_F(UpdateCheck, AnInstallerCutShortIsRemovedAndSaid) {
    const QByteArray path = "/todownload/gk2023_2p0_installer_X86.dmg.zip";
    const QByteArray whole = zipArchive(70000);
    // Where a reply has 50000, the body stops after that many bytes. With a length announced, the
    // shortfall is counted against it; without one, the 50000 bytes are all filler and have no end
    // record, which is the only sign that something was lost.
    const struct {
        const char* label;
        gt::test::HttpReply reply;
        QString problem;  // empty: kept
    } cases[] = {
        {"announced and whole", {200, whole}, {}},
        {"no length and whole", {200, whole, false, {}, {}, 0, {}, -1, true}, {}},
        {"announced, cut short",
         {200, whole, false, {}, {}, 0, {}, 50000},
         "The download was cut short: 50000 of the 70022 bytes announced arrived."},
        {"no length, cut short",
         {200, whole, false, {}, {}, 0, {}, 50000, true},
         "The download was cut short: the 50000 bytes that arrived are no whole zip archive."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An installer left by the case before would stop the next download, since an existing
        // file isn't replaced.
        QDir(qdir() + "/Downloads").removeRecursively();
        // Keeps the indexes fixed for each case: alert 0 is the offer, alert 1 the outcome.
        dialogs->alerts.clear();
        replyWith(200, newer);
        server.setReply(path, c.reply);
        checkAndDownload();
        ASSERT_EQ(dialogs->alerts.size(), 2u);
        const QStringList left = QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden);
        if (c.problem.isEmpty()) {
            EXPECT_EQ(dialogs->alerts[1].message, "You have the latest version :)");
            EXPECT_EQ(left, QStringList{"gk2023_2p0_installer_X86.dmg.zip"});
            EXPECT_EQ(gt::test::readFile(file("Downloads/gk2023_2p0_installer_X86.dmg.zip")),
                      whole.toStdString());
            continue;
        }
        EXPECT_EQ(dialogs->alerts[1].message, "Ups!");
        EXPECT_EQ(dialogs->alerts[1].informativeText,
                  "There was an error downloading the installer. Try again or download it from our "
                  "website.\n\nError: " +
                      c.problem);
        // What did arrive must be deleted again, not left as a shorter archive.
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
}

// An installer announcing more than an installer may be is refused at its headers, and one
// larger than the Downloads folder's free space before it fills the disk.
TEST_F(UpdateCheck, AnInstallerTooLargeForItsLimitOrTheDiskIsRefused) {
    const QByteArray path = "/todownload/gk2023_2p0_installer_X86.dmg.zip";
    replyWith(200, newer);
    // Two bytes are sent under a header that announces 3145728000, which is 3000 x 1024 x 1024.
    // The refusal therefore has to come from the header and not from counting the body.
    server.setReply(path, {200, "PK", false, {{"Content-Length", "3145728000"}}});
    checkAndDownload();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_TRUE(dialogs->alerts[1].informativeText.endsWith(
        "Error: The installer is too large (3000 MB announced; at most 1024 MB)."))
        << dialogs->alerts[1].informativeText.toStdString();
    EXPECT_TRUE(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A file system of one mebibyte to download into. Where it can't be mounted, the test is
    // marked as skipped from here on, after the limit above has been checked.
    gt::test::SmallDisk disk(dir() / "small", std::size_t{1} << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs without root";
    auto env = checker->environment();
    env.downloadsFolder = qdir() + "/small";
    checker = std::make_unique<gt::UpdateChecker>(env);
    // An archive of two mebibytes for a disk of one. If its length is announced, it is compared
    // with the free space beforehand; if not, only the failing write can tell, and the text
    // differs accordingly.
    const struct {
        const char* label;
        gt::test::HttpReply reply;
        QString said;
    } cases[] = {
        {"announced",
         {200, zipArchive(2 << 20)},
         "Error: The Downloads folder has 1 MB free; the installer needs 2 MB."},
        {"not announced",
         {200, zipArchive(2 << 20), false, {}, {}, 0, {}, -1, true},
         "Error: the disk is full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        dialogs->alerts.clear();
        server.setReply(path, c.reply);
        checkAndDownload();
        ASSERT_EQ(dialogs->alerts.size(), 2u);
        EXPECT_TRUE(dialogs->alerts[1].informativeText.endsWith(c.said))
            << dialogs->alerts[1].informativeText.toStdString();
        // Nothing may stay behind, above all in the second case, where part of the archive had
        // already been written.
        EXPECT_TRUE(QDir(qdir() + "/small").entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A version address and an installer address that answer and then drip a byte at a time are
// held to their deadlines: the check only logs it, the download says it and keeps nothing.
TEST_F(UpdateCheck, ServersThatDripPassTheirDeadlines) {
    // Lives to the end of the test, so that the check and the download both run under it.
    const gt::test::ShortTransferTimes times(std::chrono::milliseconds(400));
    {
        // The inner block limits the captured log to the version check.
        gt::test::LogCapture capture;
        // The spaces keep the reply valid and only make it long, so time and not content is what
        // ends this check.
        server.setReply("/api/version_copy.php", gt::test::dripping(newer + QByteArray(100000, ' ')));
        check(true);
        EXPECT_TRUE(dialogs->alerts.empty());
        EXPECT_EQ(storedLastCheck(), lastCheck);
        EXPECT_TRUE(
            capture.contains("Update check: the version address took longer than the 1 s it may take"));
    }
    // The version address must answer normally again, or the check would not get as far as
    // offering the installer.
    replyWith(200, newer);
    server.setReply("/todownload/gk2023_2p0_installer_X86.dmg.zip", gt::test::dripping(zipArchive(100000)));
    checkAndDownload();
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_TRUE(dialogs->alerts[1].informativeText.endsWith(
        "Error: The server took longer than the 1 s it may take."))
        << dialogs->alerts[1].informativeText.toStdString();
    EXPECT_TRUE(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The download the coach asked for shows its progress; Cancel stops it, keeps nothing and says so.
TEST_F(UpdateCheck, TheInstallerDownloadShowsItsProgressAndCancelKeepsNothing) {
    // The helper checkAndDownload isn't used because it waits for the end, while this test has to
    // act in the middle of the download. The dripping reply keeps it running until then.
    replyWith(200, newer);
    server.setReply("/todownload/gk2023_2p0_installer_X86.dmg.zip", gt::test::dripping(zipArchive(100000)));
    QSignalSpy downloaded(checker.get(), &gt::UpdateChecker::downloadFinished);
    dialogs->answerAlert(0);
    check(false);
    ASSERT_EQ(dialogs->progressRequests.size(), 1u);
    EXPECT_EQ(dialogs->progressRequests[0].message, "Downloading the installer");
    EXPECT_TRUE(dialogs->progressRequests[0].informativeText.endsWith("gk2023_2p0_installer_X86.dmg.zip"));
    ASSERT_TRUE(dialogs->progressShown());
    // Cancelling before a byte has arrived would prove less: here part of the archive is already
    // in when it is stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->lastProgress().first > 0; }, gt::test::hangMs));
    EXPECT_EQ(dialogs->lastProgress().second, 100000 + 22);  // the announced length
    dialogs->pressCancel();
    // The count is asked first, because pressCancel may already have emitted the signal and wait
    // would then sit out its full time for another one.
    ASSERT_TRUE(downloaded.count() > 0 || downloaded.wait(gt::test::hangMs));
    EXPECT_FALSE(dialogs->progressShown());
    // Cancelling has an alert of its own, not the "Ups!" of a failed download.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "The installer download was cancelled.");
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              "Nothing was kept in " + QDir::toNativeSeparators(qdir() + "/Downloads") + ".");
    EXPECT_TRUE(QDir(qdir() + "/Downloads").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(UpdateCheck, ProcessorThatFormsNoAddressDownloadsNothing) {
    // Set after SetUp, and read by the checker when it needs the text for the archive's name.
    processor = "error in CPU type";
    replyWith(200, newer);
    dialogs->answerAlert(0);
    check(false);
    // There is no signal to wait for when nothing starts, so the event loop runs briefly to give
    // an unwanted request time to reach the server.
    QTest::qWait(50);
    EXPECT_EQ(server.requests().size(), 1u);
    // Only the offer was shown; the download that can't be formed adds no alert.
    EXPECT_EQ(dialogs->alerts.size(), 1u);
}

TEST_F(UpdateCheck, AutomaticCheckRunsAfterSevenCalendarDays) {
    replyWith(200, newer);
    dialogs->answerAlert(2);
    gt::Preferences prefs(qdir() + "/prefs.ini");
    prefs.setDate(gt::pref::LastVersionCheck, QDateTime::currentDateTime().addDays(-6));
    // Written out at once, so that the checker's own reading of the file finds the new date.
    prefs.sync();
    {
        gt::test::LogCapture capture;
        checker->checkForUpdatesIfDue();
        // Again a short run of the event loop, since a check that isn't due emits nothing to wait
        // for.
        QTest::qWait(50);
        EXPECT_FALSE(capture.contains("did check for updates"));
        EXPECT_TRUE(server.requests().empty());
    }
    // One day further back crosses the limit: six days above gave no request, seven give exactly
    // one.
    prefs.setDate(gt::pref::LastVersionCheck, QDateTime::currentDateTime().addDays(-7));
    prefs.sync();
    gt::test::LogCapture capture;
    QSignalSpy done(checker.get(), &gt::UpdateChecker::checkFinished);
    checker->checkForUpdatesIfDue();
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    EXPECT_TRUE(capture.contains("did check for updates"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UpdateCheck, IncompatibleFileAlertOffersACheck) {
    replyWith(200, R"([{"v0":"2023","v1":"1","v2":"0"}])");
    QSignalSpy done(checker.get(), &gt::UpdateChecker::checkFinished);
    // No answer is queued, so the scripted dialogs take the first button, and the check it starts
    // finds the running version to be the newest.
    checker->showIncompatibleFileAlert();  // first button: Check version
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "The imported file is not compatible. Be sure you have the latest GK version.");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Check version", "Cancel"}));
    // The check started from this alert reports its result even when nothing is newer, as one the
    // coach asked for.
    EXPECT_EQ(dialogs->alerts[1].message, "You have the latest version :)");

    gt::test::LogCapture capture;
    dialogs->answerAlert(1);
    checker->showIncompatibleFileAlert();
    EXPECT_TRUE(capture.contains("default"));
    // The count stays at the one request of the first half, so Cancel started no check.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UpdateCheck, AddressesMustBeHttpsExceptOnThisMachine) {
    // Plain http passes only for the loopback address, which is what lets these tests use their
    // local server. Other schemes and an empty address are refused.
    EXPECT_TRUE(gt::isAllowedDownloadURL(QUrl("https://example.invalid/todownload/x.zip")));
    EXPECT_TRUE(gt::isAllowedDownloadURL(QUrl("http://127.0.0.1:8080/x")));
    EXPECT_FALSE(gt::isAllowedDownloadURL(QUrl("http://example.invalid/x")));
    EXPECT_FALSE(gt::isAllowedDownloadURL(QUrl("ftp://example.invalid/x")));
    EXPECT_FALSE(gt::isAllowedDownloadURL(QUrl("")));

    auto env = checker->environment();
    // With no address to ask, the check must still emit checkFinished, or the wait in check would
    // fail; it sends no request and shows no alert.
    env.installation.versionCheckURL.clear();
    checker = std::make_unique<gt::UpdateChecker>(env);
    check(true);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(UpdateCheck, ContactOpensAMailToTheSupportAddress) {
    checker->correoA();
    ASSERT_EQ(opened.size(), 1u);
    // The address is the supportMail of the environment, handed to openURL behind the mailto
    // scheme.
    EXPECT_EQ(opened[0].toString(), "mailto:support@example.invalid");
}

}  // namespace
