/*
 * Works the sprint test screen as a user would, with key presses, scripted file panels and a short
 * clip, and checks the samples, marks, athletes, charts and alerts that follow. An import asks for
 * the video, opens it off the screen's thread, then asks for the recording and loads its samples.
 * After that S marks the sample nearest the video time, and the second mark of a pair makes an
 * athlete. The recordings start at the clip's creation time, so a video position in seconds
 * divided by the sample step gives the sample index. Panel answers have to be queued before the
 * key press that uses them.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "app/app_state.h"
#include "app/view_controller.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "log_capture.h"
#include "platform/media/player.h"
#include "records/sensors/sensor_samples.h"
#include "scripted_app_state.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace {

using namespace gt;
using namespace gt::test;
using gt::boatmotion::sprinttestVC;
namespace fs = std::filesystem;

// The clip's creation time, seconds since 2001.
const double kVideoStart =
    static_cast<double>(QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC).toSecsSinceEpoch()) -
    secondsFrom1970To2001;
// An eighth of a second is exact in binary, so the dates carry no rounding: video second 3.5 is
// exactly sample 28.
constexpr double kDt = 0.125;

// Samples from the video's start, 0.125 s apart, a stroke (acceleration y of -0.5 g) every
// 16 samples and light braking between.
std::vector<boatmotiondata> sprintSamples(std::size_t n) {
    std::vector<boatmotiondata> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        s[i].date = kVideoStart + kDt * static_cast<double>(i);
        // In 32 samples the strokes fall on 8 and 24. Their push outweighs the braking, which is
        // what keeps the speeds checked further down above 0.
        s[i].acceleration = {0, i % 16 == 8 ? -0.5 : 0.02, 1};
        s[i].attitude = {0, 0.1 * static_cast<double>(i % 4), 0};
        s[i].location = {46, 14, 300, 5, 5, 3, 90, s[i].date};
    }
    return s;
}

// Gives each test a fresh app state, a shown and active screen, and a temporary folder. The screen
// is held as its concrete type, so tests can read its widgets and marks directly.
class SprintTestScreen : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        boatmotion::registerSprintTestScreens();
        // The factory finds the screen by its registered name, so registration has to come first.
        // The cast is unchecked and holds only while that name stands for sprinttestVC; release
        // hands the ownership over to vc.
        vc.reset(static_cast<sprinttestVC*>(instantiateController(QStringLiteral("sprinttest")).release()));
        vc->show();
        vc->activateWindow();
        // Keyboard focus needs an active window; without this wait the focus set on the name box
        // might not take effect.
        ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
    }
    // The screen goes first, while the app state is still installed. The installed pointer is then
    // cleared before the state it refers to is freed.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The creation time must stay the same moment as kVideoStart, or the video and the samples
    // drift apart. Callers check for an empty path before they use the clip.
    fs::path clip() {
        VideoSpec spec;
        spec.name = "sprint.mov";
        spec.seconds = 4;
        spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
        return makeVideo(dir(), spec);
    }
    // The default 32 samples reach from 0 to 3.875 s, just inside the 4 s clip.
    fs::path fixesRecording(std::size_t n = 32) {
        const fs::path p = file("sprint.gkb");
        writeFile(p, *encodeDocument(bmdata{{kVideoStart}, sprintSamples(n), {}, {}}));
        return p;
    }
    static QString path(const fs::path& p) { return QString::fromStdString(p.string()); }
    // The answers are queued in the order the panels open, and the spy is set up before the key
    // press so the signal can't be missed. The signal is expected for an unreadable recording too.
    // A failed ASSERT leaves this helper only, not the calling test.
    void importBoth(const fs::path& video, const fs::path& recording) {
        dialogs->answerOpenPanel({path(video)});
        dialogs->answerOpenPanel({path(recording)});
        QSignalSpy loaded(vc.get(), &sprinttestVC::recordingLoaded);
        QTest::keyClick(vc.get(), Qt::Key_I);
        ASSERT_TRUE(loaded.wait(gt::test::hangMs));
    }
    // Seeking finishes later, so the position is polled for up to 5 s; a missing position reads as
    // -1 and can't match. With 600 units to the second, 0.15 s is exactly 90 units.
    void seek(double seconds) {
        vc->sprinttestP->player()->seek(media::MediaTime::fromSeconds(seconds, 600));
        QTRY_COMPARE_WITH_TIMEOUT(vc->sprinttestP->currentSeconds().value_or(-1), seconds, 5000);
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<sprinttestVC> vc;
};

TEST_F(SprintTestScreen, OffersTheBundledNamesAndKeepsATypedOne) {
    ASSERT_GT(vc->athletenameCB->count(), 5);
    EXPECT_EQ(vc->athletenameCB->itemText(0), "Mara Lindqvist");
    EXPECT_TRUE(vc->athletenameCB->isEditable());
    // A fresh screen names nobody: the box is empty and shows only its grey hint.
    EXPECT_EQ(vc->athletenameCB->currentText(), "");
    EXPECT_EQ(vc->athletenameCB->lineEdit()->placeholderText(), "Athlete");
    {
        LogCapture log;
        // A list that can't be read empties the box as well as logging. The name typed below
        // therefore can't be completed from an entry.
        vc->fillAthleteNames(QStringLiteral(":/sprinttest/none.csv"));
        EXPECT_TRUE(log.contains("not good"));
        EXPECT_EQ(vc->athletenameCB->count(), 0);
    }
    // Keys typed into the name box are the name's: S and I neither mark nor import.
    vc->athletenameCB->lineEdit()->setFocus();
    QTest::keyClicks(vc->athletenameCB->lineEdit(), "Isa Sande");
    EXPECT_EQ(vc->athletenameCB->currentText(), "Isa Sande");
    EXPECT_TRUE(dialogs->openPanels.empty());
    EXPECT_TRUE(vc->startandstop.empty());
    EXPECT_TRUE(dialogs->alerts.empty());  // the space was a letter of the name too
}

TEST_F(SprintTestScreen, KeysBeforeAnyDataSayWhatIsMissingOrDoNothing) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(vc.get(), key);
        ASSERT_FALSE(dialogs->alerts.empty());
        EXPECT_EQ(dialogs->alerts.back().message, "Be careful!");
        EXPECT_EQ(dialogs->alerts.back().informativeText, "Import splits first");
    }
    for (Qt::Key key : {Qt::Key_S, Qt::Key_A, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(vc.get(), key);
    // The starting values: the first athlete row and chart kind 1. Arrow keys must not move them
    // while there is nothing to choose from.
    EXPECT_EQ(vc->selectedAthlete, 0);
    EXPECT_EQ(vc->selectedData, 1);
    EXPECT_TRUE(vc->startandstop.empty());
    EXPECT_TRUE(vc->testView->dataSets().empty());  // no athlete: the results chart stays empty

    // Cancel in the video panel: no second panel.
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I);
    // A count of exactly one also shows that none of the earlier keys opened a panel.
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, (QStringList{"MOV", "mov", "MP4", "mp4", "mpg", "MPG"}));
}

TEST_F(SprintTestScreen, AVideoWithoutItsRecordingStartsNoTimer) {
    const fs::path video = clip();
    ASSERT_FALSE(video.empty());
    dialogs->answerOpenPanel({path(video)});
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I);
    // The video is read off the screen's thread; the recording is asked for once it is shown.
    EXPECT_TRUE(vc->sprinttestP->isOpening()) << "the open held the screen's thread";
    // Waits on isOpening and not on recordingLoaded, since no recording is loaded here. The second
    // panel must already have been asked for when isOpening turns false, as the count is checked
    // at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sprinttestP->isOpening(); }, gt::test::hangMs));
    ASSERT_EQ(dialogs->openPanels.size(), 2u);
    EXPECT_EQ(dialogs->openPanels[1].extensions, QStringList{"gkb"});
    EXPECT_TRUE(vc->sprinttestP->hasVideo());
    // Following needs samples as well: a video alone is shown, but nothing redraws along with it.
    EXPECT_FALSE(vc->sprinttestP->isFollowing());
    EXPECT_DOUBLE_EQ(vc->startdate, kVideoStart);  // the clip's creation time
    QTest::keyClick(vc.get(), Qt::Key_S);          // no samples yet
    EXPECT_TRUE(vc->startandstop.empty());
}

TEST_F(SprintTestScreen, AVideoThatDoesNotOpenIsToldAndNoRecordingIsAskedFor) {
    const fs::path junk = file("broken.mov");
    // The name has an accepted extension but the content is plain text, so the failure comes from
    // opening the file and not from the panel's filter.
    writeFile(junk, "not a video");
    dialogs->answerOpenPanel({path(junk)});
    QTest::keyClick(vc.get(), Qt::Key_I);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->sprinttestP->isOpening(); }, gt::test::hangMs));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The video could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("broken.mov: "));
    // Still one panel: the failed video ends the import before the recording is asked for.
    EXPECT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_FALSE(vc->sprinttestP->hasVideo());
}

TEST_F(SprintTestScreen, MarksGiveOneAthletePerTwoPressesAndTheArrowsStayInRange) {
    const fs::path video = clip();
    ASSERT_FALSE(video.empty());
    importBoth(video, fixesRecording());
    ASSERT_EQ(vc->curbmdata.size(), 32u);
    EXPECT_EQ(vc->curbmdata[3].location.altitude, 300);  // the fixes come along
    EXPECT_TRUE(vc->sprinttestP->isFollowing());

    // The y acceleration in a 10 s window about the video, and the video's cursor.
    vc->redrawRecordingChart();
    ASSERT_EQ(vc->chartView->dataSets().size(), 2u);
    EXPECT_EQ(vc->chartView->dataSets()[0].label, "video");
    EXPECT_EQ(vc->chartView->dataSets()[1].label, "yacce");
    // The axis is in seconds relative to the video position, so the limits stay at -5 and 5
    // wherever the video stands.
    EXPECT_EQ(vc->chartView->xMin(), -5);
    EXPECT_EQ(vc->chartView->xMax(), 5);

    // A video time between two samples marks the nearer one.
    seek(0.15);
    // 0.15 s lies 0.025 s after sample 1 (0.125 s) and 0.1 s before sample 2 (0.25 s).
    EXPECT_EQ(vc->sampleAtVideoTime(), 1u);
    vc->athletenameCB->setEditText(QStringLiteral("Jana Holub"));
    QTest::keyClick(vc.get(), Qt::Key_S);
    ASSERT_EQ(vc->startandstop, (std::vector<std::size_t>{1}));
    seek(3.5);
    QTest::keyClick(vc.get(), Qt::Key_S);
    // The second press uses up both marks: they go into the athlete and the list is empty for the
    // next pair.
    EXPECT_TRUE(vc->startandstop.empty());
    ASSERT_EQ(vc->alldata.athletes.size(), 1u);
    const auto& jana = vc->alldata.athletes[0];
    EXPECT_EQ(jana.athlete, "Jana Holub");
    EXPECT_EQ(jana.season, 2024);
    EXPECT_EQ(jana.bmAll.size(), 32u);
    // Sample 28 is the end mark and still has speed. From 1 to 28 the two strokes add 1.0 g,
    // against 26 braking samples of 0.02 g, or 0.52 g.
    EXPECT_GT(jana.speed[28], 0);
    EXPECT_EQ(vc->splitsTV->rowCount(), 1);
    EXPECT_EQ(vc->splitsTV->item(0, 0)->text(), "Jana Holub");
    EXPECT_EQ(vc->splitsTV->item(0, 1)->text(), "2024");
    ASSERT_EQ(vc->testView->dataSets().size(), 1u);
    EXPECT_EQ(vc->testView->description(), "Speed");

    // The third press is a new start mark; then a second athlete, marked in reverse.
    QTest::keyClick(vc.get(), Qt::Key_S);
    // The video still stands at 3.5 s, so this mark falls on sample 28 again.
    EXPECT_EQ(vc->startandstop, (std::vector<std::size_t>{28}));
    seek(0.5);
    QTest::keyClick(vc.get(), Qt::Key_S);
    ASSERT_EQ(vc->alldata.athletes.size(), 2u);
    // The marks 28 and 4 are taken as 4 to 28. By sample 20 the stroke at 8 has added 0.5 g and 16
    // braking samples have taken off 0.32 g, so the speed is above 0.
    EXPECT_GT(vc->alldata.athletes[1].speed[20], 0);  // as if marked in order
    EXPECT_GE(vc->alldata.athletes[1].timeToMax, 0);
    // Both athletes hold the recording's own samples, not a copy each.
    EXPECT_EQ(&vc->alldata.athletes[0].bmAll.items(), &vc->curbmdata.items());
    // Equal addresses mean shared storage: changing these samples in place would change them for
    // both athletes and the screen.
    EXPECT_EQ(&vc->alldata.athletes[1].bmAll.items(), &vc->curbmdata.items());

    QTest::keyClick(vc.get(), Qt::Key_Up);
    EXPECT_EQ(vc->selectedAthlete, 0);
    QTest::keyClick(vc.get(), Qt::Key_Down);
    QTest::keyClick(vc.get(), Qt::Key_Down);
    // Two presses of Down from row 0 stop at row 1, the last one; the selection doesn't wrap
    // round.
    EXPECT_EQ(vc->selectedAthlete, 1);
    EXPECT_EQ(vc->splitsTV->item(1, 0)->background().color(), QColor(Qt::red));
    QTest::keyClick(vc.get(), Qt::Key_Left);
    EXPECT_EQ(vc->selectedData, 1);
    QTest::keyClick(vc.get(), Qt::Key_Right);
    EXPECT_EQ(vc->testView->description(), "distance");
    QTest::keyClick(vc.get(), Qt::Key_Right);
    QTest::keyClick(vc.get(), Qt::Key_Right);
    // Kinds run from 1 to 3 and stop at both ends: Left at 1 stays there, and the third Right
    // finds 3 already reached.
    EXPECT_EQ(vc->selectedData, 3);
    EXPECT_EQ(vc->testView->description(), "Speed vs dis");

    // A second import keeps the one redraw timer running, and starts no other.
    const int started = vc->sprinttestP->timersStarted();
    // The different length, 40 instead of 32, shows that the new samples replaced the old ones.
    importBoth(video, fixesRecording(40));
    EXPECT_EQ(vc->curbmdata.size(), 40u);
    EXPECT_EQ(vc->sprinttestP->timersStarted(), started);
    EXPECT_TRUE(vc->sprinttestP->isFollowing());
}

TEST_F(SprintTestScreen, ACurrentLayoutRecordingLoadsItsSamples) {
    const fs::path video = clip();
    ASSERT_FALSE(video.empty());
    bmrawdata_v5 current{};
    // The head's date counts from 2001, while the samples below count from 1970, so the two need
    // different handling on load.
    current.info = {kVideoStart, "Tacen", "Training", "Unknown"};
    for (const boatmotiondata& s : sprintSamples(20))
        current.boatmotion.push_back(
            {s.date + secondsFrom1970To2001, s.acceleration, s.rotationRate, s.attitude, s.gravity});
    const fs::path p = file("current.gkb");
    writeFile(p, *encodeDocument(current));
    importBoth(video, p);
    ASSERT_EQ(vc->curbmdata.size(), 20u);
    // Sample 4 lies 4 * 0.125 = 0.5 s after the start. If the loader left out the change of epoch,
    // the date would be 31 years off.
    EXPECT_NEAR(vc->curbmdata[4].date, kVideoStart + 0.5, 1e-6);
    EXPECT_EQ(vc->curbmdata[4].location.latitude, 0);  // no fixes in this layout

    // A file of no layout: said, and the samples stay.
    const fs::path junk = file("junk.gkb");
    // Valid JSON, but with none of the fields a recording needs, so it is the layout check that
    // turns it down.
    writeFile(junk, "{}");
    importBoth(video, junk);
    EXPECT_EQ(vc->curbmdata.size(), 20u);
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, "The recording could not be read.");
}

TEST_F(SprintTestScreen, SaveGraphWritesTheRecordingChartAsAPicture) {
    const fs::path video = clip();
    ASSERT_FALSE(video.empty());
    importBoth(video, fixesRecording());
    vc->redrawRecordingChart();

    // The menu depends on where the point lies: it is given in the coordinates of geometry() and
    // has to fall inside the recording chart.
    vc->showGraphMenu(vc->testView->geometry().center());  // outside the recording chart: no menu
    EXPECT_FALSE(vc->graphMenu->isVisible());
    vc->showGraphMenu(vc->chartView->geometry().center());
    EXPECT_TRUE(vc->graphMenu->isVisible());
    ASSERT_EQ(vc->graphMenu->actions().size(), 1);
    EXPECT_EQ(vc->graphMenu->actions()[0]->text(), "Save graph");
    vc->graphMenu->hide();

    const fs::path png = file("graph.png");
    // The answer has to be waiting before the trigger, as the panel is asked for and the file
    // written within that call.
    dialogs->answerSavePanel(path(png));
    vc->graphMenu->actions()[0]->trigger();
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"png"});
    QImage picture(path(png));
    ASSERT_FALSE(picture.isNull());
    // The picture is in device pixels: a 400 by 200 chart on a screen of ratio 2 gives 800 by 400.
    EXPECT_EQ(picture.size(), vc->chartView->size() * vc->chartView->devicePixelRatioF());
    ASSERT_FALSE(dialogs->alerts.empty()) << "the picture says where it went";
    EXPECT_EQ(dialogs->alerts.back().message,
              QString::fromStdString("Graph picture written to \u2026/" + dir().filename().string() +
                                     "/graph.png"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
    // Looks at every second pixel both ways, about a quarter of the picture. A correct size alone
    // would also fit a blank image; the count shows that something was drawn.
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
    EXPECT_GT(coloured, 100);

    // Cancel writes nothing; a place that cannot be written is said.
    dialogs->cancelSavePanel();
    vc->savegraphto();
    // 252 letters and the extension make 256 characters, one more than the 255 that common file
    // systems allow for a name. The write fails although the folder itself can be written to.
    dialogs->answerSavePanel(path(file(std::string(252, 'g') + ".png")));
    LogCapture log;
    vc->savegraphto();
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, "The graph could not be saved.");
}

}  // namespace
