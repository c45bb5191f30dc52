// A generated session opened in the analysis screen with real videos: a boat-motion recording
// cut to the run's video, a whole-video fixed-camera file with a match and a stranger, a second
// session that changes only its own file, and clips cut from a clip-mode recording.
#include <QComboBox>
#include <QTest>

#include "analyzer/sessions/session_loader.h"
#include "formats/analysis/analysis.h"
#include "platform/media/media_asset.h"
#include "platform/media/recording_start.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_defaults.h"
#include "reports/analysis_fixture.h"
#include "screen_fixture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;
constexpr double ten = 1714557600;  // 2024-05-01 10:00:00 UTC

// Builds the date text that video() puts in a description. The sum is scaled to milliseconds
// before the cast to qint64, so at(0.5) would hand over 10:00:00.500; casting whole seconds first
// would lose the half.
QString at(double secondsAfterTen) {
    return media::descriptionDateText(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((ten + secondsAfterTen) * 1000), Qt::UTC),
        QTimeZone::utc());
}

// Fixture whose tests put videos, camera files and an analysis file in one folder, open it through
// the screen, and then compare the screen's state with what was written back to disk.
class AnalyzerSessionMediaTest : public AnalyzerScreenTest {
protected:
    // The base set-up runs first. GTEST_SKIP in SetUp leaves the test body out, so without ffmpeg
    // these tests count as skipped, not failed.
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed to make the videos";
    }
    // qWaitFor keeps the event loop turning while it polls, so results queued to the window's
    // thread can arrive; a plain sleep would hold them back.
    void waitForLoads() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sessions().isLoadingSession(); }, gt::test::hangMs));
    }
    void video(const std::string& path, double seconds, std::optional<QString> description,
               std::optional<QString> copyright = std::nullopt) {
        VideoSpec spec;
        spec.name = fs::path(path).filename().string();
        spec.seconds = seconds;
        spec.drawFrameNumbers = false;
        spec.description = std::move(description);
        spec.copyright = std::move(copyright);
        fs::create_directories(file(path).parent_path());
        ASSERT_FALSE(makeVideo(file(path).parent_path(), spec).empty());
    }
    static QUrl url(const fs::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); }
    // Dereferences the result at once, so it is for files that the test expects to decode.
    splittakerdata031 read(const std::string& path) { return *readAnalysisFile(file(path)); }
};

// Appends one otherwise zeroed sample per offset to a placeholder, in the order given. Timestamps
// are absolute: -2 becomes ten - 2, two seconds before a video described with at(0) starts.
bmrawdata_v5 recording(std::vector<double> secondsAfterTen) {
    bmrawdata_v5 r = placeholderRecording(0, 81);
    for (double t : secondsAfterTen) {
        boatmotionrawdata_v5 s{};
        s.timestamp = ten + t;
        r.boatmotion.push_back(s);
    }
    return r;
}

TEST_F(AnalyzerSessionMediaTest, ASessionTakesItsRecordingAndCamerasAndASecondOneChangesOnlyItsOwnFile) {
    video("day/a1.mov", 3, at(0));
    video("day/b1.mov", 2, at(60));
    video("day/camA.mov", 1, at(1));
    video("day/camS.mov", 1, at(30));
    // a1.mov covers seconds 0 to 3 after ten. Of A's samples at -2, 0.5, 2.5 and 5, just 0.5 and
    // 2.5 fall inside it, which gives the two expected below.
    writeFile(file("day/A.gkb"), *encodeDocument(recording({-2, 0.5, 2.5, 5})));
    // This sample at 1 s also lies inside a1.mov, but the file is named after no athlete of the
    // session, so it must be left alone.
    writeFile(file("day/Other.gkb"), *encodeDocument(recording({1})));
    writeFile(file("day/cams.gkf"), *encodeDocument(fixcamerafile_v4{
                                        {"Pau", 0}, {{"A", "camA.mov", 1}, {"S", "camS.mov", 2}}, 0, 1}));
    auto a = makeRun("A", "1", "K1", {10});
    a.videoname = {"a1.mov"};
    auto b = makeRun("B", "2", "K1", {10});
    b.videoname = {"b1.mov"};
    writeFile(file("day/splits.gkx"), *encodeDocument(makeAnalysis("Training", 1, {a, b})));

    open();
    vc->loadAnalyzerSession(url(file("day/splits.gkx")));
    waitForLoads();
    // A reference to the live state: the checks after the second load read it again without
    // fetching it anew.
    const auto& st = vc->state();
    ASSERT_EQ(st.alldata.size(), 3u);
    EXPECT_EQ(st.alldata[0].bm.size(), 2u);
    ASSERT_EQ(st.alldata[0].fixcameras.size(), 1u);
    EXPECT_EQ(analyzer::pathOf(st.alldata[0].fixcameras[0]).filename(), "camA.mov");
    // S matches neither A nor B, so it gets a run of its own behind them, at index 2.
    EXPECT_EQ(st.alldata[2].name, "S");
    EXPECT_EQ(st.currentGKXdata->athletes.size(), 3u);
    EXPECT_FALSE(vc->syncCorrectionV->isHidden());
    EXPECT_TRUE(vc->datatypePUB->isHidden());

    // Reading the file back checks the save apart from the screen's memory: the cut samples, the
    // camera and the added athlete must all have reached the disk.
    const auto saved = read("day/splits.gkx");
    ASSERT_EQ(saved.athletes.size(), 3u);
    ASSERT_EQ(saved.athletes[0].bm.size(), 2u);
    EXPECT_DOUBLE_EQ(saved.athletes[0].bm[0].timestamp, ten + 0.5);
    EXPECT_EQ(saved.athletes[0].fixcameras, (std::vector<std::string>{"camA.mov"}));
    EXPECT_EQ(saved.athletes[2].names, (std::vector<std::string>{"S"}));
    EXPECT_TRUE(fs::exists(file("day/A_old.gkb")));
    EXPECT_TRUE(fs::exists(file("day/Other.gkb")));
    EXPECT_TRUE(fs::exists(file("day/cams_old.gkf")));
    EXPECT_FALSE(fs::exists(file("day/cams.gkf")));

    // A second session: its camera file names an athlete it does not have.
    const std::string firstBytes = readFile(file("day/splits.gkx"));
    auto c = makeRun("C", "1", "K1", {10});
    writeFile(file("day2/splits.gkx"), *encodeDocument(makeAnalysis("Training", 1, {c})));
    video("day2/camA2.mov", 1, at(1));
    writeFile(file("day2/cams.gkf"),
              *encodeDocument(fixcamerafile_v4{{"Pau", 0}, {{"A", "camA2.mov", 1}}, 0, 1}));
    vc->loadAnalyzerSession(url(file("day2/splits.gkx")));
    waitForLoads();
    // Three runs from the first session, then C at index 3 and the new A at 4. athleteInt counts
    // within the run's own file, where C is 0 and A is 1.
    ASSERT_EQ(st.alldata.size(), 5u);
    EXPECT_EQ(st.alldata[0].fixcameras.size(), 1u);  // the first session's A is not the second's
    EXPECT_EQ(st.alldata[4].name, "A");
    EXPECT_EQ(st.alldata[4].athleteInt, 1);
    EXPECT_EQ(readFile(file("day/splits.gkx")), firstBytes);
    EXPECT_EQ(read("day2/splits.gkx").athletes.size(), 2u);
}

TEST_F(AnalyzerSessionMediaTest, ClipModeCutsExactClipsNamedInTheFileAndListsTheOnesThatFailed) {
    video("clips/long.mov", 12, std::nullopt, QString::number(static_cast<qint64>(ten)));
    auto ana = makeRun("Ana", "3", "K1", {10});
    // The marks count seconds from 2001 while ten counts from 1970, hence the subtraction. The
    // three spans last 2.5, 2 and 1 seconds and lie within the 12-second recording.
    const double base = ten - secondsFrom1970To2001;
    ana.fixMarkDates = {
        {1, {base + 2.25, base + 4.75}}, {1, {base + 6, base + 8}}, {1, {base + 9, base + 10}}};
    writeFile(file("clips/splits.gkx"), *encodeDocument(makeAnalysis("Training", 1, {ana})));
    writeFile(file("clips/cams.gkf"),
              *encodeDocument(fixcamerafile_v4{{"Pau", 0}, {{"", "long.mov", 0}}, 1, 1}));
    // Occupies the name of the third clip, so that cut has to fail; the bytes checked later show
    // that the existing file was not overwritten.
    writeFile(file("clips/Ana_Fix_5.MOV"), "already there");

    open();
    vc->loadAnalyzerSession(url(file("clips/splits.gkx")));
    waitForLoads();
    // Cutting has its own flag and may outlast the load, so it is waited for separately. Then the
    // file writer is drained, and the event loop runs briefly before the results are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isCuttingClips(); }, gt::test::hangMs));
    vc->analysisFileWriter().waitForDone();
    QTest::qWait(50);  // the writer's answers

    auto clip = media::MediaAsset::open(QString::fromStdString(file("clips/Ana_Fix_3.MOV").string()));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->duration().seconds(), 2.5, 0.06);
    const auto start = media::recordingStart(*clip);
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->secondsSince1970, ten + 2);  // whole seconds, as the clips are described
    EXPECT_TRUE(fs::exists(file("clips/Ana_Fix_4.MOV")));
    EXPECT_EQ(readFile(file("clips/Ana_Fix_5.MOV")), "already there");

    // The failed third clip is missing from the saved list and from the screen's; it appears just
    // in the alert.
    EXPECT_EQ(read("clips/splits.gkx").athletes[0].fixcameras,
              (std::vector<std::string>{"Ana_Fix_3.MOV", "Ana_Fix_4.MOV"}));
    EXPECT_EQ(vc->state().alldata[0].fixcameras.size(), 2u);
    EXPECT_EQ(vc->state().currentGKXdata->athletes[0].fixcameras.size(), 2u);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("Ana_Fix_5.MOV"));
}

TEST_F(AnalyzerSessionMediaTest, AFixedCameraFileWithoutAnAnalysisFileMakesOneOrSaysWhy) {
    video("cams/v1.mov", 1, at(0));
    writeFile(file("cams/c.gkf"),
              *encodeDocument(fixcamerafile_v4{{"Pau", 0}, {{"Ana", "v1.mov", 1}}, 0, 1}));
    open();
    // The folder holds no .gkx, so the camera file's one name, Ana, becomes the single run and
    // splits.gkx is written beside it.
    vc->loadAnalyzerSession(url(file("cams/c.gkf")));
    waitForLoads();
    ASSERT_EQ(vc->state().alldata.size(), 1u);
    EXPECT_EQ(vc->state().alldata[0].name, "Ana");
    EXPECT_TRUE(fs::exists(file("cams/splits.gkx")));

    writeFile(file("bad/c.gkf"), "nothing");
    vc->loadAnalyzerSession(url(file("bad/c.gkf")));
    waitForLoads();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No analysis file could be made from this fixed-camera file.");
    // The run from the earlier camera file survives the failed load.
    EXPECT_EQ(vc->state().alldata.size(), 1u);
}

}  // namespace
}  // namespace gt::test
