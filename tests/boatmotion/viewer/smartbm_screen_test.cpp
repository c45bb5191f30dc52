/*
 * Drives the boat-motion viewer through its keys, buttons and slider, with scripted dialogs in
 * place of real file panels. Sessions are encoded to files in a temporary folder and imported
 * through the screen, so decoding and cleaning run as they do for a user. The fixture queues a
 * panel's answer before the key that opens it. An import is finished when the key press returns,
 * while a video opens in the background and has to be waited for. The video tests place their
 * records relative to the clip's recording start, which becomes the zero of the chart and the
 * slider.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "active_screen.h"
#include "app/app_state.h"
#include "app/view_controller.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/viewer/smartBMVC.h"
#include "log_capture.h"
#include "platform/media/player.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace {

using namespace gt;
using namespace gt::test;
using gt::boatmotion::smartBMVC;
namespace fs = std::filesystem;

// A "Stroke" record with a single value and a heart rate of 150.
smartBMdata stroke(double date, double value) {
    return {date, "Stroke", {value}, 150};
}

// Owns the application state and the screen shown on top of it; each test gets a fresh pair.
class ViewerScreen : public TempDirTest {
protected:
    // The scripted state comes first, then the registration, since the screen is created by its
    // registered name. The wrapper around the last step is needed because a fatal failure inside a
    // called function returns from that function alone and would let the test run on without a
    // screen.
    void SetUp() override {
        dialogs = installScriptedState(state);
        boatmotion::registerViewerScreens();
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("smartBM"), vc));
    }
    // The screen goes first while the state it works with is still installed; then the state is
    // uninstalled, and only then destroyed.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    fs::path session(const std::string& name, std::vector<smartBMdata> records,
                     std::vector<smartSprintdata> sprint = {}) {
        // Wraps the records in a document holding one test and writes it with the program's own
        // encoder. The file name is the caller's choice, so both session extensions can be tried.
        const auto path = file(name);
        writeFile(path, *encodeDocument(vorlanTestAlldata{{0, "Ana", "Sprint"},
                                                          {{1, std::move(records), std::move(sprint)}}}));
        return path;
    }
    // A 3 s video whose recording began at 2024-05-01 10:00:00 UTC.
    fs::path sessionVideo() {
        VideoSpec spec;
        spec.name = "run.mov";
        spec.seconds = 3;
        spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
        return makeVideo(dir(), spec);
    }
    void import(const fs::path& path) {
        // The answer must be waiting before the key is pressed: the panel opens and is answered
        // within `keyClick`.
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    }
    // Opens the video with the screen's key. The file is read off the screen's thread, which goes
    // on at once; true once the follower has answered.
    bool openVideo(const fs::path& path) {
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        QTest::keyClick(vc.get(), Qt::Key_I);
        // The follower must still be opening when the key press returns, which shows that the
        // reading does not block the screen.
        EXPECT_TRUE(vc->bmPlayerV->isOpening()) << "the open held the screen's thread";
        // True means the attempt has ended, not that it succeeded: a broken file gives true as
        // well. Callers check `hasVideo` or the alerts for the result.
        return QTest::qWaitFor([&] { return !vc->bmPlayerV->isOpening(); }, gt::test::hangMs);
    }

    std::unique_ptr<AppState> state;
    // Not owned here; valid as long as the scripted state lives.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<smartBMVC> vc;
};

// Both panels are cancelled, so the test sees which panel a key opens and with which extensions,
// and nothing is loaded.
TEST_F(ViewerScreen, IOpensAVideoCtrlIASessionAndNoOtherModifierDoesEither) {
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I);
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, (QStringList{"mov", "MOV"}));

    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->openPanels.size(), 2u);
    EXPECT_EQ(dialogs->openPanels[1].extensions,
              (QStringList{"bms", "bce"}));  // test sessions of either name

    // No answer is queued for these three presses, and the count of panels has to stay at 2.
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ShiftModifier);
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(dialogs->openPanels.size(), 2u);

    // Typed into a field, I is a letter of the field's.
    auto* field = new QLineEdit(vc.get());
    // A child added to a parent that is already visible stays hidden until shown, and a hidden
    // field cannot take the focus.
    field->show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_I);
    EXPECT_EQ(field->text(), "i");
    EXPECT_EQ(dialogs->openPanels.size(), 2u);
}

TEST_F(ViewerScreen, AnImportCleansTheSessionSpansTheSliderAndBuildsTheOptionsOnce) {
    import(session("Lake_3.bms", {stroke(100, 10), stroke(101, 10), stroke(160, 10), stroke(130, 100)}));
    ASSERT_TRUE(dialogs->alerts.empty());
    // The slider's span is set from the records before cleaning, 130 - 100 = 30, although just the
    // records at 100 and 101 survive.
    EXPECT_EQ(vc->sliderMaximum(), 30);  // first to last record as decoded: 100 to 130
    EXPECT_EQ(vc->sliderSeconds(), 0);
    // The mean of the four values is (10 + 10 + 10 + 100) / 4 = 32.5, so the limit is 97.5 and the
    // value of 100 falls out.
    ASSERT_EQ(vc->curBMdata.size(), 2u);  // 160 was later than its successor, 100 above 3 x 32.5
    EXPECT_EQ(vc->chartOptionsV->buttons().size(), 4u);
    EXPECT_EQ(vc->chartOptionsV->button(2)->text(), "HR");

    QTest::mouseClick(vc->chartOptionsV->button(0), Qt::LeftButton);
    EXPECT_EQ(vc->optionStates()[0], 1);
    // The axis leaves a tenth of headroom above the largest value: 10 gives 11, and the second
    // session's 20 gives 22.
    EXPECT_EQ(vc->chartView->leftRange().max, 11);
    import(session("again.bce", {stroke(10, 20), stroke(11, 20)}));
    // Counts the actual child buttons, which would be eight if the second import had built the
    // options again.
    EXPECT_EQ(vc->chartOptionsV->findChildren<QPushButton*>().size(), 4);
    EXPECT_EQ(vc->optionStates()[0], 1);  // a fresh import keeps the states
    EXPECT_EQ(vc->chartView->leftRange().max, 22);
    EXPECT_EQ(vc->chartView->description(), "Boat motion analysis");

    // Focus view without a video follows the slider; the full view spans the session.
    EXPECT_EQ(vc->fullViewB->text(), "Focus View");
    // The focus window is 4 s wide and starts at 0 with the slider at its start. The full view
    // then ends at 1, the length of the second session from 10 to 11.
    EXPECT_EQ(vc->chartView->xMin(), 0);
    EXPECT_EQ(vc->chartView->xMax(), 4);
    QTest::mouseClick(vc->fullViewB, Qt::LeftButton);
    EXPECT_EQ(vc->fullViewB->text(), "Full View");
    EXPECT_EQ(vc->chartView->xMax(), 1);
}

TEST_F(ViewerScreen, AFailedImportSaysWhyAndLeavesTheScreenAsItWas) {
    import(session("good.bms", {stroke(100, 10), stroke(120, 10)}));
    // A slider moved off its start shows whether a failed import resets it. The good session
    // leaves two records and a span of 20 to compare with.
    vc->setSliderSeconds(7);
    const auto junk = file("junk.bms");
    writeFile(junk, "{\"info\": 1}");
    // A boat-motion session of the current layout taken as a test session.
    const auto current = file("Lake 3 current.bms");
    writeFile(current, *encodeDocument(smartAlldata_v4{
                           {0, "Tacen", "Ana", "Training", 61, 2, 0.7, 0.5, 0.3}, {}, {}, {}}));
    const auto unreadable = file("locked.bms");
    writeFile(unreadable, "{}");
    // With its permissions removed the file exists but cannot be read by an ordinary user, unlike
    // "gone.bms", which is never written.
    fs::permissions(unreadable, fs::perms::none);

    for (const fs::path& bad : {junk, current, unreadable, file("gone.bms")}) {
        SCOPED_TRACE(bad.filename().string());
        // Cleared in each round, so that exactly one alert belongs to the file at hand.
        dialogs->alerts.clear();
        import(bad);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "The test session could not be imported.");
        // The detail text starts with the file's name, which tells the user which file failed.
        EXPECT_TRUE(
            dialogs->alerts[0].informativeText.startsWith(QString::fromStdString(bad.filename().string())));
        EXPECT_EQ(vc->curBMdata.size(), 2u);
        EXPECT_EQ(vc->sliderSeconds(), 7);
        EXPECT_EQ(vc->sliderMaximum(), 20);
    }
    fs::permissions(unreadable, fs::perms::owner_all);
}

TEST_F(ViewerScreen, SpeedFromTheSprintSamples) {
    import(session("sprint.bms", {stroke(100, 10)}, {{0, 0.1, 0}, {0.1, 0.1, 0}, { 0.2, 0.1, 0 }}));
    QTest::mouseClick(vc->calculateSpeedB, Qt::LeftButton);
    // One speed per sprint sample. The chart then shows the single series "Speed" and ends at the
    // last sample's time, 0.2 s.
    ASSERT_EQ(vc->yv.size(), 3u);
    EXPECT_NEAR(vc->yv[2], 0.17985, 1e-12);
    ASSERT_EQ(vc->chartView->dataSets().size(), 1u);
    EXPECT_EQ(vc->chartView->dataSets()[0].label, "Speed");
    EXPECT_NEAR(vc->chartView->xMax(), 0.2, 1e-12);
    // The speed axis ends at the largest speed itself, without the headroom of the session chart.
    EXPECT_NEAR(vc->chartView->leftRange().max, 0.17985, 1e-12);

    import(session("short.bms", {stroke(100, 10)}, {{ 0, 0.1, 0 }}));
    LogCapture log;
    QTest::mouseClick(vc->calculateSpeedB, Qt::LeftButton);
    // A single sample gives no speed. The import before it brought the four session series back,
    // and the failed calculation leaves them in place.
    EXPECT_TRUE(vc->yv.empty());
    EXPECT_EQ(vc->chartView->dataSets().size(), 4u);  // the session chart stays
}

TEST_F(ViewerScreen, TheSliderFollowsTheVideoFromItsRecordingStartAndTheTimerStopsOnClose) {
    ASSERT_TRUE(ffmpegAvailable());
    const auto clip = sessionVideo();
    ASSERT_FALSE(clip.empty());
    // Records 1 and 2 s after the recording start.
    const double start = 1714557600 - secondsFrom1970To2001;
    import(session("run.bms", {stroke(start + 1, 10), stroke(start + 2, 12)}));
    ASSERT_TRUE(openVideo(clip));
    ASSERT_TRUE(vc->bmPlayerV->hasVideo());
    EXPECT_TRUE(vc->bmPlayerV->isFollowing());
    // The origin is the recording start and not the first record, which lies one second later.
    EXPECT_DOUBLE_EQ(vc->startdate, start);
    EXPECT_DOUBLE_EQ(vc->sessionOrigin(), start);

    QTest::mouseClick(vc->chartOptionsV->button(0), Qt::LeftButton);
    // The slider is not touched: it has to follow the player's position, which arrives a little
    // later, hence the wait and the tolerance of 0.06 s.
    vc->bmPlayerV->player()->seek(media::MediaTime::fromSeconds(0.75, 600));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::abs(vc->sliderSeconds() - 0.75) < 0.06; }, gt::test::hangMs));
    // Focus view about the video time; the strokes sit at 1 and 2 s of it.
    EXPECT_NEAR(vc->chartView->xMin(), -1.25, 0.06);
    const auto shown = vc->chartView->shownPoints(0);
    ASSERT_EQ(shown.size() >= 2, true);
    // The first record appears at x = 1, its distance from the recording start. Measured from the
    // first record it would be at 0.
    EXPECT_TRUE(shown.contains(QPointF(1, 10)));

    // A file that is no video is told; the video shown and the chart's origin stay.
    const auto junk = file("broken.mov");
    writeFile(junk, "not a video");
    ASSERT_TRUE(openVideo(junk));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The video could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("broken.mov: "));
    // Longer than the name and the colon, so a reason follows them.
    EXPECT_GT(dialogs->alerts[0].informativeText.size(), QStringLiteral("broken.mov: ").size());
    EXPECT_EQ(vc->bmPlayerV->path(), QString::fromStdString(clip.string()));
    EXPECT_DOUBLE_EQ(vc->sessionOrigin(), start);

    // The screen object itself lives on until the fixture's teardown; closing alone has to end the
    // following.
    vc->close();
    EXPECT_FALSE(vc->bmPlayerV->isFollowing());
}

// While a video plays, each series switched on draws its line about the video time, not only
// the stroke rate: rotation from the turns, the heart rate from every record.
TEST_F(ViewerScreen, WhileAVideoPlaysRotationAndHeartRateDrawTheirLines) {
    ASSERT_TRUE(ffmpegAvailable());
    const auto clip = sessionVideo();
    ASSERT_FALSE(clip.empty());
    const double start = 1714557600 - secondsFrom1970To2001;
    std::vector<smartBMdata> records;
    // Thirty records 0.1 s apart: each third is a stroke of value 50 with heart rate 150, the rest
    // are turns with values 21 to 49 and heart rates 141 to 169.
    for (int k = 0; k < 30; ++k) {
        const double at = start + 0.1 * k;
        records.push_back(k % 3 == 0 ? stroke(at, 50) : smartBMdata{at, "Turn", {20.0 + k}, 140 + k});
    }
    import(session("run.bms", records));
    ASSERT_TRUE(openVideo(clip));
    ASSERT_TRUE(vc->bmPlayerV->hasVideo());
    vc->bmPlayerV->player()->seek(media::MediaTime::fromSeconds(1.5, 600));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::abs(vc->sliderSeconds() - 1.5) < 0.06; }, gt::test::hangMs));
    // Playing matters here: every tick redraws the chart about the new time, and the lines must
    // survive that.
    vc->bmPlayerV->player()->play();

    const struct {
        int button;
        const char* name;
        double low, high;  // the values the line holds about 1.5 s
    } series[] = {{1, "Rotation", 0, 49}, {2, "HR", 140, 169}};
    // The button number is also the index of the series in the chart. Rotation stays switched on
    // while the heart rate is checked.
    for (const auto& s : series) {
        QTest::mouseClick(vc->chartOptionsV->button(s.button), Qt::LeftButton);
        // A few ticks of the playing video later the line is still there.
        QTest::qWait(200);
        const auto shown = vc->chartView->shownPoints(static_cast<std::size_t>(s.button));
        // At least two points, as fewer make no line.
        ASSERT_GE(shown.size(), 2) << s.name;
        bool inWindow = false;
        for (const QPointF& p : shown) {
            EXPECT_GE(p.y(), s.low - 1e-9) << s.name;
            EXPECT_LE(p.y(), s.high + 1e-9) << s.name;
            // One point inside the 4 s window is enough; others may lie beyond its edges.
            inWindow |= p.x() >= vc->chartView->xMin() && p.x() <= vc->chartView->xMin() + 4;
        }
        EXPECT_TRUE(inWindow) << s.name;
        // The axis has to reach the series' highest value, 49 for rotation and 169 for the heart
        // rate.
        EXPECT_GE(vc->chartView->leftRange().max, s.high) << s.name;
    }
}

// The fixture registers the viewer directly; this checks that the common registration for the
// boat-motion screens includes it. No screen is shown, so a plain test is enough.
TEST(ViewerRegistration, TheViewerIsRegisteredByTheBoatMotionScreens) {
    registerBoatMotionScreens();
    EXPECT_TRUE(isControllerRegistered(QStringLiteral("smartBM")));
}

}  // namespace
