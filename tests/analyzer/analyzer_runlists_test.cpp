// Run lists that are not one session: the tagged moments of a saved tags file, a dropped folder
// of videos, dropped videos and the switch of a session into video rows.
#include <QComboBox>
#include <QTest>

#include "analyzer/sessions/session_loader.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Writes small sessions or clips to disk, opens the screen, feeds them to one of its loaders and
// checks the rows and columns in vc->state(). A session goes on loading after loadAnalyzerSession
// returns, so waitForLoads must come before the checks; the folder, dropped-video and switch calls
// are checked straight after they return. The tests hold a reference to the live state, so later
// checks see rows added since.
class AnalyzerRunListsTest : public AnalyzerScreenTest {
protected:
    // Polls while events keep running. On a timeout the ASSERT leaves this helper and not the
    // calling test, which carries on with its own checks.
    void waitForLoads() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
    }
    static QUrl url(const fs::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); }
    std::vector<QString> columnIds() const {
        std::vector<QString> ids;
        for (const auto& c : vc->state().splitsColumns) ids.push_back(c.id);
        return ids;
    }
};

// The leading 0 is the index of the video the moment belongs to, here the run's first.
customData020 tagged(std::vector<std::string> tags) {
    return {0, std::move(tags), {CMTime::zero(), CMTime::zero()}, "", -1, {CMTime::zero(), CMTime::zero()}};
}

TEST_F(AnalyzerRunListsTest, ASavedTagsFileGivesARowPerMomentHoldingOneOfItsTags) {
    auto ana = makeRun("Ana", "1", "K1", {10, 12});
    ana.videoname = {"a.mov"};
    // Two of these three moments give rows: "Other" is not among the file's tags, and the last one
    // gives a single row although both its tags match. With Bo's one valid moment that makes 3.
    ana.customData = {tagged({"Start"}), tagged({"Other"}), tagged({"Gate 3", "Start"})};
    auto bo = makeRun("Bo", "1", "K1", {11, 11});
    bo.videoname = {"b.mov"};
    bo.customData = {tagged({"Gate 3"}), {5, {"Start"}, {}, "", -1, {}}};  // a video the run lacks
    auto tags = makeAnalysis("Mixed session", 2, {ana, bo});
    tags.info.techniquetype = "Tags";
    tags.info.tags = {"Start", "Gate 3"};
    writeFile(file("t/tags.gkx"), *encodeDocument(tags));

    open();
    vc->loadAnalyzerSession(url(file("t/tags.gkx")));
    waitForLoads();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 3u);
    EXPECT_EQ(st.alldata[0].name, "Ana");
    EXPECT_EQ(st.alldata[1].customData[0].tags[0], "Gate 3");
    EXPECT_EQ(st.alldata[2].name, "Bo");
    EXPECT_TRUE(st.isTagMode);
    EXPECT_EQ(st.totalsplits, 0);
    EXPECT_EQ(st.selectedAthlete, 0);
    // Percentages are taken against the best time of the split. Ana's 10 beats Bo's 11 and gives
    // 0; her 12 against his 11 gives about 9.09.
    EXPECT_DOUBLE_EQ(st.alldata[0].sectioninfo.pertimes[0], 0);
    EXPECT_NEAR(st.alldata[0].sectioninfo.pertimes[1], 100.0 * (12.0 / 11.0 - 1), 1e-9);
    EXPECT_EQ(columnIds().front(), "idMultiName");
    EXPECT_TRUE(vc->datatypePUB->isHidden());
}

TEST_F(AnalyzerRunListsTest, VideosOfAFolderDroppedVideosAndTheSwitchIntoVideoRows) {
    // The content is no video at all, so the files are chosen by extension: .mp4 and .MOV count in
    // either case, .mts and .txt do not. The rows come out by name, a before b, not in the order
    // written here.
    for (const char* name : {"b.MOV", "a.mp4", "c.mts", "notes.txt"})
        writeFile(file("clips/" + std::string(name)), "x");
    open();
    vc->loadVideoFolder(url(file("clips")));
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 2u);
    EXPECT_EQ(st.alldata[0].name, "a");
    EXPECT_EQ(st.alldata[0].names, (std::vector<std::string>{"clips"}));
    EXPECT_EQ(st.alldata[1].event, "-");
    EXPECT_EQ(columnIds().at(1), "idFolderEvent");
    const auto columns = st.splitsColumns.size();

    // Several videos take their own names; the folder columns stay as they are.
    writeFile(file("more/x.mp4"), "x");
    writeFile(file("more/y.MOV"), "x");
    // New rows go after the folder's two, and the selection stays on row 0.
    vc->addDroppedVideos({url(file("more/x.mp4")), url(file("more/y.MOV"))});
    ASSERT_EQ(st.alldata.size(), 4u);
    EXPECT_EQ(st.alldata[2].names, (std::vector<std::string>{"x"}));
    EXPECT_EQ(st.alldata[3].name, "y");
    EXPECT_EQ(st.splitsColumns.size(), columns);
    EXPECT_EQ(st.selectedAthlete, 0);
    // x.mp4 already has a row; dropping it again still adds a fifth.
    vc->addDroppedVideos({url(file("more/x.mp4"))});
    EXPECT_EQ(st.alldata[4].names, (std::vector<std::string>{"more"}));  // one video: its folder's name

    // An empty folder adds nothing.
    fs::create_directories(file("empty"));
    vc->loadVideoFolder(url(file("empty")));
    EXPECT_EQ(st.alldata.size(), 5u);
}

TEST_F(AnalyzerRunListsTest, TheSwitchTurnsTheSessionsRunsIntoVideoRowsWithTheFolderColumnsOnly) {
    auto r1 = makeRun("Ana", "1", "K1", {10});
    // Two videos still make one row, named after the first and keeping both files.
    r1.videoname = {"r1.MOV", "r1b.MOV"};
    auto none = makeRun("Nobody", "2", "K1", {10});
    auto r3 = makeRun("Cy", "3", "K1", {10});
    r3.videoname = {"r3.MOV"};
    writeFile(file("s/splits.gkx"), *encodeDocument(makeAnalysis("Race", 1, {r1, none, r3})));
    open();
    vc->loadAnalyzerSession(url(file("s/splits.gkx")));
    waitForLoads();
    // Columns without "Folder" in their ids are planted in both tables, so the checks below show
    // that the switch replaced them.
    vc->state().splitsColumns = {{"idName", "Name", 100}, {"idSplit1", "Split 1", 50}};
    vc->state().comparisonColumns = {{"idName", "Name", 100}};
    vc->switchToMultiVideoMode();
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 2u);  // the run without a video is left out
    EXPECT_EQ(st.alldata[0].name, "r1");
    EXPECT_EQ(st.alldata[0].videoname.size(), 2u);
    // The row no longer points to the session file it came from.
    EXPECT_TRUE(st.alldata[0].fileURL.text.empty());
    // The run's own split of 10 is gone too; eleven zeros take its place.
    EXPECT_EQ(st.alldata[0].sectioninfo.times, std::vector<double>(11, 0.0));
    for (const auto& c : st.splitsColumns) EXPECT_TRUE(c.id.contains("Folder")) << c.id.toStdString();
    for (const auto& c : st.comparisonColumns) EXPECT_TRUE(c.id.contains("Folder")) << c.id.toStdString();
    EXPECT_EQ(st.totalsplits, 0);
}

}  // namespace
}  // namespace gt::test
