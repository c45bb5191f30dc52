/*
 * Drives the folder player through key presses, button clicks and drops, and checks what its list,
 * its two players, its chronometer and its drawing overlay show afterwards. The fixture installs a
 * scripted application state before it shows the screen, so folder choices and alerts go through
 * ScriptedDialogs and no real panel opens. A folder usually comes in through load(), which queues
 * the panel's answer and then presses I. Videos open asynchronously: a test chooses a row, waits
 * with answered() or settled(), and then reads path, rate or frame.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "support/active_screen.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/screen_probes.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "video_tools/folderplayer/folderplayerVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

// Takes the number from the picture held by the player, so it tells which frame is really shown.
// The tests call it after settled() has held, when there is a valid picture to read.
int frameNumber(media::Player* p) {
    return readFrameNumber(p->currentFrame().image);
}

// Stricter than answered(): the video must have opened, no work may be pending and a picture must
// be there. A file that fails to open never gets this far, so tests of bad files wait with
// answered().
bool settled(media::Player* p) {
    return p->hasItem() && !p->isBusy() && p->currentFrame().isValid();
}

class FolderPlayerScreen : public TempDirTest {
protected:
    // The state is installed before the screen is made, so the screen starts with the scripted
    // dialogs in place. A fatal failure inside showActiveScreen() only leaves that function;
    // ASSERT_NO_FATAL_FAILURE makes it end SetUp too, and gtest then does not run the test body on
    // a null vc.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerFolderPlayerScreens();
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("folderplayer"), vc));
    }
    // The order matters: the screen goes first, while the state it may still use is installed. The
    // installed pointer is then cleared before the state is freed, so it never points at a dead
    // object.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    void load(const fs::path& folder) {
        dialogs->answerOpenPanel({QString::fromStdString(folder.string())});
        key(Qt::Key_I);
    }
    // Sends press and release to the screen widget itself, whichever child has the focus.
    void key(int k) { QTest::keyClick(vc.get(), Qt::Key(k)); }
    // The screen reads a chosen video off its thread: true once the player has answered.
    static bool answered(media::Player* p) {
        // qWaitFor keeps the event loop running, which the open needs to report back. The result
        // is also true after a failed open or when none was started, so callers check hasItem() or
        // path() next; false means the time ran out.
        return QTest::qWaitFor([p] { return !p->isOpening(); }, gt::test::hangMs);
    }
    // Three numbered clips of one second: A, B and C.
    void clips() {
        if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
        fs::create_directories(dir() / "clips");
        // The initials put the rows in the order A, B, C, so butfunc(0), butfunc(1) and butfunc(2)
        // choose them in turn.
        for (const char* name : {"A.MOV", "B.mp4", "C.mov"}) {
            VideoSpec spec;
            spec.name = name;
            spec.seconds = 1.0;
            spec.width = 160;
            spec.height = 120;
            ASSERT_FALSE(makeVideo(dir() / "clips", spec).empty());
        }
        load(dir() / "clips");
    }
    QStringList rows() const { return vc->filesTV->pickModel()->titles(); }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<folderplayerVC> vc;
};

TEST_F(FolderPlayerScreen, ListsTheFoldersVideosByNameWithoutOpeningOne) {
    // Names sort by their bytes, so B (0x42) comes before a (0x61). An extension counts only in an
    // accepted spelling: .MOV is listed, while .Mov and .mts are not.
    for (const char* n : {"a.MOV", "B.mp4", "c.mts", "d.Mov", "e.MPG", "notes.txt", "run 3.MOV"})
        writeFile(file(std::string("f/") + n), "not a video");
    load(file("f"));
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_TRUE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_EQ(rows(), (QStringList{"B", "a", "e", "run 3"}));
    EXPECT_EQ(vc->n, -1);
    EXPECT_FALSE(vc->mainPlayer()->hasItem());
    EXPECT_TRUE(vc->timer1.isActive());
    // B sorts first, so row 1 is a.MOV, the name the message below carries.
    vc->butfunc(1);  // not a video after all: the view says so
    // Has to be read before the event loop runs again; after a wait the open may have ended and
    // the check would show nothing.
    EXPECT_TRUE(vc->mainPlayer()->isOpening()) << "the open held the window's thread";
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_FALSE(vc->mainPlayer()->hasItem());
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(vc->folderP->message().startsWith("Cannot play a.MOV: "))
        << vc->folderP->message().toStdString();

    // A folder that cannot be listed: its console line and an empty list, never the old names.
    LogCapture log;
    load(file("f/notes.txt"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(vc->fileURLs.empty());
    EXPECT_EQ(log.lines().size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(log.lines()[0].rfind("Error while enumerating files " + file("f/notes.txt").string() + ": ", 0),
              0u);

    dialogs->cancelOpenPanel();
    // A capture of its own, so the line of the failed listing above cannot count for the cancelled
    // panel.
    LogCapture cancelled;
    key(Qt::Key_I);
    EXPECT_TRUE(cancelled.contains("NO"));
}

// The list says how it is filled, takes a dropped folder as I opens one, and tells a video
// dropped alone to bring its folder; the hint of an emptied list says what was found.
TEST_F(FolderPlayerScreen, TheListTakesADroppedFolderAsItsHintSays) {
    EXPECT_TRUE(vc->emptyHintL->isVisible());
    EXPECT_EQ(vc->emptyHintL->text(), "Press I to open a folder of videos, or drop the folder here");
    // The content does not matter here: listing goes by name, and no row is opened in this test.
    for (const char* n : {"a.MOV", "B.mp4"}) writeFile(file(std::string("f/") + n), "v");
    std::filesystem::create_directories(file("empty"));
    // An item view receives its drops on the viewport, so the events go there and not to filesTV
    // itself.
    EXPECT_TRUE(dragAndDrop(vc->filesTV->viewport(), std::vector<fs::path>{file("f")}).taken);
    EXPECT_EQ(rows(), (QStringList{"B", "a"}));
    EXPECT_FALSE(vc->emptyHintL->isVisible());
    EXPECT_TRUE(dialogs->alerts.empty()) << "a folder taken needs no word";

    // A video on the filled list is no folder: the list stays, and the coach reads why.
    EXPECT_FALSE(dragAndDrop(vc->filesTV->viewport(), std::vector<fs::path>{file("f/a.MOV")}).taken);
    EXPECT_EQ(rows(), (QStringList{"B", "a"}));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "\u201Ca.MOV\u201D was not taken here");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "This list shows the videos of a folder: drop the folder that holds the video, or press I to "
              "open one.");

    // A folder without videos is still taken: it replaces the filled list, and the hint names it
    // by the last part of its path.
    dragAndDrop(vc->filesTV->viewport(), std::vector<fs::path>{file("empty")});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(vc->emptyHintL->isVisible());
    EXPECT_EQ(vc->emptyHintL->text(), "No videos in empty. Press I to open another folder, or drop it here.");
}

TEST_F(FolderPlayerScreen, ArrowsOpenTheFirstVideoThenStepAndStopAtTheEnds) {
    key(Qt::Key_Down);  // nothing loaded: nothing happens
    EXPECT_EQ(vc->n, -1);
    clips();
    // With no row chosen, Up opens the first video just as Down does; the second Up below finds no
    // row above and stays.
    key(Qt::Key_Up);
    EXPECT_EQ(vc->n, 0);
    EXPECT_EQ(vc->filesTV->pickModel()->currentRow(), 0);
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("A.MOV"));
    key(Qt::Key_Up);
    EXPECT_EQ(vc->n, 0);
    // From row 0 the four presses go to 1, 2, 2 and 2. Nothing waits between them, so a later
    // choice has to win over an open still under way, and the player must end on C.
    for (int k = 0; k < 4; ++k) key(Qt::Key_Down);
    EXPECT_EQ(vc->n, 2);
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("C.mov"));
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());  // without "playonclick" a chosen video waits
    // A new folder starts again from no row.
    load(dir() / "clips");
    EXPECT_EQ(vc->n, -1);
    key(Qt::Key_Down);
    EXPECT_EQ(vc->n, 0);
}

TEST_F(FolderPlayerScreen, RateButtonsAndTheSlider) {
    clips();
    vc->butfunc(0);
    QTRY_VERIFY(settled(vc->mainPlayer()));
    // The slider counts thousandths, as 0.5 at 500 shows below; a third of the way is about 333
    // and reads 0.33. That is no preset, so none of the four buttons may stay checked.
    vc->speedSlider->setValue(vc->speedSlider->maximum() / 3);
    EXPECT_EQ(vc->speedL->text(), QStringLiteral("0.33"));
    for (QPushButton* b : {vc->rate1B, vc->rate075B, vc->rate05B, vc->rate025B}) EXPECT_FALSE(b->isChecked());

    vc->rate05B->click();
    EXPECT_EQ(vc->speedL->text(), QStringLiteral("0.5"));
    EXPECT_EQ(vc->speedSlider->value(), 500);
    EXPECT_TRUE(vc->rate05B->isChecked());
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());  // a paused player stays paused
    key(Qt::Key_Space);
    // The rate chosen while paused was kept and takes effect when Space starts the video.
    EXPECT_DOUBLE_EQ(vc->mainPlayer()->rate(), 0.5);
    vc->rate025B->click();  // a playing one takes the rate at once
    EXPECT_DOUBLE_EQ(vc->mainPlayer()->rate(), 0.25);
    EXPECT_FALSE(vc->rate05B->isChecked());
    key(Qt::Key_Return);
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());
}

TEST_F(FolderPlayerScreen, TheChronometerStartsAtTheNextPlay) {
    clips();
    vc->butfunc(0);
    QTRY_VERIFY(settled(vc->mainPlayer()));
    EXPECT_TRUE(vc->chrono1L->isHidden());
    key(Qt::Key_T);
    EXPECT_TRUE(vc->chrono1L->isVisible());
    // Called directly to refresh the label now, without waiting for a tick of timer1. No play has
    // begun since T, so it must still read zero.
    vc->timer1f();
    EXPECT_EQ(vc->chrono1L->text(), QStringLiteral("0.00"));
    key(Qt::Key_Space);
    EXPECT_EQ(vc->i, 1);
    // Here timer1f() is not called by the test: the label has to move on by itself while the event
    // loop runs.
    QTRY_VERIFY(vc->chrono1L->text() != QStringLiteral("0.00") && vc->chrono1L->text().toDouble() > 0.1);
    key(Qt::Key_T);
    EXPECT_TRUE(vc->chrono1L->isHidden());
    EXPECT_EQ(vc->i, 0);
    // Hiding has reset the count. Shown again it reads 0.00, even if the video is still running,
    // because it waits for another play.
    key(Qt::Key_T);
    vc->timer1f();
    EXPECT_EQ(vc->chrono1L->text(), QStringLiteral("0.00"));
}

TEST_F(FolderPlayerScreen, FullViewTwiceRestoresThePlayerAndItsOverlay) {
    // A copy taken before F is pressed, which both widgets must return to exactly. The overlay is
    // compared although it is hidden, since it has to cover the picture whenever it is shown.
    const QRect player = vc->folderP->geometry();
    EXPECT_EQ(vc->drawerV->geometry(), player);
    key(Qt::Key_F);
    EXPECT_TRUE(vc->isvideofullview);
    EXPECT_EQ(vc->folderP->geometry(), vc->rect());
    EXPECT_EQ(vc->drawerV->geometry(), vc->rect());
    key(Qt::Key_F);
    EXPECT_FALSE(vc->isvideofullview);
    EXPECT_EQ(vc->folderP->geometry(), player);
    EXPECT_EQ(vc->drawerV->geometry(), player);
}

TEST_F(FolderPlayerScreen, AutoplayOpensTheNextVideoPausedAndStopsAtTheLast) {
    Preferences prefs;
    prefs.setBool(pref::autoplaynext, true);
    // Set explicitly, because with it on the next video would start by itself and could not be
    // found paused.
    prefs.setBool(pref::playonclick, false);
    clips();
    key(Qt::Key_Down);
    QTRY_VERIFY(settled(vc->mainPlayer()));
    // Starts the clip on the player directly and lets it run to its end. It lasts one second, so
    // the limit of 10000 ms leaves ample room.
    vc->mainPlayer()->setRate(1.0);
    QTRY_COMPARE_WITH_TIMEOUT(vc->n, 1, 10000);
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("B.mp4"));
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());
    EXPECT_EQ(vc->filesTV->pickModel()->currentRow(), 1);

    key(Qt::Key_Down);
    QTRY_VERIFY(settled(vc->mainPlayer()));
    vc->mainPlayer()->setRate(1.0);
    // After the last clip there is no next row to wait for; its end shows in the screen no longer
    // observing it.
    QTRY_VERIFY_WITH_TIMEOUT(!vc->observesEndOfVideo(), 10000);
    EXPECT_EQ(vc->n, 2);
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("C.mov"));
}

// With "playonclick" a chosen video plays as soon as it is open, whichever way it was chosen.
TEST_F(FolderPlayerScreen, PlayOnClickPlaysTheVideoOnceItIsOpen) {
    Preferences prefs;
    prefs.setBool(pref::playonclick, true);
    clips();
    vc->butfunc(1);
    EXPECT_TRUE(vc->mainPlayer()->isOpening());
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("B.mp4"));
    // Checked right after the open, because a clip of one second would soon end by itself.
    EXPECT_TRUE(vc->mainPlayer()->isPlaying());
    key(Qt::Key_Space);
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());
    // The pause on B does not carry over: C is a new choice and plays again.
    key(Qt::Key_Down);
    ASSERT_TRUE(answered(vc->mainPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("C.mov"));
    EXPECT_TRUE(vc->mainPlayer()->isPlaying());
}

// C steps compphase through 0, 1, 2, 3 and back to 0. Phase 1 splits the screen and waits for the
// first video, phase 2 waits for the second, and phase 3 shows the pair; the next press clears it.
TEST_F(FolderPlayerScreen, TwoVideosComparedOneAboveTheOther) {
    Preferences prefs;
    // Switched on so that the end of a clip could lead to the next one; the check near the end
    // shows that a compared pair stays put.
    prefs.setBool(pref::autoplaynext, true);
    clips();
    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 1);
    EXPECT_TRUE(vc->compP->isVisible());
    EXPECT_TRUE(vc->compSV->isVisible());
    EXPECT_EQ(vc->folderP->height(), vc->height() / 2);
    // QRect::bottom() is top + height - 1, so one more is the first row below the upper player.
    EXPECT_EQ(vc->compP->geometry().top(), vc->folderP->geometry().bottom() + 1);
    key(Qt::Key_C);  // no video chosen yet
    EXPECT_EQ(vc->compphase, 1);
    vc->resize(1000, 600);  // the split layout follows the window
    // Half of 600 is 300, and a 16:9 picture of that height is 533 wide. The lists take the 240 on
    // the right, split into 460 and 140.
    EXPECT_EQ(vc->folderP->geometry(), QRect(0, 0, 533, 300));
    EXPECT_EQ(vc->compP->geometry(), QRect(0, 300, 533, 300));
    EXPECT_EQ(vc->filesSV->geometry(), QRect(760, 0, 240, 460));
    EXPECT_EQ(vc->compSV->geometry(), QRect(760, 460, 240, 140));
    vc->butfunc(0);  // A, shown in the main player
    ASSERT_TRUE(answered(vc->mainPlayer()));
    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 2);
    // In phase 2 a choice is only remembered; the next C opens it in the lower player.
    vc->butfunc(2);  // C: the main player keeps A
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("A.MOV"));
    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 3);
    ASSERT_EQ(vc->compTV->count(), 2);
    EXPECT_EQ(vc->compTV->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(vc->compTV->item(1)->text(), QStringLiteral("C"));
    ASSERT_TRUE(answered(vc->mainPlayer()) && answered(vc->compPlayer()));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("A.MOV"));
    EXPECT_TRUE(vc->compPlayer()->path().endsWith("C.mov"));
    QTRY_VERIFY(settled(vc->mainPlayer()) && settled(vc->compPlayer()));
    EXPECT_EQ(frameNumber(vc->mainPlayer()), 0);
    EXPECT_EQ(frameNumber(vc->compPlayer()), 0);

    key(Qt::Key_Space);  // both start
    EXPECT_TRUE(vc->mainPlayer()->isPlaying());
    EXPECT_TRUE(vc->compPlayer()->isPlaying());
    QTRY_VERIFY(frameNumber(vc->mainPlayer()) > 3 && frameNumber(vc->compPlayer()) > 3);
    // Stops one player alone, so Space meets a mixed pair. Toggling each by itself would start the
    // lower one again; both have to end up paused.
    vc->compPlayer()->pause();
    key(Qt::Key_Space);  // one running: both pause
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());
    EXPECT_FALSE(vc->compPlayer()->isPlaying());
    EXPECT_EQ(vc->i, 0);  // the chronometer is not started here

    // The end of a compared video moves nothing.
    key(Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!vc->mainPlayer()->isPlaying(), 10000);
    // Gives a late reaction to the end of the clip time to show itself before the state is
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(vc->n, 2);
    EXPECT_EQ(vc->compphase, 3);

    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 0);
    EXPECT_TRUE(vc->compURL.empty());
    EXPECT_EQ(vc->compTV->count(), 0);
    EXPECT_TRUE(vc->compP->isHidden());
    // Back to one player: 760 wide at 16:9 is 427.5, rounded to 428, and the list has the full
    // height of 600 again.
    EXPECT_EQ(vc->folderP->geometry(), QRect(0, 0, 760, 428));
    EXPECT_EQ(vc->filesSV->geometry(), QRect(760, 0, 240, 600));
    EXPECT_TRUE(vc->mainPlayer()->path().endsWith("A.MOV"));
}

// With no folder loaded there is nothing to choose, so C goes from phase 0 straight to 3 and the
// next press back to 0.
TEST_F(FolderPlayerScreen, AnEmptyListGoesStraightToTheComparedPairAndBack) {
    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 3);
    key(Qt::Key_Space);  // no players: nothing
    EXPECT_FALSE(vc->mainPlayer()->isPlaying());
    key(Qt::Key_C);
    EXPECT_EQ(vc->compphase, 0);
}

TEST_F(FolderPlayerScreen, TheDrawingOverlayRecoloursItsLinesAndClears) {
    EXPECT_TRUE(vc->drawerV->isHidden());
    vc->allowdrawB->click();
    EXPECT_TRUE(vc->drawerV->isVisible());
    EXPECT_TRUE(vc->cleanB->isVisible());
    EXPECT_TRUE(vc->coloroptions->isVisible());
    dragInSteps(vc->drawerV, {20, 20}, {200, 120}, 8);
    QImage picture = vc->drawerV->grab().toImage();
    // The stroke is about 206 pixels long (180 across, 100 down), so a floor of 100 leaves room
    // for softened edges.
    EXPECT_GT(pixelsNear(picture, Qt::black), 100);
    vc->coloroptions->setCurrentIndex(2);
    // Setting the index from code does not send the combo box's activated signal, so the handler
    // is called by hand.
    vc->coloroptionA();
    vc->drawerV->repaint();
    picture = vc->drawerV->grab().toImage();
    EXPECT_GT(pixelsNear(picture, Qt::red), 100);
    // The new colour applies to lines already drawn as well, so no black may remain.
    EXPECT_EQ(pixelsNear(picture, Qt::black), 0);

    vc->allowdrawB->click();  // hidden with its lines, shown again with the same
    EXPECT_TRUE(vc->drawerV->isHidden());
    EXPECT_TRUE(vc->cleanB->isHidden());
    vc->allowdrawB->click();
    EXPECT_FALSE(vc->drawerV->path().isEmpty());
    vc->cleanB->click();
    EXPECT_TRUE(vc->drawerV->path().isEmpty());
    // Cleaning removes the lines but keeps the chosen colour.
    EXPECT_EQ(vc->drawerV->color(), QColor(Qt::red));
}

TEST_F(FolderPlayerScreen, HelpAndItsButtonToggleThePanel) {
    EXPECT_TRUE(vc->helpV->isHidden());
    key(Qt::Key_H);
    EXPECT_TRUE(vc->helpV->isVisible());
    vc->helpB->click();
    EXPECT_TRUE(vc->helpV->isHidden());
}

}  // namespace
}  // namespace gt::video_tools
