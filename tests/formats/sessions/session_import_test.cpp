// The session index of a folder tree: rows, names, tags, boat-motion marks, skipped files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "../../records/analysis/older_layouts_fixture.h"
#include "formats/rewrite_in_place.h"
#include "formats/sessions/sessions.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

athletedata031 runOf(std::string name, std::string phase, std::vector<std::vector<std::string>> markTags,
                     double realtime = 90.5, std::int64_t pen = 2, std::int64_t pos = 1) {
    athletedata031 a = full<splittakerdata031>().athletes[0];
    a.names = {std::move(name)};
    a.phase = std::move(phase);
    a.customData.clear();
    for (auto& tags : markTags) a.customData.push_back({0, std::move(tags), {}, "", -1, {}});
    a.fixcameras.clear();
    a.sectioninfo.realtime = realtime;
    a.sectioninfo.realpen = pen;
    a.pos = pos;
    return a;
}

splittakerdata031 sessionOf(std::string session, std::vector<athletedata031> runs) {
    splittakerdata031 s = full<splittakerdata031>();
    s.info.session = std::move(session);
    s.athletes = std::move(runs);
    return s;
}

class SessionImportTest : public TempDirTest {
protected:
    template <class R>
    void put(const std::string& relative, const R& record) {
        writeFile(dir() / relative, encoded(record));
    }
    std::vector<std::string> relativeFiles(const std::vector<eventdataRef>& rows) const {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(
                fs::path(r->fileurl.toLocalFile().toStdString()).lexically_relative(dir()).generic_string());
        return out;
    }
};

TEST_F(SessionImportTest, AFolderTreeGivesOneRowPerReadableFileInByteOrder) {
    splittakerdata031 race =
        sessionOf("Race", {runOf("Ana", "H1", {{"hit", "entry"}, {"hit"}}, 91.5, 2, 3),
                           runOf("Ben", "H1", {}, 95, 0, 5), runOf("Ana", "H2", {{"hit"}}, 90, 4, 1)});
    race.athletes[1].fixcameras = {"Ben_Fix_1.MOV"};
    put("a/race.gkx", race);
    put("a/run.gkx", full<splittakerdataOLD>());  // upgraded on the way
    put("Z/training.gkx", sessionOf("Training", {runOf("Cleo", "7", {{"roll"}})}));
    put(".hidden/empty.gkx", sessionOf("Test", {}));
    writeFile(dir() / "Z/broken.gkx", "{\"info\":");  // before most others: they must still be indexed
    put("b/upper.GKX", race);                         // the extension test is exact
    put("b/race.gkx.bak", race);
    writeFile(dir() / "Z/deep/er/rec.gkb", "{}");

    LogCapture log;
    const SessionImport index = importSessions(dir());
    // '.' < 'Z' < 'a' < 'b' as bytes, whatever the locale says.
    EXPECT_EQ(relativeFiles(index.rows),
              (std::vector<std::string>{".hidden/empty.gkx", "Z/training.gkx", "a/race.gkx", "a/run.gkx"}));
    EXPECT_EQ(index.skipped, 1u);
    EXPECT_TRUE(log.contains("Skipping " + fileUrlText(dir() / "Z/broken.gkx")));
    EXPECT_TRUE(log.contains("Updating... " + fileUrlText(dir() / "a/run.gkx")));

    const eventdata& empty = *index.rows[0];
    EXPECT_EQ(empty.phase, "");
    EXPECT_TRUE(empty.athletes.isEmpty() && empty.tags.empty() && empty.realtimes.empty() &&
                empty.realpen.empty() && empty.realpos.empty());
    EXPECT_FALSE(empty.hasfixcams);

    const eventdata& training = *index.rows[1];
    EXPECT_EQ(training.phase, QString::number(full<splittakerdata031>().info.totalsplits));
    EXPECT_TRUE(training.hasboatmotion);  // a recording anywhere below the session's folder

    const eventdata& r = *index.rows[2];
    EXPECT_EQ(r.athletes, (QStringList{"Ana", "Ben"}));
    ASSERT_EQ(r.tags.size(), 3u);  // one entry per run, repeated athletes included
    EXPECT_EQ(r.tags[0], (QStringList{"hit", "entry"}));
    EXPECT_EQ(r.tags[1], QStringList{});
    EXPECT_EQ(r.tags[2], QStringList{"hit"});
    EXPECT_EQ(r.realtimes, (std::vector<double>{91.5, 95, 90}));
    EXPECT_EQ(r.realpen, (std::vector<std::int64_t>{2, 0, 4}));
    EXPECT_EQ(r.realpos, (std::vector<std::int64_t>{3, 5, 1}));
    EXPECT_EQ(r.phase, "H1");
    EXPECT_TRUE(r.hasfixcams);
    EXPECT_FALSE(r.hasboatmotion);
    EXPECT_EQ(r.watched, "No");

    const eventdata& upgraded = *index.rows[3];
    EXPECT_EQ(upgraded.athletes,
              QStringList{QString::fromStdString(full<splittakerdataOLD>().athletes[0].name)});
    EXPECT_TRUE(decodeDocument<splittakerdata031>(readFile(dir() / "a/run.gkx")));

    // Names and tags each once, in order of first appearance over the files in order.
    const QString oldName = QString::fromStdString(full<splittakerdataOLD>().athletes[0].name);
    EXPECT_EQ(index.athleteNames, (QStringList{"Cleo", "Ana", "Ben", oldName}));
    EXPECT_EQ(index.tagNames, (QStringList{"roll", "hit", "entry"}));
}

// Entries named like analysis files that are not files, and folders that cannot be read, are
// passed over with a line each, so a session that is not indexed is never a silent loss.
TEST_F(SessionImportTest, EveryEntryPassedOverGetsALineWithItsReason) {
    put("s/race.gkx", sessionOf("Race", {runOf("Ana", "H1", {})}));
    fs::create_directories(dir() / "odd");
    ASSERT_EQ(::mkfifo((dir() / "odd/pipe.gkx").c_str(), 0644), 0);
    fs::create_symlink("/dev/null", dir() / "odd/device.gkx");
    fs::create_symlink(dir() / "odd/loop2.gkx", dir() / "odd/loop1.gkx");
    fs::create_symlink(dir() / "odd/loop1.gkx", dir() / "odd/loop2.gkx");
    fs::create_symlink(dir() / "odd/gone.gkx", dir() / "odd/dangling.gkx");
    fs::create_directories(dir() / "odd/folder.gkx");  // a folder so named is walked, not skipped
    put("odd/folder.gkx/inside.gkx", sessionOf("Race", {runOf("Bea", "H1", {})}));
    const bool canLockFolders = ::geteuid() != 0;  // the superuser reads every folder
    if (canLockFolders) {
        put("locked/hidden.gkx", sessionOf("Race", {runOf("Cid", "H1", {})}));
        fs::permissions(dir() / "locked", fs::perms::none);
    }

    LogCapture log;
    const SessionImport index = importSessions(dir());
    if (canLockFolders) fs::permissions(dir() / "locked", fs::perms::owner_all);
    EXPECT_EQ(relativeFiles(index.rows),
              (std::vector<std::string>{"odd/folder.gkx/inside.gkx", "s/race.gkx"}));
    struct Skip {
        const char* entry;
        const char* reason;
    };
    std::vector<Skip> skips{{"odd/pipe.gkx", "a FIFO"},
                            {"odd/device.gkx", "a link to a device"},
                            {"odd/loop1.gkx", "a link loop"},
                            {"odd/loop2.gkx", "a link loop"},
                            {"odd/dangling.gkx", "a dangling link"}};
    if (canLockFolders) skips.push_back({"locked", "Permission denied"});
    for (const Skip& s : skips)
        EXPECT_TRUE(log.contains("Skipping " + fileUrlText(dir() / s.entry) + ": " + s.reason)) << s.entry;
}

TEST_F(SessionImportTest, TheRowCarriesTheSessionFields) {
    splittakerdata031 s = sessionOf("Race", {runOf("Ana", "SF", {}), runOf("", "F", {})});
    s.athletes[1].names.clear();  // no name to record, but the run still counts
    s.info.coursedesign = Bytes::fromString("png");
    s.info.officialresults = Bytes::fromString("pdf");
    const eventdata row = sessionRowOf(dir() / "s.gkx", s, true);
    EXPECT_EQ(row.fileurl, QUrl::fromLocalFile(QString::fromStdString((dir() / "s.gkx").string())));
    EXPECT_EQ(row.date, s.info.date);
    EXPECT_EQ(row.water.toStdString(), s.info.watertype);
    EXPECT_EQ(row.locationplace.toStdString(), s.info.place);
    EXPECT_EQ(row.comments.toStdString(), s.info.comments);
    EXPECT_EQ(row.sessiontags, QStringList{QString::fromStdString(s.info.tags[0])});
    EXPECT_TRUE(row.hasboatmotion);
    EXPECT_EQ(row.session, "Race");
    EXPECT_EQ(row.event.toStdString(), s.info.event);
    EXPECT_EQ(row.techniquetype.toStdString(), s.info.techniquetype);
    EXPECT_EQ(row.gates, s.info.gates);
    EXPECT_EQ(row.cat.toStdString(), s.info.category);
    EXPECT_EQ(row.course, QByteArray("png"));
    EXPECT_EQ(row.results, QByteArray("pdf"));
    EXPECT_EQ(row.phase, "SF");
    EXPECT_EQ(row.athletes, QStringList{"Ana"});
    EXPECT_EQ(row.realtimes.size(), 2u);
    EXPECT_EQ(row.tags.size(), 2u);
}

TEST_F(SessionImportTest, EarlierRowsAreMarkedWhenTheirFolderHoldsARecording) {
    put("new/s.gkx", sessionOf("Race", {runOf("Ana", "H1", {})}));
    writeFile(dir() / "old/rec/x.gkb", "{}");
    const fs::path earlierFile = dir() / "old/earlier.gkx";
    auto earlier = std::make_shared<eventdata>(sessionRowOf(earlierFile, full<splittakerdata031>(), false));

    const SessionImport index = importSessions(dir() / "new", {earlierFile});
    ASSERT_EQ(index.rows.size(), 1u);
    EXPECT_FALSE(index.rows[0]->hasboatmotion);
    EXPECT_EQ(index.boatMotionFolders, std::set<fs::path>{dir() / "old"});
    markBoatMotion({earlier, index.rows[0]}, index.boatMotionFolders);
    EXPECT_TRUE(earlier->hasboatmotion);
    EXPECT_FALSE(index.rows[0]->hasboatmotion);

    // A second import gives every row again; the caller appends them.
    EXPECT_EQ(importSessions(dir() / "new").rows.size(), 1u);
    // No main folder: nothing at all.
    const SessionImport none = importSessions({}, {earlierFile});
    EXPECT_TRUE(none.rows.empty() && none.boatMotionFolders.empty());
    EXPECT_TRUE(importSessions(dir() / "missing").rows.empty());

    QStringList names{"Ana"};
    appendNewNames(names, {"Ben", "Ana", "Ben", "Cleo"});
    EXPECT_EQ(names, (QStringList{"Ana", "Ben", "Cleo"}));
}

TEST_F(SessionImportTest, NoMoreFilesAreReadAtOnceThanWorkersAndProgressComesInOrder) {
    std::vector<fs::path> files;
    for (int i = 0; i < 24; ++i) {
        const fs::path f = dir() / ("f" + std::to_string(100 + i) + ".gkx");
        writeFile(f, encoded(sessionOf("Race", {runOf("A" + std::to_string(i), "H1", {})})));
        files.push_back(f);
    }
    std::atomic<int> inFlight{0}, most{0};
    SessionImportOptions options;
    options.workers = 3;
    options.read = [&](const fs::path& f) {
        const int now = ++inFlight;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        auto r = readAnalysisFile(f);
        --inFlight;
        return r;
    };
    std::size_t lastDone = 0;
    options.progress = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, files.size());
        EXPECT_EQ(done, lastDone + 1);
        lastDone = done;
    };
    const SessionImport index = indexAnalysisFiles(files, {}, options);
    EXPECT_LE(most.load(), 3);
    EXPECT_EQ(lastDone, files.size());
    ASSERT_EQ(index.rows.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(index.rows[i]->athletes, QStringList{"A" + QString::number(i)}) << i;
}

}  // namespace
}  // namespace gt::test
