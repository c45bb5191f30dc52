// The session index of a main folder: the walk, the rows, the names, the boat-motion marks and
// the files that cannot be read.
#include "app/session_index/session_index.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

#include "app/app_state.h"
#include "app/session_index/analysis_file_reader.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

gt::athletedata031 run(const std::string& name, const std::string& phase, double realtime, std::int64_t pen,
                       std::int64_t pos, std::vector<std::vector<std::string>> tagSets = {},
                       std::vector<std::string> fix = {}) {
    gt::athletedata031 a{};
    a.names = {name};
    a.phase = phase;
    a.pos = pos;
    a.sectioninfo.realtime = realtime;
    a.sectioninfo.realpen = pen;
    for (auto& tags : tagSets) {
        gt::customData020 c{};
        c.tags = tags;
        a.customData.push_back(c);
    }
    a.fixcameras = std::move(fix);
    return a;
}

gt::splittakerdata031 session(const std::string& kind, std::vector<gt::athletedata031> runs) {
    gt::splittakerdata031 s{};
    s.info.date = 7.4e8;
    s.info.place = "Pau";
    s.info.session = kind;
    s.info.event = "Race";
    s.info.totalsplits = 4;
    s.info.gates = 18;
    s.info.watertype = "WW";
    s.info.category = "MK1";
    s.info.tags = {"windy"};
    s.info.coursedesign = gt::Bytes::fromString("course");
    s.athletes = std::move(runs);
    return s;
}

// A reader that serves records by file name and fails the others.
class FakeReader final : public gt::AnalysisFileReader {
public:
    std::map<QString, gt::splittakerdata031> records;
    gt::Expected<gt::splittakerdata031, QString> read(const QString& path) override {
        const auto it = records.find(QFileInfo(path).fileName());
        if (it == records.end()) return gt::Unexpected(QString("cannot decode ") + QFileInfo(path).fileName());
        return it->second;
    }
};

class SessionIndex : public gt::test::TempDirTest {
protected:
    void touch(const std::string& rel) { gt::test::writeFile(file(rel), "x"); }
    QString path(const std::string& rel) const { return QString::fromStdString(file(rel).string()); }
};

TEST_F(SessionIndex, WalkFindsExactExtensionInByteOrderIncludingHiddenFolders) {
    for (const char* rel : {"b/z.gkx", "B/a.gkx", "a.gkx", ".hidden/h.gkx", "caps.GKX", "auto.gkxautosave", "é/x.gkx",
                            "a/b/c/deep.gkx"})
        touch(rel);
    QStringList rel;
    for (const QString& p : gt::findAnalysisFiles(qdir())) rel << QDir(qdir()).relativeFilePath(p);
    EXPECT_EQ(rel, (QStringList{".hidden/h.gkx", "B/a.gkx", "a.gkx", "a/b/c/deep.gkx", "b/z.gkx", "é/x.gkx"}));
}

TEST_F(SessionIndex, RowsNamesAndTagsFollowTheRuns) {
    FakeReader reader;
    reader.records["one.gkx"] = session("Race", {run("Ana", "H1", 95.5, 2, 3, {{"gate 5", "fast"}, {"fast", "wind"}}),
                                                 run("Ben", "H1", 97, 0, 1, {}, {"cam1.mov"}),
                                                 run("Ana", "H2", 94, 50, 2, {{"gate 5"}})});
    reader.records["two.gkx"] = session("Training", {run("Cara", "1", 80, 0, 0, {{"wind", "turn"}})});
    reader.records["empty.gkx"] = session("Race", {});
    for (const char* f : {"one.gkx", "two.gkx", "empty.gkx"}) touch(f);

    gt::AppState state;
    state.sessionAthleteNames = {"Ben"};
    gt::applySessionIndexBuild(state, gt::indexSessionFiles(gt::findAnalysisFiles(qdir()), {}, reader));
    ASSERT_EQ(state.sessionIndex.size(), 3u);
    const gt::eventdata& empty = state.sessionIndex[0];
    EXPECT_TRUE(empty.phase.isEmpty());
    EXPECT_TRUE(empty.athletes.isEmpty());
    EXPECT_FALSE(empty.hasfixcams);

    const gt::eventdata& one = state.sessionIndex[1];
    EXPECT_EQ(one.fileurl, QUrl::fromLocalFile(path("one.gkx")));
    EXPECT_EQ(one.athletes, (QStringList{"Ana", "Ben"}));
    ASSERT_EQ(one.tags.size(), 3u);
    EXPECT_EQ(one.tags[0], (QStringList{"gate 5", "fast", "wind"}));
    EXPECT_TRUE(one.tags[1].isEmpty());
    EXPECT_EQ(one.realtimes, (std::vector<double>{95.5, 97, 94}));
    EXPECT_EQ(one.realpen, (std::vector<std::int64_t>{2, 0, 50}));
    EXPECT_EQ(one.realpos, (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(one.phase, "H1");
    EXPECT_TRUE(one.hasfixcams);
    EXPECT_EQ(one.gates, 18);
    EXPECT_EQ(one.cat, "MK1");
    EXPECT_EQ(one.course, "course");
    EXPECT_EQ(one.sessiontags, QStringList{"windy"});
    EXPECT_EQ(one.watched, "No");

    EXPECT_EQ(state.sessionIndex[2].phase, "4");  // a training session shows its number of splits
    EXPECT_EQ(state.sessionAthleteNames, (QStringList{"Ben", "Ana", "Cara"}));
    EXPECT_EQ(state.sessionTagNames, (QStringList{"gate 5", "fast", "wind", "turn"}));
}

TEST_F(SessionIndex, UnreadableFilesAreSkippedWithTheirMessageAndTheRestIndexed) {
    FakeReader reader;
    for (const char* f : {"1.gkx", "3.gkx", "4.gkx", "5.gkx"}) reader.records[f] = session("Race", {run("A", "H1", 1, 0, 1)});
    for (const char* f : {"1.gkx", "2.gkx", "3.gkx", "4.gkx", "5.gkx"}) touch(f);
    touch("bm.gkb");
    gt::test::LogCapture capture;
    std::vector<int> progress;
    std::mutex m;
    auto build = gt::indexSessionFiles(gt::findAnalysisFiles(qdir()), {}, reader, [&](int done, int total) {
        std::lock_guard lock(m);
        EXPECT_EQ(total, 5);
        progress.push_back(done);
    });
    ASSERT_EQ(build.rows.size(), 4u);
    EXPECT_EQ(build.rows[1].fileurl.fileName(), "3.gkx");
    EXPECT_TRUE(capture.contains("cannot decode 2.gkx"));
    std::sort(progress.begin(), progress.end());
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    gt::AppState state;
    gt::applySessionIndexBuild(state, std::move(build));
    for (const auto& row : state.sessionIndex) EXPECT_TRUE(row.hasboatmotion);  // the pass still ran
}

TEST_F(SessionIndex, BoatMotionOwnFolderAndSessionFolderPass) {
    FakeReader reader;
    for (const char* f : {"x.gkx", "y.gkx", "z.gkx"}) reader.records[f] = session("Race", {});
    touch("s1/x.gkx");
    touch("s1/y.gkx");
    touch("s1/x/deeper/more/rec.gkb");
    touch("s2/z.gkx");
    touch("s2/z/notes.txt");

    const auto files = gt::findAnalysisFiles(qdir());
    auto build = gt::indexSessionFiles(files, {}, reader);
    ASSERT_EQ(build.rows.size(), 3u);
    EXPECT_TRUE(build.rows[0].hasboatmotion);   // x: its own folder holds a recording
    EXPECT_FALSE(build.rows[1].hasboatmotion);  // y: only through the pass
    gt::AppState state;
    gt::eventdata earlier;
    earlier.fileurl = QUrl::fromLocalFile(path("s1/old.gkx"));
    state.sessionIndex.push_back(earlier);
    build = gt::indexSessionFiles(files, {path("s1/old.gkx")}, reader);
    gt::applySessionIndexBuild(state, std::move(build));
    ASSERT_EQ(state.sessionIndex.size(), 4u);
    EXPECT_TRUE(state.sessionIndex[0].hasboatmotion);  // an earlier row is marked too
    EXPECT_TRUE(state.sessionIndex[1].hasboatmotion);
    EXPECT_TRUE(state.sessionIndex[2].hasboatmotion);
    EXPECT_FALSE(state.sessionIndex[3].hasboatmotion);
}

class CurrentLayoutReader : public gt::test::TempDirTest {};

TEST_F(CurrentLayoutReader, ReadsCurrentFilesAndUpgradesOlderOnesInPlace) {
    const auto current = gt::encodeDocument(session("Race", {run("Ana", "H1", 90, 0, 1)}));
    ASSERT_TRUE(current);
    gt::test::writeFile(file("new.gkx"), *current);
    gt::test::writeFile(file("old.gkx"), R"({"info":{"date":1},"athletes":[{"name":"Ana"}]})");
    gt::test::writeFile(file("junk.gkx"), "not json");

    std::vector<QString> upgraded;
    std::mutex m;
    gt::CurrentLayoutAnalysisReader reader([&](const QString& p) {
        std::lock_guard lock(m);
        upgraded.push_back(QFileInfo(p).fileName());
        if (p.endsWith("old.gkx")) gt::test::writeFile(p.toStdString(), *current);  // the upgrade rewrites it
    });
    gt::test::LogCapture capture;
    auto build = gt::indexSessionFiles(gt::findAnalysisFiles(qdir()), {}, reader);
    ASSERT_EQ(build.rows.size(), 2u);
    EXPECT_EQ(build.rows[0].fileurl.fileName(), "new.gkx");
    EXPECT_EQ(build.rows[1].fileurl.fileName(), "old.gkx");
    std::sort(upgraded.begin(), upgraded.end());
    EXPECT_EQ(upgraded, (std::vector<QString>{"junk.gkx", "old.gkx"}));
    EXPECT_TRUE(capture.contains("Updating..." + QUrl::fromLocalFile(qdir() + "/old.gkx").toString().toStdString()));
    EXPECT_EQ(gt::test::readFile(file("old.gkx")), *current);
}

}  // namespace
