/*
 * Checks how run videos and gate clips are asked for, fetched and accepted, in two layers. The
 * session tests drive DownloadSession by hand: tick() asks a fake for transfers, the test plays
 * the answers through onFetched or onListed, and a fake probe says which files exist. The transfer
 * tests run MediaTransfers against a local HTTP server or a media folder and look at what is left
 * on disk. There the answers come through Qt's event loop, so a test has to wait for its callback
 * before it looks at the results. The last test covers the host check.
 */
#include <gtest/gtest.h>
#include <QTest>

#include <filesystem>
#include <map>
#include <optional>

#include "downloader/download_session.h"
#include "downloader/host_status.h"
#include "downloader/media_transfers.h"
#include "downloader/run_codes.h"
#include "downloader/session_folders.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "support/local_http_server.h"
#include "support/short_transfer_times.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::downloader {
namespace {
namespace fs = std::filesystem;

// Gives bytes that start like an MP4 file: a box length of 0x18 and the type ftyp, then the fill
// character. The total stays at size as long as size is at least 8.
QByteArray mp4(int size, char fill = 'v') {
    QByteArray b(size, fill);
    // The length 8 is passed because the text starts with zero bytes, which would otherwise end it
    // at once. The literal is split in two because f is a hex digit and would be read as part of
    // the \x18 escape.
    b.replace(0, 8,
              QByteArray("\0\0\0\x18"
                         "ftyp",
                         8));
    return b;
}

// Stores each request instead of carrying it out, so a test can count the jobs, read their ids and
// decide when and how each one ends. Nothing finishes until the test calls onFetched or onListed.
class FakeTransfers : public Transfers {
public:
    std::vector<FetchJob> jobs;
    std::vector<int> listings;
    void fetch(const FetchJob& job) override { jobs.push_back(job); }
    void listGateClips(int id) override { listings.push_back(id); }
};

// A path that is not in sizes counts as a file that cannot be probed. Tests make a video appear,
// or grow, by setting its entry between two ticks.
class FakeProbe : public FileProbe {
public:
    std::map<std::string, std::int64_t> sizes;
    std::optional<ProbedFile> probe(const fs::path& f) override {
        auto it = sizes.find(f.string());
        if (it == sizes.end()) return std::nullopt;
        return ProbedFile{it->second};
    }
};

// Builds the row through addRun, so that it carries a proper run code, then sets the destination
// and the fix flag directly. at(0) throws if addRun gave no row.
downloaderStruct waitingRow(const std::string& dest, bool fix = false) {
    auto r = addRun({"MK1", "H1", "12", "Ann", "", false}).rows.at(0);
    r.downloadURL = dest;
    r.fix = fix;
    return r;
}

TEST(DownloadSession, countdownAndInterval) {
    FakeTransfers t;
    FakeProbe p;
    DownloadSession s(t, p);
    std::vector<downloaderStruct> rows;
    s.setRows(&rows);
    EXPECT_FALSE(s.setInterval(0));
    EXPECT_FALSE(s.setInterval(-5));
    EXPECT_TRUE(s.setInterval(3));
    int checking = 0;
    std::vector<std::string> labels;
    // The first tick already checks, and then each third one does: ticks 1, 4 and 7 show "3 s" and
    // call the callback, which makes three checks in seven ticks. The refused intervals 0 and -5
    // leave no trace in this count.
    for (int i = 0; i < 7; ++i) labels.push_back(s.tick(nullptr, [&] { ++checking; }));
    EXPECT_EQ(labels, (std::vector<std::string>{"3 s", "2 s", "1 s", "3 s", "2 s", "1 s", "3 s"}));
    EXPECT_EQ(checking, 3);
}

TEST(DownloadSession, aRowInFlightIsAskedOnceAndAPresentVideoEndsIt) {
    FakeTransfers t;
    FakeProbe p;
    DownloadSession s(t, p);
    std::vector<downloaderStruct> rows = {waitingRow("/d/a.mp4")};
    s.setRows(&rows);
    s.setService(parseMediaService("http://127.0.0.1:1"));
    // With an interval of 1 each tick is a check, so a tick that adds no job shows that the row
    // was held back and not that the countdown was still running.
    s.setInterval(1);
    s.tick();
    ASSERT_EQ(t.jobs.size(), 2u);  // even and odd at once
    EXPECT_TRUE(t.jobs[0].url.path().startsWith("/even/"));
    EXPECT_TRUE(t.jobs[1].url.path().startsWith("/odd/"));
    s.tick();
    EXPECT_EQ(t.jobs.size(), 2u);  // still in flight
    t.onFetched({t.jobs[0].id, false, "404"});
    s.tick();
    EXPECT_EQ(t.jobs.size(), 2u);  // the odd one still runs
    t.onFetched({t.jobs[1].id, false, "404"});
    s.tick();
    EXPECT_EQ(t.jobs.size(), 4u);  // asked again once nothing runs
    t.onFetched({t.jobs[2].id, false, ""});
    t.onFetched({t.jobs[3].id, false, ""});
    // Exactly 2000 bytes is still too small: the row stays at Waiting and both folders are asked
    // again, which brings the jobs from 4 to 6. One byte more, further down, makes the row
    // Downloaded.
    p.sizes["/d/a.mp4"] = 2000;
    s.tick();
    EXPECT_EQ(rows[0].status, "Waiting");
    EXPECT_EQ(t.jobs.size(), 6u);
    t.onFetched({t.jobs[4].id, true, ""});
    t.onFetched({t.jobs[5].id, false, ""});
    p.sizes["/d/a.mp4"] = 2001;
    std::vector<int> changed;
    s.tick(&changed);
    EXPECT_EQ(rows[0].status, "Downloaded");
    EXPECT_EQ(changed, std::vector<int>{0});
    // A finished row is reported as changed only on the tick that finished it, and it is not asked
    // for again, so the job count stays at 6.
    changed.clear();
    s.tick(&changed);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(t.jobs.size(), 6u);
}

TEST(DownloadSession, evenThenOddAsksTheOddFolderOnlyAfterAFailure) {
    FakeTransfers t;
    FakeProbe p;
    DownloadSession s(t, p);
    std::vector<downloaderStruct> rows = {waitingRow("/d/a.mp4")};
    s.setRows(&rows);
    // A service given as a folder path yields jobs with localSource filled in, where an http
    // address yields jobs with a url.
    s.setService(parseMediaService("/mnt/cams"));
    s.setMode(DownloadSession::Mode::EvenThenOdd);
    s.tick();
    ASSERT_EQ(t.jobs.size(), 1u);
    EXPECT_EQ(t.jobs[0].localSource, "/mnt/cams/even/cslmk1----------------heat000100--_12.mp4");
    // The failure itself starts the request to the odd folder, with no tick in between. Once that
    // one has failed too, the row is no longer in flight and a later check may ask again.
    t.onFetched({t.jobs[0].id, false, "1 not working"});
    ASSERT_EQ(t.jobs.size(), 2u);
    EXPECT_TRUE(t.jobs[1].localSource.startsWith("/mnt/cams/odd/"));
    t.onFetched({t.jobs[1].id, false, "2 not working"});
    EXPECT_FALSE(s.inFlight("/d/a.mp4"));
}

class SessionWithFiles : public test::TempDirTest {};

TEST_F(SessionWithFiles, gateClipsOfTheDayAreFetchedAndRecorded) {
    std::vector<downloaderStruct> rows = {waitingRow("", true)};
    // The row comes in without a destination. Preparing the session fills in downloadURL and
    // writes the category's analysis file into the same folder, which is why both paths below are
    // derived from the row.
    const SessionPreparation prep =
        prepareSession(rows, dir(), {"WC1", "Tacen", false}, "", emptyBase(0).info, true);
    const fs::path categoryFile = fs::path(rows[0].downloadURL).parent_path() / "splits_MK1_H1.gkx";
    EXPECT_EQ(prep.written, std::vector<fs::path>{categoryFile});
    FakeTransfers t;
    FakeProbe p;
    // The video counts as present from the start, so the first tick marks the row Downloaded and,
    // as its fix flag is set, asks for the list of gate clips.
    p.sizes[rows[0].downloadURL] = 5000;
    DownloadSession s(t, p);
    std::vector<fs::path> rewritten;
    s.onAnalysisFileWritten = [&](const fs::path& f) { rewritten.push_back(f); };
    s.setRows(&rows);
    s.setService(parseMediaService("http://127.0.0.1:1"));
    s.setDate(2024, 6, 1);
    s.tick();
    ASSERT_EQ(t.listings.size(), 1u);
    EXPECT_EQ(rows[0].status, "Downloaded");
    const std::string unit = "Canoe_CSL-SL----------------HEATS000100";
    // Only g1 matches both the unit and the day. The date of g2, 2024_6_10, begins with 2024_6_1,
    // so a plain search for the date would wrongly take it; g3 has the right day but another unit.
    t.onListed(t.listings[0],
               {{QUrl("http://127.0.0.1:1/GateRecordingService/g1.mp4"), {}, "g1_" + unit + "_2024_6_1.mp4"},
                {QUrl("http://127.0.0.1:1/GateRecordingService/g2.mp4"), {}, "g2_" + unit + "_2024_6_10.mp4"},
                {QUrl("http://127.0.0.1:1/GateRecordingService/g3.mp4"), {}, "g3_SFNL_2024_6_1.mp4"}});
    ASSERT_EQ(t.jobs.size(), 1u);
    EXPECT_EQ(t.jobs[0].destination,
              fs::path(rows[0].downloadURL).parent_path() / ("g1_" + unit + "_2024_6_1.mp4"));
    // The clip's name is in the analysis file as soon as its transfer has been requested: no
    // onFetched has been played at this point.
    EXPECT_EQ(rewritten, std::vector<fs::path>{categoryFile});
    auto rec = readAnalysisFile(categoryFile);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->athletes[0].fixcameras, std::vector<std::string>{"g1_" + unit + "_2024_6_1.mp4"});
}

// Fixture with a real server and real transfers. Members are destroyed in reverse order, so
// transfers goes first, while the server and the outcomes its callback writes to still exist.
class Transfers_ : public test::TempDirTest {
protected:
    test::LocalHttpServer server;
    std::vector<FetchOutcome> outcomes;
    std::unique_ptr<MediaTransfers> transfers;
    void SetUp() override {
        transfers = std::make_unique<MediaTransfers>(parseMediaService(server.base().toString()));
        transfers->onFetched = [this](const FetchOutcome& o) { outcomes.push_back(o); };
    }
    // Starts all jobs at once and runs the event loop until each has reported. Outcomes are stored
    // in the order in which they end, so with several jobs an index into outcomes need not match
    // the order of the jobs.
    void fetchAll(const std::vector<std::pair<QByteArray, fs::path>>& jobs) {
        outcomes.clear();
        int id = 1;
        for (auto& [path, dest] : jobs) transfers->fetch({id++, server.url(path), {}, dest});
        ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == jobs.size(); }, gt::test::hangMs));
    }
    // Looks only at the top level of the test folder, so a partial file in a subfolder or on
    // another disk has to be checked for separately.
    std::vector<std::string> leftovers() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir()))
            if (e.path().filename().string().find("partial") != std::string::npos)
                out.push_back(e.path().string());
        return out;
    }
};

// Both folders are fetched into the same destination, as the session does when it asks them at
// once. The file must end up as the one real video, whatever the other answer was, and neither
// transfer may leave a partial file.
TEST_F(Transfers_, onlyARealVideoTakesThePlace) {
    const QByteArray video = mp4(8000);
    struct Case {
        const char* name;
        test::HttpReply even, odd;
        bool kept;
    };
    // At 3000 bytes the page is larger than the 2000 that the session still treats as no video,
    // and one case serves it with status 200. Neither a good size nor a good status is enough to
    // keep it.
    QByteArray page(3000, 'p');
    page.replace(0, 6, "<html>");
    // Has a proper video start but breaks off after 4000 of its 9000 bytes, so its first bytes
    // alone would not give it away.
    test::HttpReply cut{200, mp4(9000)};
    cut.cutAfter = 4000;
    const Case cases[] = {
        {"even200_odd404short", {200, video}, {404, QByteArray(100, 'e')}, true},
        {"even404page_odd200", {404, page}, {200, video}, true},
        {"even200html", {200, page}, {404, page}, false},
        {"cut", cut, {404, QByteArray(100, 'e')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(QByteArray("/even/") + c.name + ".mp4", c.even);
        server.setReply(QByteArray("/odd/") + c.name + ".mp4", c.odd);
        const fs::path dest = file(std::string(c.name) + ".mp4");
        fetchAll(
            {{QByteArray("/even/") + c.name + ".mp4", dest}, {QByteArray("/odd/") + c.name + ".mp4", dest}});
        EXPECT_EQ(fs::exists(dest), c.kept);
        if (c.kept) {
            EXPECT_EQ(QByteArray::fromStdString(test::readFile(dest)), video);
        }
        EXPECT_TRUE(leftovers().empty());
    }
}

// A body that says neither its length nor comes in chunks ends where the server closes, and a
// cut one closes just as cleanly: it is kept only when the video holds all its frames.
TEST_F(Transfers_, aBodyWithoutLengthIsKeptOnlyWhenItsVideoIsWhole) {
    if (!test::ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed to make the video";
    test::VideoSpec clip;
    clip.name = "whole.mp4";
    clip.seconds = 3;
    clip.indexFirst = true;  // a cut copy still opens: only its missing frames tell
    // The source gets its own folder because it is called whole.mp4, like the destination of the
    // second case, and a file already at the destination is not replaced.
    fs::create_directories(dir() / "made");
    const fs::path made = test::makeVideo(dir() / "made", clip);
    ASSERT_FALSE(made.empty());
    const QByteArray video = QByteArray::fromStdString(test::readFile(made));
    struct Case {
        const char* name;
        qint64 cutAfter;
        bool kept;
    };
    // The cut copy ends after two thirds of the bytes; -1 sends the whole body.
    for (const Case c : {Case{"cut", video.size() * 2 / 3, false}, Case{"whole", -1, true}}) {
        SCOPED_TRACE(c.name);
        test::HttpReply reply{200, video};
        reply.noLength = true;
        reply.cutAfter = c.cutAfter;
        server.setReply(QByteArray("/even/") + c.name + ".mp4", reply);
        const fs::path dest = file(std::string(c.name) + ".mp4");
        fetchAll({{QByteArray("/even/") + c.name + ".mp4", dest}});
        EXPECT_EQ(outcomes[0].kept, c.kept) << outcomes[0].console;
        EXPECT_EQ(fs::exists(dest), c.kept);
        if (c.kept) {
            EXPECT_EQ(QByteArray::fromStdString(test::readFile(dest)), video);
        }
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(Transfers_, aPresentVideoIsNeverReplaced) {
    const fs::path dest = file("a.mp4");
    // The two videos differ in fill and size, so the comparison below shows which one is on disk.
    // The old one stays even though the new one is valid and larger.
    test::writeFile(dest, mp4(3000, 'o').toStdString());
    server.setReply("/even/a.mp4", {200, mp4(9000, 'n')});
    fetchAll({{"/even/a.mp4", dest}});
    EXPECT_FALSE(outcomes[0].kept);
    EXPECT_EQ(test::readFile(dest), mp4(3000, 'o').toStdString());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(Transfers_, closingMidDownloadLeavesNoPartialFile) {
    // 200 chunks at 20 ms each take about four seconds, which leaves time to catch both transfers
    // half done.
    test::HttpReply slow{200, mp4(200000)};
    slow.chunkSize = 1000;
    slow.chunkInterval = std::chrono::milliseconds(20);
    server.setReply("/even/a.mp4", slow);
    server.setReply("/even/b.mp4", slow);
    transfers->fetch({1, server.url("/even/a.mp4"), {}, file("a.mp4")});
    transfers->fetch({2, server.url("/even/b.mp4"), {}, file("b.mp4")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Waits until both partial files hold data. Closing earlier could pass simply because
            // nothing had been written yet.
            const auto parts = leftovers();
            return parts.size() == 2 && fs::file_size(parts[0]) > 0 && fs::file_size(parts[1]) > 0;
        },
        gt::test::hangMs));
    // Destroying the object has to stop the transfers and remove their files by itself, without
    // reporting an outcome: its owner may be going away too.
    transfers.reset();  // the window closes with both transfers running
    EXPECT_TRUE(leftovers().empty());
    EXPECT_FALSE(fs::exists(file("a.mp4")));
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(Transfers_, aRunCodeTravelsAsOneSegment) {
    auto service = *parseMediaService(server.base().toString());
    // Unescaped, the slash in this code would start another folder and the question mark a query.
    // The path is checked as the server received it, with %2F and %3F in their place.
    const QUrl url = runVideoUrl(service, "even", "men's kayak/cross? 3");
    outcomes.clear();
    transfers->fetch({1, url, {}, file("x.mp4")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.size() == 1; }, gt::test::hangMs));
    ASSERT_EQ(server.requestedPaths().size(), 1u);
    EXPECT_EQ(server.requestedPaths()[0], "/even/men%27s%20kayak%2Fcross%3F%203.mp4");
}

TEST_F(Transfers_, theGateIndexGivesItsClips) {
    // The first link is relative and lies under the index; the second leads to another folder of
    // the same host and is left out.
    server.setReply("/GateRecordingService/",
                    {200, R"(<a href="c1.mp4">1</a> <a href="/elsewhere/c2.mp4">2</a>)"});
    std::vector<GateClip> clips;
    bool done = false;
    transfers->onListed = [&](int, std::vector<GateClip> c) { clips = std::move(c), done = true; };
    transfers->listGateClips(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, gt::test::hangMs));
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].lastComponent, "c1.mp4");
}

// A disk that fills while a video arrives or is copied from a media folder is named as such,
// not as a transfer cut short, and the partial file goes.
TEST_F(Transfers_, aFullDiskIsNamedAsSuch) {
    // The disk holds 1 MiB and the video has 4 MiB, so writing fails part of the way through.
    test::SmallDisk disk(file("small"), 1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    server.setReply("/even/big.mp4", {200, mp4(4 << 20)});
    fetchAll({{"/even/big.mp4", disk.folder() / "big.mp4"}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].kept);
    EXPECT_NE(outcomes[0].console.find("(the disk is full)"), std::string::npos) << outcomes[0].console;
    // The text for a cancelled request must not appear, since it would hide the real cause from
    // the user.
    EXPECT_EQ(outcomes[0].console.find("Operation canceled"), std::string::npos) << outcomes[0].console;

    test::writeFile(file("cams/even/big.mp4"), mp4(4 << 20).toStdString());
    MediaTransfers local(parseMediaService(QString::fromStdString(file("cams").string())));
    std::vector<FetchOutcome> got;
    local.onFetched = [&](const FetchOutcome& o) { got.push_back(o); };
    local.fetch(
        {1, {}, QString::fromStdString(file("cams/even/big.mp4").string()), disk.folder() / "copy.mp4"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 1; }, gt::test::hangMs));
    EXPECT_FALSE(got[0].kept);
    EXPECT_NE(got[0].console.find("(the disk is full)"), std::string::npos) << got[0].console;
    // Covers the download and the copy together: both wrote to this disk, and neither may leave
    // anything on it.
    EXPECT_TRUE(fs::is_empty(disk.folder()));
}

// A gate index page past its limit gives no clips, whether it says its length or not.
TEST_F(Transfers_, aGateIndexPastItsLimitGivesNoClips) {
    // The link stands at the front, so reading only the first part of the page would still find a
    // clip. The padding alone fills the limit, and the link takes the page past it.
    QByteArray page = R"(<a href="c1.mp4">1</a>)";
    page += QByteArray(MediaTransfers::maxIndexBytes, ' ');
    for (const bool announced : {true, false}) {
        server.setReply("/GateRecordingService/", {200, page, false, {}, {}, 65536, {}, -1, !announced});
        // An optional tells an empty list that has arrived from no answer yet, which a plain
        // vector could not do for the wait below.
        std::optional<std::vector<GateClip>> clips;
        transfers->onListed = [&](int, std::vector<GateClip> c) { clips = std::move(c); };
        transfers->listGateClips(7);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clips.has_value(); }, gt::test::hangMs));
        EXPECT_TRUE(clips->empty()) << announced;
    }
}

TEST_F(Transfers_, aFolderCopyKeepsOnlyAVideo) {
    test::writeFile(file("cams/even/r.mp4"), mp4(5000).toStdString());
    test::writeFile(file("cams/odd/r.mp4"), "short");
    MediaTransfers local(parseMediaService(QString::fromStdString(file("cams").string())));
    std::vector<FetchOutcome> got;
    local.onFetched = [&](const FetchOutcome& o) { got.push_back(o); };
    fs::create_directories(file("out"));
    // The copies go to one destination, and their outcomes are expected in the order of the calls.
    // The short file is refused first and must not block the real video that follows.
    local.fetch({1, {}, QString::fromStdString(file("cams/odd/r.mp4").string()), file("out/r.mp4")});
    local.fetch({2, {}, QString::fromStdString(file("cams/even/r.mp4").string()), file("out/r.mp4")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.size() == 2; }, gt::test::hangMs));
    EXPECT_FALSE(got[0].kept);
    EXPECT_TRUE(got[1].kept);
    EXPECT_EQ(fs::file_size(file("out/r.mp4")), 5000u);
}

// A media service that answers and then drips a video or the gate index a byte at a time, or
// never answers the host check, is held to each transfer's deadline: the video is not kept and
// says why, the index gives no clips, the host reads as down.
TEST_F(Transfers_, aDrippingServerPassesEachTransfersDeadline) {
    // The shortened times are set before the first transfer starts, and the object stays in scope
    // to the end of the test. The message speaks in whole seconds, so 400 ms reads as 1 s.
    const test::ShortTransferTimes times(std::chrono::milliseconds(400));
    // Bytes keep arriving, so a limit on silence alone would not end this transfer; only a limit
    // on its whole duration does.
    server.setReply("/even/slow.mp4", test::dripping(mp4(100000)));
    fetchAll({{"/even/slow.mp4", file("slow.mp4")}});
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].kept);
    EXPECT_NE(outcomes[0].console.find("(the server took longer than the 1 s it may take)"),
              std::string::npos)
        << outcomes[0].console;
    EXPECT_FALSE(fs::exists(file("slow.mp4")));
    EXPECT_TRUE(leftovers().empty());

    server.setReply("/GateRecordingService/",
                    test::dripping(R"(<a href="c1.mp4">1</a>)" + QByteArray(100000, ' ')));
    std::optional<std::vector<GateClip>> clips;
    transfers->onListed = [&](int, std::vector<GateClip> c) { clips = std::move(c); };
    transfers->listGateClips(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clips.has_value(); }, gt::test::hangMs));
    EXPECT_TRUE(clips->empty());

    // A 404 that arrives counts as a host that is up, as the next test shows, so a false result
    // here can only come from the missing answer.
    test::HttpReply never{404, {}};
    never.delay = std::chrono::minutes(10);
    server.setReply("/", never);
    HostStatusCheck check;
    std::vector<HostJudgement> judged;
    check.onJudged = [&](const HostJudgement& j) { judged.push_back(j); };
    check.check(server.base());
    ASSERT_TRUE(QTest::qWaitFor([&] { return judged.size() == 1; }, gt::test::hangMs));
    EXPECT_FALSE(judged[0].connected);
}

TEST(HostStatus, judgedByTheLatestCheckOnly) {
    test::LocalHttpServer server;
    HostStatusCheck check;
    std::vector<HostJudgement> judged;
    check.onJudged = [&](const HostJudgement& j) { judged.push_back(j); };
    server.setReply("/", {404, {}});
    check.check(server.base());
    ASSERT_TRUE(QTest::qWaitFor([&] { return judged.size() == 1; }, gt::test::hangMs));
    EXPECT_TRUE(judged[0].connected);
    test::HttpReply late{404, {}};
    late.delay = std::chrono::milliseconds(400);
    server.setReply("/", late);
    test::LocalHttpServer down;
    down.setReply("/", {500, {}});
    check.check(server.base());
    // Lets the first check get under way before the second replaces it. Its answer is due after
    // 400 ms, so the 700 ms wait further down gives it time to arrive and be ignored.
    QTest::qWait(50);
    check.check(down.base());
    ASSERT_TRUE(QTest::qWaitFor([&] { return judged.size() == 2; }, gt::test::hangMs));
    QTest::qWait(700);
    ASSERT_EQ(judged.size(), 2u);  // the superseded 404 came late and counted for nothing
    EXPECT_FALSE(judged[1].connected);
    EXPECT_EQ(judged[1].console.back(), "The host is down");
}

}  // namespace
}  // namespace gt::downloader
