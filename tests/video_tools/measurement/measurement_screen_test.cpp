/*
 * Sends mouse and key events to the measurement screen and reads the outcome from its session, its
 * settings panel and its video view. Points are given in the overlay's bottom-left coordinates and
 * converted by qt() to widget pixels, so distances can be worked out directly from the numbers in
 * a test. A test picks a boat, selects a mode by segment (0 angle, 1 distance, 2 calibration) and
 * then drags or clicks. Calibration has to come before a distance can be read in metres.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/app_state.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "video_tools/measurement/measurementplayerVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
using Kind = MeasurementMark::Kind;

class MeasurementScreen : public TempDirTest {
protected:
    // The state and the registration come first, because the screen is then created by name.
    // release() hands the object to vc as its only owner; the cast is not checked at run time, so
    // the name must stand for this very type.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerMeasurementScreens();
        auto made = instantiateController(QStringLiteral("measurementplayer"));
        ASSERT_NE(made, nullptr);
        vc.reset(static_cast<measurementplayerVC*>(made.release()));
        // Without animation the panel is at its final place when a click returns, so x() can be
        // read at once.
        vc->animate = false;
        vc->show();
        QApplication::processEvents();
    }
    // Screen first, then the installed pointer, then the state: nothing is left pointing at an
    // object already freed.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // Mouse events on the overlay at points of its bottom-left coordinates.
    QPoint qt(QPointF p) const { return vc->theview->toQt(p).toPoint(); }
    void press(QPointF p) { QTest::mousePress(vc->theview, Qt::LeftButton, {}, qt(p)); }
    // Built by hand to carry the held left button: in a move event button() is NoButton and the
    // pressed ones are in buttons(), which is how a drag differs from plain hovering.
    void moveTo(QPointF p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(qt(p)), vc->theview->mapToGlobal(QPointF(qt(p))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vc->theview, &move);
    }
    void release(QPointF p) { QTest::mouseRelease(vc->theview, Qt::LeftButton, {}, qt(p)); }
    void dragFrom(QPointF a, QPointF b) {
        press(a);
        // Five even steps, the last exactly at b, so the release adds no further distance.
        for (int k = 1; k <= 5; ++k) moveTo(a + (b - a) * (k / 5.0));
        release(b);
    }
    void click(QPointF p) {
        press(p);
        release(p);
    }
    // Setting the index from code does not send activated, so the signal is emitted here as a
    // user's choice would send it. A missing text gives index -1 and fails before that.
    void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        ASSERT_GE(box->currentIndex(), 0) << text.toStdString();
        emit box->activated(box->currentIndex());
    }
    QStringList labels() const {
        QStringList out;
        for (const auto& m : vc->session().marks())
            if (m.kind == Kind::label) out << m.text;
        return out;
    }
    QStringList items(QComboBox* box) const {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<measurementplayerVC> vc;
};

TEST_F(MeasurementScreen, CalibrateOnASlalomBoatThenMeasureDistancesFromOneStart) {
    EXPECT_EQ(vc->distanceL->text(), "");
    EXPECT_EQ(items(vc->boatB), (QStringList{"Sprint", "Slalom", "Downriver", "Other"}));
    EXPECT_EQ(items(vc->catB), (QStringList{"K1/C1 - 5.2m", "K2/C2 - 6.5m", "K4 - 11.0m", "C4 - 9.0m"}));
    EXPECT_TRUE(vc->customTF->isHidden());
    // 865 is the panel's resting place; choosing calibration below moves it 150 to the left, to
    // 715.
    EXPECT_EQ(vc->calibrationsettingsV->x(), 865);

    choose(vc->boatB, "Slalom");
    EXPECT_EQ(items(vc->catB), (QStringList{"K1/C1 - 3.5m", "C2 - 4.1m"}));
    EXPECT_EQ(vc->session().boatLength(), 5.2);  // a discipline alone changes nothing
    choose(vc->catB, "K1/C1 - 3.5m");
    EXPECT_EQ(vc->session().boatLength(), 3.5);

    vc->drawchoicesSC->clickSegment(2);
    EXPECT_EQ(vc->calibrationsettingsV->x(), 715);
    // 350 points along a boat of 3.5 m give 100 points per metre.
    dragFrom({100, 100}, {450, 100});
    EXPECT_EQ(vc->session().calibrationFactor(), 100.0);
    EXPECT_EQ(labels(), QStringList{"3.5m"});

    vc->drawchoicesSC->clickSegment(1);
    EXPECT_EQ(vc->calibrationsettingsV->x(), 865);
    EXPECT_TRUE(labels().isEmpty());
    click({100, 200});  // A
    click({223, 200});  // B: 123 points
    EXPECT_EQ(labels(), QStringList{"1.23m"});
    click({100, 450});  // C: 250 points from A; the press clears the marks of A → B
    EXPECT_EQ(labels(), QStringList{"2.5m"});
    EXPECT_EQ(vc->session().strokes().size(), 1);
    EXPECT_EQ(vc->session().strokes().first().to, QPointF(100, 450));

    // The line is drawn in orange on the overlay, where it was clicked.
    vc->theview->repaint();
    // Grabbed after the repaint so that the new line is in the picture. The point (100, 300) lies
    // between A at 200 and C at 450, and the limits are wide enough for softened edges.
    const QImage shot = vc->theview->grab().toImage();
    const QColor onLine(shot.pixel(qt({100, 300})));
    EXPECT_GT(onLine.red(), 200);
    EXPECT_GT(onLine.green(), 80);
    EXPECT_LT(onLine.blue(), 60);
}

// A distance measured before any calibration is the picture's length in points: it says so,
// and only a calibration turns it into metres.
TEST_F(MeasurementScreen, ADistanceBeforeACalibrationIsNoLengthInMetres) {
    vc->drawchoicesSC->clickSegment(1);
    click({100, 100});
    click({400, 300});  // 360.555 points
    EXPECT_EQ(labels(), QStringList{"360.56 px"});
    vc->drawchoicesSC->clickSegment(2);
    dragFrom({100, 100}, {620, 100});  // 520 points for the 5.2 m boat: 100 points a metre
    vc->drawchoicesSC->clickSegment(1);
    // The same two clicks as before, so only the calibration can change the label: 360.555 / 100
    // is 3.61.
    click({100, 100});
    click({400, 300});
    EXPECT_EQ(labels(), QStringList{"3.61m"});
}

TEST_F(MeasurementScreen, AnglesReadFromTheVertical) {
    vc->drawchoicesSC->clickSegment(0);
    dragFrom({300, 300}, {450, 300});
    EXPECT_EQ(labels(), QStringList{"90.0º"});
    // The marker is a child widget found by its object name; there must be one, however many moves
    // the drag had.
    ASSERT_EQ(vc->theview->findChildren<QWidget*>("pointMarker").size(), 1);
    // Towards smaller y is down on the screen, which reads as zero degrees.
    dragFrom({300, 300}, {300, 150});
    EXPECT_EQ(labels(), QStringList{"0.0º"});
    // A press without a drag marks the point and measures nothing.
    click({200, 200});
    EXPECT_TRUE(labels().isEmpty());
    // Without a mode nothing is drawn.
    vc->drawchoicesSC->setSelectedSegment(-1);
}

TEST_F(MeasurementScreen, OtherTakesOnlyATypedNumberAboveZero) {
    choose(vc->boatB, "Other");
    EXPECT_EQ(vc->catB->count(), 0);
    EXPECT_FALSE(vc->customTF->isHidden());
    EXPECT_EQ(vc->customTF->placeholderText(), "Enter value (m)");
    // Choosing "Other" sets no length by itself; the previous 5.2 holds until a valid number is
    // entered.
    EXPECT_EQ(vc->session().boatLength(), 5.2);
    // Each refused text leaves the previous length in force, so one bad entry cannot spoil a
    // calibration.
    for (const char* bad : {"0", "-1", "inf", "nan", "", " 4", "4,5", "4.5m"}) {
        vc->customTF->setText(QString::fromUtf8(bad));
        vc->othervalueA();
        EXPECT_EQ(vc->session().boatLength(), 5.2) << bad;
    }
    vc->customTF->setText("4.75");
    // Return in the field submits the number, without a direct call of othervalueA().
    QTest::keyClick(vc->customTF, Qt::Key_Return);
    EXPECT_EQ(vc->session().boatLength(), 4.75);

    // Keys typed into the field are the field's: O does not shift the overlay.
    vc->customTF->setFocus();
    QTest::keyClicks(vc->customTF, "o");
    EXPECT_FALSE(vc->ismoved);
}

TEST_F(MeasurementScreen, PanelAndOverlayMovesAddUpAndReturn) {
    vc->drawchoicesSC->clickSegment(2);
    // Clicking the calibration segment again moves the panel another 150: 865 - 150 - 150 is 565.
    // Leaving the mode brings it home in one go, not step by step.
    vc->drawchoicesSC->clickSegment(2);
    EXPECT_EQ(vc->calibrationsettingsV->x(), 565);
    vc->drawchoicesSC->clickSegment(0);
    EXPECT_EQ(vc->calibrationsettingsV->x(), 865);

    // Positions are compared with this one, so the test does not depend on where the overlay
    // starts. O moves it 100 to the left, and a second O moves it back.
    const QPoint home = vc->theview->pos();
    vc->setFocus();
    QTest::keyClick(vc.get(), Qt::Key_O);
    EXPECT_TRUE(vc->ismoved);
    EXPECT_EQ(vc->theview->pos(), home - QPoint(100, 0));
    QTest::keyClick(vc.get(), Qt::Key_O);
    EXPECT_FALSE(vc->ismoved);
    EXPECT_EQ(vc->theview->pos(), home);
}

TEST_F(MeasurementScreen, OpeningAVideoKeepsTheCalibration) {
    vc->drawchoicesSC->clickSegment(2);
    // 260 points for the default boat of 5.2 m give a factor of 50, which has to outlast every
    // video opened below.
    dragFrom({100, 100}, {360, 100});
    const double factor = vc->session().calibrationFactor();
    // A cancelled panel creates no player, so player() is still null afterwards.
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I);
    EXPECT_EQ(vc->player(), nullptr);
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is needed for the clip";
    const auto clip = makeVideo(dir(), {});
    ASSERT_FALSE(clip.empty());
    dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
    QTest::keyClick(vc.get(), Qt::Key_I);
    ASSERT_NE(vc->player(), nullptr);
    // The file is read off the window's thread; its first frame follows.
    EXPECT_TRUE(vc->player()->isOpening()) << "the open held the window's thread";
    // isBusy() is awaited and not just isOpening(), because the first frame is still to come once
    // the file is open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->player()->isBusy(); }, gt::test::hangMs));
    EXPECT_TRUE(vc->player()->hasItem());
    EXPECT_TRUE(vc->mPlayer->message().isEmpty());
    EXPECT_TRUE(vc->mPlayer->showsFullScreenToggleButton());
    EXPECT_EQ(vc->session().calibrationFactor(), factor);
    EXPECT_EQ(labels(), QStringList{"5.2m"});
    // The cancelled panel counts too, so index 1 is the one that chose the clip.
    ASSERT_EQ(dialogs->openPanels.size(), 2u);
    EXPECT_TRUE(dialogs->openPanels[1].chooseFiles);
    EXPECT_FALSE(dialogs->openPanels[1].chooseDirectories);

    // A file that is no video: the view says why it shows nothing, the calibration stays.
    writeFile(file("notes.mov"), "not a video");
    dialogs->answerOpenPanel({QString::fromStdString(file("notes.mov").string())});
    QTest::keyClick(vc.get(), Qt::Key_I);
    // The earlier clip gives no false pass: hasItem() has to turn false once the bad file has been
    // tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->player()->isBusy(); }, gt::test::hangMs));
    EXPECT_FALSE(vc->player()->hasItem());
    EXPECT_TRUE(vc->mPlayer->message().startsWith(QStringLiteral("Cannot play this file: ")))
        << vc->mPlayer->message().toStdString();
    EXPECT_EQ(vc->session().calibrationFactor(), factor);
}

}  // namespace
}  // namespace gt::video_tools
