// The split taker's keys while the coach types into its fields: names full of A, D, S, E, Q and
// I go into the field, never to the video or the run being timed; Ctrl chords and the keys
// pressed outside the fields still act. Keys go to the focus widget, as the window system sends
// them, on a clip with numbered frames (20 fps: one A/D step is one frame).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "screen_fixture.h"
#include "support/log_capture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

using namespace gt;

namespace {

class SplitTakerTyping : public gt::test::SplitTakerFixture {
protected:
    void SetUp() override {
        SplitTakerFixture::SetUp();
        ASSERT_TRUE(gt::test::ffmpegAvailable());
        vc->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(vc.get()));
        gt::test::VideoSpec spec;
        spec.name = "run.mov";
        spec.seconds = 4.0;
        const auto clip = gt::test::makeVideo(dir(), spec);
        ASSERT_FALSE(clip.empty());
        dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
        press(Qt::Key_I);
        ASSERT_TRUE(waitForRunVideo());
        for (int i = 0; i < 3; ++i) press(Qt::Key_D);
        ASSERT_EQ(frameShown(), 3);
        openPanelsBefore = dialogs->openPanels.size();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    void focusOn(QWidget* w) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(focused() == w || w->isAncestorOf(focused())) << w->objectName().toStdString();
    }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), mods);
        settle();
    }
    void type(const QString& text) {
        QTest::keyClicks(focused(), text);
        settle();
    }
    void settle() {
        QElapsedTimer t;
        t.start();
        do QApplication::processEvents(QEventLoop::AllEvents, 20);
        while (vc->player() && vc->player()->isBusy() && t.elapsed() < gt::test::hangMs);
    }
    int frameShown() {
        settle();
        return gt::test::readFrameNumber(vc->player()->currentFrame().image);
    }
    // Nothing of the run moved: the frame, the marks, the open panels.
    void expectRunUntouched(const std::string& where) {
        EXPECT_EQ(frameShown(), 3) << where;
        EXPECT_EQ(vc->currentRun().curSection, 0) << where;
        EXPECT_EQ(dialogs->openPanels.size(), openPanelsBefore) << where;
        EXPECT_FALSE(vc->isFullScreen()) << where;
    }
    void showDetails(const char* pane) {
        vc->detailsPUB->setCurrentText(QString::fromLatin1(pane));
        emit vc->detailsPUB->activated(vc->detailsPUB->currentIndex());
    }

    std::size_t openPanelsBefore = 0;
};

TEST_F(SplitTakerTyping, ANameTypedIntoAnyFieldStaysThereAndTheRunIsUntouched) {
    const QString name = QStringLiteral("Sara Andes Quick");
    const struct {
        const char* details;  // the details pane that shows the field, or null
        std::function<QWidget*()> field;
        QString typed;
        std::function<QString()> read;
    } cases[] = {
        {nullptr, [this] { return vc->athleteCB; }, name, [this] { return vc->athleteCB->currentText(); }},
        {nullptr, [this] { return vc->locationCB; }, name, [this] { return vc->locationCB->currentText(); }},
        {nullptr, [this] { return vc->eventCB; }, name, [this] { return vc->eventCB->currentText(); }},
        {nullptr, [this] { return vc->categoryCB; }, QStringLiteral("Quads"),
         [this] { return vc->categoryCB->currentText(); }},
        {nullptr, [this] { return vc->phaseCB; }, QStringLiteral("Semi A"),
         [this] { return vc->phaseCB->currentText(); }},
        {nullptr, [this] { return vc->siwicodeTF; }, QStringLiteral("SADQIE"),
         [this] { return vc->siwicodeTF->text(); }},
        {nullptr, [this] { return vc->posTF; }, QStringLiteral("12"), [this] { return vc->posTF->text(); }},
        {nullptr, [this] { return vc->realtimeTF; }, QStringLiteral("95.12"),
         [this] { return vc->realtimeTF->text(); }},
        {nullptr, [this] { return vc->gatesS; }, QStringLiteral("18"), [this] { return vc->gatesS->text(); }},
        {"Comments", [this] { return vc->sectcomTextV; }, QStringLiteral("Sides: a quick exit, desaxe"),
         [this] { return vc->sectcomTextV->toPlainText(); }},
        {"Strategy", [this] { return vc->strategyTittleTF; }, name,
         [this] { return vc->strategyTittleTF->text(); }},
    };
    for (const auto& c : cases) {
        if (c.details) showDetails(c.details);
        QWidget* field = c.field();
        const std::string where = field->objectName().toStdString();
        focusOn(field);
        if (auto* spin = qobject_cast<QSpinBox*>(field)) spin->selectAll();  // typed over its value
        type(c.typed);
        EXPECT_EQ(c.read(), c.typed) << where;
        expectRunUntouched(where);
    }
}

TEST_F(SplitTakerTyping, CtrlSFromTheAthleteFieldSaves) {
    vc->categoryCB->setCurrentText(QStringLiteral("MK1"));
    vc->phaseCB->setCurrentText(QStringLiteral("H1"));
    // One run timed from the video view and stored, so there is something to save.
    focusOn(vc->athleteCB);
    type(QStringLiteral("Sara Andes"));
    QTest::mouseClick(vc->splitPlayer, Qt::LeftButton);
    for (int key : {Qt::Key_S, Qt::Key_D, Qt::Key_D, Qt::Key_S}) press(key);
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    ASSERT_EQ(vc->session().athletesdata.size(), 1u);
    ASSERT_EQ(vc->session().athletesdata[0].names.at(0), "Sara Andes");

    focusOn(vc->athleteCB);
    vc->athleteCB->setEditText(QString());
    type(QStringLiteral("Sara"));
    gt::test::LogCapture log;
    dialogs->answerOpenPanel({qdir()});  // no file yet: the videos' folder is asked for
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log.contains("save it"));
    EXPECT_TRUE(QFileInfo::exists(qdir() + QStringLiteral("/splits_MK1_H1.gkx")));
    EXPECT_EQ(vc->athleteCB->currentText(), QStringLiteral("Sara"));
    EXPECT_EQ(frameShown(), 5);
    // The field's own chords stay the field's: select all and cut empty it, the video stays.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(vc->athleteCB->currentText(), QString());
    EXPECT_EQ(frameShown(), 5);
}

TEST_F(SplitTakerTyping, OnTheVideoViewADAndSActAsBefore) {
    focusOn(vc->athleteCB);
    type(QStringLiteral("Ana"));
    QTest::mouseClick(vc->splitPlayer, Qt::LeftButton);  // a click on the video ends the typing
    ASSERT_EQ(focused(), vc->splitPlayer);
    press(Qt::Key_D);
    press(Qt::Key_D);
    EXPECT_EQ(frameShown(), 5);
    press(Qt::Key_A);
    EXPECT_EQ(frameShown(), 4);
    press(Qt::Key_S);
    EXPECT_EQ(vc->currentRun().curSection, 1);
    EXPECT_EQ(vc->athleteCB->currentText(), QStringLiteral("Ana"));
}

TEST_F(SplitTakerTyping, EscapeEndsTheFieldsEditingThenTogglesFullScreen) {
    focusOn(vc->eventCB);
    type(QStringLiteral("Ides"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(vc->isFullScreen());
    EXPECT_EQ(focused(), vc.get());
    EXPECT_EQ(vc->eventCB->currentText(), QStringLiteral("Ides"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(vc->isFullScreen());
    press(Qt::Key_Escape);
    EXPECT_FALSE(vc->isFullScreen());
}

TEST_F(SplitTakerTyping, AComboBoxListTakesItsOwnKeys) {
    for (QComboBox* combo : {vc->locationCB, vc->eventCB}) {
        const std::string where = combo->objectName().toStdString();
        focusOn(combo);
        combo->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << where;
        for (int key : {Qt::Key_S, Qt::Key_A, Qt::Key_D, Qt::Key_I, Qt::Key_Escape}) {
            QTest::keyClick(popup, static_cast<Qt::Key>(key));
            settle();
        }
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << where;
        EXPECT_TRUE(focused() == combo || combo->isAncestorOf(focused())) << where;
        expectRunUntouched(where);
    }
}

// At 50 fps a step of 0.05 s is two and a half frames: D and A move the same whole number of
// frames (three, the nearest frame to 0.05 s away), so D then A comes back to the same frame.
// The key line says the step of the video shown: one frame of the 20 fps clip, then three.
TEST_F(SplitTakerTyping, AtFiftyFramesASecondDAndAMoveAlikeAndTheKeyLineSaysHowFar) {
    auto* help = vc->findChild<QLabel*>(QStringLiteral("keysHelpL"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text().contains(QStringLiteral("A / D  \u2212 / + 1 frame (0.05 s)")))
        << help->text().toStdString();
    gt::test::VideoSpec spec;
    spec.name = "fifty.mov";
    spec.seconds = 2.0;
    spec.fps = 50;
    const auto clip = gt::test::makeVideo(dir(), spec);
    ASSERT_FALSE(clip.empty());
    focusOn(vc->splitPlayer);
    dialogs->answerOpenPanel({QString::fromStdString(clip.string())});
    press(Qt::Key_I);
    ASSERT_TRUE(waitForRunVideo());
    ASSERT_EQ(frameShown(), 0);
    EXPECT_TRUE(help->text().contains(QStringLiteral("A / D  \u2212 / + 3 frames (0.06 s)")))
        << help->text().toStdString();
    struct Step {
        int key, frame;
    } steps[] = {{Qt::Key_D, 3}, {Qt::Key_D, 6}, {Qt::Key_A, 3},
                 {Qt::Key_D, 6}, {Qt::Key_A, 3}, {Qt::Key_A, 0}};
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(frameShown(), step.frame) << (step.key == Qt::Key_D ? "D" : "A");
    }
}

}  // namespace
