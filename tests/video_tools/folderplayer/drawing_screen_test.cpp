/*
 * Exercises the drawing screen with simulated mouse drags, file drops and open panels, and judges
 * it by the pixels it paints and by its widgets' state. The fixture installs a scripted state,
 * then creates and shows the controller, so alerts and panels are recorded instead of blocking.
 * The tests cover the colour shared by the strokes, the drop zone that explains itself without
 * opening anything, and the opening of a video, whose loading goes on after the click and has to
 * be waited for.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/app_state.h"
#include "support/drag_and_drop.h"
#include "support/screen_probes.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "video_tools/folderplayer/DrawingExpVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;

class DrawingScreen : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerDrawingScreens();
        auto made = instantiateController(QStringLiteral("drawingexp"));
        ASSERT_NE(made, nullptr);
        vc.reset(static_cast<DrawingExpVC*>(made.release()));
        vc->show();
        // Lets pending show and layout events run, so the drawing view has its real size before a
        // test drags across it.
        QApplication::processEvents();
    }
    // The controller goes before the state it was created under, and the state is withdrawn before
    // it is destroyed.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // Repaints at once, without waiting for the event loop, and returns the view's pixels. Each
    // call gives a fresh picture, so take a new one after every change.
    QImage drawing() {
        vc->drawerV->repaint();
        return vc->drawerV->grab().toImage();
    }
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<DrawingExpVC> vc;
};

TEST_F(DrawingScreen, EveryStrokeTakesTheColourChosenLast) {
    // The drags run to x = 90, so a narrower view would cut the strokes and spoil the pixel
    // counts.
    ASSERT_GT(vc->drawerV->width(), 100);
    dragInSteps(vc->drawerV, {10, 10}, {90, 10});
    // The stroke spans 80 pixels; asking for more than 60 leaves room for soft ends. Two such
    // strokes span 160, hence the 120 further down.
    EXPECT_GT(pixelsNear(drawing(), Qt::black), 60);
    vc->colorSelectorB->setCurrentIndex(2);
    // The test calls the handler itself after setting the menu's index. Index 2 gives red and
    // index 1 blue.
    vc->colorSelectorA();
    dragInSteps(vc->drawerV, {10, 60}, {90, 60});
    const QImage both = drawing();
    // One colour holds for the whole drawing, so no black may remain from the first stroke.
    EXPECT_EQ(pixelsNear(both, Qt::black), 0);
    EXPECT_GT(pixelsNear(both, Qt::red), 120);  // both strokes
    // The first stroke's row is red too.
    int firstRowRed = 0;
    // Each comparison adds 0 or 1. Sixty columns from 20 to 79 are sampled, clear of the stroke's
    // ends, and more than 50 must be strongly red with little green.
    for (int x = 20; x < 80; ++x)
        firstRowRed += both.pixelColor(x, 10).red() > 200 && both.pixelColor(x, 10).green() < 60;
    EXPECT_GT(firstRowRed, 50);

    vc->cleanB->click();
    EXPECT_TRUE(vc->drawerV->path().isEmpty());
    EXPECT_EQ(pixelsNear(drawing(), Qt::red), 0);
    dragInSteps(vc->drawerV, {10, 30}, {90, 30});
    EXPECT_GT(pixelsNear(drawing(), Qt::red), 60);  // the colour stays after a clear

    vc->colorSelectorB->setCurrentIndex(1);
    vc->colorSelectorA();
    EXPECT_EQ(vc->drawerV->color(), QColor(Qt::blue));
}

TEST_F(DrawingScreen, TheDropZoneInvitesNoDropAndSaysHowVideosOpen) {
    EXPECT_TRUE(vc->dragV->text().isEmpty());
    for (const char* n : {"clip.mov", "CLIP.MOV", "clip.mp4", "clip.Mov"}) writeFile(file(n), "x");
    struct Case {
        const char* name;
        bool mov;
    };
    // The three spellings of .mov must be treated alike. The .mp4 must also produce one alert with
    // the hint, but its title is not checked.
    for (const Case& c :
         std::vector<Case>{{"clip.mov", true}, {"CLIP.MOV", true}, {"clip.Mov", true}, {"clip.mp4", false}}) {
        SCOPED_TRACE(c.name);
        dialogs->alerts.clear();
        const DropOutcome out = dragAndDrop(vc->dragV, std::vector<std::filesystem::path>{file(c.name)});
        // The drag is let in, so that the drop can be answered with an explanation, yet the drop
        // itself is not accepted.
        EXPECT_TRUE(out.entered);
        EXPECT_FALSE(out.taken);  // a drop opens nothing
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("\u201COpen video...\u201D"))
            << dialogs->alerts[0].informativeText.toStdString();
        if (c.mov) {
            EXPECT_EQ(dialogs->alerts[0].message,
                      QStringLiteral("\u201C%1\u201D was not opened").arg(c.name));
        }
    }
    // After four drops there is still no player; an open through the panel is what creates one.
    EXPECT_FALSE(vc->player());
}

TEST_F(DrawingScreen, OpeningAVideoNamesItAndRefillsTheColourMenu) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    const auto clip = makeVideo(dir(), VideoSpec{});
    ASSERT_FALSE(clip.empty());
    // Red and a stroke are set up first, to show below that opening a video resets the menu but
    // not the drawing.
    vc->colorSelectorB->setCurrentIndex(2);
    vc->colorSelectorA();
    dragInSteps(vc->drawerV, {10, 10}, {60, 10});
    dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
    vc->importB->click();
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_TRUE(dialogs->openPanels[0].chooseFiles);
    EXPECT_FALSE(dialogs->openPanels[0].chooseDirectories);
    // The name is already there when the click returns, before the file has been read.
    EXPECT_EQ(vc->nameLabel->text(), QStringLiteral("clip.mov"));
    ASSERT_TRUE(vc->player());
    // The file is read off the window's thread; its first frame follows.
    EXPECT_TRUE(vc->player()->isOpening()) << "the open held the window's thread";
    // qWaitFor keeps the event loop running, which the pending open needs to deliver its result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->player()->isBusy(); }, gt::test::hangMs));
    EXPECT_TRUE(vc->player()->hasItem());
    EXPECT_FALSE(vc->player()->currentFrame().image.isNull());
    EXPECT_TRUE(vc->drawerP->message().isEmpty());
    EXPECT_FALSE(vc->player()->isPlaying());
    EXPECT_EQ(vc->colorSelectorB->count(), 3);
    // The refilled menu shows its first entry, Black, while the drawing is still red: the two may
    // differ until a colour is chosen again.
    EXPECT_EQ(vc->colorSelectorB->currentText(), QStringLiteral("Black"));
    EXPECT_EQ(vc->drawerV->color(), QColor(Qt::red));  // the drawing keeps its colour
    EXPECT_FALSE(vc->drawerV->path().isEmpty());       // and its lines

    // Cancelling the panel must leave the current video's name in place.
    dialogs->cancelOpenPanel();
    vc->importB->click();
    EXPECT_EQ(vc->nameLabel->text(), QStringLiteral("clip.mov"));

    // A file that is no video: the view says why it shows nothing.
    writeFile(file("notes.mov"), "not a video");
    dialogs->answerOpenPanel({QString::fromStdString(file("notes.mov").string())});
    vc->importB->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->player()->isBusy(); }, gt::test::hangMs));
    EXPECT_FALSE(vc->player()->hasItem());
    EXPECT_TRUE(vc->drawerP->message().startsWith(QStringLiteral("Cannot play this file: ")))
        << vc->drawerP->message().toStdString();
    // The label follows the chosen file even when it cannot be played.
    EXPECT_EQ(vc->nameLabel->text(), QStringLiteral("notes.mov"));
}

}  // namespace
}  // namespace gt::video_tools
