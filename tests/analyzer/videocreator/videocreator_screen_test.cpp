// The side-by-side creator offscreen with scripted dialogs, on generated clips with numbered
// frames: imports and the proposed name, the two layouts, marks, steps read back frame by
// frame, play and pause, keys that belong to the name field, and exports read back with the
// alerts they end in, the failures included.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "../export/export_clips.h"
#include "analyzer/videocreator/videocreatorVC.h"
#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "kit/playback/pp_player_view.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"
#include "scripted_app_state.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace clips = exportclips;
using media::MediaTime;

// At the 20 fps these clips have, a gop of 20 puts a key frame about once a second. Most steps and
// marks in these tests therefore land between key frames, where a frame has to be decoded from an
// earlier one.
QString numbered(const std::string& name, double seconds) {
    VideoSpec spec;
    spec.name = name;
    spec.seconds = seconds;
    spec.gop = 20;
    return clips::clip(spec);
}

// The fixture builds a fresh screen on a scripted state for each test, with two clips of different
// length: 3 s (60 frames) and 2 s (40 frames). The lengths differ so that an export shows which
// stretch decided its duration.
class VideoCreatorScreen : public TempDirTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ffmpegAvailable());
        // The scripted state has to be installed before the screen is made, so that the screen's
        // panels and alerts reach the script. TearDown goes the other way round: the screen first,
        // then the installed pointer, then the state itself.
        dialogs = installScriptedState(state);
        first = numbered("first.mov", 3);
        second = numbered("second.mov", 2);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
        vc = std::make_unique<videocreatorVC>();
        vc->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The screen can be missing here: a test may have closed it itself, and a failed assertion
        // in SetUp ends that method before the screen is made, while TearDown still runs.
        if (vc) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return vc->runningExports() == 0; }, gt::test::hangMs));
        }
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The file is read off the window's thread: the import returns at once, and the player
    // answers later.
    void import(int which, const QString& path) {
        // The panel's answer is queued first because the import asks for it during the call.
        dialogs->answerOpenPanel({path});
        which == 0 ? vc->import1() : vc->import2A();
        media::Player* p = (which == 0 ? vc->player1 : vc->player2)->player();
        ASSERT_TRUE(p);
        // No events are processed between the import and this check, so a file opened
        // synchronously would already be done and fail it.
        EXPECT_TRUE(p->isOpening()) << "the open held the window's thread";
        // This waits for the opening to end, not to succeed, which lets a test import a file that
        // is no video and then look at the message.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p->isOpening(); }, gt::test::hangMs));
    }
    // Idle alone is not enough: a player without a picture is idle too, so a valid frame is
    // required as well. A null player gives false at once; a file that never yields a frame uses
    // up the whole wait.
    static bool settled(media::Player* p) {
        return p &&
               QTest::qWaitFor([&] { return !p->isBusy() && p->currentFrame().isValid(); }, gt::test::hangMs);
    }
    void importBoth() {
        import(0, first);
        import(1, second);
        ASSERT_TRUE(settled(vc->firstPlayer()));
        ASSERT_TRUE(settled(vc->secondPlayer()));
    }
    // Frame numbers start at 0, so -2 makes a player that never settled fail the comparison
    // instead of passing for the first frame.
    static int shownFrame(media::Player* p) {
        return settled(p) ? readFrameNumber(p->currentFrame().image) : -2;
    }
    void key(Qt::Key k, QWidget* to = nullptr) { QTest::keyClick(to ? to : vc.get(), k); }
    // The count is also 0 when no export was started, and then this returns true immediately.
    // Check that one is running, or look at the alerts afterwards, to know that an export really
    // took place.
    bool exportsEnd() {
        return QTest::qWaitFor([&] { return vc->runningExports() == 0; }, gt::test::hangMs);
    }
    QString out(const std::string& name) const { return QString::fromStdString(file(name).string()); }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<videocreatorVC> vc;
    QString first, second;
};

TEST_F(VideoCreatorScreen, IsReachedByItsIdentifier) {
    registerVideoCreatorScreens();
    auto screen = instantiateController(QStringLiteral("videocreator"));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(qobject_cast<videocreatorVC*>(screen.get()));
    // The outlets are looked up by object name, so renaming one in the screen breaks this even if
    // the code still builds.
    for (const char* outlet :
         {"player1", "player2", "compName", "setterB", "progressI", "import1", "import2", "viewSC"})
        EXPECT_TRUE(screen->findChild<QWidget*>(QString::fromLatin1(outlet))) << outlet;
}

TEST_F(VideoCreatorScreen, ThePlaceholderNamesWhatWasImported) {
    EXPECT_EQ(vc->compName->placeholderText(), "Comparison video name");
    import(1, second);
    // With only the second video imported the first name is simply empty; no question marks stand
    // in for it.
    EXPECT_EQ(vc->compName->placeholderText(), "_vs_second");
    import(0, first);
    // Importing the first video writes question marks for the second even though one is already
    // loaded. The full name appears once the second is imported after it.
    EXPECT_EQ(vc->compName->placeholderText(), "first_vs_??");
    import(1, second);
    EXPECT_EQ(vc->compName->placeholderText(), "first_vs_second");
    EXPECT_EQ(vc->videoname1, "first");
    // The name drops the folder and the extension, while the asset keeps the full path.
    EXPECT_EQ(vc->asset2, second);
    // Shown again: the placeholder comes back.
    vc->hide();
    vc->show();
    EXPECT_EQ(vc->compName->placeholderText(), "Comparison video name");
    // A cancelled panel changes nothing.
    dialogs->cancelOpenPanel();
    vc->import1();
    EXPECT_EQ(vc->asset1, first);
}

TEST_F(VideoCreatorScreen, TheLayoutFollowsTheSegment) {
    const int H = vc->height();
    // The heights are 600 / 1.777 = 337.65 and 800 / 1.777 = 450.20, rounded to whole pixels.
    // Widget coordinates run downward, so the player at the top has y 0 here.
    EXPECT_EQ(vc->player1->geometry(), QRect(0, 0, 600, 338));
    EXPECT_EQ(vc->player2->geometry(), QRect(600, 0, 600, 338));
    vc->viewSC->clickSegment(1);
    EXPECT_EQ(vc->player1->geometry(), QRect(0, 0, 800, 450));
    EXPECT_EQ(vc->player2->geometry().size(), QSize(800, 450));
    EXPECT_EQ(vc->player2->geometry().left(), 0);
    // QRect's bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the 1. The second player hangs from the window's foot, so its top depends on the window's
    // height.
    EXPECT_EQ(vc->player2->geometry().bottom() + 1, H);
    // Shown again, the layout is applied anew from the selected segment.
    vc->hide();
    vc->show();
    EXPECT_EQ(vc->player2->geometry().bottom() + 1, H);
    vc->viewSC->clickSegment(0);
    EXPECT_EQ(vc->player2->geometry().topLeft(), QPoint(600, 0));
}

TEST_F(VideoCreatorScreen, ReturnPlaysOrPausesBoth) {
    key(Qt::Key_Return);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Be careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Import both videos first");
    import(0, first);
    key(Qt::Key_Return);
    // One video is not enough: the alert comes again and the loaded player stays paused.
    EXPECT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(vc->firstPlayer()->rate(), 0.0);

    import(1, second);
    key(Qt::Key_Return);
    EXPECT_EQ(vc->firstPlayer()->rate(), 1.0);
    EXPECT_EQ(vc->secondPlayer()->rate(), 1.0);
    // One playing, one paused: both pause.
    vc->secondPlayer()->setRate(0);
    // Return starts the players only when neither is running. With rates 1 and 0 it stops the
    // running one rather than starting the other, which would leave them out of step.
    key(Qt::Key_Return);
    EXPECT_EQ(vc->firstPlayer()->rate(), 0.0);
    EXPECT_EQ(vc->secondPlayer()->rate(), 0.0);
    EXPECT_EQ(dialogs->alerts.size(), 2u);
}

TEST_F(VideoCreatorScreen, StepsMoveOneVideoExactly) {
    importBoth();
    // W and Q move the first video forward and back, D and A the second. After W, W, D the frames
    // are 2 and 1; Q and A bring them to 1 and 0. The last A is pressed at frame 0 and has to stay
    // there.
    struct Step {
        Qt::Key key;
        int firstFrame, secondFrame;
    };
    // 0.05 s is one frame at 20 fps.
    const Step steps[] = {{Qt::Key_W, 1, 0}, {Qt::Key_W, 2, 0}, {Qt::Key_D, 2, 1},
                          {Qt::Key_Q, 1, 1}, {Qt::Key_A, 1, 0}, {Qt::Key_A, 1, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(QTest::toString(s.key));
        key(s.key);
        // Reading the frame waits for the player to settle, so each step is finished before the
        // next key is sent.
        EXPECT_EQ(shownFrame(vc->firstPlayer()), s.firstFrame);
        EXPECT_EQ(shownFrame(vc->secondPlayer()), s.secondFrame);
    }
}

TEST_F(VideoCreatorScreen, MarksComeInPairsOfStartsAndEnds) {
    // Without both videos the button does nothing.
    vc->setterA();
    EXPECT_EQ(vc->iSet, 0);
    EXPECT_FALSE(vc->atTimeM1.isValid());
    importBoth();
    // The times used with this are multiples of 0.05 s, the length of one frame, so they fall
    // exactly on frames and the marks can be compared for equality. Waiting for both players keeps
    // a mark from being taken during a seek.
    const auto seekBoth = [&](double a, double b) {
        vc->firstPlayer()->seek(MediaTime::fromSeconds(a, 600));
        vc->secondPlayer()->seek(MediaTime::fromSeconds(b, 600));
        ASSERT_TRUE(settled(vc->firstPlayer()));
        ASSERT_TRUE(settled(vc->secondPlayer()));
    };
    seekBoth(0.5, 0.25);
    key(Qt::Key_S);
    // The button names what the next press will set, not what was just set.
    EXPECT_EQ(vc->setterB->text(), "Set end");
    EXPECT_EQ(vc->atTimeM1, MediaTime::fromSeconds(0.5, 600));
    EXPECT_EQ(vc->atTimeM2, MediaTime::fromSeconds(0.25, 600));
    EXPECT_FALSE(vc->atTimeE1.isValid());
    seekBoth(1.5, 1.0);
    vc->setterB->click();
    EXPECT_EQ(vc->setterB->text(), "Set start");
    EXPECT_EQ(vc->atTimeE1, MediaTime::fromSeconds(1.5, 600));
    EXPECT_EQ(vc->atTimeE2, MediaTime::fromSeconds(1.0, 600));
    // The third press takes new starts; the ends of the first pair stay.
    seekBoth(0.1, 0.2);
    key(Qt::Key_S);
    EXPECT_EQ(vc->setterB->text(), "Set end");
    EXPECT_EQ(vc->atTimeM1, MediaTime::fromSeconds(0.1, 600));
    EXPECT_EQ(vc->atTimeE1, MediaTime::fromSeconds(1.5, 600));
    // A new first video keeps the marks.
    import(0, second);
    EXPECT_EQ(vc->atTimeM1, MediaTime::fromSeconds(0.1, 600));
    // The state alternates between 0 and 1 instead of counting presses: start gives 1, end gives
    // 0, the third press gives 1 again, and the import leaves it there.
    EXPECT_EQ(vc->iSet, 1);
}

// S, W, D and 1 are all shortcuts of the window: mark, step the first, step the second, import.
// Typed into the focused field they must end up as text and trigger none of these.
TEST_F(VideoCreatorScreen, KeysTypedIntoTheNameBelongToIt) {
    importBoth();
    vc->compName->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vc->compName->hasFocus(); }, gt::test::hangMs));
    for (Qt::Key k : {Qt::Key_S, Qt::Key_W, Qt::Key_D, Qt::Key_1}) QTest::keyClick(vc->compName, k);
    EXPECT_EQ(vc->compName->text(), "swd1");
    EXPECT_EQ(vc->iSet, 0);
    EXPECT_FALSE(vc->atTimeM1.isValid());
    EXPECT_EQ(shownFrame(vc->firstPlayer()), 0);
    EXPECT_EQ(shownFrame(vc->secondPlayer()), 0);
    EXPECT_TRUE(dialogs->openPanels.size() == 2u);  // the two imports, no third from "1"
}

TEST_F(VideoCreatorScreen, ExportWritesTheMovieAndSaysSo) {
    importBoth();
    vc->viewSC->clickSegment(1);
    // Only the first player is moved, so the pair of start marks is 0.5 s and 0 s. No end marks
    // are set, and both stretches run to the end of their videos.
    vc->firstPlayer()->seek(MediaTime::fromSeconds(0.5, 600));
    ASSERT_TRUE(settled(vc->firstPlayer()));
    vc->setterA();
    dialogs->answerOpenPanel({qdir()});
    vc->try2A();
    // The export goes on after the call returns. Checking right away, before events are processed,
    // shows that it has started and has not held up the window.
    ASSERT_EQ(vc->runningExports(), 1);
    EXPECT_TRUE(vc->timer.isActive());
    ASSERT_TRUE(exportsEnd());

    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Exported!");
    EXPECT_TRUE(dialogs->alerts[0].buttons.contains("Show me the video"));
    EXPECT_FALSE(vc->timer.isActive());  // the progress timer ends with its export
    EXPECT_DOUBLE_EQ(vc->progressValue(), 1.0);
    // The two imports also opened panels, so the folder request is the last in the list.
    const OpenPanelRequest& folderPanel = dialogs->openPanels.back();
    EXPECT_TRUE(folderPanel.chooseDirectories);
    EXPECT_FALSE(folderPanel.chooseFiles);

    // The name field was left empty, so the file is named after the two videos.
    const QString movie = out("first_vs_second.mov");
    const clips::Probe p = clips::probe(movie);
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, 480);
    // 2.5 s at 30 fps make 75 frames; the second video's 2 s would give only 60.
    EXPECT_EQ(p.frames, 75);  // the first's 2.5 s from its mark, the longer stretch
    auto reader = media::FrameReader::open(movie);
    ASSERT_TRUE(reader);
    const auto frame = (*reader)->frameAt(MediaTime::zero());
    ASSERT_TRUE(frame);
    // The first video starts at 0.5 s, frame 10 at 20 fps. The lower cell begins at row 240 and
    // shows the second video from its frame 0.
    EXPECT_EQ(readFrameNumber(frame->image.copy(0, 0, 320, 240)), 10);
    EXPECT_EQ(readFrameNumber(frame->image.copy(0, 240, 320, 240)), 0);
}

TEST_F(VideoCreatorScreen, TheTimingTestWritesTheSameMovieWithItsOwnTitle) {
    importBoth();
    vc->compName->setText("timing");
    dialogs->answerOpenPanel({qdir()});
    vc->testtimevideoA();
    ASSERT_TRUE(exportsEnd());
    // The second export needs a name of its own, because a movie already in the folder is not
    // replaced.
    vc->compName->setText("titled");
    dialogs->answerOpenPanel({qdir()});
    vc->try2A();
    ASSERT_TRUE(exportsEnd());
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Exported!");
    // The title's band is a sixth of the first video's 240 rows, so it covers rows 200 to 239.
    // Both movies start on the same pictures there, which leaves the title to make the difference.
    const auto band = [&](const QString& movie) {
        auto reader = media::FrameReader::open(movie);
        if (!reader) return QImage();
        auto frame = (*reader)->frameAt(MediaTime::zero());
        return frame ? frame->image.copy(0, 200, 320, 40) : QImage();
    };
    const QImage timing = band(out("timing.mov")), titled = band(out("titled.mov"));
    ASSERT_FALSE(timing.isNull());
    EXPECT_EQ(clips::probe(out("timing.mov")).frames, clips::probe(out("titled.mov")).frames);
    EXPECT_NE(timing, titled);
}

TEST_F(VideoCreatorScreen, ClosingDuringAnExportLeavesNoHalfMovie) {
    importBoth();
    // The export gets an empty folder to itself, so anything listed afterwards, hidden files
    // included, was left by it.
    const QString folder = out("exports");
    QDir().mkdir(folder);
    dialogs->answerOpenPanel({folder});
    vc->try2A();
    // The screen has to be closed while the export is still running, or the test would not
    // exercise the cancelling.
    ASSERT_EQ(vc->runningExports(), 1);
    vc.reset();  // cancels the export and waits for it
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
        << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();
    // The dialogs can still be read here because the state is released only in TearDown. A
    // cancelled export reports neither success nor failure.
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(VideoCreatorScreen, FailuresAreToldAndCostNoFile) {
    // Nothing imported: the alert, and no folder is asked for.
    vc->try2A();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Be careful!");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Import both videos first");
    EXPECT_TRUE(dialogs->openPanels.empty());

    // A movie of that name already there is kept.
    importBoth();
    // The file takes exactly the name the export will choose for these two videos with the name
    // field empty.
    writeFile(file("first_vs_second.mov"), "kept");
    dialogs->answerOpenPanel({qdir()});
    vc->try2A();
    ASSERT_TRUE(exportsEnd());
    // Alerts add up over the whole test, so each later part looks one index further. A new step
    // that raises an alert shifts the counts after it.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Failed!");
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("exists"))
        << dialogs->alerts[1].informativeText.toStdString();
    EXPECT_EQ(readFile(file("first_vs_second.mov")), "kept");
    EXPECT_FALSE(vc->timer.isActive());

    // A file without a video: told before the folder panel.
    writeFile(file("notes.txt"), "not a video");
    import(1, out("notes.txt"));
    EXPECT_TRUE(vc->player2->message().startsWith("Cannot play this file: "))
        << vc->player2->message().toStdString();
    // The import above opened a panel as well, so the count is taken after it; the export attempt
    // must not add another.
    const std::size_t panels = dialogs->openPanels.size();
    vc->try2A();
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[2].message, "Failed!");
    EXPECT_FALSE(dialogs->alerts[2].informativeText.isEmpty());
    EXPECT_EQ(dialogs->openPanels.size(), panels);
    EXPECT_EQ(vc->runningExports(), 0);

    // The chosen folder cannot be written into (it went away, and a file took its name):
    // told, nothing left behind.
    import(1, second);
    const QString gone = out("gone");
    writeFile(file("gone"), "a file now");
    // The answer names an ordinary file where a folder is expected, so no movie can be created
    // under that path.
    dialogs->answerOpenPanel({gone});
    vc->try2A();
    ASSERT_TRUE(exportsEnd());
    ASSERT_EQ(dialogs->alerts.size(), 4u);
    EXPECT_EQ(dialogs->alerts[3].message, "Failed!");
    EXPECT_EQ(readFile(file("gone")), "a file now");
}

}  // namespace
}  // namespace gt::test
